/*
 * Ties an assistant's operation to a download by its ID, which is kept in memory and in the
 * checkpoint. startMCP() joins the running download, continues a saved one or starts afresh;
 * recoverMCP() settles the syncs that the journal still lists as pending. Both wait for the
 * checkpoints to be loaded before they look at them.
 */
#include "Instagram/Sync/IGDirectDownloader.h"

#include "Instagram/Journal/IGMCPJournal.h"
#include "Platform/Clock.h"

// The syncs that assistants ask for: joined, continued or started, and settled at launch.

void IGDirectDownloader::startMCP(IGImportOptions options, QString operationID, InstagramStore& store)
{
    if (!m_isLoaded) {
        m_sideTasks.start([this, options, operationID, &store](std::stop_token stop) -> QCoro::Task<> {
            co_await m_loaded.wait(stop);
            startMCP(options, operationID, store);
        });
        return;
    }
    m_mcpOperationID = operationID;
    if (m_isRunning) {
        // Joining changes only the ID: the running download keeps its own options, and those
        // passed in are dropped. Saving the checkpoint lets the new ID outlast the process.
        if (m_checkpoint) {
            m_checkpoint->operationID = operationID;
            m_sideTasks.start([this](std::stop_token stop) { return saveCheckpoint(std::move(stop)); });
        }
        return;
    }

    std::optional<Checkpoint> resumable;
    if (const auto saved = m_checkpoints.find(options.scope); saved != m_checkpoints.end()) {
        const bool isRecent = m_clock.now() - saved->updatedAt <= CheckpointFiles::lifetime;
        // Both sizes go through usablePageSize(), so two requests that come down to the same
        // usable size still match.
        if (isRecent && usablePageSize(saved->options.pageSize) == usablePageSize(options.pageSize))
            resumable = *saved;
    }
    start(options, std::move(resumable), savingInto(store, options.skipDuplicates));
}

void IGDirectDownloader::recoverMCP(InstagramStore& store)
{
    QList<IGMCPOperation> syncs = m_journal.pending();
    syncs.removeIf([](const IGMCPOperation& operation) { return operation.kind != IGMCPOperation::Kind::sync; });
    if (syncs.isEmpty())
        return;
    // Only these: operations that this run starts meanwhile are its own to settle.
    m_sideTasks.start([this, syncs, &store](std::stop_token stop) -> QCoro::Task<> {
        // Without this wait a sync that was saved would find no snapshot and be settled as
        // unconfirmed.
        co_await store.whenLoaded(stop);
        co_await m_loaded.wait(stop);
        for (const IGMCPOperation& operation : syncs) {
            const bool isSaved = std::ranges::any_of(store.snapshots(), [&operation](const IGSnapshot& snapshot) {
                // A finished sync is recognised by a snapshot that bears the operation's ID.
                return uuidString(snapshot.id) == operation.id.toUpper() && !operation.id.isEmpty();
            });
            if (!isSaved) {
                m_journal.finish(operation.id, IGMCPStatus::unconfirmed, title(IGMCPStatus::unconfirmed));
                continue;
            }
            m_journal.finish(operation.id, IGMCPStatus::saved, title(IGMCPStatus::saved));
            if (operation.scope) {
                const auto saved = m_checkpoints.find(*operation.scope);
                // A checkpoint that bears another operation's ID stays, as does that of an
                // unconfirmed sync, which can still be continued.
                if (saved != m_checkpoints.end() && saved->operationID == operation.id)
                    clearCheckpoint(*operation.scope);
            }
        }
    });
}
