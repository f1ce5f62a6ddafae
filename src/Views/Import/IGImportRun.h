#pragma once

#include "Instagram/History/IGImportEstimate.h"
#include "Instagram/History/IGImportOptions.h"
#include "Instagram/Sync/IGDownloadProblem.h"
#include "Platform/Time.h"

#include <QObject>
#include <QtQml/qqml.h>

class IGImportSheetModel;

/// The import itself: the files' snapshots added through the store, or the download run by the own-list downloader,
/// with its progress, and what came of it.
class IGImportRun : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool isDownloading READ isDownloading NOTIFY changed)
    Q_PROPERTY(QString listsLine READ listsLine NOTIFY changed)
    Q_PROPERTY(QString downloadStatus READ downloadStatus NOTIFY changed)
    /// The status line's name for assistive technology.
    Q_PROPERTY(QString downloadStatusName READ downloadStatusName NOTIFY changed)
    Q_PROPERTY(QString elapsedLine READ elapsedLine NOTIFY changed)
    Q_PROPERTY(QString remainingLine READ remainingLine NOTIFY changed)
    Q_PROPERTY(QString downloadedFollowers READ downloadedFollowers NOTIFY changed)
    Q_PROPERTY(QString downloadedFollowing READ downloadedFollowing NOTIFY changed)
    Q_PROPERTY(bool showsFollowerTile READ showsFollowerTile NOTIFY changed)
    Q_PROPERTY(bool showsFollowingTile READ showsFollowingTile NOTIFY changed)
    Q_PROPERTY(QString completionMessage READ completionMessage NOTIFY changed)

public:
    explicit IGImportRun(IGImportSheetModel& sheet);

    bool isDownloading() const;
    std::optional<int> completedCount() const { return m_completedCount; }
    const QStringList& resultErrors() const { return m_resultErrors; }
    /// The estimate that the running download started with.
    const std::optional<IGImportEstimate>& activeEstimate() const { return m_activeEstimate; }

    QString listsLine() const;
    QString downloadStatus() const;
    QString downloadStatusName() const;
    QString elapsedLine() const;
    QString remainingLine() const;
    QString downloadedFollowers() const;
    QString downloadedFollowing() const;
    bool showsFollowerTile() const { return coversFollowers(progressScope()); }
    bool showsFollowingTile() const { return coversFollowing(progressScope()); }
    QString completionMessage() const;

    /// Saves the options as the next opening's, then adds the files' snapshots or starts the download.
    Q_INVOKABLE void start();
    Q_INVOKABLE void cancel();

    void clearErrors() { m_resultErrors.clear(); }
    /// Follows the downloader: a lost session logs out, and files that waited for the download are read.
    void followDownloader();

signals:
    void changed();

private:
    void saveOptions();
    void addFiles(IGImportOptions options);
    void download(const IGImportOptions& options);
    std::optional<Duration> elapsed() const;
    /// The running download's scope while one runs, which may be another than the sheet's.
    IGImportScope progressScope() const;

    IGImportSheetModel& m_sheet;
    std::optional<int> m_completedCount;
    QStringList m_resultErrors;
    std::optional<IGImportEstimate> m_activeEstimate;
    std::optional<IGDownloadProblem> m_lastDownloadError;
};
