/*
 * Gives the settings tab's number and stores the section to open there; an unknown section returns
 * false and leaves the stored one untouched.
 */
#include "Views/Activity/IGActivityPageModel.h"

#include "Core/SettingsKeys.h"
#include "Platform/Settings.h"
#include "Views/Navigation/IGTab.h"

int IGActivityPageModel::settingsTab() const
{
    return int(IGTab::settings);
}

bool IGActivityPageModel::chooseSettingsSection(const QString& section)
{
    if (section != u"agenda" && section != u"background")
        return false;
    m_settings->set(Keys::igSettingsTab, section);
    return true;
}
