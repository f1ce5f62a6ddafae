/*
 * Keeps the open section in the settings store, as its raw name under one key, and passes language
 * choices to the localization. Setters write to the store and leave the refresh to its changed
 * signal, so models on the same store follow each other.
 */
#include "Views/Settings/IGSettingsModel.h"

#include "Core/SettingsKeys.h"

void IGSettingsModel::attached()
{
    connect(m_settings.get(), &Settings::changed, this, [this](const QString& name) {
        if (name == Keys::igSettingsTab.name)
            refresh();
    });
}

QList<IGSettingsTab> IGSettingsModel::sections()
{
    QList<IGSettingsTab> list;
    for (const IGSettingsSection section : allCases<IGSettingsSection>())
        list.append({.title = titleOf(section), .symbol = symbolOf(section)});
    return list;
}

QStringList IGSettingsModel::sectionTitles()
{
    QStringList titles;
    for (const IGSettingsSection section : allCases<IGSettingsSection>())
        titles.append(titleOf(section));
    return titles;
}

IGSettingsSection IGSettingsModel::current() const
{
    return fromRawValue<IGSettingsSection>(m_settings->get(Keys::igSettingsTab)).value_or(IGSettingsSection::account);
}

void IGSettingsModel::setSection(const QString& section)
{
    // A text that names no section is ignored and the stored one stays.
    if (const std::optional<IGSettingsSection> chosen = fromRawValue<IGSettingsSection>(section))
        m_settings->set(Keys::igSettingsTab, rawValue(*chosen));
}

// With seven sections, 0 to 6 are stored, while -1 and 7 change nothing. sectionIndex() is the
// enum's own number, so both agree as long as allCases() follows the enum's order.
void IGSettingsModel::setSectionIndex(int index)
{
    const auto cases = allCases<IGSettingsSection>();
    if (index >= 0 && index < int(cases.size()))
        m_settings->set(Keys::igSettingsTab, rawValue(cases[size_t(index)]));
}

QString IGSettingsModel::languageCode() const
{
    return isPortuguese() ? u"PT"_s : u"EN"_s;
}

bool IGSettingsModel::isPortuguese() const
{
    return currentLanguage() == IGLanguage::pt;
}

void IGSettingsModel::setLanguage(const QString& code)
{
    if (const std::optional<IGLanguage> language = fromRawValue<IGLanguage>(code))
        m_localization->setLanguage(*language);
}
