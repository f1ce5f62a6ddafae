#include "Instagram/Watcher/WatcherFeed.h"

#include "Instagram/History/InstagramStore.h"
#include "Instagram/Watcher/IGWatcher.h"

QStringList lookupOrder(const IGInsights& insights)
{
    QStringList order;
    const auto append = [&order](const auto& source) {
        for (const auto& entry : source)
            order.append(entry.username);
    };
    append(insights.eventsByKind.value(IGEventKind::lostFollower));
    append(insights.eventsByKind.value(IGEventKind::gainedFollower));
    append(insights.notFollowingBack);
    append(insights.fans);
    if (const IGSnapshot* latest = insights.latest()) {
        append(latest->followers);
        append(latest->following);
    }
    order.removeDuplicates();
    return order;
}

StatusDue statusDue(const IGInsights& insights)
{
    StatusDue due;
    const QList<IGEvent> losses = insights.eventsByKind.value(IGEventKind::lostFollower);
    for (const IGEvent& loss : losses) {
        if (!insights.currentFollowers.contains(loss.username))
            due.insert(loss.username, std::max(loss.date, due.value(loss.username, Instant::min())));
    }
    return due;
}

WatcherFeed::WatcherFeed(const InstagramStore& store, IGWatcher& watcher)
    : m_store(store)
    , m_watcher(watcher)
{
}

void WatcherFeed::start()
{
    if (std::exchange(m_isStarted, true))
        return;
    connect(&m_store, &InstagramStore::insightsChanged, this, &WatcherFeed::noticeHistory);
    if (m_store.isLoaded())
        noticeHistory();
}

void WatcherFeed::noticeHistory()
{
    const qsizetype count = m_store.snapshots().size();
    if (std::exchange(m_snapshotCount, count) == count)
        return;
    m_run.cancel();
    m_run.start(std::bind_front(&WatcherFeed::feed, this));
}

QCoro::Task<> WatcherFeed::feed(std::stop_token stop)
{
    const IGInsightsPtr insights = m_store.insights();
    const auto derive = [insights] { return std::pair(lookupOrder(*insights), statusDue(*insights)); };
    const auto work = co_await m_worker.run(derive, stop);

    const IGSnapshot* latest = insights->latest();
    m_watcher.update(latest ? std::optional(latest->date) : std::nullopt, work.first, work.second);
}
