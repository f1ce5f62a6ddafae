#pragma once

#include "Instagram/History/IGAccountPool.h"
#include "Instagram/History/IGInsights.h"
#include "Platform/Result.h"

/// What one operation did to the history.
struct IGHistoryEdit {
    /// The history afterwards. `insights` is null when it did not change.
    QList<IGSnapshot> snapshots;
    IGInsightsPtr insights;

    int added = 0;
    /// The source names of the snapshots that were skipped.
    QStringList duplicates;
    std::optional<QString> writeError;
};

/// The store's own copy of the history and the rules for changing it. Every operation blocks; one thread at a time.
class IGHistoryLedger {
public:
    explicit IGHistoryLedger(QString path);

    IGHistoryEdit load();
    IGHistoryEdit add(const QList<IGSnapshot>& snapshots, bool skipDuplicates);
    IGHistoryEdit updateDate(const QUuid& id, Instant date);
    IGHistoryEdit remove(const QUuid& id);

private:
    /// Writes `snapshots` and derives their insights, without adopting them.
    IGHistoryEdit save(const QList<IGSnapshot>& snapshots);
    Result<> write(const QList<IGSnapshot>& snapshots);

    QString m_path;
    /// Whether the file is known to hold nothing that `m_snapshots` has not taken in.
    bool m_mayReplaceFile = false;
    IGAccountPool m_pool;
    QList<IGSnapshot> m_snapshots;
};
