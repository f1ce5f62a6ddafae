#pragma once

#include "Core/Language.h"
#include "Instagram/History/IGInsights.h"
#include "Instagram/People/IGListQuery.h"
#include "Instagram/People/IGProfileTable.h"
#include "Views/Base/Services.h"
#include "Views/Main/DashboardRows.h"
#include "Views/Main/RowList.h"
#include "Views/Navigation/IGTab.h"

struct IGInsights;

/// The services that the dashboard's rows are built from.
using DashboardServices = ServicesOf<InstagramStore, IGProfileDirectory, IGActionQueue>;

/// What the dashboard shows depends on.
struct DashboardState {
    IGTab tab = IGTab::overview;
    IGListQuery query;
    bool selecting = false;
    QSet<QString> selected;
    /// Only the status banners, as the first run shows them.
    bool bannersOnly = false;
    /// The banners and the page's header, which show while the rest is built.
    bool headOnly = false;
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

/// What the dashboard's rows are built from, taken on the main thread. Only the rows' own builders, which run when the
/// view reads a row, reach the services; the rest is values, so that any thread may build the rows.
struct DashboardInputs {
    const IGProfileDirectory* directory = nullptr;
    const IGActionQueue* queue = nullptr;
    DashboardState state;
    Instant now;
    IGLanguage language = IGLanguage::en;
    IGInsightsPtr insights;
    IGProfileTable profiles;
    bool isImporting = false;
    std::optional<QString> lastMessage;
    QStringList lastErrors;
    /// What the batch bar leaves out, and how many the queue holds.
    QSet<QString> settledActions;
    qsizetype queuedActions = 0;

    /// How many accounts, events or chips the page lists, or looks through to find those it lists.
    qsizetype pageSize() const;
};

DashboardInputs dashboardInputs(DashboardServices services, const DashboardState& state, Instant now);

/// The rows of the dashboard: the banners, then the page of the tab. Any thread may build them.
RowList dashboardRows(const DashboardInputs& inputs);
RowList dashboardRows(DashboardServices services, const DashboardState& state, Instant now);

IGGoneAccounts goneAccounts(const IGInsights& insights, const IGProfileTable& profiles);

/// The three shares of the relationship card from its counts.
IGRelationshipRow relationshipRow(int mutual, int fans, int notBack);

/// How long a batch of `count` accounts takes under the daily action limit, as the confirmation says it.
QString batchMessage(int count, int dailyLimit);

/// The usernames that a list page is built from, before search, filter and sort.
QStringList pageUsernames(const IGInsights& insights, const IGProfileTable& profiles, IGTab tab);
