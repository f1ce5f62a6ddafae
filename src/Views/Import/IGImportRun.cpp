/*
 * Carries out an import either by adding the snapshots prepared from files through the store or by
 * handing the downloader a callback that saves what it fetched. start() checks the sheet, saves
 * the options and picks one of the two ways. Results come back as an error list and a completed
 * count, which the sheet reads to tell whether it is done. Progress texts are worked out on
 * request from the downloader's state, so a refresh of the sheet is what brings them up to date.
 */
#include "Views/Import/IGImportRun.h"

#include "Core/IGFmt.h"
#include "Instagram/History/IGSyncDefaults.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/Sync/IGDirectDownloader.h"
#include "Platform/Settings.h"
#include "Views/Import/IGImportFiles.h"
#include "Views/Import/IGImportForm.h"
#include "Views/Import/IGImportLines.h"
#include "Views/Import/IGImportSheetModel.h"

#include <QPointer>

IGImportRun::IGImportRun(IGImportSheetModel& sheet)
    : m_sheet(sheet)
{
}

bool IGImportRun::isDownloading() const
{
    return m_sheet.downloader().isRunning();
}

void IGImportRun::followDownloader()
{
    // The downloader reports many changes while the same error stands. Comparing with the last one
    // seen makes a lost session log out once, not at every report.
    const std::optional<IGDownloadProblem>& error = m_sheet.downloader().error();
    if (error != m_lastDownloadError) {
        m_lastDownloadError = error;
        if (error && error->isLostSession())
            m_sheet.logout(false);
    }
    m_sheet.refresh();
    m_sheet.files().prepareWaiting();
}

void IGImportRun::start()
{
    // Callable from QML at any moment, so the sheet's conditions are checked again here: nothing
    // starts while it is busy or once an import has completed.
    if (!m_sheet.canImport())
        return;
    m_resultErrors.clear();
    saveOptions();

    const IGImportForm& form = m_sheet.form();
    IGImportOptions options = form.options();
    // The options may carry a date of their own. It is dropped first, so that a download never
    // gets one and files get one only when the form asks for it.
    options.customDate = std::nullopt;
    if (form.sourceKind() == IGImportSource::files) {
        if (form.useCustomDate())
            options.customDate = form.customInstant();
        addFiles(std::move(options));
    } else {
        download(options);
    }
    m_sheet.refresh();
}

void IGImportRun::saveOptions()
{
    // The custom date is not among the saved values: it belongs to this import alone.
    const IGImportOptions& options = m_sheet.form().options();
    Settings& settings = m_sheet.settings();
    settings.set(IGSyncDefaults::scopeKey, rawValue(options.scope));
    settings.set(IGSyncDefaults::paceKey, rawValue(options.pace));
    settings.set(IGSyncDefaults::pageSizeKey, options.pageSize);
    settings.set(IGSyncDefaults::pauseEveryKey, options.longPauseEvery);
    settings.set(IGSyncDefaults::retriesKey, options.maxRetries);
    settings.set(IGSyncDefaults::skipDuplicatesKey, options.skipDuplicates);
}

void IGImportRun::addFiles(IGImportOptions options)
{
    // The snapshots are collected before the task starts, so the task works on its own list
    // whatever happens to the preview meanwhile.
    QList<IGSnapshot> snapshots;
    for (const IGSnapshot& snapshot : std::as_const(m_sheet.files().preview().snapshots))
        snapshots.append(options.applying(snapshot));
    auto add = [this, snapshots, skip = options.skipDuplicates](std::stop_token stop) -> QCoro::Task<> {
        InstagramStore& store = m_sheet.store();
        const int added = co_await store.add(snapshots, skip, stop);
        m_resultErrors = store.lastErrors();
        // With nothing added the count stays unset, so the sheet does not become completed and the
        // errors can be shown with another try still possible.
        if (added > 0)
            m_completedCount = added;
        m_sheet.refresh();
        m_sheet.files().prepareWaiting();
    };
    // The store makes the change even when the sheet goes away first.
    m_sheet.start(std::move(add));
}

void IGImportRun::download(const IGImportOptions& options)
{
    // Kept from the moment of the start, because the form's options may change while the download
    // runs.
    m_activeEstimate = m_sheet.lines().estimate();
    InstagramStore& store = m_sheet.store();
    const bool skip = options.skipDuplicates;
    // The download outlives the sheet: only what it tells the sheet is dropped once the sheet is gone.
    auto save = [&store, skip, self = QPointer(this)](
                    IGSnapshot snapshot, std::stop_token stop) -> QCoro::Task<InstagramStore::DownloadOutcome> {
        const InstagramStore::DownloadOutcome outcome = co_await store.saveDownload(std::move(snapshot), skip, stop);
        // Tested after the wait, since the sheet may have gone during the save. The outcome is
        // returned to the downloader either way.
        if (self) {
            self->m_resultErrors = store.lastErrors();
            if (outcome == InstagramStore::DownloadOutcome::saved)
                self->m_completedCount = 1;
            self->m_sheet.refresh();
        }
        co_return outcome;
    };
    m_sheet.downloader().start(options, std::nullopt, std::move(save));
}

void IGImportRun::cancel()
{
    m_sheet.downloader().cancel();
}

IGImportScope IGImportRun::progressScope() const
{
    const std::optional<IGImportScope> running = m_sheet.downloader().runningScope();
    // The form's scope stands in when nothing runs or the downloader names no scope.
    return isDownloading() && running ? *running : m_sheet.form().options().scope;
}

QString IGImportRun::listsLine() const
{
    const int total = progressScope() == IGImportScope::both ? 2 : 1;
    return localizedCount(total, u"%1 of %2 list completed", u"%1 of %2 lists completed", u"%1 de %2 lista concluída",
                          u"%1 de %2 listas concluídas")
        .arg(m_sheet.downloader().completedLists())
        .arg(total);
}

QString IGImportRun::downloadStatus() const
{
    return m_sheet.downloader().status();
}

QString IGImportRun::downloadStatusName() const
{
    return localized(u"Import status: %1", u"Status da importação: %1").arg(downloadStatus());
}

std::optional<Duration> IGImportRun::elapsed() const
{
    const std::optional<Instant> startedAt = m_sheet.downloader().startedAt();
    if (!startedAt)
        return std::nullopt;
    // Never negative, even if the clock was set back after the start.
    return std::max(m_sheet.now() - *startedAt, Duration::zero());
}

QString IGImportRun::elapsedLine() const
{
    const std::optional<Duration> time = elapsed();
    if (!time)
        return {};
    // Minutes are not turned into hours: 3725 seconds give 62 min 5 s.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(*time).count();
    return localized(u"Elapsed: %1 min %2 s", u"Tempo decorrido: %1 min %2 s").arg(seconds / 60).arg(seconds % 60);
}

QString IGImportRun::remainingLine() const
{
    const std::optional<Duration> time = elapsed();
    // A sheet opened while an earlier one's download runs has an elapsed time but no estimate, so
    // this line stays empty there.
    if (!time || !m_activeEstimate)
        return {};
    return localized(u"Estimated remaining: %1", u"Restante estimado: %1").arg(m_activeEstimate->remaining(*time));
}

QString IGImportRun::downloadedFollowers() const
{
    return IGNum::grouped(m_sheet.downloader().downloadedFollowers());
}

QString IGImportRun::downloadedFollowing() const
{
    return IGNum::grouped(m_sheet.downloader().downloadedFollowing());
}

QString IGImportRun::completionMessage() const
{
    if (!m_completedCount)
        return {};
    if (*m_completedCount == 1)
        return localized(u"1 new snapshot was added to your history.",
                         u"Uma nova listagem foi adicionada ao seu histórico.");
    return localized(u"%1 new snapshots were added to your history.",
                     u"%1 novas listagens foram adicionadas ao seu histórico.")
        .arg(*m_completedCount);
}
