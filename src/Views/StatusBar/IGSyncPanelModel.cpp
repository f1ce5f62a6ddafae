/*
 * Presents the running download of the own lists, or the one left unfinished, as localized text
 * and figures, and hands the panel's commands back to the downloader. Nothing is cached here: the
 * getters read the downloader again at each call, so the downloader's `changed` signal is what
 * keeps the panel current. A running download and saved progress are never offered together, since
 * hasSavedProgress() and discard() both give way to a run.
 */
#include "Views/StatusBar/IGSyncPanelModel.h"

#include "Core/IGFmt.h"
#include "Instagram/Sync/IGDirectDownloader.h"

#include <QLocale>

using namespace std::chrono_literals;

void IGSyncPanelModel::attached()
{
    refreshOn(*m_downloader, &IGDirectDownloader::changed);
    // The relative times in startLine() and savedSummary() grow older without any signal from the
    // downloader.
    refreshEvery(60s);
}

bool IGSyncPanelModel::isRunning() const
{
    return m_downloader->isRunning();
}

QString IGSyncPanelModel::title() const
{
    return isRunning() ? localized(u"Syncing lists", u"Sincronizando listas") : u"Sync"_s;
}

QString IGSyncPanelModel::startLine() const
{
    const IGDirectDownloader& downloader = *m_downloader;
    // Both `startedAt` and the run are tested before the dereference below, so the line is empty
    // unless a download with a known start is under way.
    if (!downloader.isRunning() || !downloader.startedAt())
        return {};
    const std::optional<IGImportScope> scope = downloader.runningScope();
    return localized(u"Started %1 · %2", u"Começou %1 · %2")
        .arg(IGFmt::relative(*downloader.startedAt(), now()), scope ? summaryOf(*scope) : QString());
}

QList<IGSyncCounter> IGSyncPanelModel::counters() const
{
    const IGDirectDownloader& downloader = *m_downloader;
    const std::optional<IGImportScope> scope = downloader.runningScope();
    const QLocale system = QLocale::system();
    const auto counter = [](QString value, QString label, QString color) {
        return IGSyncCounter{.value = std::move(value), .label = std::move(label), .color = std::move(color)};
    };
    // The scope decides which figures appear: one that covers both lists gives followers,
    // following and lists done, one that covers a single list gives two, and no scope leaves only
    // the lists done.
    QList<IGSyncCounter> list;
    if (scope && coversFollowers(*scope)) {
        list.append(counter(system.toString(downloader.downloadedFollowers()), localized(u"followers", u"seguidores"),
                            u"Brand.pink"_s));
    }
    if (scope && coversFollowing(*scope)) {
        list.append(counter(system.toString(downloader.downloadedFollowing()), localized(u"following", u"seguindo"),
                            u"Brand.violet"_s));
    }
    list.append(counter(system.toString(downloader.completedLists()), localized(u"lists done", u"listas prontas"),
                        u"Label.secondary"_s));
    return list;
}

QString IGSyncPanelModel::status() const
{
    return m_downloader->status();
}

QString IGSyncPanelModel::error() const
{
    const std::optional<IGDownloadProblem>& error = m_downloader->error();
    return error ? error->description() : QString();
}

bool IGSyncPanelModel::hasSavedProgress() const
{
    return !isRunning() && m_downloader->pendingResume().has_value();
}

QString IGSyncPanelModel::savedSummary() const
{
    const std::optional<IGSyncCheckpoint>& checkpoint = m_downloader->pendingResume();
    if (!checkpoint)
        return {};
    const QLocale system = QLocale::system();
    // The follower count alone picks the singular or plural sentence: 1 follower and 40 following
    // takes "1 follower and 40 following downloaded".
    const qint64 followerCount = checkpoint->followers.size();
    const QString followers = system.toString(followerCount);
    const QString following = system.toString(qint64(checkpoint->following.size()));
    const QString when = IGFmt::relative(checkpoint->updatedAt, now());
    // Any phase other than "following" is worded as the followers list.
    const bool isFollowing = checkpoint->phase == u"following";
    // "Following" is the same word for any count, in both languages.
    return localizedCount(followerCount,
                          u"%1 follower and %2 following downloaded · stopped %3 on the %4 list, page %5.",
                          u"%1 followers and %2 following downloaded · stopped %3 on the %4 list, page %5.",
                          u"%1 seguidor e %2 seguindo já baixados · parou %3 na lista de %4, página %5.",
                          u"%1 seguidores e %2 seguindo já baixados · parou %3 na lista de %4, página %5.")
        .arg(followers, following, when,
             isFollowing ? localized(u"following", u"seguindo") : localized(u"followers", u"seguidores"),
             QString::number(checkpoint->page));
}

void IGSyncPanelModel::resume()
{
    m_downloader->resume();
}

void IGSyncPanelModel::discard()
{
    // A run in progress keeps its checkpoint. Otherwise the scope comes from the pending
    // checkpoint itself, so the caller need not know it, and without a checkpoint nothing happens.
    IGDirectDownloader& downloader = *m_downloader;
    if (downloader.isRunning())
        return;
    if (const std::optional<IGSyncCheckpoint>& checkpoint = downloader.pendingResume())
        downloader.clearCheckpoint(checkpoint->options.scope);
}

void IGSyncPanelModel::cancel()
{
    m_downloader->cancel();
}

void IGSyncPanelModel::dismiss()
{
    m_downloader->clearStatus();
}
