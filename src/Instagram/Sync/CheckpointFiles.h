#pragma once

#include "Instagram/Sync/IGSyncCheckpoint.h"
#include "Platform/Worker.h"

#include <QMap>

/// The checkpoint files in the data folder. Writes and removals run on one worker, in the order in which they were
/// asked for, so a removal is never overtaken by a write that came before it.
class CheckpointFiles {
public:
    /// A checkpoint older than this is not offered at start-up.
    static constexpr Duration lifetime = 24h;

    explicit CheckpointFiles(QString folder);

    /// "sync-progress-<scope>.json"
    QString path(IGImportScope scope) const;

    /// At start-up: gives the earlier versions' single file its scope's name, deletes expired checkpoints and leaves
    /// unreadable ones alone.
    QMap<IGImportScope, IGSyncCheckpoint> load(Instant now) const { return loadFrom(m_folder, now); }

    /// The same on the worker, before whatever is asked of it later.
    QCoro::Task<QMap<IGImportScope, IGSyncCheckpoint>> loadLater(Instant now, std::stop_token stop);

    /// The file is replaced atomically, so a crash leaves the previous one. A stop ends the wait, not the write.
    QCoro::Task<Result<>> write(IGSyncCheckpoint checkpoint, std::stop_token stop);

    /// A file that does not exist is no failure.
    void remove(IGImportScope scope);

    /// For tests and benchmarks: blocks until every write and removal asked for has been made.
    void drain() { m_worker.drain(); }

private:
    static QString pathIn(const QString& folder, IGImportScope scope);
    static QMap<IGImportScope, IGSyncCheckpoint> loadFrom(const QString& folder, Instant now);

    QString m_folder;
    Worker m_worker;
};
