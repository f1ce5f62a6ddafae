/*
 * Turns the state of the downloader, the snapshot store and the updater into the texts of the
 * sidebar's footer. The getters cache nothing: those that describe a service read it when they are
 * called. attached() therefore ties the model to the change signals of all three services, and
 * resume() and checkForUpdates() pass a request on to the service concerned.
 */
#include "Views/Navigation/IGSyncFooterModel.h"

#include "Core/IGFmt.h"
#include "Core/PlatformWords.h"
#include "Core/Updater/IGUpdater.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/Sync/IGDirectDownloader.h"

#include <QLocale>

QString IGSyncFooterModel::updateLabel() const
{
    const std::optional<QString> version = m_updater->availableVersion();
    return version ? localized(u"Update to %1", u"Atualizar para %1").arg(*version) : QString();
}

QString IGSyncFooterModel::state() const
{
    const IGDirectDownloader& downloader = *m_downloader;
    // A running download is tested first, so a checkpoint that exists during the run does not show
    // as resumable.
    if (downloader.isRunning())
        return u"running"_s;
    return downloader.pendingResume() ? u"resumable"_s : u"idle"_s;
}

QString IGSyncFooterModel::progress() const
{
    const IGDirectDownloader& downloader = *m_downloader;
    const int lists = downloader.runningScope() == IGImportScope::both ? 2 : 1;
    // The finished lists plus one give the list under way. The cap matters once both lists are
    // done: 2 + 1 would read "list 3/2", and min() holds it at 2/2.
    const int current = std::min(lists, downloader.completedLists() + 1);
    const qint64 accounts = downloader.downloadedFollowers() + downloader.downloadedFollowing();
    return localizedCount(accounts, u"%1 account · list %2/%3", u"%1 accounts · list %2/%3", u"%1 conta · lista %2/%3",
                          u"%1 contas · lista %2/%3")
        .arg(QLocale::system().toString(accounts))
        .arg(current)
        .arg(lists);
}

QString IGSyncFooterModel::resumeLabel() const
{
    const auto& checkpoint = m_downloader->pendingResume();
    if (!checkpoint)
        return {};
    return localized(u"Resume sync (%1)", u"Continuar sync (%1)")
        .arg(QLocale::system().toString(checkpoint->followers.size() + checkpoint->following.size()));
}

void IGSyncFooterModel::resume()
{
    m_downloader->resume();
}

QString IGSyncFooterModel::lastSnapshot() const
{
    const IGSnapshot* last = m_store->insights()->latest();
    return last ? localized(u"Last snapshot %1", u"Última listagem %1").arg(IGFmt::relative(last->date, now()))
                : QString();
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
    m_updater->controller().checkForUpdates();
}

void IGSyncFooterModel::attached()
{
    refreshOn(*m_store, &InstagramStore::insightsChanged);
    refreshOn(*m_updater, &IGUpdater::changed);
    refreshOn(*m_downloader, &IGDirectDownloader::changed);
    // The relative age in lastSnapshot() moves on without any signal from the store, so it is
    // refreshed by time as well.
    refreshEvery(std::chrono::minutes(1));
}
