/*
 * Counts what the sidebar shows beside each page, decides which counts are marked, and formats
 * them. pageCount() and pageAlerts() read the services afresh at each call and keep no state. A
 * count passes through badgeText(), where a missing number and a zero both end as an empty text.
 */
#include "Views/Navigation/PageBadges.h"

#include "Core/IGFmt.h"
#include "Instagram/Actions/IGActionQueue.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/People/IGWatchlist.h"
#include "Instagram/Tracked/IGTrackedSync.h"

#include <QLocale>

namespace {

int eventCount(const IGInsights& insights, IGEventKind kind)
{
    // A kind without an entry yields an empty list and so counts as 0.
    return int(insights.eventsByKind.value(kind).size());
}

} // namespace

std::optional<int> pageCount(PageServices services, IGTab tab)
{
    // These three pages do not depend on snapshots, so they are answered before the check below
    // and have a number even when the history is empty.
    if (tab == IGTab::watchlist)
        return int(services.get<IGWatchlist>().starred().size());
    if (tab == IGTab::activity)
        return int(services.get<IGActionQueue>().items().size());
    if (tab == IGTab::tracked)
        return int(services.get<IGTrackedSync>().accounts().size());

    const IGInsightsPtr insights = services.get<InstagramStore>().insights();
    const IGSnapshot* last = insights->latest();
    if (!last)
        return std::nullopt;

    // Comparisons between the two lists mean nothing while one is absent, so they give no number
    // rather than a misleading 0.
    const auto whenBoth = [last](qsizetype count) {
        return last->hasBothLists() ? std::optional(int(count)) : std::nullopt;
    };
    switch (tab) {
    case IGTab::lost: return eventCount(*insights, IGEventKind::lostFollower);
    case IGTab::gained: return eventCount(*insights, IGEventKind::gainedFollower);
    case IGTab::gone: return services.get<IGProfileDirectory>().profiles().counts().gone;
    case IGTab::notBack: return whenBoth(insights->notFollowingBack.size());
    case IGTab::fans: return whenBoth(insights->fans.size());
    // The newest point of the series carries the mutual count; an empty series counts as 0.
    case IGTab::mutual: return whenBoth(insights->series.isEmpty() ? 0 : insights->series.last().mutual);
    case IGTab::followers:
        return last->followersDate() ? std::optional(int(insights->currentFollowers.size())) : std::nullopt;
    case IGTab::following:
        return last->followingDate() ? std::optional(int(insights->currentFollowing.size())) : std::nullopt;
    default: return std::nullopt;
    }
}

QSet<IGTab> pageAlerts(PageServices services)
{
    const IGInsightsPtr insights = services.get<InstagramStore>().insights();
    const IGChange* change = insights->latestChange();
    if (!change || change->lostFollowers.isEmpty())
        return {};

    // `lost` is marked for any lost follower, `watchlist` only if at least one of them is starred.
    // The search stops at the first starred name.
    QSet<IGTab> alerts{IGTab::lost};
    const auto starred = std::ranges::any_of(change->lostFollowers, [&services](const QString& username) {
        return services.get<IGWatchlist>().isStarred(username);
    });
    if (starred)
        alerts.insert(IGTab::watchlist);
    return alerts;
}

QString badgeText(std::optional<int> count)
{
    if (!count || *count < 1)
        return {};
    // 9,999 is still written out in full; 10,000 is the first value to be shortened.
    return *count < 10'000 ? QLocale::system().toString(*count) : IGNum::compact(*count);
}
