/*
 * Puts the update controller's state into words for the user. No text is kept here: each getter
 * asks the controller again and builds its answer in the current language, so views read the
 * getters anew on `changed`, which is passed on from the controller. This class does not listen
 * for a language change, so a dialog that is already shown must be asked for again after one.
 */
#include "Core/Updater/IGUpdater.h"

#include "Core/Language.h"

namespace {

QString describe(const UpdateError& error)
{
    switch (error.kind) {
    case UpdateError::Kind::insecureFeed:
        return localized(u"The update address is not secure.", u"O endereço de atualização não é seguro.");
    case UpdateError::Kind::malformedFeed:
        return localized(u"The update information could not be understood.",
                         u"Não foi possível entender as informações de atualização.");
    // This kind has no sentence of its own; the error's detail is shown as it came. Without a
    // `default`, compilers that warn about unhandled cases can point out a new kind.
    case UpdateError::Kind::unreachable: break;
    }
    return error.detail;
}

} // namespace

IGUpdater::IGUpdater(UpdateSource source, Settings& settings, Clock& clock, HttpClient& http, Desktop& desktop)
    : m_controller(std::move(source), settings, clock, http, desktop)
{
    connect(&m_controller, &UpdateController::changed, this, &IGUpdater::changed);
}

QString IGUpdater::currentVersion() const
{
    const QString& version = m_controller.runningVersion();
    // `dialog` puts this text into its sentences, where an empty one would leave a hole.
    return version.isEmpty() ? u"—"_s : version;
}

std::optional<QString> IGUpdater::availableVersion() const
{
    const std::optional<Release>& release = m_controller.available();
    return release ? std::optional(release->version) : std::nullopt;
}

std::optional<IGUpdater::Dialog> IGUpdater::dialog() const
{
    // Three layers are opened in turn: no answer means no dialog, an answer that holds an error is
    // a failed check, and a finding without a release means that the app is up to date.
    if (!m_controller.answer())
        return std::nullopt;
    const UpdateController::Finding& finding = *m_controller.answer();
    if (!finding) {
        return Dialog{localized(u"Could not check for updates", u"Não foi possível verificar atualizações"),
                      describe(finding.error())};
    }
    if (const std::optional<Release>& release = *finding) {
        // One `arg` call fills both placeholders in a single pass, so a "%2" inside the first
        // version would not be replaced.
        return Dialog{localized(u"A new version of Quenlith is available", u"Há uma nova versão do Quenlith"),
                      localized(u"Version %1 is out; you have %2.", u"A versão %1 saiu; você tem a %2.")
                          .arg(release->version, currentVersion()),
                      true};
    }
    return Dialog{localized(u"Quenlith is up to date", u"O Quenlith está atualizado"),
                  localized(u"%1 is the newest version.", u"%1 é a versão mais recente.").arg(currentVersion())};
}
