#include "Views/Navigation/IGSyncFooterModel.h"

#include "Core/IGFmt.h"
#include "Core/PlatformWords.h"
#include "Core/Updater/IGUpdater.h"
#include "Instagram/History/InstagramStore.h"

QString IGSyncFooterModel::updateLabel() const
{
    const std::optional<QString> version = services().updater.availableVersion();
    return version ? localized(u"Update to ", u"Atualizar para ") + *version : QString();
}

QString IGSyncFooterModel::lastSnapshot() const
{
    const IGSnapshot* last = services().store.insights()->latest();
    return last ? localized(u"Last snapshot ", u"Última listagem ") + IGFmt::relative(last->date, now()) : QString();
}

QString IGSyncFooterModel::paletteShortcut() const
{
    return PlatformWords::shortcut(u'K');
}

QString IGSyncFooterModel::syncTip() const
{
    return localized(u"Sync now (%1)", u"Sincronizar agora (%1)").arg(PlatformWords::shortcut(u'R'));
}

void IGSyncFooterModel::checkForUpdates()
{
    services().updater.controller().checkForUpdates();
}

void IGSyncFooterModel::attached()
{
    refreshOn(services().store, &InstagramStore::insightsChanged);
    refreshOn(services().updater, &IGUpdater::changed);
    refreshEvery(std::chrono::minutes(1));
}
