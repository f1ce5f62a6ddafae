#include "Instagram/History/IGHighlights.h"

#include "Instagram/History/IGInsights.h"

#include <future>

namespace {

using Period = IGHighlights::Period;

constexpr qsizetype loyalCount = 12;

int netOf(const Period& period)
{
    return period.gained - period.lost;
}

QList<Period> periodsOf(const IGInsights& insights)
{
    QList<Period> periods;
    for (const IGChange& change : insights.changes | std::views::reverse) {
        if (change.comparesFollowers()) {
            periods.append({change.snapshot.date, *change.previous->followersDate(), int(change.gainedFollowers.size()),
                            int(change.lostFollowers.size())});
        }
    }
    return periods;
}

/// The usernames that a rename left behind and that nothing happened to since. Their events count under the new name.
QSet<QString> abandonedNames(const IGInsights& insights)
{
    QSet<QString> abandoned;
    for (const IGEvent& event : insights.events | std::views::reverse) {
        abandoned.remove(event.username);
        if (event.oldUsername)
            abandoned.insert(*event.oldUsername);
    }
    return abandoned;
}

void addAccount(IGHighlights& highlights, const QString& username, const QList<IGEvent>& events, bool followsYou)
{
    std::optional<Instant> joined;
    std::optional<IGHighlights::FollowAndLeave> lastStay;
    int losses = 0;
    for (const IGEvent& event : events) {
        if (event.kind == IGEventKind::gainedFollower) {
            joined = event.date;
        } else if (event.kind == IGEventKind::lostFollower) {
            ++losses;
            if (joined)
                lastStay = {username, *joined, event.date};
            joined.reset();
        }
    }

    if (lastStay && !followsYou)
        highlights.followAndLeave.append(*lastStay);
    if (losses >= 1 && followsYou)
        highlights.returned.append(username);
    if (losses >= 2)
        highlights.repeatLeavers.append({username, losses});
}

void addAccounts(IGHighlights& highlights, const IGInsights& insights)
{
    const QSet<QString> abandoned = abandonedNames(insights);
    // Only an account that left at least once counts for any of these, so only those with a departure of their own or
    // an earlier username to inherit one from are looked at, rather than everyone who ever came or went.
    QSet<QString> visited;
    const auto visit = [&](const QString& username) {
        const qsizetype before = visited.size();
        visited.insert(username);
        if (visited.size() == before || abandoned.contains(username))
            return;
        // Only inherited events can come out of order.
        QList<IGEvent> events = insights.eventsByUser.value(username);
        if (insights.aliases.contains(username))
            std::ranges::stable_sort(events, {}, &IGEvent::date);
        addAccount(highlights, username, events, insights.currentFollowers.contains(username));
    };
    const QList<IGEvent> departures = insights.eventsByKind.value(IGEventKind::lostFollower);
    for (const IGEvent& departure : departures)
        visit(departure.username);
    for (const QString& username : insights.aliases.keys())
        visit(username);

    // Equal stays are told apart by username, so that their order is the same however the accounts were visited.
    std::ranges::sort(highlights.followAndLeave,
                      [](const IGHighlights::FollowAndLeave& a, const IGHighlights::FollowAndLeave& b) {
                          if (a.left != b.left)
                              return a.left > b.left;
                          if (a.days() != b.days())
                              return a.days() < b.days();
                          return isNameBefore(a.username, b.username);
                      });
    highlights.returned = sortedNames(highlights.returned);
    std::ranges::sort(highlights.repeatLeavers, [](const auto& a, const auto& b) {
        return a.times != b.times ? a.times > b.times : isNameBefore(a.username, b.username);
    });
}

/// How many of the distinct usernames of `earlier` are in `later`, where both lists come from one pool, whose numbers
/// then stand for the usernames.
int keptOf(const IGAccountList& earlier, const IGAccountList& later)
{
    quint32 bound = 0;
    for (const IGAccountList& list : {earlier, later}) {
        for (const IGAccountList::Entry* entry : list.entries())
            bound = std::max(bound, entry->nameId + 1);
    }
    std::vector<bool> isLater(bound);
    for (const IGAccountList::Entry* entry : later.entries())
        isLater[entry->nameId] = true;
    std::vector<bool> isCounted(bound);
    int kept = 0;
    for (const IGAccountList::Entry* entry : earlier.entries()) {
        if (isCounted[entry->nameId])
            continue;
        isCounted[entry->nameId] = true;
        kept += isLater[entry->nameId];
    }
    return kept;
}

/// How many of the followers in `ordered[first]` follow now, under whatever username.
int keptSince(const IGInsights& insights, qsizetype first)
{
    const qsizetype laterChanges = insights.ordered.size() - 1 - first;
    const auto later = insights.changes | std::views::take(laterChanges);
    // Without renames a username is its account all along, and the history's lists share one pool.
    if (std::ranges::all_of(later, &QList<IGRename>::isEmpty, &IGChange::renames))
        return keptOf(insights.ordered[first].followers, insights.latest()->followers);

    QHash<QString, int> bearers;
    for (const IGAccount& account : insights.ordered[first].followers)
        bearers.insert(account.username, 1);

    for (const IGChange& change : later | std::views::reverse) {
        QHash<QString, int> moved;
        for (const IGRename& rename : change.renames)
            moved[rename.to] += bearers.take(rename.from);
        for (const auto [username, count] : moved.asKeyValueRange())
            bearers[username] += count;
    }

    int kept = 0;
    for (const auto [username, count] : bearers.asKeyValueRange())
        kept += insights.currentFollowers.contains(username) ? count : 0;
    return kept;
}

void addRetention(IGHighlights& highlights, const IGInsights& insights)
{
    const auto first = std::ranges::find_if(insights.ordered, coversFollowers, &IGSnapshot::scope);
    if (first == insights.ordered.end() || first->id == insights.latest()->id)
        return;

    const qsizetype index = first - insights.ordered.begin();
    const int count = insights.series[index].followers;
    highlights.netSinceStart = int(insights.currentFollowers.size()) - count;
    highlights.startDate = first->date;
    if (count > 0) {
        const int kept = keptSince(insights, index);
        highlights.retentionBase = {first->date, count, kept};
        highlights.retention = double(kept) / count;
    }
}

void addRates(IGHighlights& highlights)
{
    const QList<Period>& periods = highlights.periods;
    if (periods.isEmpty())
        return;
    double gained = 0;
    double lost = 0;
    for (const Period& period : periods) {
        gained += period.gained;
        lost += period.lost;
    }
    const double days = std::max(toSeconds(periods.last().date - periods.first().fromDate) / toSeconds(24h), 1.0);
    highlights.gainedPer30Days = gained / days * 30;
    highlights.lostPer30Days = lost / days * 30;
}

QList<IGHighlights::Loyal> loyalOf(const IGInsights& insights)
{
    QList<IGHighlights::Loyal> loyal;
    for (const QString& username : insights.sortedFollowers) {
        if (const IGSince since = insights.followerSince.value(username); since.exact)
            loyal.append({username, since.date});
    }
    std::ranges::stable_sort(loyal, {}, &IGHighlights::Loyal::since);
    return loyal.mid(0, loyalCount);
}

} // namespace

int IGHighlights::FollowAndLeave::days() const
{
    return std::max(0, int((left - joined) / 24h));
}

IGHighlights IGHighlights::of(const IGInsights& insights)
{
    // Below this many people a thread costs more than it saves.
    constexpr qsizetype peopleAside = 50'000;
    const auto policyFor = [](qsizetype people) {
        return people >= peopleAside ? std::launch::async : std::launch::deferred;
    };

    // The accounts' part, the longest of a long history, fills members of its own beside the rest, and so do the
    // loyal followers, who take a look-up for each current follower.
    IGHighlights ofAccounts;
    std::future<void> accounts = std::async(policyFor(insights.eventsByUser.size()),
                                            [&ofAccounts, &insights] { addAccounts(ofAccounts, insights); });
    std::future<QList<IGHighlights::Loyal>> loyal =
        std::async(policyFor(insights.sortedFollowers.size()), loyalOf, std::cref(insights));
    IGHighlights highlights{.periods = periodsOf(insights)};
    addRetention(highlights, insights);
    addRates(highlights);
    highlights.loyal = loyal.get();
    accounts.get();
    highlights.followAndLeave = std::move(ofAccounts.followAndLeave);
    highlights.returned = std::move(ofAccounts.returned);
    highlights.repeatLeavers = std::move(ofAccounts.repeatLeavers);
    return highlights;
}

std::optional<Period> IGHighlights::best() const
{
    const auto best = std::ranges::max_element(periods, {}, netOf);
    return best != periods.end() && netOf(*best) > 0 ? std::optional(*best) : std::nullopt;
}

std::optional<Period> IGHighlights::worst() const
{
    const auto worst = std::ranges::min_element(periods, {}, netOf);
    return worst != periods.end() && netOf(*worst) < 0 ? std::optional(*worst) : std::nullopt;
}
