#include "Core/Language.h"

#include "Core/SettingsKeys.h"

#include <atomic>

namespace {

std::atomic<IGLanguage> current = IGLanguage::en;

} // namespace

IGLanguage currentLanguage()
{
    return current;
}

QString localized(QStringView english, QStringView portuguese)
{
    return (current == IGLanguage::pt ? portuguese : english).toString();
}

const char* currentLocaleName()
{
    return current == IGLanguage::pt ? "pt_BR" : "en_US";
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
    if (m_settings.value(Keys::igLanguage.name) == rawValue(language))
        adoptStored();
    else
        m_settings.set(Keys::igLanguage, rawValue(language));
}

void IGLocalization::adoptStored()
{
    current = fromRawValue<IGLanguage>(m_settings.get(Keys::igLanguage)).value_or(IGLanguage::en);
    emit languageChanged();
}
