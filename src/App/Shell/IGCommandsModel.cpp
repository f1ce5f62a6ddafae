/*
 * Supplies the menus with their pages, titles and update state. Pages come from the IGTab
 * enumeration, so a new one appears without a change to the loops here; questions about updates go
 * to IGUpdater, whose change signal refreshes the model.
 */
#include "App/Shell/IGCommandsModel.h"

#include "Core/Updater/IGUpdater.h"
#include "Views/Navigation/IGTab.h"

#include <QKeySequence>
#include <QSystemTrayIcon>

namespace {

/// The portable form that menus bind: "Ctrl+Shift+B".
QString keySequence(IGTab tab)
{
    const std::optional<IGTabShortcut> shortcut = shortcutOf(tab);
    if (!shortcut)
        return {};
    return (shortcut->shift ? u"Ctrl+Shift+"_s : u"Ctrl+"_s) + shortcut->key.toUpper();
}

} // namespace

QList<IGGoEntry> IGCommandsModel::goEntries()
{
    QList<IGGoEntry> entries;
    int dividers = 0;
    for (const IGTab tab : allCases<IGTab>()) {
        const bool dividerAfter = tab == IGTab::following || tab == IGTab::tracked || tab == IGTab::settings;
        // Appended before its own divider is counted: IGTab::following keeps the old count, and
        // the page after it carries one more. A divider after the last page would therefore show
        // in no entry.
        entries.append({.tab = int(tab), .shortcut = keySequence(tab), .dividersBefore = dividers});
        dividers += dividerAfter ? 1 : 0;
    }
    return entries;
}

QStringList IGCommandsModel::titles()
{
    QStringList titles;
    for (const IGTab tab : allCases<IGTab>())
        titles.append(titleOf(tab));
    return titles;
}

bool IGCommandsModel::canCheckForUpdates() const
{
    return m_updater->canCheck();
}

QString IGCommandsModel::version() const
{
    return m_updater->currentVersion();
}

QString IGCommandsModel::versionText() const
{
    return localized(u"Version %1", u"Versão %1").arg(version());
}

void IGCommandsModel::checkForUpdates()
{
    m_updater->controller().checkForUpdates();
}

void IGCommandsModel::attached()
{
    refreshOn(*m_updater, &IGUpdater::changed);
}

bool IGCommandsModel::offersTrayPanel()
{
    return !QSystemTrayIcon::isSystemTrayAvailable();
}
