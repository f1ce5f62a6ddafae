/*
 * Checks how two snapshots are compared into one change: who was gained or lost in each list, and
 * who only changed name. The tests go through the insights rather than calling a comparison
 * directly, so they also cover which change comes first and when a snapshot has nothing to be
 * compared with. Accounts are written as "name" or "name:id", separated by spaces, and the id is
 * what lets a rename be told from one account leaving and another arriving.
 */
#include "Instagram/History/IGInsights.h"
#include "support/History/Histories.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The change of the later snapshot, as the insights make it.
IGChange changeOf(const IGSnapshot& earlier, const IGSnapshot& later)
{
    // Changes run from newest to oldest, so the first one belongs to the later snapshot.
    return insightsOf({earlier, later})->changes.first();
}

TEST(DiffTest, TheFirstSnapshotIsABaseline)
{
    const IGChange first = insightsOf({snapshotOf(march(1), "a", "b")})->changes.first();
    EXPECT_FALSE(first.previous);
    EXPECT_TRUE(first.isBaseline());
    EXPECT_FALSE(first.hasChanges());
}

TEST(DiffTest, ComparesUsernamesAsSetsAndSortsThem)
{
    // The order differs and a is listed twice, yet both sides hold the same set {a, b}.
    const IGChange same = changeOf(snapshotOf(march(1), "a b", "c"), snapshotOf(march(2), "b a a", "c"));
    EXPECT_FALSE(same.isBaseline());
    EXPECT_FALSE(same.hasChanges());

    // From {b, x} to {a, b, c}: a and c are gained, x is lost, and the second a adds nothing.
    // Letter case counts, so Alice and alice are two accounts.
    const IGChange change = changeOf(snapshotOf(march(1), "b x", "Alice"), snapshotOf(march(2), "c a b a", "alice"));
    EXPECT_THAT(change.gainedFollowers, ElementsAre(u"a", u"c"));
    EXPECT_THAT(change.lostFollowers, ElementsAre(u"x"));
    EXPECT_THAT(change.startedFollowing, ElementsAre(u"alice"));
    EXPECT_THAT(change.stoppedFollowing, ElementsAre(u"Alice"));
    EXPECT_TRUE(change.hasChanges());
}

TEST(DiffTest, ComparesOnlyTheListsThatBothCaptures)
{
    // The later capture holds a following list that it did not collect.
    IGSnapshot followers = followersOnly(march(2), "a");
    // If the comparison went by the contents of the list instead of by what was captured, z would
    // wrongly appear as followed and c as unfollowed.
    followers.following = accountsOf("z");
    const IGChange onlyFollowers = changeOf(snapshotOf(march(1), "a b", "c"), followers);
    EXPECT_THAT(onlyFollowers.lostFollowers, ElementsAre(u"b"));
    EXPECT_THAT(onlyFollowers.startedFollowing, IsEmpty());
    EXPECT_THAT(onlyFollowers.stoppedFollowing, IsEmpty());

    // Only the following list is in both, so a is not reported as gained even though the earlier
    // snapshot shows no followers.
    const IGChange afterFollowing = changeOf(followingOnly(march(1), "c"), snapshotOf(march(2), "a", "d"));
    EXPECT_FALSE(afterFollowing.isBaseline());
    EXPECT_THAT(afterFollowing.gainedFollowers, IsEmpty());
    EXPECT_THAT(afterFollowing.startedFollowing, ElementsAre(u"d"));

    // With no list in common the later snapshot is a baseline, even though another came before it.
    const IGChange nothing = changeOf(followingOnly(march(1), "c"), followersOnly(march(2), "a b"));
    EXPECT_TRUE(nothing.isBaseline());
    EXPECT_FALSE(nothing.hasChanges());
}

TEST(DiffTest, PairsRenamesByAccountId)
{
    // The four name lists come last so that a case can leave out those it expects to be empty.
    struct Case {
        const char* what;
        IGSnapshot earlier;
        IGSnapshot later;
        QList<IGRename> renames;
        QStringList lostFollowers;
        QStringList gainedFollowers;
        QStringList startedFollowing;
        QStringList stoppedFollowing;
    };
    // A rename within one list takes both names out of the gains and losses. Across the lists it
    // is still paired by id 1, but a really left the followers and b really entered the following
    // list, so both are reported as well. In the ordering case the ids pair c with x, b with y and
    // a with z, and the result follows x, y, z rather than the old names.
    const QList<Case> cases{
        {"among followers", snapshotOf(march(1), "a:1"), snapshotOf(march(2), "b:1"), {{u"a"_s, u"b"_s}}},
        {"among following", snapshotOf(march(1), "", "a:1"), snapshotOf(march(2), "", "b:1"), {{u"a"_s, u"b"_s}}},
        {"across the lists, which keep theirs",
         snapshotOf(march(1), "a:1"),
         snapshotOf(march(2), "", "b:1"),
         {{u"a"_s, u"b"_s}},
         {u"a"_s},
         {},
         {u"b"_s}},
        {"without ids", snapshotOf(march(1), "a"), snapshotOf(march(2), "b"), {}, {u"a"_s}, {u"b"_s}},
        {"a new id under the same name", snapshotOf(march(1), "a:1"), snapshotOf(march(2), "a:2"), {}},
        {"in the order of the new names",
         snapshotOf(march(1), "a:3 b:2 c:1"),
         snapshotOf(march(2), "x:1 y:2 z:3"),
         {{u"c"_s, u"x"_s}, {u"b"_s, u"y"_s}, {u"a"_s, u"z"_s}}},
        // Moving between the lists is no change of name.
        {"the same name in the other list",
         snapshotOf(march(1), "a:1"),
         snapshotOf(march(2), "", "a:1"),
         {},
         {u"a"_s},
         {},
         {u"a"_s}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const IGChange change = changeOf(test.earlier, test.later);
        EXPECT_EQ(change.renames, test.renames);
        EXPECT_EQ(change.lostFollowers, test.lostFollowers);
        EXPECT_EQ(change.gainedFollowers, test.gainedFollowers);
        EXPECT_EQ(change.startedFollowing, test.startedFollowing);
        EXPECT_EQ(change.stoppedFollowing, test.stoppedFollowing);
    }
}

TEST(DiffTest, SortsNamesByCodePoint)
{
    // UTF-16 puts U+FF21 after the surrogates of U+1F600; code points put it before.
    const IGChange change = changeOf(snapshotOf(march(1), ""), snapshotOf(march(2), "😀 Ａ b"));
    // The first surrogate of U+1F600 is D83D, below FF21, so a plain comparison of UTF-16 units
    // would put the emoji before the wide letter.
    EXPECT_THAT(change.gainedFollowers, ElementsAre(u"b", u"Ａ", u"😀"));

    // An accent written apart sorts as the composed letter, and the two spellings by their UTF-16 text.
    const IGChange accents = changeOf(snapshotOf(march(1), ""), snapshotOf(march(2), "é f ez e\u0301 ea"));
    // Composed, both spellings are U+00E9, which is above f (U+0066), so they come last. The tie
    // between them goes to the raw text, where the plain e (U+0065) of the split spelling is the
    // lower.
    EXPECT_THAT(accents.gainedFollowers, ElementsAre(u"ea", u"ez", u"f", u"e\u0301", u"é"));
}

} // namespace
