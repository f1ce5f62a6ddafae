/*
 * Checks the watchlist page's model against short snapshot histories, and draws the page in each
 * look. start() must come first in a test: it writes the history, starts the application, waits
 * for the store and attaches the model. Stars then go through the service's watchlist, and the
 * cards are read back with no further call, since the model follows the services by itself.
 */
#include "Instagram/History/InstagramStore.h"
#include "Instagram/People/IGProfile.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/People/IGWatchlist.h"
#include "Views/Harness/ViewTest.h"
#include "Views/Watchlist/IGWatchlistPageModel.h"
#include "support/History/Histories.h"

#include <QTest>

namespace {

struct WatchlistPage : ViewTest {
    void start(const QList<IGSnapshot>& snapshots)
    {
        writeHistory(paths, snapshots);
        ::settle(clock, services().store);
        page.attach(services());
    }

    /// Stars in turn, a minute apart.
    void star(const QStringList& usernames)
    {
        for (const QString& username : usernames) {
            services().watchlist.toggle(username);
            // Gives each star its own time, so that newest first has one answer.
            clock.advance(std::chrono::minutes(1));
        }
    }

    IGWatchCardData card(const QString& username)
    {
        for (const IGWatchCardData& card : page.cards()) {
            if (card.username == username)
                return card;
        }
        // A username without a card gives a default-built one.
        return {};
    }

    // As a member of the derived fixture it is destroyed before the base, and so before the
    // application it is attached to.
    IGWatchlistPageModel page;
};

} // namespace

TEST_F(WatchlistPage, ListsTheNewestStarFirstAndSearches)
{
    start({snapshotOf(march(1), "ana bob cid", "ana")});
    EXPECT_EQ(page.state(), u"empty");
    // Without a star the state stays empty; none is kept for a search that misses among the stars.
    page.setQuery(u"zz"_s);
    EXPECT_EQ(page.state(), u"empty") << "whatever the search";

    star({u"bob"_s, u"ana"_s, u"cid"_s});
    page.setQuery(QString());
    EXPECT_EQ(page.usernames(), (QStringList{u"cid"_s, u"ana"_s, u"bob"_s}));
    page.setQuery(u"an"_s);
    EXPECT_EQ(page.usernames(), QStringList{u"ana"_s});
    page.setQuery(u"zz"_s);
    EXPECT_EQ(page.state(), u"none");
    EXPECT_EQ(page.noneTitle(), u"No accounts");

    page.setQuery(QString());
    services().watchlist.toggle(u"cid"_s);
    EXPECT_EQ(page.usernames(), (QStringList{u"ana"_s, u"bob"_s})) << "unstarring removes the card at once";
}

TEST_F(WatchlistPage, MarksAnAccountThatJustLeftAndTellsItsNewestChange)
{
    // The :1 marks ana and ana.b as one account under a new name. bob drops out of both lists in
    // the second snapshot, so a loss and an unfollow share one moment; the third snapshot changes
    // nothing.
    start({snapshotOf(march(1), "ana:1 bob cid", "bob"), snapshotOf(march(2), "ana.b:1 cid", ""),
           snapshotOf(march(3), "ana.b:1 cid", "")});
    star({u"ana.b"_s, u"bob"_s, u"cid"_s, u"nobody"_s});
    IGProfile cid;
    cid.username = u"cid"_s;
    cid.followerCount = 1250;
    services().directory.upsert(cid);
    ASSERT_TRUE(services().watchlist.setNote(u"cid"_s, u"  old friend"_s));

    const IGWatchCardData bob = card(u"bob"_s);
    EXPECT_EQ(bob.change, u"You unfollowed") << "the user's unfollow is the last of the snapshot";
    EXPECT_FALSE(bob.lost);

    const IGWatchCardData ana = card(u"ana.b"_s);
    EXPECT_EQ(ana.change, u"Changed from @ana");
    EXPECT_FALSE(ana.lost);

    const IGWatchCardData cidCard = card(u"cid"_s);
    EXPECT_EQ(cidCard.count, u"1.2K fol.");
    EXPECT_EQ(cidCard.note, u"  old friend") << "shown as stored";
    EXPECT_EQ(cidCard.change, u"");

    const IGWatchCardData nobody = card(u"nobody"_s);
    EXPECT_EQ(nobody.follows.symbol, u"xmark.circle.fill");
    EXPECT_EQ(nobody.count, u"");
}

TEST_F(WatchlistPage, ALossTintsTheCardUntilANewerChange)
{
    // On March 2 ana stops following and the card is tinted. On March 3 the user stops following
    // ana, which becomes the newest change and ends the tint.
    start({snapshotOf(march(1), "ana", "ana"), snapshotOf(march(2), "", "ana")});
    star({u"ana"_s});
    EXPECT_TRUE(card(u"ana"_s).lost);
    addSnapshots(clock, services().store, {snapshotOf(march(3), "", "")});
    EXPECT_FALSE(card(u"ana"_s).lost) << "a newer change of another kind";
}

TEST_F(WatchlistPage, OneListOnlyLeavesTheOtherPillUnknown)
{
    start({followersOnly(march(1), "ana")});
    star({u"ana"_s});
    // The snapshot has followers but no followings, so only whether ana follows is known.
    EXPECT_EQ(card(u"ana"_s).followed.symbol, u"questionmark.circle.fill");
    EXPECT_EQ(card(u"ana"_s).follows.symbol, u"checkmark.circle.fill");
}

TEST_F(WatchlistPage, DrawsEmptyAndFullInEveryLook)
{
    start({snapshotOf(march(1), "ana.lima.with.a.very.long.username_2026 bob cid", "bob"),
           snapshotOf(march(2), "bob cid", "")});
    const QString host = u"import Quenlith.Watchlist\nItem { IGWatchlistPage { x: 24; y: 24; width: %1 } }"_s;
    eachLook([&](const QString& look) {
        ASSERT_TRUE(show(host.arg(760), {808, 560}));
        settle();
        shoot(u"watchlist-empty-"_s + look);
    });
    star({u"ana.lima.with.a.very.long.username_2026"_s, u"bob"_s, u"cid"_s});
    ASSERT_TRUE(services().watchlist.setNote(u"bob"_s, u"college friend\nsecond line\nthird line\nfourth\nfifth"_s));
    // The window is 48 wider than the page, for a margin of 24 on both sides: 760 gives 808, 1052
    // gives 1100.
    for (const int width : {760, 1052}) {
        eachLook([&](const QString& look) {
            ASSERT_TRUE(show(host.arg(width), {width + 48, 520}));
            settle();
            shoot(u"watchlist-%1-"_s.arg(width) + look);
        });
    }
}
