#pragma once

#include "Instagram/Actions/ActionList.h"
#include "Platform/Result.h"

#include <QMap>
#include <QSet>

class IGDiskWriter;
struct IGPaths;

/// The content of action-queue.json.
struct PersistedActions {
    ActionList items;
    QMap<QString, IGActionFailure> failed;
    bool paused = false;
    std::optional<Instant> blockedUntil;
};

/// The content of actions.json.
using DoneActions = QHash<QString, IGActionDone>;

/// Reads and writes the queue's two files. A missing one is empty; so is an unreadable one, which is set aside before
/// anything is written in its place.
class ActionFiles {
public:
    ActionFiles(const IGPaths& paths, IGDiskWriter& writer);

    PersistedActions loadQueue();
    DoneActions loadDone();

    /// On disk when it returns.
    Result<> saveQueue(const PersistedActions& queue);

    /// In the background.
    void saveDone(const DoneActions& done);

private:
    template <typename T>
    T load(const QString& path);
    Result<> makeWayFor(const QString& path);

    QString m_queuePath;
    QString m_donePath;
    IGDiskWriter& m_writer;
    QSet<QString> m_unreadablePaths;
};
