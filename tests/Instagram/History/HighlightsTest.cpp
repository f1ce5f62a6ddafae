/*
 * Checks the figures drawn from a whole series of snapshots: loyal followers, short stays,
 * returns, repeated departures, best and worst periods, monthly averages and retention. Most tests
 * describe a history as one string of follower names per day and let the insights work out the
 * highlights from it. The choice of best and worst period is tested on periods built by hand, as
 * it depends on nothing else. Several cases concern identity over time, where an account changes
 * its name or a freed name is taken by someone else.
 */
#include "Instagram/History/IGInsights.h"
#include "support/History/Histories.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Period = IGHighlights::Period;

IGHighlights highlightsOf(const QList<IGSnapshot>& snapshots)
{
    return insightsOf(snapshots)->highlights;
}

/// Followers only, one snapshot a day from March 1.
QList<IGSnapshot> followerDays(const QList<std::string_view>& days)
{
    // Index 0 becomes March 1. An empty string is a day on which the followers were captured and
    // there were none, which is different from a day without a follower list.
    QList<IGSnapshot> snapshots;
    for (qsizetype day = 0; day < days.size(); ++day)
        snapshots.append(snapshotOf(march(int(day) + 1), days[day], ""));
    return snapshots;
}

IGHighlights withPeriods(QList<Period> periods)
{
    return {.periods = std::move(periods)};
}

TEST(HighlightsTest, OneSnapshotGivesOnlyTheLoyal)
{
    IGSnapshot only = snapshotOf(march(20), "", "");
    // Twenty followers have dates one hour apart and one has none. The loyal list takes the 12
    // earliest, numbers 0 to 11, so its last date is 11 hours after the first.
    std::vector<IGAccount> followers;
    for (int number = 0; number < 20; ++number)
        followers.push_back({.username = generatedUsername(number), .since = march(1) + number * 1h});
    followers.push_back({.username = u"guess"_s});
    only.followers = followers;

    const IGHighlights highlights = highlightsOf({only});
    EXPECT_THAT(highlights.periods, IsEmpty());
    EXPECT_FALSE(highlights.best() || highlights.worst());
    EXPECT_FALSE(highlights.retention || highlights.retentionBase || highlights.netSinceStart || highlights.startDate);
    EXPECT_FALSE(highlights.gainedPer30Days || highlights.lostPer30Days);
    ASSERT_THAT(highlights.loyal, testing::SizeIs(12));
    EXPECT_EQ(highlights.loyal.first().username, generatedUsername(0));
    EXPECT_EQ(highlights.loyal.last().since, march(1) + 11h);
}

TEST(HighlightsTest, FollowsComingsAndGoings)
{
    // a comes on day 2, goes on day 3, comes on day 5 and goes on day 7. b was there from the start and comes back.
    const QList<IGSnapshot> days = followerDays({"b", "a b", "b", "", "a", "a b", "b"});
    const IGHighlights gone = highlightsOf(days);
    ASSERT_THAT(gone.followAndLeave, testing::SizeIs(1));
    // Only the latest of a's two stays is listed, from day 5 to day 7, while the earlier one still
    // counts towards the 2 departures. The follower b has no stay here, since its arrival was
    // never seen, and with one departure it is no repeat leaver.
    EXPECT_EQ(gone.followAndLeave[0], (IGHighlights::FollowAndLeave{u"a"_s, march(5), march(7)}));
    EXPECT_EQ(gone.followAndLeave[0].days(), 2);
    EXPECT_THAT(gone.returned, ElementsAre(u"b"));
    EXPECT_EQ(gone.repeatLeavers, (QList<IGHighlights::RepeatLeaver>{{u"a"_s, 2}}));

    QList<IGSnapshot> back = days;
    // Once a is back on day 8 it moves from the stays to the returned, but its 2 departures remain
    // on record.
    back.append(snapshotOf(march(8), "a b", ""));
    const IGHighlights returned = highlightsOf(back);
    EXPECT_THAT(returned.followAndLeave, IsEmpty());
    EXPECT_THAT(returned.returned, ElementsAre(u"a", u"b"));
    EXPECT_EQ(returned.repeatLeavers, (QList<IGHighlights::RepeatLeaver>{{u"a"_s, 2}}));
}

TEST(HighlightsTest, OrdersDeparturesLatestFirstThenShortestStay)
{
    // All three leave on day 5, after stays of 1 day for z, 2 for y and 3 for x, so the length of
    // the stay decides. The late arrival w has not left and is not listed.
    const IGHighlights highlights = highlightsOf(followerDays({"", "x", "x y", "x y z", "", "w"}));
    QStringList order;
    for (const auto& stay : highlights.followAndLeave)
        order.append(stay.username);
    EXPECT_THAT(order, ElementsAre(u"z", u"y", u"x"));

    // Equal stays come by username, whatever the order in which the lists name them.
    std::string together;
    // The loop body sees 29 down to 0, so the snapshot names the accounts in descending order
    // while prepending builds the expected list in ascending order.
    QStringList byName;
    for (int number = 30; number-- > 0;) {
        together += generatedUsername(number).toStdString() + " ";
        byName.prepend(generatedUsername(number));
    }
    QStringList equalOrder;
    for (const auto& stay : highlightsOf(followerDays({"", together, ""})).followAndLeave)
        equalOrder.append(stay.username);
    EXPECT_EQ(equalOrder, byName);

    // An end before the start counts as 0 days, not as -3.
    const IGHighlights::FollowAndLeave backwards{u"a"_s, march(5), march(2)};
    EXPECT_EQ(backwards.days(), 0);
}

TEST(HighlightsTest, PicksTheBestAndTheWorstPeriod)
{
    // Periods are ranked by gained minus lost: 5, 5, -2 and -2. On each tie the one listed first
    // is chosen, so day 2 beats day 3 and day 4 beats day 5.
    const auto period = [](int day, int gained, int lost) { return Period{march(day), march(day - 1), gained, lost}; };
    const IGHighlights mixed = withPeriods({period(2, 5, 0), period(3, 6, 1), period(4, 0, 2), period(5, 1, 3)});
    EXPECT_EQ(mixed.best(), period(2, 5, 0));
    EXPECT_EQ(mixed.worst(), period(4, 0, 2));

    // The nets are 0 and -1. A period that only breaks even is not a best one, so there is none.
    const IGHighlights falling = withPeriods({period(2, 1, 1), period(3, 0, 1)});
    EXPECT_FALSE(falling.best());
    EXPECT_EQ(falling.worst(), period(3, 0, 1));
}

TEST(HighlightsTest, AveragesOverTheTimeThePeriodsCover)
{
    // Three gained within two hours count as three in a full day, giving 3 * 30 = 90. Dividing by
    // the real two hours would blow the average up to 1080.
    IGSnapshot first = snapshotOf(march(1), "");
    IGSnapshot second = snapshotOf(march(1) + 2h, "a b c");
    const IGHighlights quick = highlightsOf({first, second});
    EXPECT_DOUBLE_EQ(*quick.gainedPer30Days, 90);
    EXPECT_DOUBLE_EQ(*quick.lostPer30Days, 0);

    // Twelve followers are lost between day 1 and day 61, which is 60 days, so the average is 12 *
    // 30 / 60 = 6.
    const IGHighlights slow = highlightsOf(
        {snapshotOf(march(1), "a b c d e f g h i j k l"), followingOnly(march(30), "z"), snapshotOf(march(61), "")});
    // The following-only capture ends no period, and the next one starts from the followers of the first.
    ASSERT_THAT(slow.periods, testing::SizeIs(1));
    EXPECT_EQ(slow.periods[0].fromDate, march(1));
    EXPECT_DOUBLE_EQ(*slow.lostPer30Days, 6);
}

TEST(HighlightsTest, RetentionCountsTheFirstFollowersWhoStay)
{
    // Of the first four followers b and c remain, so retention is 2 / 4. The net figure compares
    // the totals instead: 5 - 4 = 1.
    const IGHighlights highlights = highlightsOf(followerDays({"a b c d", "b c e f g"}));
    EXPECT_EQ(highlights.retentionBase, (IGHighlights::RetentionBase{march(1), 4, 2}));
    EXPECT_DOUBLE_EQ(*highlights.retention, 0.5);
    EXPECT_EQ(highlights.netSinceStart, 1);
    EXPECT_EQ(highlights.startDate, march(1));

    // A username listed twice counts once, and one who left and came back stayed.
    const IGHighlights twice = highlightsOf(followerDays({"a a b c", "b", "a b"}));
    // The base is the set {a, b, c}; a and b are there at the end, and the absence of a on day 2
    // does not matter.
    EXPECT_EQ(twice.retentionBase, (IGHighlights::RetentionBase{march(1), 3, 2}));

    // With no followers at the start there is nothing to divide by, so retention is absent rather
    // than 0, while the net gain of 2 can still be told.
    const IGHighlights fromNobody = highlightsOf(followerDays({"", "a b"}));
    EXPECT_FALSE(fromNobody.retention || fromNobody.retentionBase);
    EXPECT_EQ(fromNobody.netSinceStart, 2);
    EXPECT_EQ(fromNobody.startDate, march(1));

    // Neither snapshot captured followers, so there is no count to start from.
    const IGHighlights lastWithoutFollowers =
        highlightsOf({followingOnly(march(1), "a"), followingOnly(march(2), "b")});
    EXPECT_FALSE(lastWithoutFollowers.netSinceStart || lastWithoutFollowers.startDate);
}

TEST(HighlightsTest, ARenameNeitherLowersRetentionNorCountsTwice)
{
    // a joins, turns into b and is found in the following list only: it left once, under one name.
    const IGHighlights moved = highlightsOf(
        {snapshotOf(march(1), "c", "c"), snapshotOf(march(2), "a:1 c", "c"), snapshotOf(march(3), "c", "b:1 c")});
    QStringList leavers;
    for (const auto& stay : moved.followAndLeave)
        leavers.append(stay.username);
    EXPECT_THAT(leavers, ElementsAre(u"b"));

    // Id 1 goes from a to x and on to y, and both steps must be followed for y to count as the
    // first follower a. With b that makes 2 of 3; c left.
    const IGHighlights renamed = highlightsOf(followerDays({"a:1 b c", "x:1 b", "y:1 b"}));
    EXPECT_EQ(renamed.retentionBase, (IGHighlights::RetentionBase{march(1), 3, 2}));

    // A name that a newcomer takes up again is that newcomer's.
    const IGHighlights reused = highlightsOf(followerDays({"a:1 b", "x:1 b", "x:1 b a:2", "x:1 b"}));
    // The account with id 1 is still there as x. The stay belongs to id 2, which came as a on day
    // 3 and left on day 4; following the old rename by name alone would have credited it to x.
    ASSERT_THAT(reused.followAndLeave, testing::SizeIs(1));
    EXPECT_EQ(reused.followAndLeave[0].username, u"a");
}

} // namespace
