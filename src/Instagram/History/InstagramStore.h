#pragma once

#include "Instagram/History/IGImportOptions.h"
#include "Instagram/History/IGInsights.h"
#include "Platform/Worker.h"

class Clock;
struct IGHistoryEdit;
class IGHistoryLedger;
struct IGPaths;

/// The history of snapshots, kept in snapshots.json, and the insights derived from it.
///
/// The file can be hundreds of megabytes, so it is read and written on a worker. Until `isLoaded()` the store looks
/// empty: whoever would draw a conclusion from that awaits `whenLoaded` first. Changes need not: they queue behind the
/// load and each other, and each is published once, after its write. A change that was asked for is always made, also
/// when its caller stops waiting or the application quits.
class InstagramStore : public QObject {
    Q_OBJECT

public:
    enum class DownloadOutcome { saved, duplicate, writeFailed };

    InstagramStore(const IGPaths& paths, const Clock& clock);
    ~InstagramStore() override;

    bool isLoaded() const { return m_isLoaded; }
    QCoro::Task<> whenLoaded(std::stop_token stop) const;

    /// Resumes when the load and every change asked for so far have been published.
    QCoro::Task<> whenSettled(std::stop_token stop) const;

    /// As stored: in the order in which they were added, and not completed.
    const QList<IGSnapshot>& snapshots() const { return m_snapshots; }

    /// Never null. Keep the pointer for as long as you refer to anything in it.
    IGInsightsPtr insights() const { return m_insights; }

    /// The newest snapshot, completed.
    std::optional<IGSnapshot> latest() const;

    const QString& filePath() const { return m_filePath; }

    /// Whether an `add` or a `saveDownload` is under way.
    bool isImporting() const { return m_importsUnderWay > 0; }

    /// How the last `add` or `saveDownload` went. Later saves that fail add to the errors.
    const std::optional<QString>& lastMessage() const { return m_lastMessage; }
    const QStringList& lastErrors() const { return m_lastErrors; }
    void clearLastMessage();
    void clearLastErrors();

    /// Reads one snapshot from each ZIP archive or folder, and one from all loose JSON files together. It changes
    /// nothing and uses only the options' scope.
    QCoro::Task<IGImportPreview> prepareItems(QStringList paths, IGImportOptions options, std::stop_token stop);

    /// Gives the number added. When the write fails that is none, and the history stays as it was.
    QCoro::Task<int> add(QList<IGSnapshot> snapshots, bool skipDuplicates, std::stop_token stop);
    QCoro::Task<DownloadOutcome> saveDownload(IGSnapshot snapshot, bool skipDuplicates, std::stop_token stop);

    /// When the write fails these two stay in memory, and reach the file with the next save.
    void updateDate(const QUuid& id, Instant date);
    void remove(const QUuid& id);

signals:
    /// `snapshots()` and `insights()` are new. The load emits it too, whatever it found.
    void insightsChanged();
    /// `isImporting()`, `lastMessage()` or `lastErrors()` changed.
    void statusChanged();

private:
    struct ImportOutcome {
        int added = 0;
        bool writeFailed = false;
    };
    using Job = std::function<IGHistoryEdit(IGHistoryLedger&)>;

    void enqueue(Job job, std::function<void(const IGHistoryEdit&)> finish);
    void enqueueEdit(Job job);
    Completion<ImportOutcome> enqueueImport(QList<IGSnapshot> snapshots, bool skipDuplicates);
    void adopt(const IGHistoryEdit& edit);

    const Clock& m_clock;
    const QString m_filePath;
    QList<IGSnapshot> m_snapshots;
    IGInsightsPtr m_insights = std::make_shared<const IGInsights>();
    std::optional<QString> m_lastMessage;
    QStringList m_lastErrors;
    int m_importsUnderWay = 0;
    bool m_isLoaded = false;
    Completion<> m_loaded;
    Completion<> m_settled;

    /// Touched by `m_worker` alone.
    const std::unique_ptr<IGHistoryLedger> m_ledger;
    Worker m_worker;
    Worker m_exportReader;
    TaskScope m_tasks;
};
