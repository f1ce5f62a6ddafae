#include "Instagram/History/IGChangesAsRead.h"

#include "Instagram/History/IGAccountPool.h"
#include "Instagram/History/IGIndexedSnapshot.h"

#include <QScopeGuard>

namespace {

/// A comparison takes longer than decoding a snapshot, so a few run side by side to keep up with the reading.
constexpr int comparingThreads = 3;

} // namespace

IGSnapshot completedAfter(IGSnapshot snapshot, const IGSnapshot& previous, IGAccountPool& pool)
{
    const bool hasFollowers = coversFollowers(snapshot.scope());
    const bool hasFollowing = coversFollowing(snapshot.scope());
    snapshot.followers = hasFollowers ? pool.intern(snapshot.followers) : previous.followers;
    snapshot.following = hasFollowing ? pool.intern(snapshot.following) : previous.following;
    snapshot.followersCollectedAt = hasFollowers ? snapshot.date : previous.followersCollectedAt;
    snapshot.followingCollectedAt = hasFollowing ? snapshot.date : previous.followingCollectedAt;
    return snapshot;
}

IGChangesAsRead::IGChangesAsRead(IGAccountPool& pool)
    : m_pool(pool)
    , m_workers(comparingThreads)
{
}

IGChangesAsRead::~IGChangesAsRead()
{
    m_workers.drain();
    m_gathering.drain();
}

void IGChangesAsRead::add(qsizetype place, const IGSnapshot& snapshot)
{
    const QMutexLocker lock(&m_mutex);
    m_waiting.emplace(place, snapshot);
    // Each completes after the one before it in the file, so they are taken in that order.
    for (auto found = m_waiting.find(m_next); found != m_waiting.end(); found = m_waiting.find(m_next)) {
        m_lastCompleted = completedAfter(std::move(found->second), m_lastCompleted, m_pool);
        m_waiting.erase(found);
        ++m_next;
        compare(m_lastCompleted);
    }
}

void IGChangesAsRead::compare(IGSnapshot completed)
{
    const auto indexing = std::make_shared<std::promise<std::shared_ptr<const IGIndexedSnapshot>>>();
    const Indexed previous = std::exchange(m_lastIndexed, indexing->get_future().share());
    Step& step = m_steps.emplace_back();
    const auto compared = std::make_shared<std::promise<void>>();
    m_gathering.post([this, completed, &step, isCompared = compared->get_future().share()] {
        isCompared.wait();
        gather(completed, step);
    });
    // The workers take their jobs in the order given, so the one before has begun when this one waits for it.
    m_workers.post([this, completed = std::move(completed), indexing, previous, &step, compared] {
        // However the comparison ends, the gathering waits for it no longer.
        const auto done = qScopeGuard([&compared] { compared->set_value(); });
        std::shared_ptr<const IGIndexedSnapshot> indexed;
        try {
            // Every username of this snapshot and of the one before it has its number by now.
            indexed = std::make_shared<const IGIndexedSnapshot>(completed, m_pool.nameCount());
        } catch (...) {
            m_hasFailed = true;
        }
        indexing->set_value(indexed);
        const std::shared_ptr<const IGIndexedSnapshot> before = previous.valid() ? previous.get() : nullptr;
        if (!indexed || (previous.valid() && !before)) {
            m_hasFailed = true;
            return;
        }
        try {
            step.change = indexed->changeSince(before.get());
            step.counts = indexed->counts();
        } catch (...) {
            m_hasFailed = true;
        }
    });
}

void IGChangesAsRead::gather(const IGSnapshot& completed, const Step& step)
{
    if (coversFollowers(completed.scope()))
        m_gathered.followerStarts.merge(completed.followers, completed.date);
    if (coversFollowing(completed.scope()))
        m_gathered.followingStarts.merge(completed.following, completed.date);
    if (m_hasFailed)
        return;
    const qsizetype first = m_gathered.events.size();
    appendEvents(m_gathered.events, step.change);
    for (qsizetype place = first; place < m_gathered.events.size(); ++place) {
        const IGEvent& event = m_gathered.events[place];
        m_gathered.ownEventsByUser[event.username].append(event);
        m_gathered.eventsByKind[event.kind].append(event);
    }
}

IGComparisons IGChangesAsRead::finish()
{
    m_workers.drain();
    m_gathering.drain();
    const QMutexLocker lock(&m_mutex);
    m_lastIndexed = {};
    IGComparisons comparisons;
    if (m_hasFailed)
        return comparisons;
    comparisons = std::move(m_gathered);
    for (Step& step : m_steps) {
        comparisons.changes.push_back(std::move(step.change));
        comparisons.series.push_back(step.counts);
    }
    m_steps.clear();
    return comparisons;
}
