// How a read ends: saved with its receipt and reported to the journal, or recorded as a failure.

#include "Instagram/Tracked/IGTrackedSync.h"

#include "Core/Language.h"
#include "Instagram/Journal/IGMCPJournal.h"
#include "Instagram/Web/DownloadLog.h"
#include "Platform/Clock.h"

// A warning outranks the read counts. Without one, a following list read once gives the baseline
// with its own text. Two following reads with tracked followers read once are still a baseline,
// under the status's general title; two of each are completed.
Result<Nothing, TrackedFailure> IGTrackedSync::finishReading(const IGTrackedAccount& account)
{
    IGMCPStatus status = IGMCPStatus::completed;
    std::optional<QString> result;
    const int reads = account.followingReads.value_or(0);
    if (account.lastWarning) {
        status = IGMCPStatus::incomplete;
    } else if (reads == 1) {
        status = IGMCPStatus::baseline;
        result = localized(u"Initial baseline created", u"Base inicial criada");
    } else if (reads < 1 || (account.trackFollowers && account.followersReads.value_or(0) < 2)) {
        status = IGMCPStatus::baseline;
    }
    return commitRead(account, status, result.value_or(title(status)));
}

Result<Nothing, TrackedFailure> IGTrackedSync::commitRead(IGTrackedAccount account, IGMCPStatus status,
                                                          const QString& result)
{
    const qsizetype index = indexOf(account.id);
    // Counts as success: nothing is saved, so a removed account's file does not come back.
    if (index < 0)
        return Nothing(); // Removed while it was read.
    const std::optional<IGMCPOperation> operation = mcpCheck(account.id);
    if (operation)
        account.mcpReceipt = IGTrackedAccount::MCPReceipt{operation->id, status, result};
    // The receipt reaches the file before the journal, so that a lost journal update can be made good.
    if (const Result<> saved = m_folder.save(account); !saved)
        return Failure(TrackedFailure::writeError(saved.error()));
    // Memory changes only once the file is written; after a failed save the list still holds the
    // previous state.
    m_accounts[index] = std::move(account);
    emit accountsChanged();
    if (operation)
        m_context.journal.finish(operation->id, status, result);
    return Nothing();
}

// Sorts the end of a read into three cases: interrupted or waiting for the daily limit, which put
// a journal operation back in the queue and leave the account as it was, and failed, which is
// recorded in the account.
void IGTrackedSync::handleCheckError(const std::optional<TrackedFailure>& error, const IGTrackedAccount& account,
                                     const std::stop_token& stop)
{
    const IGTrackedAccount* stored = this->account(account.id);
    if (!stored)
        return;
    const std::optional<IGMCPOperation> operation = mcpCheck(account.id);

    // A requested stop wins over an error that arrived with it, so that no failure is recorded and
    // no cool-down begins.
    if (!error || stop.stop_requested()) {
        if (operation) {
            m_context.journal.finish(operation->id, IGMCPStatus::queued, localized(u"Queued", u"Na fila"));
            queueFirst(account.id);
        }
        m_context.log.write(u"ACOMPANHADA @%1: leitura interrompida"_s.arg(account.username));
        return;
    }

    if (error->is(IGDirectError::Kind::rateLimited))
        setCoolDownUntil(m_context.clock.now() + coolDown);
    if (error->is(IGDirectError::Kind::sessionExpired))
        m_requests.forgetPage();
    // A read that cannot fit in a whole day's budget would start again every day for ever: it fails instead.
    if (error->is(IGTrackedError::Kind::dailyLimit) && !m_readBeganUnspent) {
        if (operation) {
            m_context.journal.finish(operation->id, IGMCPStatus::queued,
                                     localized(u"Waiting for daily limit", u"Aguardando limite diário"));
            queueFirst(account.id);
        }
        return;
    }

    // Built on the stored account and not on the one being read, so that half-read lists are not
    // saved. Only the profile facts found before the failure are carried over, and an absent one
    // does not erase what is stored.
    IGTrackedAccount record = *stored;
    record.lastError = IGTrackedProblem::of(*error);
    if (account.pk)
        record.pk = account.pk;
    if (account.fullName)
        record.fullName = account.fullName;
    if (account.isPrivate)
        record.isPrivate = account.isPrivate;
    if (account.followingCount)
        record.followingCount = account.followingCount;
    if (account.followerCount)
        record.followerCount = account.followerCount;
    // A service or write error leaves the time of the last check unchanged.
    if (error->tracked())
        record.lastCheck = m_context.clock.now();

    // The journal gets the exact reason only for an account error; for the others the details go
    // to the log below.
    const QString result = error->tracked()
                               ? error->description()
                               : localized(u"Could not complete the check.", u"Não foi possível concluir a checagem.");
    // commitRead finishes the journal itself once the save succeeds. It returns before that when
    // the save fails, so the operation is closed here and does not stay open.
    if (!commitRead(record, IGMCPStatus::failed, result) && operation) {
        m_context.journal.finish(operation->id, IGMCPStatus::failed,
                                 localized(u"Could not save the check.", u"Não foi possível salvar a checagem."));
    }
    m_context.log.write(u"ACOMPANHADA @%1: %2"_s.arg(account.username, error->description()));
}
