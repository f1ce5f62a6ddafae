/*
 * Downloads the logged-in user's follower and following lists through the site's API and turns
 * them into one sorted snapshot. readLists resumes or creates the checkpoint, loads the site's
 * page, calls readList for each list in the scope, and builds the snapshot from the accounts
 * gathered in the checkpoint. readList fetches its pages through get and stores each one before
 * asking for the next, so an interrupted run goes on from the last stored page. get spaces the
 * requests out, waits and retries when the service asks for it, and throws DownloadFailure for
 * other refusals.
 */
#include "Instagram/Sync/IGDirectDownloader.h"

#include "Core/Language.h"
#include "Core/ServiceJson.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/Sync/DownloadFailure.h"
#include "Instagram/Web/DownloadLog.h"
#include "Instagram/Web/IGWeb.h"
#include "Platform/Clock.h"
#include "Platform/Random.h"

#include <QJsonDocument>

// Reading the lists: the site's page, then each list page by page, with a checkpoint after every page.

namespace {

/// Only letters and digits travel as they are.
QString encodedCursor(const QString& cursor)
{
    // toPercentEncoding leaves "-._~" alone by default; naming them in the include argument has
    // them encoded too. "a_b==" becomes "a%5Fb%3D%3D".
    return QString::fromLatin1(QUrl::toPercentEncoding(cursor, {}, "-._~"));
}

std::optional<QString> nextCursorOf(const QJsonValue& value)
{
    // Empty text ends the list; a number is taken in the digits that the service wrote.
    const std::optional<QString> cursor = ServiceJson::decimalText(value);
    return cursor && !cursor->isEmpty() ? cursor : std::nullopt;
}

// Quotes an unexpected answer in an error message: compact JSON on one line, cut at 200 characters
// so that a whole page of accounts does not end up in it.
QString printed(const QJsonObject& answer)
{
    return firstCharacters(QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)), 200);
}

QList<IGAccount> sortedAccounts(const IGSyncCheckpoint::Accounts& accounts)
{
    QList<IGAccount> sorted = accounts.values();
    // The sort is not stable: accounts that isNameBefore puts neither before nor after each other
    // may come out in either order.
    std::ranges::sort(sorted,
                      [](const IGAccount& a, const IGAccount& b) { return isNameBefore(a.username, b.username); });
    return sorted;
}

} // namespace

QCoro::Task<IGSnapshot> IGDirectDownloader::readLists(IGImportOptions options, std::stop_token stop)
{
    const std::optional<QString> userID = m_web.loggedUserID();
    if (!userID)
        throw DownloadFailure(IGDirectError::notLoggedIn());
    m_pacer.reset();

    // Pages read for another account must not end up in this user's snapshot, so a checkpoint with
    // a different uid is dropped before the test below.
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
        // A resumed run goes on counting from what the checkpoint holds instead of showing zero
        // until the next page arrives.
        m_downloadedFollowers = int(m_checkpoint->followers.size());
        m_downloadedFollowing = int(m_checkpoint->following.size());
    }

    // The status is passed as a function, not as text, so it can be put into words again later;
    // get does so when it adds a pause to it. A page of 1 or more means that at least one page was
    // already stored.
    setStatus([resuming = m_checkpoint->page >= 1, domain = m_web.service().domain] {
        return resuming ? localized(u"Resuming from where it left off…", u"Retomando de onde parou…")
                        : localized(u"Opening %1…", u"Abrindo o %1…").arg(domain);
    });
    if (const auto loaded = co_await m_page.loadOrigin(stop); !loaded)
        throw DownloadFailure(loaded.error());
    setStatus([] { return localized(u"Waiting for page to load…", u"Aguardando a página carregar…"); });
    co_await m_pacer.sleep(warmup, stop);

    const IGImportScope scope = options.scope;
    if (coversFollowers(scope)) {
        // The done mark is set and saved only after readList has returned. A resumed run therefore
        // skips a finished list, yet still counts it in m_completedLists.
        if (!checkpoint().followersDone) {
            co_await readList(followersKind, *userID, stop);
            checkpoint().followersDone = true;
            co_await saveCheckpoint(stop);
        }
        ++m_completedLists;
        emit changed();
    }
    if (coversFollowing(scope)) {
        // The pause belongs between two lists. A run resumed in the middle of the following list,
        // say after its page 4, has no list change ahead and goes straight on.
        if (scope == IGImportScope::both && !checkpoint().followingDone && checkpoint().phase != followingKind) {
            setStatus([] { return localized(u"Pause between lists…", u"Pausa entre as listas…"); });
            co_await m_pacer.sleep(listDelay, stop);
        }
        if (!checkpoint().followingDone) {
            co_await readList(followingKind, *userID, stop);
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
    // Sorting a list of a hundred thousand takes a tenth of a second: the worker does it, on copies that share the
    // checkpoint's pages.
    auto sort = [followers = coversFollowers(scope) ? checkpoint().followers : IGSyncCheckpoint::Accounts(),
                 following = coversFollowing(scope) ? checkpoint().following : IGSyncCheckpoint::Accounts()] {
        return std::pair(sortedAccounts(followers), sortedAccounts(following));
    };
    std::pair<QList<IGAccount>, QList<IGAccount>> sorted = co_await m_sorting.run(std::move(sort), stop);
    // A list outside the scope was sorted as an empty one; its half of the result is left out of
    // the snapshot.
    if (coversFollowers(scope))
        snapshot.followers = std::move(sorted.first);
    if (coversFollowing(scope))
        snapshot.following = std::move(sorted.second);
    co_return snapshot;
}

// Reads one list to its end, starting from wherever the checkpoint stands. The accounts go into
// the checkpoint rather than to the caller, which marks the list as done after the return.
QCoro::Task<> IGDirectDownloader::readList(QString kind, QString userID, std::stop_token stop)
{
    std::optional<QString> cursor;
    int page = 0;
    QStringList cursors;
    // The same phase means that this list was already begun: its cursor, page number and earlier
    // cursors are taken up again.
    if (checkpoint().phase == kind) {
        cursor = checkpoint().maxID;
        page = checkpoint().page;
        cursors = checkpoint().cursors;
        // Stored pages without a cursor mean that the last page was in, but the run ended before
        // the done mark was saved. Asking again without a cursor would start the list over. With
        // page 0 nothing has been read, so the first page is still due.
        if (page >= 1 && !cursor)
            co_return;
    } else {
        // The position in the other list means nothing here and is cleared. The accounts already
        // gathered are not touched.
        checkpoint().phase = kind;
        checkpoint().maxID.reset();
        checkpoint().page = 0;
        checkpoint().cursors.clear();
    }
    // The list keeps the cursors in order for the checkpoint, and the set makes the lookup quick.
    // Starting from the stored ones lets a repeat be noticed across a resume too.
    QSet<QString> seen(cursors.begin(), cursors.end());

    while (true) {
        ++page;
        QString path =
            u"/api/v1/friendships/%1/%2/?count=%3"_s.arg(encodedCursor(userID), kind, QString::number(m_pageSize));
        if (kind == followersKind)
            path += u"&search_surface=follow_list_page"_s;
        if (cursor)
            path += u"&max_id="_s + encodedCursor(*cursor);
        setStatus([isFollowers = kind == followersKind, page, read = checkpoint().list(kind).size()] {
            const QString label =
                isFollowers ? localized(u"Followers", u"Seguidores") : localized(u"Following", u"Seguindo");
            return localized(u"%1: page %2 (%3 so far)…", u"%1: página %2 (%3 até agora)…")
                .arg(label, QString::number(page), QString::number(read));
        });

        const QJsonObject answer = co_await get(path, stop);
        // A stop may arrive while the answer is on its way; checking here keeps a cancelled run
        // from storing the page.
        throwIfCancelled(stop);

        const QJsonValue users = answer.value(u"users");
        const QJsonArray rows = users.toArray();
        // toArray turns a missing or wrong value into an empty array, which would pass for an
        // empty page, so the type is tested as well. One row that is no object rejects the whole
        // page, as skipping it would lose an account unnoticed.
        if (!users.isArray() || std::ranges::any_of(rows, [](const QJsonValue& row) { return !row.isObject(); }))
            throw DownloadFailure(IGDirectError::badResponse(printed(answer)));

        std::optional<IGSyncPage> read = IGSyncPage::fromRows(rows, wholeSeconds(m_clock.now()));
        if (!read) {
            throw DownloadFailure(IGDownloadProblem::Kind::accountWithoutUsername);
        }

        const std::optional<QString> next = nextCursorOf(answer.value(u"next_max_id"));
        if (next) {
            // Following a cursor a second time would go round in circles: after A and B, another A
            // leads back to B. The failure comes before addPage, so this page is not stored.
            if (seen.contains(*next)) {
                throw DownloadFailure(IGDownloadProblem::Kind::repeatedPage);
            }
            seen.insert(*next);
            cursors.append(*next);
        }

        Checkpoint& saved = checkpoint();
        // The accounts, the page number and the next cursor are stored together. After page 3 the
        // checkpoint holds the cursor for page 4, which is what a resumed run asks for first.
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
    // Counts only the answers that ask to wait, and only for this request: the next page starts
    // again with all its tries.
    int attempt = 0;
    const Pacer::OnLongPause notePause = [this](Duration pause) {
        const QString seconds = QString::number(std::chrono::duration_cast<std::chrono::seconds>(pause).count());
        // The pause is appended to the status shown before it, so the page and count stay visible
        // during the wait.
        setStatus([before = m_status, seconds] {
            return (before ? before() : QString()) + localized(u" %1s pause", u" pausa de %1s").arg(seconds);
        });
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

        // With m_maxRetries at 3, the first three such answers are each followed by a wait, and
        // the fourth gives up: four requests in all.
        if (++attempt > m_maxRetries)
            throw DownloadFailure(IGDirectError::rateLimited(answer.summary()));
        // The base doubles with each attempt, 60 s, 120 s, then 240 s, and a random 0 to 20 s is
        // added.
        const Duration wait = (1 << (attempt - 1)) * Duration(60s) + m_random.between(Duration(0s), Duration(20s));
        setStatus([status = answer.status, seconds = std::chrono::duration_cast<std::chrono::seconds>(wait).count(),
                   attempt, tries = m_maxRetries] {
            return localized(u"Instagram asked to slow down (%1). Waiting %2s (attempt %3 of %4)…",
                             u"O Instagram pediu calma (%1). Esperando %2s (tentativa %3 de %4)…")
                .arg(QString::number(status), QString::number(seconds), QString::number(attempt),
                     QString::number(tries));
        });
        co_await m_clock.sleep(wait, stop);
    }
}
