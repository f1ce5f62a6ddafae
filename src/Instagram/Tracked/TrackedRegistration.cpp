// Adding and removing tracked accounts, and the reads that assistants ask for.

#include "Instagram/Tracked/IGTrackedSync.h"

#include "Core/JsonWriter.h"
#include "Core/Language.h"
#include "Instagram/Journal/IGMCPJournal.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Platform/Clock.h"

namespace {

bool isValidHandle(const QString& handle)
{
    // `\A` and `\z` tie the pattern to the whole text; `$` would also accept a trailing line
    // break. Capitals do not match, so the handle must be in lower case before it gets here.
    static const QRegularExpression pattern(uR"(\A[a-z0-9._]{1,30}\z)"_s);
    return pattern.match(handle).hasMatch();
}

} // namespace

// Stores nothing: the caller passes the result on to be saved. An account already tracked is not
// refused but returned as it is stored, with the flag set.
Result<IGTrackedSync::Registration, IGTrackedRefusal> IGTrackedSync::prepareRegistration(const QString& text,
                                                                                         bool followers) const
{
    using enum IGTrackedRefusal::Kind;
    const QString handle = clean(text);
    if (!isValidHandle(handle))
        return Failure(IGTrackedRefusal{handle.isEmpty() ? noHandle : invalidHandle});
    // An empty own name means that it is not known, and both name checks are skipped.
    // `readFromWeb` still compares the ids.
    const QString own = clean(m_ownUsername());
    if (!own.isEmpty()) {
        if (handle == own)
            return Failure(IGTrackedRefusal{ownAccount});
        // If the own profile on record says it was renamed, the new handle is refused as well as
        // the old one.
        if (const IGProfile* ownProfile = m_context.directory.profile(own);
            ownProfile && ownProfile->renamedTo == handle)
            return Failure(IGTrackedRefusal{ownAccount});
    }
    for (const IGTrackedAccount& tracked : m_accounts) {
        // Compared by current name, so an account added under an earlier handle is still
        // recognised.
        if (currentUsername(tracked) == handle)
            return Registration{tracked, true};
    }

    IGTrackedAccount account;
    account.id = uuidString(QUuid::createUuid());
    account.username = handle;
    account.addedAt = m_context.clock.now();
    account.trackFollowers = followers;
    // Added at 10:00 with an interval of 24 hours, the account has its first read held until 10:00
    // the next day.
    if (!m_readNow)
        account.firstReadNotBefore = account.addedAt + std::chrono::hours(m_intervalHours);
    return Registration{std::move(account), false};
}

std::optional<IGTrackedRefusal> IGTrackedSync::add(const QString& text, bool followers)
{
    const auto prepared = prepareRegistration(text, followers);
    if (!prepared)
        return prepared.error();
    if (prepared->existing)
        return IGTrackedRefusal{IGTrackedRefusal::Kind::alreadyTracked, prepared->account.username};
    // The file comes first: when the write fails, the list in memory is unchanged and no signal is
    // sent.
    if (const Result<> saved = m_folder.save(prepared->account); !saved)
        return IGTrackedRefusal{IGTrackedRefusal::Kind::notSaved, saved.error()};
    m_accounts.prepend(prepared->account);
    emit accountsChanged();
    kick();
    return std::nullopt;
}

// Does not look for duplicates, so the account should come from `prepareRegistration` with its
// existing flag unset.
Result<> IGTrackedSync::registerAccount(IGTrackedAccount account, bool checkImmediately)
{
    if (Result<> saved = m_folder.save(account); !saved)
        return saved;
    m_accounts.prepend(account);
    emit accountsChanged();
    if (checkImmediately) {
        // Joins the end of the queue, whereas `checkNow` puts its account at the front.
        m_forced.append(account.id);
        emit stateChanged();
    }
    kick();
    return {};
}

void IGTrackedSync::remove(const QString& id)
{
    // The cancelled read unwinds at once and may replace the stored account, so the index is
    // looked up only afterwards.
    if (m_runningID == id)
        cancelCurrent();
    const qsizetype index = indexOf(id);
    if (index < 0)
        return;
    // An account whose file stays would come back at the next start: it stays tracked, and says why.
    if (const Result<> removed = m_folder.remove(id); !removed) {
        IGTrackedAccount kept = m_accounts[index];
        kept.lastError = IGTrackedProblem::NotRemoved{removed.error()};
        replaceAccount(kept);
        return;
    }
    // Closes an assistant's open request, which no read will answer any more.
    if (const auto operation = mcpCheck(id))
        m_context.journal.finish(operation->id, IGMCPStatus::cancelled,
                                 localized(u"Account removed.", u"Conta removida."));
    // `id` may be the account's own, which the removal destroys.
    const QString removedID = id;
    m_accounts.removeIf([&removedID](const IGTrackedAccount& account) { return account.id == removedID; });
    emit accountsChanged();
    if (m_forced.removeAll(removedID) > 0)
        emit stateChanged();
}

void IGTrackedSync::scheduleMCPCheck(const QString& id)
{
    // A request for the account being read joins that read and is marked as running, instead of
    // queuing a second one.
    if (m_runningID == id) {
        if (const auto operation = mcpCheck(id)) {
            m_context.journal.finish(operation->id, IGMCPStatus::running, localized(u"Running", u"Em andamento"));
            kick();
            return;
        }
    }
    if (!m_forced.contains(id)) {
        m_forced.append(id);
        emit stateChanged();
    }
    kick();
}

// Settles the requests left pending in the journal. It only fills the queue; the reads start with
// a later `kick`.
void IGTrackedSync::restoreMCPChecks()
{
    for (const IGMCPOperation& operation : m_context.journal.pending()) {
        if (operation.kind != IGMCPOperation::Kind::tracked)
            continue;
        const IGTrackedAccount* tracked = account(operation.target);
        if (!tracked) {
            m_context.journal.finish(operation.id, IGMCPStatus::unconfirmed,
                                     localized(u"Unconfirmed result", u"Resultado não confirmado"));
        } else if (tracked->mcpReceipt && tracked->mcpReceipt->operationID == operation.id) {
            // A receipt stored with the account shows that this very operation already ended, so
            // its result is copied to the journal and the read is not repeated.
            m_context.journal.finish(operation.id, tracked->mcpReceipt->status, tracked->mcpReceipt->result);
        } else {
            m_context.journal.finish(operation.id, IGMCPStatus::queued, localized(u"Queued", u"Na fila"));
            if (!m_forced.contains(tracked->id))
                m_forced.append(tracked->id);
        }
    }
}
