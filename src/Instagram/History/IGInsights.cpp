#include "Instagram/History/IGInsights.h"

#include "Instagram/History/IGAccountPool.h"
#include "Instagram/History/IGChangesAsRead.h"
#include "Instagram/History/IGIndexedSnapshot.h"
#include "Platform/Memory.h"

#include <future>
#include <set>

namespace {

using Aliases = QHash<QString, QStringList>;

/// An account that keeps changing between two usernames grows its list exponentially, so a long one drops repetitions.
constexpr qsizetype maxRepeatedAliases = 64;

QList<IGSnapshot> orderedAndCompleted(QList<IGSnapshot> snapshots, IGAccountPool& pool)
{
    std::ranges::stable_sort(snapshots, {}, [](const IGSnapshot& s) { return std::pair(s.date, s.importedAt); });

    const IGSnapshot nothing;
    const IGSnapshot* previous = &nothing;
    for (IGSnapshot& snapshot : snapshots) {
        snapshot = completedAfter(std::move(snapshot), *previous, pool);
        previous = &snapshot;
    }
    return snapshots;
}

Aliases aliasesIn(const QList<IGEvent>& oldestFirst)
{
    Aliases aliases;
    for (const IGEvent& event : oldestFirst) {
        if (!event.oldUsername)
            continue;
        const QStringList earlier = QStringList{*event.oldUsername} + aliases.value(*event.oldUsername);
        QStringList& known = aliases[event.username];
        known += earlier;
        if (known.size() > maxRepeatedAliases)
            known.removeDuplicates();
    }
    return aliases;
}

/// Below this, work is not worth a thread of its own.
constexpr qsizetype accountsPerThread = 500'000;

/// On a thread of its own when the work covers enough accounts.
std::launch policyFor(qsizetype accounts)
{
    return accounts >= accountsPerThread / 10 ? std::launch::async : std::launch::deferred;
}

IGEventsByUser groupByUser(const QList<IGEvent>& oldestFirst)
{
    // Each table takes the events of its own usernames, beside the others on a long history.
    std::vector<quint8> tableOf(size_t(oldestFirst.size()));
    for (qsizetype place = 0; place < oldestFirst.size(); ++place)
        tableOf[size_t(place)] = quint8(IGEventsByUser::tableOf(oldestFirst[place].username));
    IGEventsByUser byUser;
    const auto fill = [&](int index) {
        IGEventsByUser::Table& table = byUser.table(index);
        // Most events are of a username of their own; growing the table step by step took longer than filling it.
        table.reserve(oldestFirst.size() / IGEventsByUser::tableCount * 5 / 4);
        for (qsizetype place = 0; place < oldestFirst.size(); ++place) {
            if (tableOf[size_t(place)] == index)
                table[oldestFirst[place].username].append(oldestFirst[place]);
        }
    };
    std::vector<std::future<void>> filling;
    for (int index = 1; index < IGEventsByUser::tableCount; ++index)
        filling.push_back(std::async(policyFor(oldestFirst.size()), fill, index));
    fill(0);
    for (std::future<void>& table : filling)
        table.get();
    return byUser;
}

/// Gives each username that an account changed to the events of its earlier usernames, after its own.
void inheritEvents(IGEventsByUser& byUser, const Aliases& aliases)
{
    QHash<QString, QList<IGEvent>> withInherited;
    for (const auto [username, earlierNames] : aliases.asKeyValueRange()) {
        QList<IGEvent> events = byUser.value(username);
        std::set<QString> seen;
        for (const IGEvent& event : std::as_const(events))
            seen.insert(event.id());
        for (const QString& earlier : earlierNames) {
            for (const QList<IGEvent> inherited = byUser.value(earlier); const IGEvent& event : inherited) {
                if (seen.insert(event.id()).second)
                    events.append(event);
            }
        }
        withInherited.insert(username, events);
    }
    for (const auto [username, events] : withInherited.asKeyValueRange())
        byUser[username] = events;
}

qsizetype accountsIn(const QList<IGSnapshot>& snapshots)
{
    qsizetype accounts = 0;
    for (const IGSnapshot& snapshot : snapshots)
        accounts += snapshot.followers.size() + snapshot.following.size();
    return accounts;
}

/// The changes and the counts of the snapshots in [begin, end).
void deriveChanges(const QList<IGSnapshot>& ordered, qsizetype begin, qsizetype end, size_t nameCount,
                   std::vector<IGChange>& changes, std::vector<IGSeriesPoint>& series)
{
    std::optional<IGIndexedSnapshot> previous;
    if (begin > 0)
        previous.emplace(ordered[begin - 1], nameCount);
    for (qsizetype place = begin; place < end; ++place) {
        IGIndexedSnapshot indexed(ordered[place], nameCount);
        changes[size_t(place)] = indexed.changeSince(previous ? &*previous : nullptr);
        series[size_t(place)] = indexed.counts();
        previous = std::move(indexed);
    }
}

/// Whether `compared` holds the changes of `ordered`: the same snapshots, completed alike, in the same order.
bool isComparisonOf(const IGComparisons& compared, const QList<IGSnapshot>& ordered)
{
    if (compared.changes.size() != size_t(ordered.size()) || compared.series.size() != compared.changes.size())
        return false;
    // The lists are shared, so this compares no accounts.
    for (qsizetype place = 0; place < ordered.size(); ++place) {
        if (compared.changes[size_t(place)].snapshot != ordered[place])
            return false;
    }
    return true;
}

void deriveChanges(IGInsights& insights, size_t nameCount, IGComparisons& compared, bool isInOrder)
{
    if (isInOrder) {
        insights.changes = QList<IGChange>(std::make_move_iterator(compared.changes.rbegin()),
                                           std::make_move_iterator(compared.changes.rend()));
        insights.series = QList<IGSeriesPoint>(compared.series.begin(), compared.series.end());
        return;
    }

    // A long history is compared in stretches side by side; each stretch indexes the snapshot before it once more.
    constexpr qsizetype maxStretches = 4;

    const QList<IGSnapshot>& ordered = insights.ordered;
    const qsizetype accounts = accountsIn(ordered);
    const qsizetype stretches =
        std::clamp(accounts / accountsPerThread, qsizetype(1), std::min(maxStretches, ordered.size()));

    std::vector<IGChange> changes(size_t(ordered.size()));
    std::vector<IGSeriesPoint> series(size_t(ordered.size()));
    std::vector<std::future<void>> running;
    for (qsizetype stretch = 0; stretch < stretches; ++stretch) {
        const qsizetype begin = ordered.size() * stretch / stretches;
        const qsizetype end = ordered.size() * (stretch + 1) / stretches;
        const auto work = [&, begin, end] { deriveChanges(ordered, begin, end, nameCount, changes, series); };
        if (stretch + 1 < stretches)
            running.push_back(std::async(std::launch::async, work));
        else
            work();
    }
    for (std::future<void>& stretch : running)
        stretch.get();

    insights.changes = QList<IGChange>(changes.rbegin(), changes.rend());
    insights.series = QList<IGSeriesPoint>(series.begin(), series.end());
}

void deriveEvents(IGInsights& insights)
{
    QList<IGEvent> events;
    for (const IGChange& change : std::as_const(insights.changes) | std::views::reverse)
        appendEvents(events, change);
    insights.aliases = aliasesIn(events);
    // The two groupings fill members of their own from the same events.
    std::future<void> byUser = std::async(policyFor(events.size()), [&insights, &events] {
        insights.eventsByUser = groupByUser(events);
        inheritEvents(insights.eventsByUser, insights.aliases);
    });
    QList<IGEvent> newestFirst(events.rbegin(), events.rend());
    for (const IGEvent& event : std::as_const(newestFirst))
        insights.eventsByKind[event.kind].append(event);
    byUser.get();
    insights.events = newestFirst;
}

/// The same from the events that the reading gathered, oldest first, in the insights' own order.
void takeEvents(IGInsights& insights, IGComparisons& compared)
{
    insights.aliases = aliasesIn(compared.events);
    std::future<void> byUser = std::async(policyFor(compared.events.size()), [&insights, &compared] {
        insights.eventsByUser = std::move(compared.ownEventsByUser);
        inheritEvents(insights.eventsByUser, insights.aliases);
    });
    std::future<void> byKind = std::async(policyFor(compared.events.size()), [&insights, &compared] {
        for (const auto [kind, oldestFirst] : compared.eventsByKind.asKeyValueRange())
            insights.eventsByKind.insert(kind, QList<IGEvent>(oldestFirst.rbegin(), oldestFirst.rend()));
    });
    insights.events = QList<IGEvent>(compared.events.rbegin(), compared.events.rend());
    byUser.get();
    byKind.get();
}

void deriveCurrentLists(IGInsights& insights, const IGSnapshot& latest)
{
    // Once the changes come from the reading, this is the longest link of a long history's insights, so each list's
    // set, sort and filter is made beside the other's.
    const std::launch policy = policyFor(latest.followers.size() + latest.following.size());
    std::future<void> followingSet =
        std::async(policy, [&insights, &latest] { insights.currentFollowing = latest.followingSet(); });
    insights.currentFollowers = latest.followerSet();
    followingSet.get();
    // Everyone begins with the current lists, beside the sorts and the comparisons rather than after the events.
    std::future<void> everyone =
        std::async(policy, [&insights] { insights.everyone = insights.currentFollowers + insights.currentFollowing; });
    std::future<QStringList> sortedFollowing =
        std::async(policyFor(latest.following.size()), sortedNames, insights.currentFollowing.values());
    std::future<QStringList> sortedFollowers =
        std::async(policyFor(latest.followers.size()), sortedNames, insights.currentFollowers.values());
    std::future<void> fans;
    if (latest.hasBothLists()) {
        fans = std::async(policy, [&insights, &latest] {
            insights.fans = latest.followers.filtered([&insights](const IGAccount& account) {
                return !insights.currentFollowing.contains(account.username);
            });
        });
        insights.notFollowingBack = latest.following.filtered(
            [&insights](const IGAccount& account) { return !insights.currentFollowers.contains(account.username); });
    }
    // A list that was never captured is empty here, so nobody is mutual without both.
    insights.mutualAccounts = latest.followers.filtered(
        [&insights](const IGAccount& account) { return insights.currentFollowing.contains(account.username); });
    if (fans.valid())
        fans.get();
    insights.sortedFollowers = sortedFollowers.get();
    insights.sortedFollowing = sortedFollowing.get();
    everyone.get();
}

/// Adds the username of every event to the current lists, which `deriveCurrentLists` put there.
void deriveEveryone(IGInsights& insights)
{
    for (const IGEvent& event : std::as_const(insights.events))
        insights.everyone.insert(event.username);
}

struct RelationStartsOfBoth {
    IGRelationStarts followers;
    IGRelationStarts following;
};

RelationStartsOfBoth gatherRelationStarts(const QList<IGSnapshot>& ordered)
{
    RelationStartsOfBoth starts;
    // The two lists' starts are apart, and each takes as long as the events, so they are gathered side by side.
    std::future<void> following = std::async(policyFor(accountsIn(ordered)), [&ordered, &starts] {
        for (const IGSnapshot& snapshot : ordered) {
            if (coversFollowing(snapshot.scope()))
                starts.following.merge(snapshot.following, snapshot.date);
        }
    });
    for (const IGSnapshot& snapshot : ordered) {
        if (coversFollowers(snapshot.scope()))
            starts.followers.merge(snapshot.followers, snapshot.date);
    }
    following.get();
    return starts;
}

std::optional<IGSince> entryOf(const QHash<QString, IGSince>& starts, const QString& username)
{
    const auto found = starts.find(username);
    return found == starts.end() ? std::nullopt : std::optional(*found);
}

} // namespace

IGInsights::IGInsights(QList<IGSnapshot> snapshots, IGAccountPool& pool)
    : IGInsights(std::move(snapshots), pool, IGComparisons())
{
}

IGInsights::IGInsights(QList<IGSnapshot> snapshots, IGAccountPool& pool, IGComparisons compared)
    : IGInsights(std::move(snapshots), pool, [&compared] {
        std::promise<IGComparisons> ready;
        ready.set_value(std::move(compared));
        return ready.get_future();
    }())
{
}

IGInsights::IGInsights(QList<IGSnapshot> snapshots, IGAccountPool& pool, std::future<IGComparisons> comparing)
    : ordered(orderedAndCompleted(std::move(snapshots), pool))
{
    if (ordered.isEmpty())
        return;
    const auto policy = accountsIn(ordered) >= accountsPerThread ? std::launch::async : std::launch::deferred;
    // The current lists need only the latest snapshot, so they are made while the reading still compares the last
    // snapshots. Each task fills members of its own.
    std::future<void> current = std::async(policy, deriveCurrentLists, std::ref(*this), std::cref(*latest()));
    IGComparisons compared = comparing.get();
    // Where the reading compared the snapshots in this order, it gathered their events and starts as well.
    const bool isInOrder = isComparisonOf(compared, ordered);
    // The relation starts need nothing else until the renames are known, so a long history gathers them meanwhile.
    std::future<RelationStartsOfBoth> starts =
        isInOrder ? std::async(
            std::launch::deferred,
            [&compared] {
                return RelationStartsOfBoth{std::move(compared.followerStarts), std::move(compared.followingStarts)};
            })
                  : std::async(policy, gatherRelationStarts, std::cref(ordered));
    deriveChanges(*this, pool.nameCount(), compared, isInOrder);
    if (isInOrder)
        takeEvents(*this, compared);
    else
        deriveEvents(*this);
    current.get();
    // Nothing after it reads everyone.
    std::future<void> everyone = std::async(policy, deriveEveryone, std::ref(*this));
    const RelationStartsOfBoth gathered = starts.get();
    followerSince = gathered.followers.acrossRenames(aliases);
    followingSince = gathered.following.acrossRenames(aliases);
    highlights = IGHighlights::of(*this);
    everyone.get();
}

IGInsights::IGInsights(QList<IGSnapshot> snapshots)
    : IGInsights(std::move(snapshots), *std::make_unique<IGAccountPool>())
{
}

const IGChange* IGInsights::latestChange() const
{
    return changes.isEmpty() || changes.first().isBaseline() ? nullptr : &changes.first();
}

IGPersonDetail IGInsights::person(const QString& username) const
{
    QList<IGEvent> history = eventsByUser.value(username);
    if (aliases.contains(username))
        std::ranges::stable_sort(history, {}, &IGEvent::date);
    return {
        .username = username,
        .followsYou = currentFollowers.contains(username),
        .youFollow = currentFollowing.contains(username),
        .followerSince = entryOf(followerSince, username),
        .followingSince = entryOf(followingSince, username),
        .events = history,
        .followersKnown = latest() && latest()->followersDate(),
        .followingKnown = latest() && latest()->followingDate(),
        .previousUsernames = aliases.value(username),
    };
}

IGInsightsPtr shareInsights(std::unique_ptr<const IGInsights> insights)
{
    // Below this many people freeing takes less than starting a thread.
    constexpr qsizetype freedAsideFrom = 10'000;
    return IGInsightsPtr(insights.release(), [](const IGInsights* done) {
        if (done->everyone.size() < freedAsideFrom)
            delete done;
        else
            Memory::freeAside(std::unique_ptr<const IGInsights>(done));
    });
}
