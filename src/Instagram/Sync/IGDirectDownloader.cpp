#include "Instagram/Sync/IGDirectDownloader.h"

#include "Core/IGPaths.h"
#include "Core/Language.h"
#include "Instagram/History/IGSyncDefaults.h"
#include "Instagram/Journal/IGMCPJournal.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/Web/DownloadLog.h"
#include "Instagram/Web/IGWeb.h"
#include "Platform/Clock.h"
#include "Platform/Random.h"

#include <QJsonDocument>

namespace {

const QString followersKind = u"followers"_s;
const QString followingKind = u"following"_s;

/// An answer that ends the download.
struct DownloadFailure : std::exception {
    explicit DownloadFailure(IGDirectError reason)
        : error(std::move(reason))
    {
    }
    const char* what() const noexcept override { return "download failed"; }

    IGDirectError error;
};

Pace paceOf(IGImportPace pace, int longPauseEvery)
{
    const int every = std::max(longPauseEvery, 1);
    switch (pace) {
    case IGImportPace::fast: return {{2s, 4s}, {8s, 15s}, every};
    case IGImportPace::standard: break;
    case IGImportPace::relaxed: return {{10s, 18s}, {30s, 45s}, every};
    }
    return {{5s, 10s}, {15s, 25s}, every};
}

/// Only letters and digits travel as they are.
QString encodedCursor(const QString& cursor)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(cursor, {}, "-._~"));
}

std::optional<QString> nextCursorOf(const QJsonValue& value)
{
    if (value.isString() && !value.toString().isEmpty())
        return value.toString();
    if (value.isDouble()) {
        const double number = value.toDouble();
        return number == std::trunc(number) ? QString::number(qint64(number))
                                            : QString::number(number, 'g', QLocale::FloatingPointShortest);
    }
    return std::nullopt;
}

QString printed(const QJsonObject& answer)
{
    return firstCharacters(QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)), 200);
}

QList<IGAccount> sortedAccounts(const IGSyncCheckpoint::Accounts& accounts)
{
    QList<IGAccount> sorted = accounts.values();
    std::ranges::sort(sorted,
                      [](const IGAccount& a, const IGAccount& b) { return isNameBefore(a.username, b.username); });
    return sorted;
}

/// Dates in the checkpoint files keep whole seconds.
Instant wholeSeconds(Instant instant)
{
    return std::chrono::floor<std::chrono::seconds>(instant);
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
    return [&store, skipDuplicates](IGSnapshot snapshot, std::stop_token stop) {
        return store.saveDownload(std::move(snapshot), skipDuplicates, std::move(stop));
    };
}

void IGDirectDownloader::start(IGImportOptions options, std::optional<Checkpoint> resuming, SaveStep onDone)
{
    if (m_isRunning)
        return;
    m_userCancelled = false;
    if (!resuming)
        discardCheckpoint(options.scope);
    m_checkpoint = std::move(resuming);
    if (m_checkpoint) {
        m_checkpoint->options = options;
        m_checkpoint->operationID = m_mcpOperationID;
    }
    m_isRunning = true;
    m_runningScope = options.scope;
    m_error.reset();
    m_downloadedFollowers = m_downloadedFollowing = m_completedLists = 0;
    m_startedAt = m_checkpoint ? m_checkpoint->startedAt : wholeSeconds(m_clock.now());
    m_pacer.setPace(paceOf(options.pace, options.longPauseEvery));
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
    m_userCancelled = true;
    // Unwinding the task aborts the page's request and abandons a page load that is under way.
    m_task.cancel();
}

void IGDirectDownloader::clearStatus()
{
    if (m_isRunning)
        return;
    m_error.reset();
    m_status.clear();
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
    ++m_discards[scope];
    m_checkpoints.remove(scope);
    m_files.remove(scope);
    refreshPendingResume();
}

void IGDirectDownloader::refreshPendingResume()
{
    std::optional<Checkpoint> newest;
    for (const Checkpoint& checkpoint : std::as_const(m_checkpoints)) {
        if (!newest || checkpoint.updatedAt > newest->updatedAt)
            newest = checkpoint;
    }
    m_pendingResume = std::move(newest);
    emit changed();
}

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
        if (m_checkpoint) {
            m_checkpoint->operationID = operationID;
            m_sideTasks.start([this](std::stop_token stop) { return saveCheckpoint(std::move(stop)); });
        }
        return;
    }

    std::optional<Checkpoint> resumable;
    if (const auto saved = m_checkpoints.find(options.scope); saved != m_checkpoints.end()) {
        const bool isRecent = m_clock.now() - saved->updatedAt <= CheckpointFiles::lifetime;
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
        co_await store.whenLoaded(stop);
        co_await m_loaded.wait(stop);
        for (const IGMCPOperation& operation : syncs) {
            const bool isSaved = std::ranges::any_of(store.snapshots(), [&operation](const IGSnapshot& snapshot) {
                return uuidString(snapshot.id) == operation.id.toUpper() && !operation.id.isEmpty();
            });
            if (!isSaved) {
                m_journal.finish(operation.id, IGMCPStatus::unconfirmed, title(IGMCPStatus::unconfirmed));
                continue;
            }
            m_journal.finish(operation.id, IGMCPStatus::saved, title(IGMCPStatus::saved));
            if (operation.scope) {
                const auto saved = m_checkpoints.find(*operation.scope);
                if (saved != m_checkpoints.end() && saved->operationID == operation.id)
                    clearCheckpoint(*operation.scope);
            }
        }
    });
}

QCoro::Task<> IGDirectDownloader::download(IGImportOptions options, SaveStep onDone, std::stop_token stop)
{
    try {
        co_await m_loaded.wait(stop);
        if (m_handover) {
            const Handover handover = m_handover;
            co_await handover(stop);
        }
        throwIfCancelled(stop);
        IGSnapshot snapshot = co_await readLists(options, stop);
        throwIfCancelled(stop);
        std::optional<QUuid> id;
        if (const QUuid operation = QUuid::fromString(m_mcpOperationID.value_or(QString())); !operation.isNull())
            id = operation;
        const IGSnapshot applied = options.applying(std::move(snapshot), id);
        const Outcome outcome = co_await onDone(applied, stop);
        finishSaved(outcome);
    } catch (const Cancelled&) {
        finishCancelled();
    } catch (const DownloadFailure& failure) {
        finishFailed(failure.error);
    } catch (const std::exception& error) {
        qWarning("The download failed: %s", error.what());
        finishFailed(std::nullopt);
    }
    cleanUp();
}

QCoro::Task<IGSnapshot> IGDirectDownloader::readLists(IGImportOptions options, std::stop_token stop)
{
    const std::optional<QString> userID = m_web.loggedUserID();
    if (!userID)
        throw DownloadFailure(IGDirectError::notLoggedIn());
    m_pacer.reset();

    if (m_checkpoint && m_checkpoint->uid != *userID)
        discardCheckpoint(options.scope);
    if (!m_checkpoint) {
        m_checkpoint = Checkpoint{.startedAt = m_startedAt.value_or(wholeSeconds(m_clock.now())),
                                  .updatedAt = wholeSeconds(m_clock.now()),
                                  .uid = *userID,
                                  .options = options,
                                  .operationID = m_mcpOperationID};
    } else {
        m_log.write(u"Sync: retomando (%1 seguidores, %2 seguindo já baixados, lista %3 página %4)"_s.arg(
            QString::number(m_checkpoint->followers.size()), QString::number(m_checkpoint->following.size()),
            m_checkpoint->phase, QString::number(m_checkpoint->page)));
        m_downloadedFollowers = int(m_checkpoint->followers.size());
        m_downloadedFollowing = int(m_checkpoint->following.size());
    }

    const QString& domain = m_web.service().domain;
    setStatus(m_checkpoint->page < 1 ? localized(u"Opening %1…", u"Abrindo o %1…").arg(domain)
                                     : localized(u"Resuming from where it left off…", u"Retomando de onde parou…"));
    if (const auto loaded = co_await m_page.loadOrigin(stop); !loaded)
        throw DownloadFailure(loaded.error());
    setStatus(localized(u"Waiting for page to load…", u"Aguardando a página carregar…"));
    co_await m_pacer.sleep(warmup, stop);

    const IGImportScope scope = options.scope;
    if (coversFollowers(scope)) {
        if (!checkpoint().followersDone) {
            co_await readList(followersKind, *userID, localized(u"Followers", u"Seguidores"), stop);
            checkpoint().followersDone = true;
            co_await saveCheckpoint(stop);
        }
        ++m_completedLists;
        emit changed();
    }
    if (coversFollowing(scope)) {
        if (scope == IGImportScope::both && !checkpoint().followingDone && checkpoint().phase != followingKind) {
            setStatus(localized(u"Pause between lists…", u"Pausa entre as listas…"));
            co_await m_pacer.sleep(listDelay, stop);
        }
        if (!checkpoint().followingDone) {
            co_await readList(followingKind, *userID, localized(u"Following", u"Seguindo"), stop);
            checkpoint().followingDone = true;
            co_await saveCheckpoint(stop);
        }
        ++m_completedLists;
        emit changed();
    }

    m_directory.ingest(checkpoint().profiles.values());
    const Instant now = m_clock.now();
    IGSnapshot snapshot{.id = QUuid::createUuid(),
                        .date = now,
                        .importedAt = now,
                        .sourceName = u"API · "_s + summaryOf(scope),
                        .importedScope = scope};
    if (coversFollowers(scope))
        snapshot.followers = sortedAccounts(checkpoint().followers);
    if (coversFollowing(scope))
        snapshot.following = sortedAccounts(checkpoint().following);
    co_return snapshot;
}

QCoro::Task<> IGDirectDownloader::readList(QString kind, QString userID, QString label, std::stop_token stop)
{
    std::optional<QString> cursor;
    int page = 0;
    QStringList cursors;
    if (checkpoint().phase == kind) {
        cursor = checkpoint().maxID;
        page = checkpoint().page;
        cursors = checkpoint().cursors;
        if (page >= 1 && !cursor)
            co_return;
    } else {
        checkpoint().phase = kind;
        checkpoint().maxID.reset();
        checkpoint().page = 0;
        checkpoint().cursors.clear();
    }
    QSet<QString> seen(cursors.begin(), cursors.end());

    while (true) {
        ++page;
        QString path =
            u"/api/v1/friendships/%1/%2/?count=%3"_s.arg(encodedCursor(userID), kind, QString::number(m_pageSize));
        if (kind == followersKind)
            path += u"&search_surface=follow_list_page"_s;
        if (cursor)
            path += u"&max_id="_s + encodedCursor(*cursor);
        setStatus(localized(u"%1: page %2 (%3 so far)…", u"%1: página %2 (%3 até agora)…")
                      .arg(label, QString::number(page), QString::number(checkpoint().list(kind).size())));

        const QJsonObject answer = co_await get(path, stop);
        throwIfCancelled(stop);

        const QJsonValue users = answer.value(u"users");
        const QJsonArray rows = users.toArray();
        if (!users.isArray() || std::ranges::any_of(rows, [](const QJsonValue& row) { return !row.isObject(); }))
            throw DownloadFailure(IGDirectError::badResponse(printed(answer)));

        std::optional<IGSyncPage> read = IGSyncPage::fromRows(rows, wholeSeconds(m_clock.now()));
        if (!read) {
            throw DownloadFailure(IGDirectError::badResponse(
                localized(u"An account had no username. The snapshot was not saved.",
                          u"Uma conta veio sem nome de usuário. A listagem não foi salva.")));
        }

        const std::optional<QString> next = nextCursorOf(answer.value(u"next_max_id"));
        if (next) {
            if (seen.contains(*next)) {
                throw DownloadFailure(IGDirectError::badResponse(localized(
                    u"Pagination repeated a page. No snapshot was saved; please try again later.",
                    u"A paginação repetiu uma página. Nenhuma listagem foi salva; tente novamente mais tarde.")));
            }
            seen.insert(*next);
            cursors.append(*next);
        }

        Checkpoint& saved = checkpoint();
        saved.addPage(kind, std::move(*read), next, page, cursors, wholeSeconds(m_clock.now()));
        publishCount(kind, int(saved.list(kind).size()));
        co_await saveCheckpoint(stop);

        if (!next)
            co_return;
        cursor = next;
    }
}

QCoro::Task<QJsonObject> IGDirectDownloader::get(QString path, std::stop_token stop)
{
    int attempt = 0;
    const Pacer::OnLongPause notePause = [this](Duration pause) {
        const QString seconds = QString::number(std::chrono::duration_cast<std::chrono::seconds>(pause).count());
        setStatus(m_status + localized(u" %1s pause", u" pausa de %1s").arg(seconds));
    };
    while (true) {
        co_await m_pacer.throttle(stop, notePause);
        const Result<IGAnswer, IGDirectError> fetched = co_await m_page.fetchApi(path, stop);
        if (!fetched)
            throw DownloadFailure(fetched.error());
        const IGAnswer& answer = *fetched;
        m_log.write(answer.logLine(path, 300));

        if (answer.isAccepted())
            co_return *answer.json;
        if (answer.isSessionLost())
            throw DownloadFailure(IGDirectError::sessionExpired());
        if (!answer.asksToWait())
            throw DownloadFailure(IGDirectError::http(answer.status, answer.message()));

        if (++attempt > m_maxRetries)
            throw DownloadFailure(IGDirectError::rateLimited(answer.summary()));
        const Duration wait = (1 << (attempt - 1)) * Duration(60s) + m_random.between(Duration(0s), Duration(20s));
        setStatus(localized(u"Instagram asked to slow down (%1). Waiting %2s (attempt %3 of %4)…",
                            u"O Instagram pediu calma (%1). Esperando %2s (tentativa %3 de %4)…")
                      .arg(QString::number(answer.status),
                           QString::number(std::chrono::duration_cast<std::chrono::seconds>(wait).count()),
                           QString::number(attempt), QString::number(m_maxRetries)));
        co_await m_clock.sleep(wait, stop);
    }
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
            const Result<> outcome = co_await m_files.write(written, own);
            if (!outcome)
                m_log.write(u"Sync: não foi possível salvar o progresso"_s);
            else if (m_discards.value(written.scope()) == discards)
                m_checkpoints.insert(written.scope(), written);
            if (!m_isRunning)
                refreshPendingResume();
            done.resolve();
        });
    co_await done.wait(stop);
}

void IGDirectDownloader::finishSaved(Outcome outcome)
{
    const IGImportScope scope = *m_runningScope;
    if (outcome == Outcome::writeFailed) {
        const QString text = localized(u"Could not save snapshot.", u"Não foi possível salvar a listagem.");
        finishOperation(IGMCPStatus::failed, text);
        m_error = text;
        setStatus({});
        refreshPendingResume();
        return;
    }
    const IGMCPStatus status = outcome == Outcome::saved ? IGMCPStatus::saved : IGMCPStatus::duplicate;
    finishOperation(status, title(status));
    setStatus(localized(u"Download complete.", u"Download concluído."));
    discardCheckpoint(scope);
}

void IGDirectDownloader::finishCancelled()
{
    if (m_isQuitting)
        return;
    setStatus(localized(u"Cancelled.", u"Cancelado."));
    finishOperation(IGMCPStatus::cancelled, title(IGMCPStatus::cancelled));
    if (m_userCancelled)
        discardCheckpoint(*m_runningScope);
    else
        refreshPendingResume();
}

void IGDirectDownloader::finishFailed(const std::optional<IGDirectError>& error)
{
    const QString text = error ? error->errorDescription()
                               : localized(u"Could not complete sync.", u"Não foi possível concluir a sincronização.");
    m_error = text;
    setStatus({});
    m_log.write(text);
    finishOperation(IGMCPStatus::failed,
                    error ? error->mcpResult()
                          : localized(u"Could not complete sync.", u"Não foi possível concluir a sincronização."));
    if (error && error->kind == IGDirectError::Kind::badResponse)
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
    m_isRunning = false;
    m_runningScope.reset();
    m_mcpOperationID.reset();
    emit runningChanged(false);
    emit changed();
}

void IGDirectDownloader::setStatus(QString status)
{
    m_status = std::move(status);
    emit changed();
}

void IGDirectDownloader::publishCount(QStringView kind, int count)
{
    (kind == followersKind ? m_downloadedFollowers : m_downloadedFollowing) = count;
    emit changed();
}

IGDirectDownloader::Checkpoint& IGDirectDownloader::checkpoint()
{
    if (!m_checkpoint)
        throw DownloadFailure(IGDirectError::badResponse({}));
    return *m_checkpoint;
}
