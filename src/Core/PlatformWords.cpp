/*
 * Chooses a wording first by platform, which is fixed at compile time, and then by language, which
 * `localized` looks up on every call. A result kept across a language change is therefore out of
 * date. Shortcuts and the macOS gesture name are the same in both languages.
 */
#include "Core/PlatformWords.h"

#include "Core/Language.h"

#include <QOperatingSystemVersion>

namespace {

// A constant and not a preprocessor check, so the wording for both platforms is compiled in every
// build.
constexpr bool isMac = QOperatingSystemVersion::currentType() == QOperatingSystemVersion::MacOS;

} // namespace

QString PlatformWords::shortcut(QChar key, bool shift)
{
    if (isMac)
        return (shift ? u"⇧⌘"_s : u"⌘"_s) + key.toUpper();
    return (shift ? u"Ctrl+Shift+"_s : u"Ctrl+"_s) + key.toUpper();
}

QString PlatformWords::forceTouch(bool beginsSentence)
{
    if (isMac)
        return u"Force Touch"_s;
    return beginsSentence ? localized(u"Long press", u"Clique longo") : localized(u"long press", u"clique longo");
}

QString PlatformWords::unusablePath(const QString& path)
{
    // `arg` runs on whichever text was picked, so `%1` must stand in both.
    return localized(u"Quenlith cannot use “%1”. Choose a file in one of your own folders: system files, devices and "
                     u"pipes cannot be opened or saved to.",
                     u"O Quenlith não pode usar “%1”. Escolha um arquivo em uma das suas pastas: arquivos do sistema, "
                     u"dispositivos e pipes não podem ser abertos nem receber gravações.")
        .arg(path);
}

QString PlatformWords::onThisComputer()
{
    return isMac ? localized(u"on Mac", u"no Mac") : localized(u"on this computer", u"neste computador");
}

QString PlatformWords::menuBar()
{
    return isMac ? localized(u"menu bar", u"barra de menus") : localized(u"system tray", u"bandeja do sistema");
}

QString PlatformWords::keychain()
{
    // The article is part of the text wherever the language needs one, as in "o Chaves" or "the
    // keyring". A sentence built around it must not add its own.
    return isMac ? localized(u"Keychain", u"o Chaves") : localized(u"the keyring", u"o chaveiro");
}

QString PlatformWords::inKeychain()
{
    return isMac ? localized(u"in Keychain", u"no Chaves") : localized(u"in the keyring", u"no chaveiro");
}
