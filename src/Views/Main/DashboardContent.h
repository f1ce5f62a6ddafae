#pragma once

#include "Instagram/People/IGListQuery.h"
#include "Views/Main/DashboardRows.h"
#include "Views/Main/RowList.h"
#include "Views/Navigation/IGTab.h"

struct IGInsights;
struct Services;

/// What the dashboard shows depends on.
struct DashboardState {
    IGTab tab = IGTab::overview;
    IGListQuery query;
    bool selecting = false;
    QSet<QString> selected;
    /// Only the status banners, as the first run shows them.
    bool bannersOnly = false;
    /// The width of the list, which decides how many chips fit a line of the timeline.
    qreal listWidth = 800;
};

/// The people who left and no longer exist for the user, in ascending order of username.
struct IGGoneAccounts {
    IGAccountList blocked;
    IGAccountList missing;
};

/// What opens the page; none for the overview, the activity and the settings.
std::optional<IGPageHeaderRow> pageHeaderOf(IGTab tab);

/// The rows of the dashboard: the banners, then the page of the tab.
RowList dashboardRows(const Services& services, const DashboardState& state, Instant now);

IGGoneAccounts goneAccounts(const IGInsights& insights, const IGProfileTable& profiles);

/// The three shares of the relationship card from its counts.
IGRelationshipRow relationshipRow(int mutual, int fans, int notBack);

/// How long a batch of `count` accounts takes under the daily action limit, as the confirmation says it.
QString batchMessage(int count, int dailyLimit);

/// The usernames that a list page is built from, before search, filter and sort.
QStringList pageUsernames(const IGInsights& insights, const IGProfileTable& profiles, IGTab tab);
