#pragma once

#include "Views/Base/Services.h"
#include "Views/Navigation/IGTab.h"

#include <QSet>

/// What the pages' numbers are counted from.
using PageServices = ServicesOf<InstagramStore, IGProfileDirectory, IGWatchlist, IGActionQueue, IGTrackedSync>;

/// The number beside a page in the sidebar; none means no number, and 0 is a value. Computed from the services at
/// every call: it reads only what they hold already, and walks the profiles for `gone`.
std::optional<int> pageCount(PageServices services, IGTab tab);

/// The pages whose number is marked: those of the newest change's lost followers.
QSet<IGTab> pageAlerts(PageServices services);

/// "1,234" in the system's locale below 10,000, "12K" from there on; empty below 1.
QString badgeText(std::optional<int> count);
