/*
 * Checks how a list of snapshots becomes insights: the order of the captures, the change and the
 * events between neighbours, the groups of accounts, first sightings and renames. The tests write
 * follower and following lists as short strings such as "a b", hand the snapshots to insightsOf
 * and read the fields of the result. Two directions run through the expectations: ordered and
 * series go from oldest to newest, while changes and events go from newest to oldest. The last two
 * tests work out what they expect from a generated history instead of spelling it out.
 */
#include "Instagram/History/IGInsights.h"
#include "support/History/Histories.h"

#include <gmock/gmock.h>

#include <ranges>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum IGEventKind;

QStringList namesOf(const IGAccountList& accounts)
{
    return accounts.usernames();
}

/// The kind and the username of each event.
QStringList idsOf(const QList<IGEvent>& events)
{
    // The event's kind is the index into this array, so the tags have to stand in the order of the
    // enum's values, and a further kind would need a tag of its own.
    constexpr std::array tags{u"gained", u"lost", u"started", u"stopped", u"renamed"};
    QStringList ids;
    for (const IGEvent& event : events)
        ids.append(QStringView(tags[size_t(event.kind)]).toString() + u' ' + event.username);
    return ids;
}

IGAccountList withSince(std::string_view username, Instant since)
{
    return IGAccountList{{.username = QString::fromUtf8(username), .since = since}};
}

TEST(InsightsTest, AnEmptyHistoryKnowsNothing)
{
    const IGInsights insights;
    EXPECT_THAT(insights.ordered, IsEmpty());
    EXPECT_THAT(insights.changes, IsEmpty());
    EXPECT_THAT(insights.series, IsEmpty());
    EXPECT_FALSE(insights.latestChange());
    EXPECT_THAT(insights.everyone, IsEmpty());
    EXPECT_EQ(insights.highlights, IGHighlights());

    // Insights built from an empty list answer like default ones. Asking for a name that was never
    // seen gives a person about whom nothing is known, not a failure.
    const IGPersonDetail person = IGInsights(QList<IGSnapshot>{}).person(u"ana"_s);
    EXPECT_FALSE(person.followsYou || person.youFollow || person.followersKnown || person.followingKnown);
    EXPECT_FALSE(person.followerSince);
    EXPECT_THAT(person.events, IsEmpty());
}

TEST(InsightsTest, OneSnapshotIsTheStartOfEverything)
{
    IGSnapshot only = snapshotOf(march(2), "a b", "b c");
    // The followers are set by hand so that b carries a start date of its own while a has none.
    only.followers = IGAccountList{{.username = u"a"_s}, {.username = u"b"_s, .since = march(1)}};
    const IGInsightsPtr insights = insightsOf({only});

    // The first snapshot still counts as a change, but it has nothing to be compared with. So
    // there is one entry without events, and it isn't offered as the latest change.
    EXPECT_THAT(insights->changes, testing::SizeIs(1));
    EXPECT_THAT(insights->events, IsEmpty());
    EXPECT_FALSE(insights->latestChange());
    // Followers are a and b, following are b and c: c doesn't follow back, a is a fan and b is on
    // both lists.
    EXPECT_THAT(namesOf(insights->notFollowingBack), ElementsAre(u"c"));
    EXPECT_THAT(namesOf(insights->fans), ElementsAre(u"a"));
    EXPECT_THAT(namesOf(insights->mutualAccounts), ElementsAre(u"b"));
    // The flag tells an exact start from a first sighting. Without a date of its own, a gets the
    // date of the snapshot, the second of March, and false; b keeps its first of March and true.
    EXPECT_EQ(insights->followerSince.value(u"a"_s), (IGSince{march(2), false}));
    EXPECT_EQ(insights->followerSince.value(u"b"_s), (IGSince{march(1), true}));
    // Two followers, two followed accounts and one mutual account, with both lists known.
    EXPECT_EQ(insights->series, (QList<IGSeriesPoint>{{march(2), 2, 2, 1, true, true}}));
}

TEST(InsightsTest, OrdersByDateAndThenByImport)
{
    IGSnapshot late = snapshotOf(march(3), "c");
    IGSnapshot early = snapshotOf(march(1), "a");
    IGSnapshot sameDayLater = snapshotOf(march(1), "b");
    // Both captures have the same date, so only the time of import can tell which comes first.
    // They are passed in the wrong order, so a sort by date alone that keeps ties in place would
    // fail.
    sameDayLater.importedAt = early.importedAt + 1h;
    const IGInsightsPtr insights = insightsOf({late, sameDayLater, early});

    ASSERT_THAT(insights->ordered, testing::SizeIs(3));
    EXPECT_EQ(insights->ordered[0].id, early.id);
    EXPECT_EQ(insights->ordered[1].id, sameDayLater.id);
    EXPECT_EQ(insights->ordered[2].id, late.id);
    EXPECT_EQ(insights->changes.first().id(), late.id);
    // Two captures of one date stay two points of the series; they aren't merged.
    EXPECT_EQ(insights->series[0].date, insights->series[1].date);
}

TEST(InsightsTest, ASingleListCaptureCarriesTheOtherListWithItsDate)
{
    const IGInsightsPtr insights = insightsOf(
        {snapshotOf(march(1), "a b", "b c"), followersOnly(march(2), "b d"), followingOnly(march(3), "b e")});
    // The second capture has only followers. Its following list is filled in from the first, but
    // followingDate still names the day on which that list was really collected.
    const IGSnapshot& followers = insights->ordered[1];
    EXPECT_THAT(namesOf(followers.following), ElementsAre(u"b", u"c"));
    EXPECT_EQ(followers.followingDate(), march(1));
    // The carried list counts as known: followers b and d against following b and c give one
    // mutual account, b.
    EXPECT_EQ(insights->series[1], (IGSeriesPoint{march(2), 2, 2, 1, true, true}));

    // The following list of the third is compared with the one collected on the first.
    const IGChange& third = insights->changes[0];
    // The third capture has no follower list, so it inherits b and d from the second. Comparing
    // them with themselves yields no gain.
    EXPECT_THAT(third.gainedFollowers, IsEmpty());
    EXPECT_THAT(third.startedFollowing, ElementsAre(u"e"));
    EXPECT_THAT(third.stoppedFollowing, ElementsAre(u"c"));
    // An event's fromDate is the date of the older list of the same kind, not of the snapshot just
    // before. For e and c that is the first of March, though a capture of the second lies between.
    for (const IGEvent& event : insights->eventsByKind.value(startedFollowing))
        EXPECT_EQ(event.fromDate, march(1));
    for (const IGEvent& event : insights->eventsByKind.value(gainedFollower))
        EXPECT_EQ(event.fromDate, march(1));

    // The current state mixes the newest list of each kind: followers of the second of March (b,
    // d) and following of the third (b, e).
    EXPECT_EQ(insights->currentFollowers, (QSet<QString>{u"b"_s, u"d"_s}));
    EXPECT_THAT(namesOf(insights->mutualAccounts), ElementsAre(u"b"));
    EXPECT_THAT(namesOf(insights->fans), ElementsAre(u"d"));
    EXPECT_THAT(namesOf(insights->notFollowingBack), ElementsAre(u"e"));
    EXPECT_EQ(insights->latest()->followersDate(), march(2));
    EXPECT_TRUE(insights->person(u"b"_s).followersKnown);
}

TEST(InsightsTest, AListThatNoCaptureCollectedIsUnknown)
{
    const IGInsightsPtr first = insightsOf({followingOnly(march(1), "a b")});
    // Zero followers here means unknown, as the false flag says. Readers of a point have to look
    // at the flag before they trust the figure.
    EXPECT_EQ(first->series[0], (IGSeriesPoint{march(1), 0, 2, 0, false, true}));
    // With followers unknown, a and b must not be reported as people who don't follow back.
    EXPECT_TRUE(first->notFollowingBack.isEmpty());
    EXPECT_TRUE(first->mutualAccounts.isEmpty());
    EXPECT_FALSE(first->person(u"a"_s).followersKnown);

    const IGInsightsPtr then = insightsOf({followingOnly(march(1), "a b"), followersOnly(march(2), "a c")});
    // The two captures share no kind of list, so the second is a baseline too: treating a and c as
    // new followers would invent events.
    EXPECT_TRUE(then->changes[0].isBaseline());
    EXPECT_THAT(then->events, IsEmpty());
    EXPECT_FALSE(then->latestChange());
}

TEST(InsightsTest, OrdersEventsNewestFirstAndByUserOldestFirst)
{
    const IGInsightsPtr insights =
        insightsOf({snapshotOf(march(1), "y", "q"), snapshotOf(march(2), "x z", "p"), snapshotOf(march(3), "x", "p")});
    // The whole list is reversed, also within one day. On the second of March the order of time is
    // lost y, gained x, gained z, stopped q, started p, and it is read here from its end.
    EXPECT_THAT(idsOf(insights->events),
                ElementsAre(u"lost z", u"started p", u"stopped q", u"gained z", u"gained x", u"lost y"));
    EXPECT_THAT(idsOf(insights->eventsByKind.value(gainedFollower)), ElementsAre(u"gained z", u"gained x"));
    // A kind without events has no entry at all, so lookups go through value(), which gives an
    // empty list.
    EXPECT_FALSE(insights->eventsByKind.contains(renamed));
    EXPECT_THAT(idsOf(insights->eventsByUser.value(u"z"_s)), ElementsAre(u"gained z", u"lost z"));
    // Compares addresses: latestChange points into changes, so it is valid only as long as the
    // insights live.
    EXPECT_EQ(insights->latestChange(), &insights->changes.first());
    // y left on the second of March but still belongs to everyone who was ever seen.
    EXPECT_TRUE(insights->everyone.contains(u"y"_s));
}

TEST(InsightsTest, ARenameCarriesTheHistoryOfTheEarlierName)
{
    // The part after the colon is the account's id. It stays 7 while the name goes from a to b to
    // d, and that makes these renames instead of losses and gains.
    const IGInsightsPtr insights = insightsOf({snapshotOf(march(1), "c"), snapshotOf(march(2), "a:7 c"),
                                               snapshotOf(march(3), "b:7 c"), snapshotOf(march(4), "d:7 c")});
    const QList<IGEvent> renames = insights->eventsByKind.value(renamed);
    ASSERT_THAT(renames, testing::SizeIs(2));
    // Newest first, so index 1 is the earlier rename: to b, seen on the third, from a, seen on the
    // second.
    EXPECT_EQ(renames[1], (IGEvent{u"b"_s, renamed, march(3), march(2), u"a"_s}));
    EXPECT_THAT(insights->eventsByKind.value(lostFollower), IsEmpty());
    EXPECT_EQ(insights->aliases.value(u"b"_s), (QStringList{u"a"_s}));
    // Earlier names are listed from the latest back to the first, through the whole chain of
    // renames.
    EXPECT_EQ(insights->aliases.value(u"d"_s), (QStringList{u"b"_s, u"a"_s}));

    const IGPersonDetail person = insights->person(u"d"_s);
    // Asking for the newest name also collects the events filed under the earlier ones, oldest
    // first.
    EXPECT_THAT(idsOf(person.events), ElementsAre(u"gained a", u"renamed b", u"renamed d"));
    EXPECT_EQ(person.previousUsernames, (QStringList{u"b"_s, u"a"_s}));
    EXPECT_EQ(person.followerSince, (IGSince{march(2), false}));
}

TEST(InsightsTest, AnExactStartReplacesAGuessAndOnlyAnEarlierOneReplacesIt)
{
    IGSnapshot first = snapshotOf(march(1), "a");
    IGSnapshot second = snapshotOf(march(2), "");
    second.followers = withSince("a", march(5));
    IGSnapshot third = snapshotOf(march(3), "");
    third.followers = withSince("a", march(6));
    // The first snapshot gives only a guess, the first of March. The exact fifth of March replaces
    // it although it is later; the exact sixth doesn't replace the fifth.
    EXPECT_EQ(insightsOf({first, second, third})->followerSince.value(u"a"_s), (IGSince{march(5), true}));

    IGSnapshot fourth = snapshotOf(march(4), "");
    fourth.followers = withSince("a", march(4));
    // An exact date that is earlier does win: the fourth of March replaces the fifth.
    EXPECT_EQ(insightsOf({first, second, third, fourth})->followerSince.value(u"a"_s), (IGSince{march(4), true}));

    // Leaving and coming back keeps the first sighting.
    const IGInsightsPtr back =
        insightsOf({snapshotOf(march(1), "a", "a"), snapshotOf(march(2), "", ""), snapshotOf(march(3), "a", "a")});
    EXPECT_EQ(back->followerSince.value(u"a"_s), (IGSince{march(1), false}));
    EXPECT_EQ(back->followingSince.value(u"a"_s), (IGSince{march(1), false}));
}

TEST(InsightsTest, ARenamedAccountKeepsItsEarlierStart)
{
    const IGInsightsPtr insights = insightsOf(
        {snapshotOf(march(1), "a:1"), snapshotOf(march(2), "a:1", "x:2"), snapshotOf(march(3), "b:1", "y:2")});
    // b was first seen as a on the first of March, and the shared id 1 carries that date over.
    EXPECT_EQ(insights->followerSince.value(u"b"_s), (IGSince{march(1), false}));
    // Not a follower under either name.
    EXPECT_FALSE(insights->followerSince.contains(u"y"_s));
    // Each list has its own history: x was followed from the second of March, so y inherits that
    // date in following only.
    EXPECT_EQ(insights->followingSince.value(u"y"_s), (IGSince{march(2), false}));
}

} // namespace

namespace {

TEST(InsightsTest, ALongHistoryIsComparedWholeAlsoWhenItIsSplitUp)
{
    // Large enough to be compared in stretches side by side.
    const QList<IGSnapshot> history = generateHistory({.snapshots = 30, .followers = 40'000, .following = 100});
    const IGInsightsPtr insights = insightsOf(history);
    ASSERT_THAT(insights->changes, testing::SizeIs(30));
    ASSERT_THAT(insights->series, testing::SizeIs(30));
    for (qsizetype place = 1; place < history.size(); ++place) {
        // changes runs against history: with 30 snapshots, place 1 is found at index 28. Index 29
        // is the first snapshot, which has no predecessor, so the loop begins at 1.
        const IGChange& change = insights->changes[history.size() - 1 - place];
        ASSERT_EQ(change.snapshot.id, history[place].id);
        ASSERT_EQ(change.previous->id, history[place - 1].id);
        // Plain set differences serve as the reference, so a change lost or doubled where two
        // stretches meet would show.
        const QSet<QString> before = history[place - 1].followerSet();
        const QSet<QString> after = history[place].followerSet();
        EXPECT_EQ(change.gainedFollowers, sortedNames((after - before).values())) << place;
        EXPECT_EQ(change.lostFollowers, sortedNames((before - after).values())) << place;
        EXPECT_EQ(insights->series[place].followers, after.size());
    }
}

TEST(InsightsTest, ALongHistoryGroupsEachUsernamesEventsInOrderAndCountsEveryoneOnce)
{
    // Enough events for their grouping to run side by side.
    const QList<IGSnapshot> history =
        generateHistory({.snapshots = 13, .followers = 60'000, .following = 100, .churn = 0.04});
    const IGInsightsPtr insights = insightsOf(history);
    // Guards the test itself: with fewer events it could pass without reaching the size it is
    // meant for.
    ASSERT_GT(insights->events.size(), 50'000);

    QHash<QString, QList<IGEvent>> expected;
    // events is newest first and the groups are oldest first, so the list is walked backwards.
    for (const IGEvent& event : insights->events | std::views::reverse)
        expected[event.username].append(event);
    // The loop below looks up expected names only; the equal sizes rule out extra groups.
    EXPECT_EQ(insights->eventsByUser.size(), expected.size());
    for (const auto [username, events] : expected.asKeyValueRange())
        ASSERT_EQ(insights->eventsByUser.value(username), events) << username.toStdString();
    EXPECT_THAT(insights->eventsByUser.value(u"nobody"_s), IsEmpty());

    // Whoever is no longer on a current list must have left through an event, so the current lists
    // and the names in events together give everyone.
    QSet<QString> everyone = insights->currentFollowers + insights->currentFollowing;
    for (const QString& username : expected.keys())
        everyone.insert(username);
    EXPECT_EQ(insights->everyone, everyone);
}

} // namespace
