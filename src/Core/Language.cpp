/*
 * Keeps one language for the whole process in an atomic, with an optional override for each thread
 * on top of it. A text is picked at the moment of the call, so one already built keeps its
 * language until it is built again; `languageChanged` is the cue for that. The atomic is written
 * in `adoptStored` alone, from the stored setting.
 */
#include "Core/Language.h"

#include "Core/SettingsKeys.h"

#include <QScopeGuard>

#include <atomic>

namespace {

std::atomic<IGLanguage> current = IGLanguage::en;
thread_local std::optional<IGLanguage> spoken;

} // namespace

IGLanguage currentLanguage()
{
    return spoken.value_or(current);
}

QString localized(QStringView english, QStringView portuguese)
{
    return (currentLanguage() == IGLanguage::pt ? portuguese : english).toString();
}

QString localizedCount(qint64 count, QStringView englishOne, QStringView englishOther, QStringView portugueseOne,
                       QStringView portugueseOther)
{
    const bool one = count == 1 || count == -1;
    return one ? localized(englishOne, portugueseOne) : localized(englishOther, portugueseOther);
}

QString spokenIn(IGLanguage language, const std::function<QString()>& build)
{
    // The previous override is put back, not cleared, so calls can nest: Portuguese inside English
    // returns to English, and the outermost call to none. The guard does this even when `build`
    // throws.
    const std::optional<IGLanguage> outer = std::exchange(spoken, language);
    const auto restore = qScopeGuard([&outer] { spoken = outer; });
    return build();
}

const char* currentLocaleName()
{
    return currentLanguage() == IGLanguage::pt ? "pt_BR" : "en_US";
}

IGLocalization::IGLocalization(Settings& settings)
    : m_settings(settings)
{
    adoptStored();
    // Also hears the migration, which writes the key itself.
    connect(&settings, &Settings::changed, this, [this](const QString& name) {
        if (name == Keys::igLanguage.name)
            adoptStored();
    });
}

void IGLocalization::setLanguage(IGLanguage language)
{
    // With this text already stored, the language is adopted directly, so `languageChanged` is
    // emitted without depending on a change of the setting.
    if (m_settings.value(Keys::igLanguage.name) == rawValue(language))
        adoptStored();
    else
        m_settings.set(Keys::igLanguage, rawValue(language));
}

void IGLocalization::adoptStored()
{
    // A stored text that names no case, such as "fr", gives English. The new language is in place
    // before the signal, so slots can rebuild their texts at once.
    current = fromRawValue<IGLanguage>(m_settings.get(Keys::igLanguage)).value_or(IGLanguage::en);
    emit languageChanged();
}
