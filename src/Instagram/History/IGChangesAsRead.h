#pragma once

#include "Instagram/History/IGInsights.h"
#include "Platform/Worker.h"

#include <QMutex>

#include <deque>
#include <future>
#include <map>

class IGAccountPool;
class IGIndexedSnapshot;

/// `snapshot` completed after `previous`: a single-list capture carries the other list of the one before it, with its
/// date.
IGSnapshot completedAfter(IGSnapshot snapshot, const IGSnapshot& previous, IGAccountPool& pool);

/// Compares each snapshot of a history with the one before it in the file, on threads of its own, while the rest of
/// the file is still read, and gathers the events of those comparisons and the starts of the relations in the file's
/// order. A history is kept oldest first, so these are the insights' own unless the file holds its snapshots in
/// another order, and the insights need not wait for them after the reading.
class IGChangesAsRead {
public:
    explicit IGChangesAsRead(IGAccountPool& pool);
    ~IGChangesAsRead();
    IGChangesAsRead(const IGChangesAsRead&) = delete;
    IGChangesAsRead& operator=(const IGChangesAsRead&) = delete;

    /// The snapshot at `place` in the file, decoded, its lists from the pool. From any thread, in any order.
    void add(qsizetype place, const IGSnapshot& snapshot);

    /// Waits for the comparisons and what follows from them. They cover the snapshots from the first on up to the
    /// first one missing; none when one of them failed.
    IGComparisons finish();

private:
    /// One snapshot's comparison, filled by a worker.
    struct Step {
        IGChange change;
        IGSeriesPoint counts;
    };
    using Indexed = std::shared_future<std::shared_ptr<const IGIndexedSnapshot>>;

    void compare(IGSnapshot completed);
    /// On the one thread that gathers, in the file's order.
    void gather(const IGSnapshot& completed, const Step& step);

    IGAccountPool& m_pool;
    QMutex m_mutex;
    /// Read, waiting for the one before them.
    std::map<qsizetype, IGSnapshot> m_waiting;
    qsizetype m_next = 0;
    IGSnapshot m_lastCompleted;
    Indexed m_lastIndexed;
    /// Never moves an element, so that a worker fills its own while others are added.
    std::deque<Step> m_steps;
    std::atomic<bool> m_hasFailed = false;
    /// The events and starts so far, which `m_gathering` alone touches until it drains.
    IGComparisons m_gathered;
    /// One thread, so that it takes the snapshots in the order given. It waits for the comparisons.
    Worker m_gathering;
    /// Made last, so that it drains first.
    Worker m_workers;
};
