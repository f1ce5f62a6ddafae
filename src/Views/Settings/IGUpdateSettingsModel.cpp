#include "Views/Settings/IGUpdateSettingsModel.h"

#include "Core/Updater/IGUpdater.h"

void IGUpdateSettingsModel::attached()
{
    refreshOn(services().updater, &IGUpdater::changed);
}

QString IGUpdateSettingsModel::currentVersion() const
{
    return services().updater.currentVersion();
}

QString IGUpdateSettingsModel::availableVersion() const
{
    return services().updater.availableVersion().value_or(QString());
}

bool IGUpdateSettingsModel::checksAutomatically() const
{
    return services().updater.controller().checksAutomatically();
}

void IGUpdateSettingsModel::setChecksAutomatically(bool on)
{
    services().updater.controller().setChecksAutomatically(on);
    refresh();
}

bool IGUpdateSettingsModel::canCheck() const
{
    return services().updater.canCheck();
}

void IGUpdateSettingsModel::checkForUpdates()
{
    services().updater.controller().checkForUpdates();
}
