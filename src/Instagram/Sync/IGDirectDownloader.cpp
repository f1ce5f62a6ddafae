/*
 * Runs a download as a cancellable task and keeps the checkpoints from which it can continue.
 * start() sets the running state and launches download(), which waits for the stored checkpoints,
 * reads the lists, hands the snapshot to the save step and ends in finishSaved(),
 * finishCancelled() or finishFailed(), then cleanUp(). m_checkpoint is the progress of the current
 * download, m_checkpoints holds those read from or written to disk, and m_pendingResume is the
 * newest of these. Loads and writes that finish late check m_discards before they put a checkpoint
 * back.
 */
#include "Instagram/Sync/IGDirectDownloader.h"

#include "Core/IGPaths.h"
#include "Core/Language.h"
#include "Instagram/History/IGSyncDefaults.h"
#include "Instagram/Journal/IGMCPJournal.h"
#include "Instagram/Sync/DownloadFailure.h"
#include "Instagram/Web/DownloadLog.h"
#include "Instagram/Web/IGWeb.h"
#include "Platform/Clock.h"
#include "Platform/Random.h"

namespace {

Pace paceOf(IGImportPace pace, int longPauseEvery)
{
    // A count of zero or less becomes 1, so the pacer is never given an interval below one.
    const int every = std::max(longPauseEvery, 1);
    switch (pace) {
    case IGImportPace::fast: return {{2s, 4s}, {8s, 15s}, every};
    // Standard shares the return after the switch, which also catches a value outside the
    // enumerators.
    case IGImportPace::standard: break;
    case IGImportPace::relaxed: return {{10s, 18s}, {30s, 45s}, every};
    }
    return {{5s, 10s}, {15s, 25s}, every};
}

} // namespace

IGDirectDownloader::IGDirectDownloader(const IGPaths& paths, Clock& clock, Random& random, IGWeb& web,
                                       const DownloadLog& log, IGMCPJournal& journal, IGProfileDirectory& directory,
                                       InstagramStore& store)
    : m_clock(clock)
    , m_random(random)
    , m_web(web)
    , m_log(log)
    , m_journal(journal)
    , m_directory(directory)
    , m_store(store)
    , m_files(paths.base)
    , m_page(web)
    , m_pacer(clock, random, paceOf(IGImportPace::standard, 10))
{
    m_sideTasks.start([this](std::stop_token stop) -> QCoro::Task<> {
        const QMap<IGImportScope, Checkpoint> found = co_await m_files.loadLater(m_clock.now(), stop);
        adoptLoaded(found);
    });
}

QCoro::Task<> IGDirectDownloader::whenLoaded(std::stop_token stop) const
{
    co_await m_loaded.wait(stop);
}

void IGDirectDownloader::adoptLoaded(const QMap<IGImportScope, Checkpoint>& found)
{
    for (auto checkpoint = found.begin(); checkpoint != found.end(); ++checkpoint) {
        // A scope that was discarded or written meanwhile has moved on from its file.
        if (m_discards.value(checkpoint.key()) == 0 && !m_checkpoints.contains(checkpoint.key()))
            m_checkpoints.insert(checkpoint.key(), *checkpoint);
    }
    // Set before the refresh, whose changed() signal may lead a listener to ask isLoaded(). The
    // waiters are released last, so that they find m_pendingResume already chosen.
    m_isLoaded = true;
    refreshPendingResume();
    m_loaded.resolve();
}

IGDirectDownloader::~IGDirectDownloader()
{
    // A download that the quit ends stays resumable, and its operation is left for the next launch to settle.
    m_isQuitting = true;
    m_task.cancel();
}

int IGDirectDownloader::usablePageSize(int size)
{
    return IGSyncDefaults::isPageSize(size) ? size : 12;
}

IGDirectDownloader::SaveStep IGDirectDownloader::savingInto(InstagramStore& store, bool skipDuplicates)
{
    // The store is captured by reference and must outlive the step; the flag is copied.
    return [&store, skipDuplicates](IGSnapshot snapshot, std::stop_token stop) {
        return store.saveDownload(std::move(snapshot), skipDuplicates, std::move(stop));
    };
}

void IGDirectDownloader::start(IGImportOptions options, std::optional<Checkpoint> resuming, SaveStep onDone)
{
    if (m_isRunning)
        return;
    m_userCancelled = false;
    // A fresh start also raises the scope's discard count, so a checkpoint file still being loaded
    // cannot bring the old progress back.
    if (!resuming)
        discardCheckpoint(options.scope);
    m_checkpoint = std::move(resuming);
    if (m_checkpoint) {
        // The options and operation of this start replace the stored ones, even when there is no
        // operation now. m_mcpOperationID must therefore be set before start() is called.
        m_checkpoint->options = options;
        m_checkpoint->operationID = m_mcpOperationID;
    }
    // The whole running state is in place before the signals below, so that listeners never see a
    // half-started download.
    m_isRunning = true;
    m_runningScope = options.scope;
    m_error.reset();
    m_downloadedFollowers = m_downloadedFollowing = m_completedLists = 0;
    m_startedAt = m_checkpoint ? m_checkpoint->startedAt : wholeSeconds(m_clock.now());
    m_pacer.setPace(paceOf(options.pace, options.longPauseEvery));
    // A request for 5 retries gives 3, and -1 gives 0.
    m_maxRetries = std::clamp(options.maxRetries, 0, 3);
    m_pageSize = usablePageSize(options.pageSize);
    emit runningChanged(true);
    emit changed();

    m_task.start([this, options, onDone = std::move(onDone)](std::stop_token stop) {
        return download(options, onDone, std::move(stop));
    });
}

void IGDirectDownloader::resume()
{
    if (!m_pendingResume || m_isRunning)
        return;
    const Checkpoint resumed = *m_pendingResume;
    start(resumed.options, resumed, savingInto(m_store, resumed.options.skipDuplicates));
}

void IGDirectDownloader::cancel()
{
    // Set before the task is cancelled, because finishCancelled() reads it to decide whether the
    // checkpoint goes or stays.
    m_userCancelled = true;
    // Unwinding the task aborts the page's request and abandons a page load that is under way.
    m_task.cancel();
}

void IGDirectDownloader::clearStatus()
{
    if (m_isRunning)
        return;
    m_error.reset();
    m_status = nullptr;
    emit changed();
}

void IGDirectDownloader::clearCheckpoint(IGImportScope scope)
{
    if (m_isRunning && m_runningScope == scope)
        return;
    discardCheckpoint(scope);
}

void IGDirectDownloader::discardCheckpoint(IGImportScope scope)
{
    m_checkpoint.reset();
    // A write that began at count 2 finds 3 when it ends and leaves m_checkpoints alone.
    // adoptLoaded() likewise skips any scope whose count is no longer 0.
    ++m_discards[scope];
    m_checkpoints.remove(scope);
    m_files.remove(scope);
    refreshPendingResume();
}

void IGDirectDownloader::refreshPendingResume()
{
    std::optional<Checkpoint> newest;
    for (const Checkpoint& checkpoint : std::as_const(m_checkpoints)) {
        // The comparison is strict, so of two equally recent checkpoints the first in scope order
        // stays. With no checkpoints, nothing is pending.
        if (!newest || checkpoint.updatedAt > newest->updatedAt)
            newest = checkpoint;
    }
    m_pendingResume = std::move(newest);
    emit changed();
}

QCoro::Task<> IGDirectDownloader::download(IGImportOptions options, SaveStep onDone, std::stop_token stop)
{
    try {
        co_await m_loaded.wait(stop);
        IGSnapshot snapshot = co_await readLists(options, stop);
        // A stop that arrives after the last page is caught here, before anything is saved.
        throwIfCancelled(stop);
        std::optional<QUuid> id;
        // A missing operation id, or one that is not a UUID, parses to a null QUuid and leaves
        // `id` empty.
        if (const QUuid operation = QUuid::fromString(m_mcpOperationID.value_or(QString())); !operation.isNull())
            id = operation;
        const IGSnapshot applied = options.applying(std::move(snapshot), id);
        const Outcome outcome = co_await onDone(applied, stop);
        finishSaved(outcome);
    } catch (const Cancelled&) {
        finishCancelled();
    } catch (const DownloadFailure& failure) {
        finishFailed(failure.problem);
    } catch (const std::exception& error) {
        qWarning("The download failed: %s", error.what());
        finishFailed(IGDownloadProblem::Kind::incomplete);
    }
    // Runs after the handlers, since they still need m_runningScope and m_mcpOperationID, which it
    // clears.
    cleanUp();
}

QCoro::Task<> IGDirectDownloader::saveCheckpoint(std::stop_token stop)
{
    if (!m_checkpoint)
        co_return;
    // The write goes on after a stop, and what it wrote is still noted: the file is what a resume continues.
    const Checkpoint written = *m_checkpoint;
    const Completion<> done;
    m_sideTasks.start(
        [this, written, done, discards = m_discards.value(written.scope())](std::stop_token own) -> QCoro::Task<> {
            // The write runs under the side task's own token, not the download's. A failure is
            // only logged and `done` still resolves, so a download is not ended by a checkpoint
            // that could not be written.
            const Result<> outcome = co_await m_files.write(written, own);
            if (!outcome)
                m_log.write(u"Sync: não foi possível salvar o progresso"_s);
            else if (m_discards.value(written.scope()) == discards)
                m_checkpoints.insert(written.scope(), written);
            // A write may end after its download did, when the finishing step has already chosen
            // the pending checkpoint; the choice is then made again with this one included.
            if (!m_isRunning)
                refreshPendingResume();
            done.resolve();
        });
    co_await done.wait(stop);
}

void IGDirectDownloader::finishSaved(Outcome outcome)
{
    // Set by start() and cleared only in cleanUp(), so it holds a value in each finishing method.
    const IGImportScope scope = *m_runningScope;
    // The checkpoint survives a failed save, so resume() can try again without losing the pages
    // already read.
    if (outcome == Outcome::writeFailed) {
        const IGDownloadProblem problem = IGDownloadProblem::Kind::notSaved;
        finishOperation(IGMCPStatus::failed, problem.mcpResult());
        m_error = problem;
        setStatus({});
        refreshPendingResume();
        return;
    }
    // A duplicate counts as a completed download too: the status is the same and the checkpoint is
    // dropped, and only the journal tells the two apart.
    const IGMCPStatus status = outcome == Outcome::saved ? IGMCPStatus::saved : IGMCPStatus::duplicate;
    finishOperation(status, title(status));
    setStatus([] { return localized(u"Download complete.", u"Download concluído."); });
    discardCheckpoint(scope);
}

void IGDirectDownloader::finishCancelled()
{
    if (m_isQuitting)
        return;
    setStatus([] { return localized(u"Cancelled.", u"Cancelado."); });
    finishOperation(IGMCPStatus::cancelled, title(IGMCPStatus::cancelled));
    // Only cancel() sets this flag. A task stopped in another way keeps its checkpoint for
    // resume().
    if (m_userCancelled)
        discardCheckpoint(*m_runningScope);
    else
        refreshPendingResume();
}

void IGDirectDownloader::finishFailed(const IGDownloadProblem& problem)
{
    m_error = problem;
    setStatus({});
    m_log.write(problem.description());
    finishOperation(IGMCPStatus::failed, problem.mcpResult());
    // Continuing after a bad response would meet it again, so that progress is dropped. Other
    // problems, such as a lost session, leave it to be resumed.
    if (problem.isBadResponse())
        discardCheckpoint(*m_runningScope);
    else
        refreshPendingResume();
}

void IGDirectDownloader::finishOperation(IGMCPStatus status, const QString& result)
{
    if (m_mcpOperationID)
        (void)m_journal.finish(*m_mcpOperationID, status, result);
}

void IGDirectDownloader::cleanUp()
{
    if (m_isQuitting)
        return;
    // Cleared before the signals, so that a listener may start the next download from them.
    m_isRunning = false;
    m_runningScope.reset();
    m_mcpOperationID.reset();
    emit runningChanged(false);
    emit changed();
}

void IGDirectDownloader::setStatus(StatusText status)
{
    m_status = std::move(status);
    emit changed();
}

// Any kind other than followersKind is counted as following.
void IGDirectDownloader::publishCount(QStringView kind, int count)
{
    (kind == followersKind ? m_downloadedFollowers : m_downloadedFollowing) = count;
    emit changed();
}

IGDirectDownloader::Checkpoint& IGDirectDownloader::checkpoint()
{
    // Throws rather than dereference an empty optional; within download() this ends in
    // finishFailed().
    if (!m_checkpoint)
        throw DownloadFailure(IGDirectError::badResponse({}));
    return *m_checkpoint;
}
