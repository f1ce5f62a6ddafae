#pragma once

#include "Instagram/Journal/IGMCPError.h"
#include "Instagram/Journal/IGMCPRecords.h"
#include "Platform/Result.h"
#include "Platform/Worker.h"

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <mutex>

class Clock;
struct IGPaths;

/// The record of assistants' tool calls and of the operations that they started, in mcp-activity.json. Every change is
/// written before it is published, so memory and disk never differ. Any thread may read it and record entries; the
/// announcement of a change always comes on the journal's own thread.
///
/// Changes that arrive while the file is being written go out together in the next write, one flush for all of them,
/// and each caller still hears whether its own change was saved. Reading never waits for the disk.
class IGMCPJournal : public QObject {
    Q_OBJECT

public:
    using File = IGMCPJournalFile;
    using Request = IGMCPRequest;

    IGMCPJournal(const IGPaths& paths, Clock& clock);

    /// Why the file could not be loaded. The journal is then empty and refuses every change.
    const std::optional<QString>& readError() const { return m_readError; }

    /// Oldest first: every pending entry and the latest 500 finished ones.
    QList<IGMCPActivity> activity() const;

    std::optional<IGMCPOperation> operation(const QString& id) const;

    /// The queued and running operations, oldest first.
    QList<IGMCPOperation> pending() const;

    /// The operation that this client's key started earlier, if any. Fails when the key came with other arguments.
    Result<std::optional<IGMCPOperation>, IGMCPError> request(IGMCPClient client, const QString& key,
                                                              const QJsonValue& arguments) const;

    /// Files the entry, its operation and the operation's idempotency key with one write.
    Result<> record(const IGMCPActivity& entry, const std::optional<IGMCPOperation>& operation = {},
                    const std::optional<QString>& key = {}, const std::optional<QJsonValue>& arguments = {});

    Result<> finishActivity(const QUuid& id, IGMCPStatus status, const QString& result);

    /// Changes an operation, and its pending entries with it. These three tell whether the change was saved.
    bool update(const QString& id, const std::function<void(IGMCPOperation&)>& change);
    /// Accepts any status, whatever the present one is.
    bool finish(const QString& id, IGMCPStatus status, const QString& result);
    /// Changes an account that is still pending, and derives the operation's status anew.
    bool actionStatus(const QString& id, const QString& username, IGMCPStatus status);

    /// At start-up: settles the entries that the last run left pending and that no engine will settle.
    void recoverActivity();

    /// Changes made on other threads are announced together, at most once in this while.
    static constexpr std::chrono::milliseconds announcementGap{100};

signals:
    void changed();

private:
    /// One caller's change, waiting for the write that takes it.
    struct Change {
        const std::optional<IGMCPOperation>& operation;
        const std::function<void(File&)>& apply;
        std::optional<Result<>> outcome;
    };

    Result<> commit(const std::optional<IGMCPOperation>& operation, const std::function<void(File&)>& change);
    /// Applies `batch` to a copy of the file, writes it and publishes it when the write succeeded.
    Result<> write(const std::vector<Change*>& batch);
    void notePending(const IGMCPOperation& operation);
    void announce();

    QString m_path;
    Clock& m_clock;
    std::optional<QString> m_readError;
    // Guards the published file; held only to copy or replace it, never while the disk works.
    mutable std::mutex m_lock;
    File m_file;
    QStringList m_pendingIDs;

    // The changes that wait for a write, and whether one is under way.
    std::mutex m_queueLock;
    std::condition_variable m_written;
    std::vector<Change*> m_queue;
    bool m_isWriting = false;

    std::atomic<bool> m_isAnnouncementDue = false;
    std::atomic<bool> m_isFolderSyncDue = false;
    // Keeps the latest rename through a power cut, after the callers have heard that their change was saved. Last, so
    // that it finishes before anything that it uses goes.
    Worker m_folderSync;
};
