#pragma once

#include "Core/RawValue.h"
#include "Platform/Literals.h"

#include <QObject>

#include <functional>

class Settings;

enum class IGLanguage { en, pt };

constexpr auto rawValues(IGLanguage)
{
    return std::array{u"en", u"pt"};
}

/// The language in which texts are built right now. Any thread may ask.
IGLanguage currentLanguage();

/// Picks a text by the current language. The two always stand side by side at the place of use.
QString localized(QStringView english, QStringView portuguese);

/// Picks a text by the current language and by `count`: the first of each pair is for one (and minus one), the
/// second for any other count. The count itself is left for the caller to put in, in the format that the text needs.
QString localizedCount(qint64 count, QStringView englishOne, QStringView englishOther, QStringView portugueseOne,
                       QStringView portugueseOther);

/// What `build` makes when `language` is the current one, on this thread only: to recognise words written earlier.
QString spokenIn(IGLanguage language, const std::function<QString()>& build);

/// "en_US" or "pt_BR", whatever the system's locale is.
const char* currentLocaleName();

/// Keeps the current language equal to the stored choice, and tells views when it changes.
class IGLocalization : public QObject {
    Q_OBJECT

public:
    explicit IGLocalization(Settings& settings);

    IGLanguage language() const { return currentLanguage(); }
    void setLanguage(IGLanguage language);

signals:
    void languageChanged();

private:
    void adoptStored();

    Settings& m_settings;
};
