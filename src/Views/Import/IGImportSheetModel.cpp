/*
 * Holds one opening of the import sheet together: it owns the form, files, run and lines, forwards
 * its own change signal to them and decides what may start or close. Once attached it restores the
 * saved options, offers the initial paths and then looks at the session every second. The parts
 * call back into it for services, for a refresh of everything and for work that should end with
 * the sheet.
 */
#include "Views/Import/IGImportSheetModel.h"

#include "Core/IGPaths.h"
#include "Instagram/History/IGSyncDefaults.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/Lookup/IGProfileFetcher.h"
#include "Instagram/Sync/IGDirectDownloader.h"
#include "Instagram/Web/IGWeb.h"
#include "Platform/Clock.h"
#include "Platform/Desktop/Desktop.h"

#include <QUrl>

using namespace std::chrono_literals;

IGImportSheetModel::IGImportSheetModel()
{
    // The parts' texts follow the sheet's state: they change whenever it does.
    connect(this, &ViewModel::changed, &m_form, &IGImportForm::changed);
    connect(this, &ViewModel::changed, &m_files, &IGImportFiles::changed);
    connect(this, &ViewModel::changed, &m_run, &IGImportRun::changed);
    connect(this, &ViewModel::changed, &m_lines, &IGImportLines::changed);
    // They are members: QML must never take them for its own.
    for (QObject* part : std::initializer_list<QObject*>{&m_form, &m_files, &m_run, &m_lines})
        QQmlEngine::setObjectOwnership(part, QQmlEngine::CppOwnership);
}

IGImportSheetModel::~IGImportSheetModel() = default;

// Inputs

QString IGImportSheetModel::initialSource() const
{
    return rawValue(m_initialSource);
}

void IGImportSheetModel::setInitialSource(const QString& source)
{
    // A text that names no source falls back to the api one.
    m_initialSource = fromRawValue<IGImportSource>(source).value_or(IGImportSource::api);
    emit inputsChanged();
}

void IGImportSheetModel::setInitialPaths(const QStringList& paths)
{
    m_initialPaths = paths;
    emit inputsChanged();
}

void IGImportSheetModel::attached()
{
    m_form.startDateAt(now());
    refreshOn(*m_store, &InstagramStore::statusChanged);
    refreshOn(*m_store, &InstagramStore::insightsChanged);
    // The downloader's changes go through the run, which reacts to a lost session before it
    // refreshes the sheet.
    connect(m_downloader.get(), &IGDirectDownloader::changed, &m_run, &IGImportRun::followDownloader);
    // The progress card's elapsed and remaining times.
    refreshEvery(1s);
    m_appearance.start([this](std::stop_token stop) { return appear(std::move(stop)); });
}

QCoro::Task<> IGImportSheetModel::appear(std::stop_token stop)
{
    m_form.setSource(rawValue(m_initialSource));
    m_form.restore(IGSyncDefaults::savedOptions(*m_settings));
    if (const std::optional<IGSnapshot> latest = m_store->latest()) {
        // A list without a date is passed as no count, so that a missing list is not taken for one
        // with zero people.
        m_form.prefillCounts(latest->followersDate() ? std::optional(latest->followers.size()) : std::nullopt,
                             latest->followingDate() ? std::optional(latest->following.size()) : std::nullopt);
    }
    if (!m_initialPaths.isEmpty())
        m_files.offer(m_initialPaths);
    refresh();

    // The session is polled, and left alone while a download runs. Stopping the scope ends the
    // loop.
    while (!stop.stop_requested()) {
        if (!m_downloader->isRunning()) {
            const bool loggedIn = m_web->loggedUserID().has_value();
            // An unset m_loggedIn differs from both true and false, so the first look always
            // refreshes. A login also counts as a change while the login page is open, which
            // closes it.
            const bool changedState = m_loggedIn != loggedIn || (loggedIn && m_showLogin);
            m_loggedIn = loggedIn;
            if (loggedIn)
                m_showLogin = false;
            if (changedState)
                refresh();
        }
        co_await m_clock->sleep(1s, stop);
    }
}

void IGImportSheetModel::setShowLogin(bool show)
{
    setInput(m_showLogin, show);
}

void IGImportSheetModel::start(TaskScope::Body work)
{
    m_appearance.start(std::move(work));
}

void IGImportSheetModel::sourceChanged()
{
    m_run.clearErrors();
    m_downloader->clearStatus();
}

// State

QString IGImportSheetModel::loginState() const
{
    if (!m_loggedIn)
        return u"unknown"_s;
    return *m_loggedIn ? u"in"_s : u"out"_s;
}

bool IGImportSheetModel::busy() const
{
    return m_run.isDownloading() || m_files.isPreparing() || m_store->isImporting();
}

bool IGImportSheetModel::canImport() const
{
    if (busy() || isCompleted())
        return false;
    if (m_form.sourceKind() == IGImportSource::files)
        return !m_files.preview().snapshots.isEmpty();
    // A session not yet looked at counts as logged out.
    return m_loggedIn.value_or(false);
}

bool IGImportSheetModel::canClose() const
{
    // A running download does not keep the sheet open, because it goes on without it.
    return !m_files.isPreparing() && !m_store->isImporting();
}

// Ways to the files and to the session

void IGImportSheetModel::useFilesAndChoose()
{
    m_form.setSource(rawValue(IGImportSource::files));
    m_files.chooseFiles();
}

void IGImportSheetModel::useFilesAndShowGuide()
{
    m_form.setSource(rawValue(IGImportSource::files));
    m_showExportGuide = true;
    refresh();
}

void IGImportSheetModel::logout(bool thenShowLogin)
{
    auto logout = [this, thenShowLogin](std::stop_token stop) -> QCoro::Task<> {
        // The login page is asked for after the logout has finished. Were it shown earlier, the
        // session poll could still find the old login and close it again.
        co_await m_web->logout(stop);
        m_loggedIn = false;
        if (thenShowLogin)
            m_showLogin = true;
        refresh();
    };
    m_appearance.start(std::move(logout));
}

void IGImportSheetModel::switchAccount()
{
    logout(true);
}

void IGImportSheetModel::openExportPage()
{
    m_desktop->openWebPage(QUrl(u"https://accountscenter.instagram.com/info_and_permissions/dyi/"_s));
}

void IGImportSheetModel::closed()
{
    m_profileFetcher->retryAfterLogin();
}

void IGImportSheetModel::openDownloadLog()
{
    m_desktop->openPath(m_paths->file(u"download.log"_s));
}
