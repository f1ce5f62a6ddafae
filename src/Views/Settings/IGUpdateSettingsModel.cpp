/*
 * Shows the updater's version and check state, and passes the automatic-check switch and a manual
 * check to its controller.
 */
#include "Views/Settings/IGUpdateSettingsModel.h"

#include "Core/Updater/IGUpdater.h"

void IGUpdateSettingsModel::attached()
{
    refreshOn(*m_updater, &IGUpdater::changed);
}

QString IGUpdateSettingsModel::currentVersion() const
{
    return m_updater->currentVersion();
}

QString IGUpdateSettingsModel::availableVersion() const
{
    return m_updater->availableVersion().value_or(QString());
}

bool IGUpdateSettingsModel::checksAutomatically() const
{
    return m_updater->controller().checksAutomatically();
}

void IGUpdateSettingsModel::setChecksAutomatically(bool on)
{
    m_updater->controller().setChecksAutomatically(on);
    // The switch is set on the controller, so the view is refreshed here rather than left to wait
    // for the updater's signal.
    refresh();
}

bool IGUpdateSettingsModel::canCheck() const
{
    return m_updater->canCheck();
}

void IGUpdateSettingsModel::checkForUpdates()
{
    m_updater->controller().checkForUpdates();
}
