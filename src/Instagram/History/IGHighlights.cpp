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
    for (const auto [username, ownAndInherited] : insights.eventsByUser.asKeyValueRange()) {
        if (abandoned.contains(username))
            continue;
        // Only inherited events can come out of order.
        QList<IGEvent> events = ownAndInherited;
        if (insights.aliases.contains(username))
            std::ranges::stable_sort(events, {}, &IGEvent::date);
        addAccount(highlights, username, events, insights.currentFollowers.contains(username));
    }

    std::ranges::stable_sort(highlights.followAndLeave, {}, [](const IGHighlights::FollowAndLeave& stay) {
        return std::pair(-stay.left.time_since_epoch(), stay.days());
    });
    highlights.returned = sortedNames(highlights.returned);
    std::ranges::sort(highlights.repeatLeavers, [](const auto& a, const auto& b) {
        return a.times != b.times ? a.times > b.times : isNameBefore(a.username, b.username);
    });
}

/// How many of the followers in `ordered[first]` follow now, under whatever username.
int keptSince(const IGInsights& insights, qsizetype first)
{
    QHash<QString, int> bearers;
    for (const IGAccount& account : insights.ordered[first].followers)
        bearers.insert(account.username, 1);

    const qsizetype laterChanges = insights.ordered.size() - 1 - first;
    for (const IGChange& change : insights.changes | std::views::take(laterChanges) | std::views::reverse) {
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

    // The accounts' part, the longest of a long history, fills members of its own beside the rest.
    IGHighlights ofAccounts;
    std::future<void> accounts =
        std::async(insights.eventsByUser.size() >= peopleAside ? std::launch::async : std::launch::deferred,
                   [&ofAccounts, &insights] { addAccounts(ofAccounts, insights); });
    IGHighlights highlights{.periods = periodsOf(insights), .loyal = loyalOf(insights)};
    addRetention(highlights, insights);
    addRates(highlights);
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
