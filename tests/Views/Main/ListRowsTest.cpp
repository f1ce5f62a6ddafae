/*
 * Checks the text, tint and controls of the rows for events, event groups and accounts without
 * drawing them. The fixture computes insights from three snapshots, and its helpers hand these to
 * eventRow and accountRow together with the profile directory, the action queue and the time of
 * the test clock. A test changes one of these inputs, such as a stored profile, a queued action or
 * the language, and builds the row again to see what follows. Where the shared history lacks a
 * case, the test computes insights of its own.
 */
#include "Views/Main/ListRows.h"
#include "Core/IGFmt.h"
#include "Instagram/Actions/IGActionQueue.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "support/App/TestApp.h"
#include "support/History/Histories.h"

namespace {

using Kind = IGEventKind;

struct ListRowsTest : AppTest {
    /// ana, cid and dan leave on the 3rd, when eve and fay join; on the 5th eve is eva and ana is back, with the
    /// date of her return from the service.
    ListRowsTest()
    {
        IGSnapshot last = snapshotOf(march(5), "bob:2 eva:5 fay:6", "bob:2 cid:3 fay:6");
        // The list is rebuilt from a copy with ana added by hand, because her entry needs a start
        // date of its own. Her pk is the 1 of "ana:1" in the first snapshot.
        std::vector<IGAccount> followers(last.followers.begin(), last.followers.end());
        followers.push_back({.username = u"ana"_s, .since = march(4), .pk = u"1"_s});
        last.followers = IGAccountList(std::move(followers));
        insights = insightsOf({snapshotOf(march(1), "ana:1 bob:2 cid:3 dan:4", "bob:2 cid:3"),
                               snapshotOf(march(3), "bob:2 eve:5 fay:6", "bob:2 cid:3 fay:6"), last});
        // Only event rows take the trail. Account rows do without it, so a test may replace the
        // insights for account rows and leave the trail as it is.
        trail = std::make_unique<IGRenameTrail>(*insights);
    }

    IGEvent eventOf(Kind kind, const QString& username) const
    {
        for (const IGEvent& event : insights->eventsByKind.value(kind)) {
            if (event.username == username)
                return event;
        }
        // A missing event fails the test without ending it. A fatal assertion is no option here,
        // as those work only in functions that return void.
        ADD_FAILURE() << "no such event: " << username.toStdString();
        return {};
    }

    IGEventRowData row(Kind kind, const QString& username)
    {
        return eventRow(eventOf(kind, username), {.insights = *insights,
                                                  .renames = *trail,
                                                  .directory = services().directory,
                                                  .queue = services().actions,
                                                  .now = clock.now()});
    }

    IGAccountRowData account(const QString& username, IGAccountRowContext context)
    {
        return accountRow({.username = username, .since = march(2)}, context);
    }

    // Make a context anew for each row: it is filled from the insights and the time at the moment
    // of the call. The selection always holds bob alone, also when selecting is off.
    IGAccountRowContext context(bool always = false, bool selecting = false)
    {
        return {.insights = *insights,
                .directory = services().directory,
                .queue = services().actions,
                .sinceLabel = u"follows since"_s,
                .alwaysShowAction = always,
                .selecting = selecting,
                .selected = {u"bob"_s},
                .now = clock.now()};
    }

    void setPortuguese(bool portuguese)
    {
        services().localization.setLanguage(portuguese ? IGLanguage::pt : IGLanguage::en);
    }

    IGInsightsPtr insights;
    std::unique_ptr<IGRenameTrail> trail;
};

} // namespace

TEST_F(ListRowsTest, EventRowsTellWhatHappenedAndWhereTheAccountStandsNow)
{
    // Paused before anything is enqueued, so that the last check looks at an account that waits in
    // the queue.
    services().actions.pause();
    struct Case {
        Kind kind;
        QString username;
        QString relation;
        // The offer and its text are separate: fay's row carries "Unfollow @fay" but makes no
        // offer, while cid, who left and is still followed, gets both.
        bool offersUnfollow;
        QString unfollowText;
    };
    // The relation compares the event with the last snapshot. ana left on the 3rd and is a
    // follower again on the 5th; cid is gone but still followed; dan is in neither list and has no
    // relation. eve keeps id 5 as eva, so her old event still finds the follower.
    const QList<Case> cases{
        {Kind::lostFollower, u"ana"_s, u"Followed you back again"_s, false, {}},
        {Kind::lostFollower, u"cid"_s, u"You still follow"_s, true, u"Unfollow @cid"_s},
        {Kind::lostFollower, u"dan"_s, {}, false, {}},
        // eve joined, then became eva, who still follows.
        {Kind::gainedFollower, u"eve"_s, u"You don't follow"_s, false, {}},
        {Kind::gainedFollower, u"fay"_s, u"Mutual"_s, false, u"Unfollow @fay"_s},
        {Kind::renamed, u"eva"_s, {}, false, {}},
    };
    for (const Case& c : cases) {
        const IGEventRowData data = row(c.kind, c.username);
        EXPECT_EQ(data.relation, c.relation) << c.username.toStdString();
        EXPECT_EQ(data.offersUnfollow, c.offersUnfollow) << c.username.toStdString();
        EXPECT_EQ(data.unfollowText, c.unfollowText) << c.username.toStdString();
        EXPECT_EQ(data.showsStatus, c.kind == Kind::lostFollower) << c.username.toStdString();
    }

    // Someone who joined and left again, whatever the following list says.
    const auto gone = insightsOf({snapshotOf(march(1), "bob", "gus"), snapshotOf(march(2), "bob gus", "gus"),
                                  snapshotOf(march(3), "bob", "gus")});
    const IGRenameTrail goneTrail(*gone);
    // gus is in the following list throughout, yet his having left decides the text, not that he
    // is still followed.
    const IGEventRowData left = eventRow(gone->eventsByKind.value(Kind::gainedFollower).first(),
                                         {*gone, goneTrail, services().directory, services().actions, clock.now()});
    EXPECT_EQ(left.relation, u"Already left");
    EXPECT_EQ(left.relationTint, u"Style.lost");

    // A follower whose following list was never captured has no relation to show.
    const auto oneList = insightsOf({followersOnly(march(1), "bob"), followersOnly(march(2), "bob gus")});
    const IGRenameTrail oneTrail(*oneList);
    EXPECT_EQ(eventRow(oneList->eventsByKind.value(Kind::gainedFollower).first(),
                       {*oneList, oneTrail, services().directory, services().actions, clock.now()})
                  .relation,
              u"");

    // The control stays without the pointer while the queue holds the account, including once it is done.
    EXPECT_FALSE(row(Kind::lostFollower, u"cid"_s).hasQueueStatus);
    services().actions.enqueue({u"cid"_s}, IGActionKind::unfollow);
    EXPECT_TRUE(row(Kind::lostFollower, u"cid"_s).hasQueueStatus);
}

TEST_F(ListRowsTest, SubtitlesNameTheSpanAndAStartOnlyWhenItCameBeforeTheLoss)
{
    // An event lies somewhere between two snapshots. For those of the 3rd the earlier one is 48
    // hours before, on the 1st, so the span runs from the 1st to the 3rd.
    const QString span = IGFmt::range(march(3) - 48h, march(3), clock.now());
    EXPECT_EQ(row(Kind::gainedFollower, u"fay"_s).subtitle, u"Started following you "_s + span);
    // cid came with the first snapshot and without a date from the service, so the start is the
    // day of that snapshot and the duration runs from the 1st to the 3rd.
    EXPECT_EQ(row(Kind::lostFollower, u"cid"_s).subtitle, u"In your list since "_s + IGFmt::day(march(1), clock.now())
                                                              + u" ("_s + IGFmt::duration(march(1), march(3))
                                                              + u") · left "_s + span);
    // ana's start is that of her return, after the loss: the loss reads without it.
    EXPECT_EQ(row(Kind::lostFollower, u"ana"_s).subtitle, u"Left "_s + span);
    EXPECT_EQ(row(Kind::renamed, u"eva"_s).subtitle,
              u"Formerly @eve · changed "_s + IGFmt::range(march(3), march(5), clock.now()));

    IGEvent nameless = eventOf(Kind::renamed, u"eva"_s);
    // A rename without its old username still gets a subtitle, with a question mark in the name's
    // place.
    nameless.oldUsername.reset();
    EXPECT_TRUE(eventRow(nameless, {*insights, *trail, services().directory, services().actions, clock.now()})
                    .subtitle.startsWith(u"Formerly @? · changed "));

    // A start that the service reported reads as such.
    IGSnapshot first = snapshotOf(march(1), "", "");
    // The start lies 30 days before the first snapshot, so it cannot come from the snapshots. The
    // subtitle then says that gus followed since that day, not that he was in the list.
    first.followers = IGAccountList{IGAccount{.username = u"gus"_s, .since = march(1) - 24h * 30}};
    const auto dated = insightsOf({first, snapshotOf(march(3), "", "")});
    const IGRenameTrail datedTrail(*dated);
    setPortuguese(true);
    const IGEventRowData gus = eventRow(dated->eventsByKind.value(Kind::lostFollower).first(),
                                        {*dated, datedTrail, services().directory, services().actions, clock.now()});
    EXPECT_TRUE(gus.subtitle.startsWith(u"Te seguia desde ")) << gus.subtitle.toStdString();
    EXPECT_TRUE(gus.subtitle.contains(u") · saiu entre ")) << gus.subtitle.toStdString();
    setPortuguese(false);
}

TEST_F(ListRowsTest, EventRowsShowTheStoredCountAndTheMarkOfTheirKind)
{
    services().directory.upsert({.username = u"cid"_s, .followerCount = 1234});
    IGEventRowData cid = row(Kind::lostFollower, u"cid"_s);
    EXPECT_EQ(cid.count, u"1.2K fol.");
    EXPECT_EQ(cid.mark, u"minus.circle.fill");
    EXPECT_EQ(cid.markIcon, u"person.fill.badge.minus");
    EXPECT_EQ(cid.tint, u"Style.lost");
    EXPECT_EQ(cid.markTitle, u"Unfollowed you");
    // No follower count is stored for dan, and the row shows an empty text, not a zero.
    EXPECT_EQ(row(Kind::lostFollower, u"dan"_s).count, u"");
    EXPECT_EQ(row(Kind::renamed, u"eva"_s).mark, u"at.circle.fill");
    setPortuguese(true);
    // The number comes from IGNum::compact under the same language, so that this line fixes only
    // the suffix.
    EXPECT_EQ(row(Kind::lostFollower, u"cid"_s).count, IGNum::compact(1234) + u" seg."_s);
    setPortuguese(false);

    // Group heads count in the list's colour, with the singular for one.
    const QList<IGEvent> lost = insights->eventsByKind.value(Kind::lostFollower);
    EXPECT_EQ(eventGroupRow(Kind::lostFollower, lost, clock.now()).count, u"3 people");
    // The same lost events are passed under another kind here: the count depends on how many there
    // are, and the tint in the next check on the kind given.
    EXPECT_EQ(eventGroupRow(Kind::gainedFollower, lost.mid(0, 1), clock.now()).count, u"1 person");
    EXPECT_EQ(eventGroupRow(Kind::gainedFollower, lost, clock.now()).tint, u"Style.gained");
    EXPECT_EQ(eventGroupRow(Kind::lostFollower, lost, clock.now()).day, IGFmt::dayLong(march(3)));
    setPortuguese(true);
    EXPECT_EQ(eventGroupRow(Kind::lostFollower, lost.mid(0, 1), clock.now()).count, u"1 pessoa");
    setPortuguese(false);
}

TEST_F(ListRowsTest, AccountRowsOfferTheControlOnlyWhereTheQueueMayAct)
{
    services().actions.pause();
    // bob is mutual, cid followed only, eva a fan, and dan in neither list.
    const IGAccountRowData bob = account(u"bob"_s, context());
    EXPECT_TRUE(bob.isMutual);
    EXPECT_TRUE(bob.mayAct);
    // The context does not ask for the action at all times and the queue knows nothing of bob, so
    // his control is not pinned although he may be acted on.
    EXPECT_FALSE(bob.actionPinned);
    EXPECT_EQ(bob.menuAction, u"Unfollow @bob");
    EXPECT_TRUE(bob.menuActionIsUnfollow);
    EXPECT_EQ(bob.since, u"follows since "_s + IGFmt::day(march(2), clock.now()));
    // The last sync is the time of the newest snapshot, not that of the test clock.
    EXPECT_EQ(bob.lastSync, toDateTime(march(5)));

    // The flag that always shows the action pins the control for eva, who follows without being
    // followed. The same flag does nothing for dan below, since there is no action to offer him.
    const IGAccountRowData eva = account(u"eva"_s, context(true));
    EXPECT_FALSE(eva.isMutual);
    EXPECT_TRUE(eva.actionPinned);
    EXPECT_EQ(eva.menuAction, u"Follow @eva back");
    EXPECT_FALSE(eva.menuActionIsUnfollow);

    const IGAccountRowData dan = account(u"dan"_s, context(true));
    EXPECT_FALSE(dan.mayAct);
    EXPECT_FALSE(dan.actionPinned);
    EXPECT_EQ(dan.menuAction, u"");

    // The queue's knowledge pins the control; a selection hides it, but the menu still acts.
    EXPECT_FALSE(account(u"cid"_s, context()).actionPinned);
    services().actions.enqueue({u"cid"_s}, IGActionKind::unfollow);
    EXPECT_TRUE(account(u"cid"_s, context()).actionPinned);
    // bob could be acted on above; what takes mayAct away here is the selection alone. He counts
    // as selected because the context names him, and cid does not.
    const IGAccountRowData picked = account(u"bob"_s, context(false, true));
    EXPECT_TRUE(picked.isSelected);
    EXPECT_FALSE(picked.mayAct);
    EXPECT_EQ(picked.menuAction, u"Unfollow @bob");
    EXPECT_FALSE(account(u"cid"_s, context(false, true)).isSelected);

    services().directory.upsert({.username = u"bob"_s, .followerCount = 1234});
    EXPECT_EQ(account(u"bob"_s, context()).count, u"1.2K followers");
    setPortuguese(true);
    EXPECT_EQ(account(u"bob"_s, context()).count, IGNum::compact(1234) + u" seguidores"_s);
    EXPECT_EQ(account(u"eva"_s, context()).menuAction, u"Seguir @eva de volta");
    setPortuguese(false);

    // With one list only, never the other, no row acts.
    insights = insightsOf({followersOnly(march(1), "bob")});
    const IGAccountRowData single = account(u"bob"_s, context(true));
    EXPECT_FALSE(single.mayAct);
    EXPECT_EQ(single.menuAction, u"");
    // Insights of no snapshots at all: the row is still built, with an invalid date for the last
    // sync.
    insights = std::make_shared<const IGInsights>();
    EXPECT_FALSE(account(u"bob"_s, context(true)).mayAct);
    EXPECT_FALSE(account(u"bob"_s, context()).lastSync.isValid());
}
