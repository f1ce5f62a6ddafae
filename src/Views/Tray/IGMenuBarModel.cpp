/*
 * Works out what the tray icon and its panel show, reading the store, the watcher, the downloader
 * and the watchlist afresh at each call. The model keeps no figures of its own, so attached() has
 * to tie it to each source whose change should redraw them. Two follower counts live side by side:
 * labelCount() prefers the quick check's for the icon and the tooltip, while followerCount() gives
 * the latest snapshot's. The lists about the latest change come back empty when there is none.
 */
#include "Views/Tray/IGMenuBarModel.h"

#include "Core/IGFmt.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/People/IGWatchlist.h"
#include "Instagram/Sync/IGDirectDownloader.h"
#include "Instagram/Watcher/IGWatcher.h"

using namespace std::chrono_literals;

void IGMenuBarModel::attached()
{
    refreshOn(*m_store, &InstagramStore::insightsChanged);
    refreshOn(*m_watcher, &IGWatcher::changed);
    refreshOn(*m_downloader, &IGDirectDownloader::changed);
    refreshOn(*m_watchlist, &IGWatchlist::starChanged);
    // "Last snapshot 5 minutes ago" moves on by itself.
    refreshEvery(60s);
}

// Returns nullopt rather than 0 when there is no snapshot or its followers have no date, so that
// callers can tell an unknown count from a real zero.
std::optional<qint64> IGMenuBarModel::snapshotFollowers() const
{
    const IGInsightsPtr insights = m_store->insights();
    const IGSnapshot* latest = insights->latest();
    if (!latest || !latest->followersDate())
        return std::nullopt;
    return insights->currentFollowers.size();
}

bool IGMenuBarModel::profileChanged() const
{
    const IGWatcher& watcher = *m_watcher;
    // Tests whether a delta is there, not its sign: 3 followers fewer change the icon as much as 3
    // more.
    return watcher.followersDelta() || watcher.followingDelta();
}

QString IGMenuBarModel::iconName() const
{
    return profileChanged() ? u"dot.radiowaves.left.and.right"_s : u"dot.radiowaves.up.forward"_s;
}

std::optional<qint64> IGMenuBarModel::labelCount() const
{
    const std::optional<IGWatcher::Check>& check = m_watcher->lastCheck();
    // A check that brought no follower count falls through to the snapshot instead of blanking the
    // label.
    if (check && check->followers)
        return check->followers;
    return snapshotFollowers();
}

QString IGMenuBarModel::labelNumber() const
{
    const std::optional<qint64> count = labelCount();
    return count ? IGNum::compact(*count) : QString();
}

QString IGMenuBarModel::toolTip() const
{
    const std::optional<qint64> count = labelCount();
    if (!count)
        return u"Quenlith"_s;
    // The exact count chooses singular or plural, and the compact form is what gets printed.
    return u"Quenlith · "_s
           + localizedCount(*count, u"%1 follower", u"%1 followers", u"%1 seguidor", u"%1 seguidores")
                 .arg(IGNum::compact(*count));
}

QString IGMenuBarModel::followerCount() const
{
    const std::optional<qint64> followers = snapshotFollowers();
    return followers ? IGNum::grouped(*followers) : u"—"_s;
}

QString IGMenuBarModel::profileDelta() const
{
    const std::optional<qint64> delta = m_watcher->followersDelta();
    if (!delta)
        return {};
    // A negative number brings its own minus sign, so a plus is added to gains alone: 5 gives "+5
    // on profile", −3 gives "-3 on profile".
    const QString sign = *delta > 0 ? u"+"_s : QString();
    return localized(u"%1 on profile", u"%1 no perfil").arg(sign + QString::number(*delta));
}

QString IGMenuBarModel::snapshotLine() const
{
    const IGInsightsPtr insights = m_store->insights();
    const IGSnapshot* latest = insights->latest();
    if (!latest)
        return localized(u"No snapshots yet", u"Nenhuma listagem ainda");
    return localized(u"Last snapshot %1", u"Última listagem %1").arg(IGFmt::relative(latest->date, now()));
}

bool IGMenuBarModel::hasChange() const
{
    return m_store->insights()->latestChange() != nullptr;
}

QList<IGTrayStat> IGMenuBarModel::stats() const
{
    const IGInsightsPtr insights = m_store->insights();
    const IGChange* change = insights->latestChange();
    if (!change)
        return {};
    const auto stat = [](QString title, qsizetype count, QString tint) {
        return IGTrayStat{
            .title = std::move(title), .value = IGNum::grouped(count), .count = int(count), .tint = std::move(tint)};
    };
    // The first two figures belong to the latest change; the third is the whole current list, so
    // it can be large when nobody came or left.
    return {
        stat(localized(u"Lost", u"Saíram"), change->lostFollowers.size(), u"Style.lost"_s),
        stat(localized(u"Gained", u"Chegaram"), change->gainedFollowers.size(), u"Style.gained"_s),
        stat(localized(u"Not following back", u"Não te seguem"), insights->notFollowingBack.size(), u"Signal.warn"_s),
    };
}

QList<IGTrayUnfollower> IGMenuBarModel::unfollowers() const
{
    const IGInsightsPtr insights = m_store->insights();
    const IGChange* change = insights->latestChange();
    if (!change)
        return {};
    QList<IGTrayUnfollower> rows;
    // QList::first(n) needs n within the list's size, hence the minimum: 12 lost followers give 5
    // rows, 3 give 3.
    for (const QString& username : change->lostFollowers.first(std::min<qsizetype>(5, change->lostFollowers.size())))
        rows.append({.username = username, .isStarred = m_watchlist->isStarred(username)});
    return rows;
}

QStringList IGMenuBarModel::lostBlips() const
{
    const IGChange* change = m_store->insights()->latestChange();
    return change ? change->lostFollowers : QStringList();
}

QStringList IGMenuBarModel::gainedBlips() const
{
    const IGChange* change = m_store->insights()->latestChange();
    return change ? change->gainedFollowers : QStringList();
}

bool IGMenuBarModel::isSyncing() const
{
    return m_downloader->isRunning();
}

// Does not look at isSyncing(): it words whatever counts the downloader holds. Followers and
// following are added up, so 30 and 12 read as 42 accounts.
QString IGMenuBarModel::syncLine() const
{
    const IGDirectDownloader& downloader = *m_downloader;
    const qint64 accounts = downloader.downloadedFollowers() + downloader.downloadedFollowing();
    return localizedCount(accounts, u"Syncing · %1 account", u"Syncing · %1 accounts", u"Sincronizando · %1 conta",
                          u"Sincronizando · %1 contas")
        .arg(IGNum::grouped(accounts));
}
