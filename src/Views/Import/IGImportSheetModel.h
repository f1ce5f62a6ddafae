#pragma once

#include "Instagram/History/IGImportOptions.h"
#include "Platform/Cancellation.h"
#include "Views/Base/ViewModel.h"
#include "Views/Import/IGImportFiles.h"
#include "Views/Import/IGImportForm.h"
#include "Views/Import/IGImportLines.h"
#include "Views/Import/IGImportRun.h"

/// One opening of the import sheet: its options, its files, the import and the lines about it, each a part of its own
/// that the cards bind to, and the flow between them: the session, what may start and when the sheet may close. QML
/// creates a fresh one for each opening.
class IGImportSheetModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT

    // What the sheet was opened with. Set once, before the sheet appears.
    Q_PROPERTY(QString initialSource READ initialSource WRITE setInitialSource NOTIFY inputsChanged)
    Q_PROPERTY(QStringList initialPaths READ initialPaths WRITE setInitialPaths NOTIFY inputsChanged)

    Q_PROPERTY(IGImportForm* form READ formObject CONSTANT)
    Q_PROPERTY(IGImportFiles* files READ filesObject CONSTANT)
    Q_PROPERTY(IGImportRun* run READ runObject CONSTANT)
    Q_PROPERTY(IGImportLines* lines READ linesObject CONSTANT)

    Q_PROPERTY(bool showAdvanced MEMBER m_showAdvanced NOTIFY changed)
    Q_PROPERTY(bool showExportGuide MEMBER m_showExportGuide NOTIFY changed)
    Q_PROPERTY(bool showLogin READ showLogin WRITE setShowLogin NOTIFY changed)
    Q_PROPERTY(bool isTargeted MEMBER m_isTargeted NOTIFY changed)

    /// "unknown" until the first look at the session, then "in" or "out".
    Q_PROPERTY(QString loginState READ loginState NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool canImport READ canImport NOTIFY changed)
    Q_PROPERTY(bool isCompleted READ isCompleted NOTIFY changed)
    Q_PROPERTY(bool canClose READ canClose NOTIFY changed)

public:
    IGImportSheetModel();
    ~IGImportSheetModel() override;

    // The parts reach the time, the refresh of the whole sheet and these services through it.
    using ViewModel::now;
    using ViewModel::refresh;
    Desktop& desktop() const { return *m_desktop; }
    Settings& settings() const { return *m_settings; }
    InstagramStore& store() const { return *m_store; }
    IGDirectDownloader& downloader() const { return *m_downloader; }

    IGImportForm& form() { return m_form; }
    const IGImportForm& form() const { return m_form; }
    IGImportFiles& files() { return m_files; }
    const IGImportFiles& files() const { return m_files; }
    IGImportRun& run() { return m_run; }
    const IGImportRun& run() const { return m_run; }
    IGImportLines& lines() { return m_lines; }
    const IGImportLines& lines() const { return m_lines; }

    QString initialSource() const;
    void setInitialSource(const QString& source);
    QStringList initialPaths() const { return m_initialPaths; }
    void setInitialPaths(const QStringList& paths);

    bool showLogin() const { return m_showLogin; }
    void setShowLogin(bool show);

    QString loginState() const;
    bool busy() const;
    bool canImport() const;
    bool isCompleted() const { return m_run.completedCount().has_value(); }
    /// The sheet may not be closed while files are read or written.
    bool canClose() const;

    /// Starts work of the sheet's that ends with it.
    void start(TaskScope::Body work);
    /// Another way in was chosen: what the last one said goes.
    void sourceChanged();
    /// Logs the session out, and then offers the login page when `thenShowLogin`.
    void logout(bool thenShowLogin);

    /// The guide's and the files card's ways to the export files.
    Q_INVOKABLE void useFilesAndChoose();
    Q_INVOKABLE void useFilesAndShowGuide();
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
    Use<const IGPaths> m_paths{this};
    Use<Clock> m_clock{this};
    Use<Desktop> m_desktop{this};
    Use<Settings> m_settings{this};
    Use<IGWeb> m_web{this};
    Use<InstagramStore> m_store{this};
    Use<IGProfileFetcher> m_profileFetcher{this};
    Use<IGDirectDownloader> m_downloader{this};

    QCoro::Task<> appear(std::stop_token stop);
    IGImportForm* formObject() { return &m_form; }
    IGImportFiles* filesObject() { return &m_files; }
    IGImportRun* runObject() { return &m_run; }
    IGImportLines* linesObject() { return &m_lines; }

    IGImportSource m_initialSource = IGImportSource::api;
    QStringList m_initialPaths;

    IGImportForm m_form{*this};
    IGImportFiles m_files{*this};
    IGImportRun m_run{*this};
    IGImportLines m_lines{*this};

    bool m_isTargeted = false;
    bool m_showLogin = false;
    std::optional<bool> m_loggedIn;
    bool m_showAdvanced = false;
    bool m_showExportGuide = false;

    /// The sheet's own work, which ends with it. Preparations and the completion of a download do not.
    TaskScope m_appearance;
};
