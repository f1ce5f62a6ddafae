#pragma once

#include "Instagram/Actions/ActionList.h"
#include "Platform/Result.h"

#include <QMap>
#include <QSet>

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
    explicit ActionFiles(const IGPaths& paths);

    PersistedActions loadQueue();
    DoneActions loadDone();

    /// Both on disk when they return.
    Result<> saveQueue(const PersistedActions& queue);
    Result<> saveDone(const DoneActions& done);

private:
    template <typename T>
    T load(const QString& path);
    Result<> makeWayFor(const QString& path);

    QString m_queuePath;
    QString m_donePath;
    QSet<QString> m_unreadablePaths;
};
