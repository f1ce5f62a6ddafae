#pragma once

#include "Instagram/History/IGImportEstimate.h"
#include "Instagram/History/IGImportOptions.h"
#include "Instagram/Sync/IGDownloadProblem.h"
#include "Platform/Cancellation.h"
#include "Views/Base/ViewModel.h"

#include <QDateTime>
#include <QVariantList>

/// The state and flow of one opening of the import sheet: the export files read into a preview and added through the
/// store, or the logged-in download run by the own-list downloader. Every card of the sheet reads and writes this one
/// object; QML creates a fresh one for each opening.
class IGImportSheetModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT

    // What the sheet was opened with. Set once, before the sheet appears.
    Q_PROPERTY(QString initialSource READ initialSource WRITE setInitialSource NOTIFY inputsChanged)
    Q_PROPERTY(QStringList initialPaths READ initialPaths WRITE setInitialPaths NOTIFY inputsChanged)

    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY changed)
    Q_PROPERTY(QString scope READ scope WRITE setScope NOTIFY changed)
    Q_PROPERTY(QString pace READ pace WRITE setPace NOTIFY changed)
    Q_PROPERTY(int pageSize READ pageSize WRITE setPageSize NOTIFY changed)
    Q_PROPERTY(int longPauseEvery READ longPauseEvery WRITE setLongPauseEvery NOTIFY changed)
    Q_PROPERTY(int maxRetries READ maxRetries WRITE setMaxRetries NOTIFY changed)
    Q_PROPERTY(bool skipDuplicates READ skipDuplicates WRITE setSkipDuplicates NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(bool useCustomDate READ useCustomDate WRITE setUseCustomDate NOTIFY changed)
    Q_PROPERTY(QDateTime customDate READ customDate WRITE setCustomDate NOTIFY changed)
    Q_PROPERTY(QString estimatedFollowers READ estimatedFollowers WRITE setEstimatedFollowers NOTIFY changed)
    Q_PROPERTY(QString estimatedFollowing READ estimatedFollowing WRITE setEstimatedFollowing NOTIFY changed)
    Q_PROPERTY(bool showAdvanced MEMBER m_showAdvanced NOTIFY changed)
    Q_PROPERTY(bool showExportGuide MEMBER m_showExportGuide NOTIFY changed)
    Q_PROPERTY(bool showLogin READ showLogin WRITE setShowLogin NOTIFY changed)
    Q_PROPERTY(bool isTargeted MEMBER m_isTargeted NOTIFY changed)

    /// "unknown" until the first look at the session, then "in" or "out".
    Q_PROPERTY(QString loginState READ loginState NOTIFY changed)
    Q_PROPERTY(bool isPreparing READ isPreparing NOTIFY changed)
    Q_PROPERTY(bool isDownloading READ isDownloading NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool canImport READ canImport NOTIFY changed)
    Q_PROPERTY(bool isCompleted READ isCompleted NOTIFY changed)
    Q_PROPERTY(bool canClose READ canClose NOTIFY changed)

    // Scope and pace cards.
    Q_PROPERTY(QVariantList scopeTiles READ scopeTiles NOTIFY changed)
    /// The paces' titles in the order of the picker, and the index of the chosen one.
    Q_PROPERTY(QStringList paceTitles READ paceTitles NOTIFY changed)
    Q_PROPERTY(int paceIndex READ paceIndex WRITE setPaceIndex NOTIFY changed)
    /// The index of the page size among those on offer.
    Q_PROPERTY(int pageSizeIndex READ pageSizeIndex WRITE setPageSizeIndex NOTIFY changed)
    Q_PROPERTY(QString paceCaption READ paceCaption NOTIFY changed)
    Q_PROPERTY(bool showsFollowerCount READ showsFollowerCount NOTIFY changed)
    Q_PROPERTY(bool showsFollowingCount READ showsFollowingCount NOTIFY changed)

    // Source picker and estimate card.
    Q_PROPERTY(QVariantList sources READ sources NOTIFY changed)
    Q_PROPERTY(bool hasEstimate READ hasEstimate NOTIFY changed)
    Q_PROPERTY(QString estimateLabel READ estimateLabel NOTIFY changed)
    Q_PROPERTY(QString estimateRequests READ estimateRequests NOTIFY changed)
    /// Whether the download is the better way: the estimate exists and ends under half an hour.
    Q_PROPERTY(bool recommendsDownload READ recommendsDownload NOTIFY changed)

    // Files card.
    Q_PROPERTY(QVariantList fileRows READ fileRows NOTIFY changed)
    Q_PROPERTY(QVariantList previewRows READ previewRows NOTIFY changed)

    // Review card.
    Q_PROPERTY(QVariantList summaryRows READ summaryRows NOTIFY changed)

    // Messages area.
    Q_PROPERTY(QStringList messages READ messages NOTIFY changed)
    Q_PROPERTY(bool showsLogButton READ showsLogButton NOTIFY changed)
    Q_PROPERTY(QString statusLine READ statusLine NOTIFY changed)

    // Progress and completion cards.
    Q_PROPERTY(QString listsLine READ listsLine NOTIFY changed)
    Q_PROPERTY(QString downloadStatus READ downloadStatus NOTIFY changed)
    Q_PROPERTY(QString elapsedLine READ elapsedLine NOTIFY changed)
    Q_PROPERTY(QString remainingLine READ remainingLine NOTIFY changed)
    Q_PROPERTY(QString downloadedFollowers READ downloadedFollowers NOTIFY changed)
    Q_PROPERTY(QString downloadedFollowing READ downloadedFollowing NOTIFY changed)
    Q_PROPERTY(bool showsFollowerTile READ showsFollowerTile NOTIFY changed)
    Q_PROPERTY(bool showsFollowingTile READ showsFollowingTile NOTIFY changed)
    Q_PROPERTY(QString completionMessage READ completionMessage NOTIFY changed)

public:
    IGImportSheetModel();
    ~IGImportSheetModel() override;

    /// Text to a count: digits with any full stops, commas and spaces between them, and nothing else.
    static std::optional<qint64> countFrom(const QString& text);

    QString initialSource() const;
    void setInitialSource(const QString& source);
    QStringList initialPaths() const { return m_initialPaths; }
    void setInitialPaths(const QStringList& paths);

    QString source() const;
    void setSource(const QString& source);
    QString scope() const;
    void setScope(const QString& scope);
    QString pace() const;
    void setPace(const QString& pace);
    int pageSize() const { return m_options.pageSize; }
    void setPageSize(int size);
    int longPauseEvery() const { return m_options.longPauseEvery; }
    void setLongPauseEvery(int requests);
    int maxRetries() const { return m_options.maxRetries; }
    void setMaxRetries(int retries);
    bool skipDuplicates() const { return m_options.skipDuplicates; }
    void setSkipDuplicates(bool skip);
    QString name() const { return m_options.name; }
    void setName(const QString& name);
    bool useCustomDate() const { return m_useCustomDate; }
    void setUseCustomDate(bool on);
    QDateTime customDate() const;
    void setCustomDate(const QDateTime& date);
    QString estimatedFollowers() const { return m_estimatedFollowers; }
    void setEstimatedFollowers(const QString& text);
    QString estimatedFollowing() const { return m_estimatedFollowing; }
    void setEstimatedFollowing(const QString& text);
    bool showLogin() const { return m_showLogin; }
    void setShowLogin(bool show);

    QString loginState() const;
    bool isPreparing() const { return m_isPreparing; }
    bool isDownloading() const;
    bool busy() const;
    bool canImport() const;
    bool isCompleted() const { return m_completedCount.has_value(); }
    std::optional<int> completedCount() const { return m_completedCount; }
    /// The sheet may not be closed while files are read or written.
    bool canClose() const;

    QVariantList scopeTiles() const;
    static QStringList paceTitles();
    int paceIndex() const;
    void setPaceIndex(int index);
    int pageSizeIndex() const;
    void setPageSizeIndex(int index);
    QString paceCaption() const;
    bool showsFollowerCount() const { return coversFollowers(m_options.scope); }
    bool showsFollowingCount() const { return coversFollowing(m_options.scope); }

    QVariantList sources() const;
    std::optional<IGImportEstimate> estimate() const;
    bool hasEstimate() const { return estimate().has_value(); }
    QString estimateLabel() const;
    QString estimateRequests() const;
    bool recommendsDownload() const;

    QVariantList fileRows() const;
    QVariantList previewRows() const;
    QVariantList summaryRows() const;

    QStringList messages() const;
    bool showsLogButton() const;
    QString statusLine() const;

    QString listsLine() const;
    QString downloadStatus() const;
    QString elapsedLine() const;
    QString remainingLine() const;
    QString downloadedFollowers() const;
    QString downloadedFollowing() const;
    bool showsFollowerTile() const { return coversFollowers(progressScope()); }
    bool showsFollowingTile() const { return coversFollowing(progressScope()); }
    QString completionMessage() const;

    const IGImportOptions& options() const { return m_options; }
    const IGImportPreview& preview() const { return m_preview; }
    const QStringList& resultErrors() const { return m_resultErrors; }

    /// Reads export files into the preview. Refused while busy, once an import has completed, or for no files.
    Q_INVOKABLE void prepare(const QStringList& paths);
    /// A drop on the files card, as URLs. Gives whether it was taken.
    Q_INVOKABLE bool drop(const QList<QUrl>& urls);
    /// Files that the user chose or that came with the sheet: when the sheet is busy they wait until it is free.
    Q_INVOKABLE void offer(const QStringList& paths);

    Q_INVOKABLE void startImport();
    Q_INVOKABLE void cancelDownload();

    Q_INVOKABLE void chooseFiles();
    Q_INVOKABLE void chooseFolder();
    /// The guide's and the files card's ways to the export files.
    Q_INVOKABLE void useFilesAndChoose();
    Q_INVOKABLE void useFilesAndShowGuide();
    Q_INVOKABLE void restoreDefaultPace();
    /// Logs the session out, then opens the login page on an empty session.
    Q_INVOKABLE void switchAccount();
    Q_INVOKABLE void openExportPage();
    Q_INVOKABLE void openDownloadLog();
    /// The sheet went away: a lookup that stopped for want of a login may go on now.
    Q_INVOKABLE void closed();

signals:
    void inputsChanged();

protected:
    void attached() override;

private:
    QCoro::Task<> appear(std::stop_token stop);
    void afterSourceChange();
    void afterScopeChange();
    void followDownloader();
    void prepareWaitingFiles();
    std::optional<IGImportEstimate> shownEstimate() const;
    std::optional<Duration> elapsed() const;
    /// The running download's scope while one runs, which may be another than the sheet's.
    IGImportScope progressScope() const;

    IGImportSource m_initialSource = IGImportSource::api;
    QStringList m_initialPaths;

    IGImportSource m_source = IGImportSource::api;
    IGImportOptions m_options;
    QStringList m_paths;
    IGImportPreview m_preview;
    bool m_isPreparing = false;
    std::optional<QStringList> m_waitingPaths;
    bool m_isTargeted = false;
    bool m_showLogin = false;
    std::optional<bool> m_loggedIn;
    bool m_useCustomDate = false;
    Instant m_customDate{};
    bool m_showAdvanced = false;
    bool m_showExportGuide = false;
    std::optional<int> m_completedCount;
    QStringList m_resultErrors;
    QString m_estimatedFollowers;
    QString m_estimatedFollowing;
    std::optional<IGImportEstimate> m_activeEstimate;
    std::optional<IGDownloadProblem> m_lastDownloadError;

    /// The sheet's own work, which ends with it. Preparations and the completion of a download do not.
    TaskScope m_appearance;
};
