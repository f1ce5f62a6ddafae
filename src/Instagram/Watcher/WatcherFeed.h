#pragma once

#include "Instagram/Lookup/LookupPlan.h"
#include "Platform/Worker.h"

struct IGInsights;
class IGWatcher;
class InstagramStore;

/// Everyone in the history, once: those who left, those who came (both newest first), the one-sided relations, and
/// then the rest of the newest lists.
QStringList lookupOrder(const IGInsights& insights);

/// Those who left and have not come back, each with the date of the latest loss.
StatusDue statusDue(const IGInsights& insights);

/// Turns the history into work for the background engines, and hands it to the watcher whenever the number of
/// snapshots changes.
class WatcherFeed : public QObject {
public:
    WatcherFeed(const InstagramStore& store, IGWatcher& watcher);

    /// Call when the main window opens: no quick check and no background lookup runs before. Later calls do nothing.
    void start();

private:
    void noticeHistory();
    QCoro::Task<> feed(std::stop_token stop);

    const InstagramStore& m_store;
    IGWatcher& m_watcher;
    bool m_isStarted = false;
    std::optional<qsizetype> m_snapshotCount;
    Worker m_worker;
    TaskScope m_run;
};
