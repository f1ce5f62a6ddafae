#pragma once

#include "Instagram/History/InstagramStore.h"
#include "Instagram/Journal/IGMCPStatus.h"
#include "Instagram/Sync/CheckpointFiles.h"
#include "Instagram/Sync/IGDownloadProblem.h"
#include "Instagram/Web/IGSessionPage.h"
#include "Instagram/Web/Pacer.h"
#include "Platform/Worker.h"

#include <QObject>

class DownloadLog;
class IGMCPJournal;
class IGProfileDirectory;
struct IGPaths;

/// Downloads the user's own follower and following lists through the session, page by page, into one snapshot that
/// the caller saves. One download runs at a time. After every page a checkpoint is saved, so that a download that is
/// interrupted in any way continues with the next page, and gives the same snapshot as one that never was.
class IGDirectDownloader : public QObject {
    Q_OBJECT

public:
    using Checkpoint = IGSyncCheckpoint;
    using Outcome = InstagramStore::DownloadOutcome;
    /// Stores a finished snapshot.
    using SaveStep = std::function<QCoro::Task<Outcome>(IGSnapshot, std::stop_token)>;

    static constexpr WaitRange warmup{4s, 8s};
    static constexpr WaitRange listDelay{15s, 25s};

    /// Loads the checkpoints that earlier runs left, on a worker: until `isLoaded()` there seems to be none, and
    /// downloads wait for them.
    IGDirectDownloader(const IGPaths& paths, Clock& clock, Random& random, IGWeb& web, const DownloadLog& log,
                       IGMCPJournal& journal, IGProfileDirectory& directory, InstagramStore& store);
    ~IGDirectDownloader() override;

    bool isLoaded() const { return m_isLoaded; }
    QCoro::Task<> whenLoaded(std::stop_token stop) const;

    // What the interface shows.
    /// In the current language; empty when there is nothing to say.
    QString status() const { return m_status ? m_status() : QString(); }
    bool isRunning() const { return m_isRunning; }
    /// What ended the last download without a snapshot.
    const std::optional<IGDownloadProblem>& error() const { return m_error; }
    int downloadedFollowers() const { return m_downloadedFollowers; }
    int downloadedFollowing() const { return m_downloadedFollowing; }
    int completedLists() const { return m_completedLists; }
    /// A resumed download keeps its first start.
    std::optional<Instant> startedAt() const { return m_startedAt; }
    std::optional<IGImportScope> runningScope() const { return m_runningScope; }
    /// The newest saved checkpoint, which `resume()` would continue.
    const std::optional<Checkpoint>& pendingResume() const { return m_pendingResume; }

    /// The checkpoints saved on disk, by scope.
    const QMap<IGImportScope, Checkpoint>& checkpoints() const { return m_checkpoints; }
    /// The assistant's operation that the running download reports to.
    const std::optional<QString>& mcpOperationID() const { return m_mcpOperationID; }
    QString checkpointPath(IGImportScope scope) const { return m_files.path(scope); }

    /// Starts a download unless one runs. Without a checkpoint to continue, the scope's old one is discarded.
    void start(IGImportOptions options, std::optional<Checkpoint> resuming, SaveStep onDone);

    /// Continues the pending checkpoint, into the application's history.
    void resume();

    /// The user's cancel: ends every wait at once, and discards the checkpoint.
    void cancel();

    /// Forgets the last outcome, unless a download runs.
    void clearStatus();

    /// Discards a scope's checkpoint. The running download keeps its own.
    void clearCheckpoint(IGImportScope scope);

    /// For an assistant's sync: joins the running download, or starts one that continues the scope's checkpoint when
    /// that is recent and was read with the same page size. The download reports to the operation when it ends.
    void startMCP(IGImportOptions options, QString operationID, InstagramStore& store);

    /// At start-up: settles the sync operations that the last run left pending. A snapshot filed under an operation's
    /// id means that the download was saved.
    void recoverMCP(InstagramStore& store);

    /// Saves into `store`.
    static SaveStep savingInto(InstagramStore& store, bool skipDuplicates);

    /// A page size that a download does not offer counts as 12.
    static int usablePageSize(int size);

signals:
    void changed();
    /// A download has begun or ended. While it runs the session is its own, so the other engines hold back; the
    /// tracked reader ends a running read.
    void runningChanged(bool isRunning);

private:
    QCoro::Task<> download(IGImportOptions options, SaveStep onDone, std::stop_token stop);
    QCoro::Task<IGSnapshot> readLists(IGImportOptions options, std::stop_token stop);
    QCoro::Task<> readList(QString kind, QString userID, std::stop_token stop);
    QCoro::Task<QJsonObject> get(QString path, std::stop_token stop);
    QCoro::Task<> saveCheckpoint(std::stop_token stop);

    void finishSaved(Outcome outcome);
    void finishCancelled();
    void finishFailed(const IGDownloadProblem& problem);
    void finishOperation(IGMCPStatus status, const QString& result);
    void cleanUp();

    void adoptLoaded(const QMap<IGImportScope, Checkpoint>& found);
    void discardCheckpoint(IGImportScope scope);
    void refreshPendingResume();
    /// Tells the status in the language of each moment it is read, so that a switch of language reaches it too.
    using StatusText = std::function<QString()>;
    void setStatus(StatusText status);
    void publishCount(QStringView kind, int count);
    Checkpoint& checkpoint();

    Clock& m_clock;
    Random& m_random;
    IGWeb& m_web;
    const DownloadLog& m_log;
    IGMCPJournal& m_journal;
    IGProfileDirectory& m_directory;
    InstagramStore& m_store;

    StatusText m_status;
    bool m_isRunning = false;
    std::optional<IGDownloadProblem> m_error;
    int m_downloadedFollowers = 0;
    int m_downloadedFollowing = 0;
    int m_completedLists = 0;
    std::optional<Instant> m_startedAt;
    std::optional<IGImportScope> m_runningScope;
    std::optional<Checkpoint> m_pendingResume;

    std::optional<Checkpoint> m_checkpoint;
    QMap<IGImportScope, Checkpoint> m_checkpoints;
    /// Counts the discards of each scope, so that a write that ends after one records nothing.
    QMap<IGImportScope, int> m_discards;
    bool m_isLoaded = false;
    Completion<> m_loaded;
    bool m_userCancelled = false;
    bool m_isQuitting = false;
    std::optional<QString> m_mcpOperationID;
    int m_pageSize = 12;
    int m_maxRetries = 3;

    CheckpointFiles m_files;
    Worker m_sorting;
    IGSessionPage m_page;
    Pacer m_pacer;
    /// Checkpoint writes, which outlive a cancelled download, and the launch recovery.
    TaskScope m_sideTasks;
    TaskScope m_task;
};
