/*
 * Holds the journal as one File value that is replaced only as a whole. The methods that change it
 * describe their edit as a function and hand it to commit, which gathers the edits of concurrent
 * callers into a batch. One of those callers then runs write for the batch: copy the file, apply
 * the edits, prune, save, publish. Readers take copies under m_lock, while m_queueLock guards only
 * the batching. m_pendingIDs mirrors the unfinished operations and changes under the same lock as
 * the file.
 */
#include "Instagram/Journal/IGMCPJournal.h"

#include "Core/IGPaths.h"
#include "Core/JsonReader.h"
#include "Core/JsonWriter.h"
#include "Core/Language.h"
#include "Platform/Clock.h"
#include "Platform/Files.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

namespace {

constexpr qsizetype keptFinishedEntries = 500;

// The client is part of the key, so both assistants may use equal keys without meeting. The digest
// has 44 characters in Base64, however long the key was.
QString requestKey(IGMCPClient client, const QString& key)
{
    const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256);
    return rawValue(client) + u':' + QString::fromLatin1(digest.toBase64());
}

/// Equal for values that differ only in member order or in canonically equivalent texts.
QString canonicalText(const QJsonValue& value)
{
    return QString::fromUtf8(Json::encode(value)).normalized(QString::NormalizationForm_D);
}

void prune(QList<IGMCPActivity>& activity)
{
    const auto isFinished = [](const IGMCPActivity& entry) { return !isPending(entry.status); };
    qsizetype excess = std::ranges::count_if(std::as_const(activity), isFinished) - keptFinishedEntries;
    if (excess <= 0)
        return;
    QList<IGMCPActivity> kept;
    for (const IGMCPActivity& entry : std::as_const(activity)) {
        // A pending entry ends the test early and leaves the excess alone. With 503 finished
        // entries the excess starts at 3: the first three finished ones are dropped, and the
        // fourth finds it at 0 and stays.
        if (!isFinished(entry) || excess-- <= 0)
            kept.append(entry);
    }
    activity = kept;
}

void follow(IGMCPActivity& entry, const IGMCPOperation& operation)
{
    entry.status = operation.status;
    if (!operation.result)
        return;
    // Copied afresh from the operation each time, so the prefix added below cannot pile up over
    // several updates.
    entry.result = *operation.result;
    if (entry.tool == u"add_tracked_account")
        entry.result = localized(u"First check queued → %1", u"Primeira checagem na fila → %1").arg(entry.result);
}

// The first status in this order that some account has wins, so unfinished work hides any outcome:
// completed, failed and queued give queued, and once the queued one completes, failed. An empty
// list gives skipped.
IGMCPStatus derivedStatus(const QList<IGMCPAdmission>& accounts)
{
    using enum IGMCPStatus;
    for (const IGMCPStatus status : {running, queued, unconfirmed, failed, completed, cancelled}) {
        if (std::ranges::find(accounts, status, &IGMCPAdmission::status) != accounts.end())
            return status;
    }
    return skipped;
}

} // namespace

IGMCPJournal::IGMCPJournal(const IGPaths& paths, Clock& clock)
    : m_path(paths.file(u"mcp-activity.json"_s))
    , m_clock(clock)
{
    // An empty optional is no error: the journal then starts empty and accepts changes.
    auto stored = Json::readFile<File>(m_path);
    if (!stored)
        m_readError = stored.error();
    else if (*stored)
        m_file = std::move(**stored);
    for (const auto [id, operation] : std::as_const(m_file.operations).asKeyValueRange()) {
        if (isPending(operation.status))
            m_pendingIDs.append(id);
    }
}

QList<IGMCPActivity> IGMCPJournal::activity() const
{
    const std::scoped_lock lock(m_lock);
    return m_file.activity;
}

std::optional<IGMCPOperation> IGMCPJournal::operation(const QString& id) const
{
    const std::scoped_lock lock(m_lock);
    const auto found = m_file.operations.find(id);
    return found == m_file.operations.end() ? std::nullopt : std::optional(*found);
}

QList<IGMCPOperation> IGMCPJournal::pending() const
{
    const std::scoped_lock lock(m_lock);
    QList<IGMCPOperation> operations;
    // Operations are never pruned, so the ids spare a walk through all of them. After a load they
    // stand in hash order, hence the sort below.
    for (const QString& id : m_pendingIDs)
        operations.append(m_file.operations.value(id));
    std::stable_sort(operations.begin(), operations.end(),
                     [](const IGMCPOperation& a, const IGMCPOperation& b) { return a.createdAt < b.createdAt; });
    return operations;
}

Result<std::optional<IGMCPOperation>, IGMCPError> IGMCPJournal::request(IGMCPClient client, const QString& key,
                                                                        const QJsonValue& arguments) const
{
    // An unreadable journal cannot tell whether the key was used, and answering with no operation
    // would invite the same work again.
    if (m_readError)
        return Failure(IGMCPError::operationFailed());
    const std::scoped_lock lock(m_lock);
    const auto earlier = m_file.requests.find(requestKey(client, key));
    if (earlier == m_file.requests.end())
        return std::nullopt;
    if (canonicalText(earlier->arguments) != canonicalText(arguments)) {
        return Failure(IGMCPError{u"idempotency_conflict"_s,
                                  localized(u"The idempotency key was already used with different arguments.",
                                            u"A chave já foi usada com outros argumentos.")});
    }
    const auto started = m_file.operations.find(earlier->operationID);
    return started == m_file.operations.end() ? std::nullopt : std::optional(*started);
}

Result<> IGMCPJournal::record(const IGMCPActivity& entry, const std::optional<IGMCPOperation>& operation,
                              const std::optional<QString>& key, const std::optional<QJsonValue>& arguments)
{
    return commit(operation, [&](File& file) {
        if (operation && key && arguments)
            file.requests.insert(requestKey(entry.client, *key), {*arguments, operation->id});
        file.activity.append(entry);
    });
}

Result<> IGMCPJournal::finishActivity(const QUuid& id, IGMCPStatus status, const QString& result)
{
    // An id that is not found changes no entry, yet the file is still written and the outcome
    // reported.
    return commit({}, [&](File& file) {
        if (const auto entry = std::ranges::find(file.activity, id, &IGMCPActivity::id); entry != file.activity.end()) {
            entry->status = status;
            entry->result = result;
        }
    });
}

bool IGMCPJournal::update(const QString& id, const std::function<void(IGMCPOperation&)>& change)
{
    // Only the main thread changes operations, so the one read here is still current when it is committed.
    std::optional<IGMCPOperation> changed = operation(id);
    if (!changed)
        return false;
    change(*changed);
    // Set after the change, so it replaces whatever the change put there.
    changed->updatedAt = m_clock.now();
    const auto followOperation = [&](File& file) {
        for (IGMCPActivity& entry : file.activity) {
            // An entry that has reached a final status no longer follows, even if the operation
            // changes again.
            if (entry.operationID == id && isPending(entry.status))
                follow(entry, *changed);
        }
    };
    return commit(changed, followOperation).ok();
}

bool IGMCPJournal::finish(const QString& id, IGMCPStatus status, const QString& result)
{
    return update(id, [&](IGMCPOperation& operation) {
        operation.status = status;
        operation.result = result;
    });
}

bool IGMCPJournal::actionStatus(const QString& id, const QString& username, IGMCPStatus status)
{
    return update(id, [&](IGMCPOperation& operation) {
        // Returning early still saves the operation with a new updatedAt, so true means that the
        // write succeeded, not that an account changed.
        if (!operation.accounts)
            return;
        const auto account = std::ranges::find_if(*operation.accounts, [&](const IGMCPAdmission& each) {
            return each.username == username && isPending(each.status);
        });
        if (account == operation.accounts->end())
            return;
        account->status = status;
        operation.status = derivedStatus(*operation.accounts);
        operation.result = title(operation.status);
    });
}

void IGMCPJournal::recoverActivity()
{
    // An entry with an operation is left alone, because it settles through update when that
    // operation does.
    const auto isOrphan = [](const IGMCPActivity& entry) { return !entry.operationID && isPending(entry.status); };
    if (std::ranges::none_of(activity(), isOrphan))
        return;
    (void)commit({}, [&](File& file) {
        for (IGMCPActivity& entry : file.activity) {
            // Tested again, since the commit works on a later copy than the one examined above.
            if (isOrphan(entry)) {
                entry.status = IGMCPStatus::unconfirmed;
                entry.result = title(entry.status);
            }
        }
    });
}

Result<> IGMCPJournal::commit(const std::optional<IGMCPOperation>& operation, const std::function<void(File&)>& change)
{
    // Refusing here also keeps an unreadable file from being overwritten by an empty journal.
    if (m_readError)
        return Failure(*m_readError);
    // Holds references to the arguments, and the queue holds a pointer to it. Both stay valid
    // because this call does not return before the outcome is set.
    Change mine{operation, change, std::nullopt};
    std::unique_lock queue(m_queueLock);
    m_queue.push_back(&mine);
    // While another caller writes, this change waits for the next write, together with any that come meanwhile.
    m_written.wait(queue, [&] { return mine.outcome || !m_isWriting; });
    if (mine.outcome)
        return *mine.outcome;

    // No write is under way: this caller writes every change that waits, its own among them.
    m_isWriting = true;
    // Suppose B and C queue while A writes. When A is done, B may wake first and take both
    // changes; C then waits on and returns with the outcome of B's write, so a failure is shared
    // by the whole batch.
    const std::vector<Change*> batch = std::exchange(m_queue, {});
    queue.unlock();
    const Result<> written = write(batch);
    queue.lock();
    // Done under the queue lock, because a waiter that sees its outcome returns and its Change is
    // gone. The batch must not be touched after the unlock.
    for (Change* each : batch)
        each->outcome = written;
    m_isWriting = false;
    queue.unlock();
    m_written.notify_all();

    // Slots called from here may commit again. That works only because the queue lock is released
    // and m_isWriting is already false.
    if (written)
        announce();
    return written;
}

Result<> IGMCPJournal::write(const std::vector<Change*>& batch)
{
    // The copy cannot become stale before it is published, since m_isWriting admits one writer at
    // a time. Qt's containers share their data until the edits below detach them.
    File file = [this] {
        const std::scoped_lock lock(m_lock);
        return m_file;
    }();
    for (const Change* change : batch) {
        if (change->operation)
            file.operations.insert(change->operation->id, *change->operation);
        // Edits run in order of arrival and each sees the earlier ones. They may run on another
        // caller's thread, and must not commit themselves: that would wait for this very write.
        change->apply(file);
    }
    prune(file.activity);

    AtomicFile target(m_path);
    target.write(Json::encode(file));
    // A failure leaves before anything is published, so readers keep the previous state.
    if (const Result<> written = target.commit(AtomicFile::Flush::fileOnly); !written)
        return written;
    if (!m_isFolderSyncDue.exchange(true)) {
        m_folderSync.post([this] {
            // Cleared before the sync, so that a rename arriving during it posts another one.
            m_isFolderSyncDue = false;
            Files::syncFolder(QFileInfo(m_path).absolutePath());
        });
    }

    const std::scoped_lock lock(m_lock);
    m_file = std::move(file);
    for (const Change* change : batch) {
        // Still under m_lock, so that pending never sees ids that disagree with the operations.
        if (change->operation)
            notePending(*change->operation);
    }
    return {};
}

void IGMCPJournal::announce()
{
    if (QThread::currentThread() == thread()) {
        emit changed();
        return;
    }
    // An assistant's reads can come fifty a second, and every announcement is work for the window: those from other
    // threads are told once for all that come within the gap.
    if (m_isAnnouncementDue.exchange(true))
        return;
    // Queued to the journal's thread, where the timer has to start. Changes at 0, 40 and 90 ms are
    // told by one signal soon after 100 ms.
    QMetaObject::invokeMethod(
        this,
        [this] {
            QTimer::singleShot(announcementGap, this, [this] {
                // Cleared before the signal, so that a change made while the slots run is
                // announced anew.
                m_isAnnouncementDue = false;
                emit changed();
            });
        },
        Qt::QueuedConnection);
}

void IGMCPJournal::notePending(const IGMCPOperation& operation)
{
    // The caller holds m_lock. An operation that goes from queued to running is already listed and
    // must not be added twice.
    if (!isPending(operation.status))
        m_pendingIDs.removeOne(operation.id);
    else if (!m_pendingIDs.contains(operation.id))
        m_pendingIDs.append(operation.id);
}
