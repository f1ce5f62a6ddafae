/*
 * Holds the published state of the history and changes it through jobs on a worker. Each job runs
 * against the ledger and returns an edit; back in the store, adopt() publishes its snapshots and
 * insights, and a finishing step then updates messages and wakes those who wait. Imports, edits
 * and the first load all take this path through enqueue(), while export files are parsed
 * separately by the export reader.
 */
#include "Instagram/History/InstagramStore.h"

#include "Core/IGPaths.h"
#include "Core/Language.h"
#include "Instagram/History/IGHistoryFile.h"
#include "Instagram/History/IGHistoryLedger.h"
#include "Instagram/History/IGImportError.h"
#include "Instagram/History/IGParser.h"
#include "Platform/Clock.h"
#include "Platform/Memory.h"

#include <QDir>

namespace {

// Skipped duplicates are listed as errors beside a failed write, so an import can succeed in part
// and still report some.
QStringList errorsOf(const IGHistoryEdit& edit)
{
    QStringList errors;
    for (const QString& sourceName : edit.duplicates)
        errors.append(describe(IGImportError::duplicate, sourceName));
    if (edit.writeError) {
        errors.append(
            localized(u"Could not save history: %1", u"Não foi possível salvar o histórico: %1").arg(*edit.writeError));
    }
    return errors;
}

std::optional<QString> messageOf(const IGHistoryEdit& edit)
{
    if (edit.added == 0)
        return std::nullopt;
    if (edit.added == 1)
        return localized(u"1 snapshot imported.", u"1 listagem importada.");
    return localized(u"%1 snapshots imported.", u"%1 listagens importadas.").arg(edit.added);
}

} // namespace

InstagramStore::InstagramStore(const IGPaths& paths, const Clock& clock)
    : m_clock(clock)
    , m_filePath(paths.file(IGHistoryFile::name.toString()))
    , m_ledger(std::make_unique<IGHistoryLedger>(m_filePath))
{
    // The folder has to exist before a job can write the history into it.
    QDir().mkpath(paths.base);
    // A long history is read on many threads while the window is made, at the window's own priority: lowered, it
    // gave the window nothing that showed and took seconds longer to read on a machine that was busy otherwise.
    enqueue([](IGHistoryLedger& ledger) { return ledger.load(); },
            [this](const IGHistoryEdit&) { m_loaded.resolve(); });
}

InstagramStore::~InstagramStore() = default;

QCoro::Task<> InstagramStore::whenLoaded(std::stop_token stop) const
{
    co_await m_loaded.wait(stop);
}

// The wait is for the job that was enqueued last, since enqueue() replaces m_settled each time.
QCoro::Task<> InstagramStore::whenSettled(std::stop_token stop) const
{
    co_await m_settled.wait(stop);
}

std::optional<IGSnapshot> InstagramStore::latest() const
{
    const IGSnapshot* snapshot = m_insights->latest();
    return snapshot ? std::optional(*snapshot) : std::nullopt;
}

void InstagramStore::clearLastMessage()
{
    m_lastMessage.reset();
    emit statusChanged();
}

void InstagramStore::clearLastErrors()
{
    m_lastErrors.clear();
    emit statusChanged();
}

QCoro::Task<IGImportPreview> InstagramStore::prepareItems(QStringList paths, IGImportOptions options,
                                                          std::stop_token stop)
{
    // The job gets its own copy of the parser, but that copy still refers to m_clock, so the clock
    // must outlive the work.
    const IGParser parser(options.scope, m_clock);
    return m_exportReader.run([parser, paths] { return parser.preview(paths); }, stop);
}

QCoro::Task<int> InstagramStore::add(QList<IGSnapshot> snapshots, bool skipDuplicates, std::stop_token stop)
{
    const Completion<ImportOutcome> import = enqueueImport(snapshots, skipDuplicates);
    const ImportOutcome outcome = co_await import.wait(stop);
    co_return outcome.added;
}

QCoro::Task<InstagramStore::DownloadOutcome> InstagramStore::saveDownload(IGSnapshot snapshot, bool skipDuplicates,
                                                                          std::stop_token stop)
{
    const Completion<ImportOutcome> import = enqueueImport({snapshot}, skipDuplicates);
    const ImportOutcome outcome = co_await import.wait(stop);
    // The write failure is checked first, so that a download that could not be saved is not
    // mistaken for a duplicate. Nothing added without a failure means that it was skipped as one.
    if (outcome.writeFailed)
        co_return DownloadOutcome::writeFailed;
    co_return outcome.added > 0 ? DownloadOutcome::saved : DownloadOutcome::duplicate;
}

void InstagramStore::updateDate(const QUuid& id, Instant date)
{
    enqueueEdit([id, date](IGHistoryLedger& ledger) { return ledger.updateDate(id, date); });
}

void InstagramStore::remove(const QUuid& id)
{
    enqueueEdit([id](IGHistoryLedger& ledger) { return ledger.remove(id); });
}

// A successful edit shows no message; its effect is seen through insightsChanged. Errors are
// appended, so those of an earlier job stay visible, whereas an import replaces them.
void InstagramStore::enqueueEdit(Job job)
{
    enqueue(std::move(job), [this](const IGHistoryEdit& edit) {
        if (!edit.writeError)
            return;
        m_lastErrors += errorsOf(edit);
        emit statusChanged();
    });
}

Completion<InstagramStore::ImportOutcome> InstagramStore::enqueueImport(QList<IGSnapshot> snapshots,
                                                                        bool skipDuplicates)
{
    // The finishing step resolves a copy of this completion while the caller waits on the one
    // returned, so both must share one state.
    const Completion<ImportOutcome> outcome;
    enqueue([snapshots, skipDuplicates](IGHistoryLedger& ledger) { return ledger.add(snapshots, skipDuplicates); },
            [this, outcome](const IGHistoryEdit& edit) {
                m_lastMessage = messageOf(edit);
                m_lastErrors = errorsOf(edit);
                // The count falls before the signal and the completion, so listeners and waiting
                // callers find the import already finished. It is raised once for each call below.
                --m_importsUnderWay;
                emit statusChanged();
                outcome.resolve({.added = edit.added, .writeFailed = edit.writeError.has_value()});
            });

    ++m_importsUnderWay;
    m_lastMessage.reset();
    m_lastErrors.clear();
    emit statusChanged();
    return outcome;
}

/// `finish` runs after the edit has been published.
void InstagramStore::enqueue(Job job, std::function<void(const IGHistoryEdit&)> finish)
{
    // Each job gets a fresh completion and captures its own copy, so a later job that replaces the
    // member does not keep this one from resolving the right one.
    m_settled = {};
    m_tasks.start([this, job, finish, settled = m_settled](std::stop_token stop) -> QCoro::Task<> {
        // The ledger is handed to the job inside the worker's call; using it directly from the
        // store would race with a job under way.
        const auto work = [job, ledger = m_ledger.get()] { return job(*ledger); };
        const IGHistoryEdit edit = co_await m_worker.run(work, stop);
        // The order matters: finish() emits signals and resolves completions, and whoever reacts
        // to them expects the new snapshots and insights to be in place.
        adopt(edit);
        finish(edit);
        settled.resolve();
    });
}

// An edit without insights changed nothing that can be shown, so the published state stays and no
// signal is sent.
void InstagramStore::adopt(const IGHistoryEdit& edit)
{
    if (!edit.insights)
        return;
    m_snapshots = edit.snapshots;
    // The old insights are kept until after the signal, so they are not freed while listeners
    // switch to the new ones. Snapshots, insights and the loaded flag are all set before it is
    // emitted.
    IGInsightsPtr previous = std::exchange(m_insights, edit.insights);
    const bool first = !std::exchange(m_isLoaded, true);
    emit insightsChanged();
    // Freeing large insights takes longer than a frame.
    m_worker.post([last = std::make_shared<IGInsightsPtr>(std::move(previous)), first] {
        // Copies of the job share the one pointer through the outer shared_ptr, so this reset
        // drops the store's reference whichever copy runs. It comes before the memory calls, which
        // could not give back what is still held. If someone else holds the insights, they live
        // on.
        last->reset();
        if (first)
            Memory::returnLargeBlocks();
        Memory::releaseFreed();
    });
}
