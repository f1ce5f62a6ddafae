/*
 * Builds account histories for tests, either from short word lists or in bulk from a shape, and
 * hands them to insights, a history file or a running store. The snapshot builders all end in
 * snapshotWith, which fills in the id, dates and source name. Setup that fails to write or add its
 * snapshots throws, so a test can't go on with half a history. The printers at the end give
 * readable text for the history types in failed expectations.
 */
#include "support/History/Histories.h"

#include "Core/IGPaths.h"
#include "Core/JsonWriter.h"
#include "Instagram/History/IGAccountPool.h"
#include "Instagram/History/IGHistoryFile.h"
#include "Instagram/History/InstagramStore.h"
#include "support/Printers.h"
#include "support/TestClock.h"

#include <numeric>
#include <random>

namespace {

IGSnapshot snapshotWith(Instant date, IGAccountList followers, IGAccountList following, IGImportScope scope)
{
    return {
        .id = QUuid::createUuid(),
        .date = date,
        .importedAt = date,
        .sourceName = u"export-"_s + toIso8601(date).left(10),
        .followers = std::move(followers),
        .following = std::move(following),
        .importedScope = scope,
    };
}

// The number alone decides the account: 3 gives the id 1000003 for a downloaded shape, and
// otherwise the date 2018-01-01T00:30Z, as each number adds ten minutes.
IGAccount generatedAccount(int number, const HistoryShape& shape)
{
    if (shape.isDownloaded)
        return {.username = generatedUsername(number), .pk = QString::number(1'000'000 + number)};
    return {.username = generatedUsername(number), .since = at("2018-01-01T00:00:00Z") + number * 10min};
}

} // namespace

IGAccountList accountsOf(std::string_view words)
{
    std::vector<IGAccount> accounts;
    for (const QString& word : QString::fromUtf8(QByteArrayView(words)).split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = word.split(u':');
        // A word without a colon gets no id at all, which differs from an empty one. Anything
        // after a second colon is dropped.
        accounts.push_back({.username = parts[0], .pk = parts.size() > 1 ? std::optional(parts[1]) : std::nullopt});
    }
    return accounts;
}

Instant march(int day)
{
    return at("2026-03-01T12:00:00Z") + (day - 1) * 24h;
}

IGSnapshot snapshotOf(Instant date, std::string_view followers, std::string_view following)
{
    return snapshotWith(date, accountsOf(followers), accountsOf(following), IGImportScope::both);
}

IGSnapshot followersOnly(Instant date, std::string_view followers)
{
    return snapshotWith(date, accountsOf(followers), {}, IGImportScope::followers);
}

IGSnapshot followingOnly(Instant date, std::string_view following)
{
    return snapshotWith(date, {}, accountsOf(following), IGImportScope::following);
}

IGInsightsPtr insightsOf(const QList<IGSnapshot>& snapshots)
{
    return std::make_shared<const IGInsights>(snapshots);
}

QString generatedUsername(int number)
{
    return u"user_%1"_s.arg(number, 7, 10, QChar(u'0'));
}

QList<IGSnapshot> generateHistory(const HistoryShape& shape)
{
    int nextNumber = 0;
    std::vector<IGAccount> followers;
    while (std::ssize(followers) < shape.followers)
        followers.push_back(generatedAccount(nextNumber++, shape));
    // With the default shape, the first 50 followers are also followed, and 50 new accounts
    // numbered from 1000 fill the list. The minimum keeps the range inside the followers when
    // there are fewer of them than half of the following.
    std::vector<IGAccount> following(followers.begin(),
                                     followers.begin() + std::min(shape.following / 2, shape.followers));
    while (std::ssize(following) < shape.following)
        following.push_back(generatedAccount(nextNumber++, shape));

    // The fixed seed makes repeated calls replace the same places.
    std::mt19937 random(1);
    // Shuffling the places and taking the first few picks each place at most once, so the count is
    // exact: 1000 accounts at 0.01 lose 10. A short list may lose none, as 20 at 0.01 rounds to 0.
    // Replacements take fresh numbers, so a name that has left doesn't come back.
    const auto churn = [&](std::vector<IGAccount>& list) {
        std::vector<size_t> places(list.size());
        std::iota(places.begin(), places.end(), 0);
        std::ranges::shuffle(places, random);
        for (const size_t place : places | std::views::take(qRound(double(list.size()) * shape.churn)))
            list[place] = generatedAccount(nextNumber++, shape);
    };

    IGAccountPool pool;
    QList<IGSnapshot> history;
    for (int daysBefore = shape.snapshots - 1; daysBefore >= 0; --daysBefore) {
        const Instant date = shape.lastDate - daysBefore * 24h;
        // The snapshot takes copies of both lists, so the churn below shapes only the next one.
        history.append(pool.intern(snapshotWith(date, followers, following, IGImportScope::both)));
        churn(followers);
        churn(following);
    }
    return history;
}

void writeHistory(const IGPaths& paths, const QList<IGSnapshot>& snapshots)
{
    QDir().mkpath(paths.base);
    IGAccountPool pool;
    const Result<> written = IGHistoryFile::write(paths.file(IGHistoryFile::name.toString()), snapshots, pool);
    if (!written)
        throw std::runtime_error(written.error().toStdString());
}

void addSnapshots(TestClock& clock, InstagramStore& store, const QList<IGSnapshot>& snapshots)
{
    // Duplicates aren't skipped here, so a smaller count means that the store failed to add some.
    if (clock.await(store.add(snapshots, false, {})) != snapshots.size())
        throw std::runtime_error(store.lastErrors().join(u'\n').toStdString());
}

void settle(TestClock& clock, const InstagramStore& store)
{
    clock.await(store.whenSettled({}));
}

void PrintTo(const IGAccount& account, std::ostream* out)
{
    *out << Json::encode(account).toStdString();
}

void PrintTo(const IGSnapshot& snapshot, std::ostream* out)
{
    *out << Json::encode(snapshot).toStdString();
}

void PrintTo(const IGRename& rename, std::ostream* out)
{
    *out << rename.from << " -> " << rename.to;
}

void PrintTo(const IGEvent& event, std::ostream* out)
{
    *out << event.id() << " after " << toIso8601(event.fromDate);
}
