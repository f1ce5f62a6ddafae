/*
 * Collects a paged list by running through it several times and merging the passes by username.
 * The outer loop makes the passes, the inner one follows the cursor from page to page, and both
 * fill the same two hashes. Each page updates the display and the log. An error or a list above
 * the limit ends the whole read without a partial result; otherwise the merged accounts are judged
 * for completeness and returned sorted.
 */
#include "Instagram/Tracked/TrackedListReader.h"

#include "Core/Language.h"
#include "Core/ServiceJson.h"
#include "Instagram/Tracked/TrackedDisplay.h"
#include "Instagram/Tracked/TrackedRequests.h"
#include "Instagram/Web/DownloadLog.h"
#include "Platform/Clock.h"

#include <QJsonDocument>

namespace {

QString newRankToken()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

// An empty cursor counts as none, which ends the pass.
std::optional<QString> nextCursor(const QJsonValue& value)
{
    const std::optional<QString> cursor = ServiceJson::decimalText(value);
    return cursor && !cursor->isEmpty() ? cursor : std::nullopt;
}

QString textOf(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool: return value.toBool() ? u"true"_s : u"false"_s;
    case QJsonValue::Double: return QString::number(value.toDouble());
    case QJsonValue::String: return value.toString();
    case QJsonValue::Undefined: return u"?"_s;
    default:
        // QJsonDocument takes only an array or an object at the top, so the value is wrapped in an
        // array and the brackets are cut off again: null becomes "[null]" and then "null".
        return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    }
}

} // namespace

TrackedListReader::TrackedListReader(const Clock& clock, TrackedRequests& requests, const DownloadLog& log,
                                     TrackedDisplay& display, std::function<bool()> ownDownloadRunning,
                                     std::function<int()> pageSize)
    : m_clock(clock)
    , m_requests(requests)
    , m_log(log)
    , m_display(display)
    , m_ownDownloadRunning(std::move(ownDownloadRunning))
    , m_pageSize(std::move(pageSize))
{
}

// The target is the smaller of the two counts when both are known, otherwise the known one; with
// neither, the read is never complete. One percent may be missing, but at least 2. With 900 served
// and 950 expected the target is 900 and 891 accounts are enough; with a target of 250 it takes
// 248.
bool TrackedListReader::isComplete(int distinct, int mostServed, int expected)
{
    const int target = mostServed > 0 && expected > 0 ? std::min(mostServed, expected) : std::max(mostServed, expected);
    if (target <= 0)
        return false;
    const int tolerance = target / 100 < 3 ? 2 : target / 100;
    return distinct >= target - tolerance;
}

QCoro::Task<Result<TrackedListReader::ListRead, TrackedFailure>>
TrackedListReader::list(QString pk, QString kind, QString label, int expected, std::stop_token stop)
{
    QHash<QString, IGAccount> accounts;
    QHash<QString, IGProfile> profiles;
    // Progress continues from what is already shown, so a list read after another adds to it
    // instead of starting again from zero.
    const int progressBase = m_display.shownProgress();
    int passes = 0;
    int mostServed = 0;

    for (int pass = 0;; ++pass) {
        // The token stays the same for all pages of a pass. The seen cursors start empty with it,
        // since a cursor repeated from an earlier pass does not mean that this one has come round.
        const QString rankToken = newRankToken();
        QSet<QString> seenCursors;
        const qsizetype distinctAtStart = accounts.size();
        int served = 0;
        std::optional<QString> cursor;

        for (int page = 1;; ++page) {
            // Checked before every request, so a running read gives way at the next page. The
            // accounts gathered so far are dropped with the exception.
            if (m_ownDownloadRunning())
                throw Cancelled(); // The user's own download has the session first, and starts these reads again.

            QString path = u"/api/v1/friendships/%1/%2/?count=%3&search_surface=follow_list_page&rank_token=%4"_s.arg(
                pk, kind, QString::number(m_pageSize()), rankToken);
            // The last argument names further characters to encode, which toPercentEncoding would
            // otherwise leave alone: "a_b" becomes "a%5Fb".
            if (cursor)
                path += u"&max_id="_s + QString::fromLatin1(QUrl::toPercentEncoding(*cursor, {}, "-._~"));

            const QString passPart = pass > 0 ? localized(u"pass %1, ", u"passada %1, ").arg(pass + 1) : QString();
            const QString counted =
                expected >= 1
                    ? localized(u"%1 of %2", u"%1 de %2").arg(systemGrouped(accounts.size()), systemGrouped(expected))
                    : systemGrouped(accounts.size());
            m_display.showStatus(
                u"%1: %2%3 (%4)"_s.arg(label, passPart, localized(u"page %1", u"página %1").arg(page), counted));

            const Result<QJsonObject, TrackedFailure> answer = co_await m_requests.get(path, stop);
            if (!answer)
                co_return Failure(answer.error());

            const QJsonValue users = answer->value(u"users");
            if (!users.isArray()) {
                const QString description = QString::fromUtf8(QJsonDocument(*answer).toJson(QJsonDocument::Compact));
                co_return Failure(TrackedFailure(IGDirectError::badResponse(firstCharacters(description, 160))));
            }
            const QJsonArray entries = users.toArray();
            // Counts positions, including repeated accounts and entries skipped below, so it can
            // exceed the number of different accounts.
            served += int(entries.size());
            int newOnPage = 0;
            const Instant seen = m_clock.now();
            for (const QJsonValue entry : entries) {
                const QString username = entry[u"username"].toString();
                if (username.isEmpty())
                    continue;
                std::optional<IGProfile> profile = IGProfile::fromAPI(entry.toObject(), seen);
                if (!profile)
                    continue;
                // Cleared so that a list entry makes no statement about a block.
                profile->blockedYou = std::nullopt;
                if (!accounts.contains(username))
                    ++newOnPage;
                // A username met again replaces its earlier entry: the newest data wins and the
                // number of accounts stays the same.
                accounts.insert(username, IGAccount{username, std::nullopt, profile->pk});
                profiles.insert(username, std::move(*profile));
            }
            const int distinct = int(accounts.size());
            // Capped at the expected count: from a base of 300 with 900 expected, 950 accounts
            // show 1200.
            m_display.showProgress(progressBase + (expected > 0 ? std::min(distinct, expected) : distinct));

            const std::optional<QString> next = nextCursor(answer->value(u"next_max_id"));
            m_log.write(
                u"ACOMPANHADA %1 passada %2 pág. %3: %4 contas, %5 novas, total %6/%7, próxima=%8, big_list=%9"_s.arg(
                    label, QString::number(pass + 1), QString::number(page), QString::number(entries.size()),
                    QString::number(newOnPage), QString::number(distinct), QString::number(expected),
                    next.value_or(u"fim"_s), textOf(answer->value(u"big_list"))));

            if (next && seenCursors.contains(*next))
                break; // The pass has come round to a page it already had.
            if (next)
                seenCursors.insert(*next);
            // Tested after the page is merged and before the pass can end normally, so a last page
            // that crosses the limit fails as well.
            if (distinct > IGTrackedError::listLimit)
                co_return Failure(TrackedFailure(IGTrackedError::tooBig(distinct)));
            if (!next)
                break;
            cursor = next;
        }

        mostServed = std::max(mostServed, served);
        if (pass == maximumPasses - 1) {
            passes = maximumPasses;
            break;
        }
        // The first pass has nothing to be compared with, so even an empty list takes two. With
        // 850, 870 and 870 accounts after three passes, the third brought nothing and the read
        // ends with passes at 3.
        if (pass > 0 && accounts.size() <= distinctAtStart) {
            passes = pass + 1;
            break;
        }
    }

    const int distinct = int(accounts.size());
    const bool complete = isComplete(distinct, mostServed, expected);
    m_log.write(
        u"ACOMPANHADA %1: %2 contas diferentes · %3 posições servidas · %4 no perfil · %5 passada(s) · %6"_s.arg(
            label, QString::number(distinct), QString::number(mostServed), QString::number(expected),
            QString::number(passes), complete ? u"completa"_s : u"INCOMPLETA"_s));

    // QHash gives its values in no particular order; sorting by username makes the result
    // repeatable.
    ListRead read{accounts.values(), std::move(profiles), complete, passes};
    std::ranges::sort(read.accounts, {}, &IGAccount::username);
    co_return read;
}
