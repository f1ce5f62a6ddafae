/*
 * Builds a three-day history of two name lists and pins the order in which accounts are looked up
 * and which of them still need a status check.
 */
#include "Instagram/Watcher/WatcherFeed.h"
#include "support/History/Histories.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

namespace {

TEST(WatcherFeedTest, LooksUpThoseWhoLeftOrCameFirstAndChecksTheLeaversStatus)
{
    const IGInsightsPtr insights = insightsOf({
        snapshotOf(march(1), "ana bob fay", "ana cid"),
        snapshotOf(march(2), "ana dan", "ana cid eve"),
        snapshotOf(march(3), "ana dan fay", "ana cid eve"),
    });

    const QStringList order = lookupOrder(*insights);
    EXPECT_THAT(order.mid(0, 2), UnorderedElementsAreArray({u"bob"_s, u"fay"_s}));
    EXPECT_THAT(order, UnorderedElementsAreArray({u"ana"_s, u"bob"_s, u"cid"_s, u"dan"_s, u"eve"_s, u"fay"_s}));
    // ana stands in both lists of every snapshot, so dan and cid, each in only one, go before her.
    EXPECT_LT(order.indexOf(u"dan"_s), order.indexOf(u"ana"_s));
    EXPECT_LT(order.indexOf(u"cid"_s), order.indexOf(u"ana"_s));

    // Someone who left and came back is no longer due.
    const StatusDue due = statusDue(*insights);
    EXPECT_THAT(due.keys(), ElementsAre(u"bob"_s));
    // The date is that of the first snapshot without bob, not of the latest one.
    EXPECT_EQ(due.value(u"bob"_s), march(2));
}

} // namespace
