/*
 * Feeds snapshots of followers and followings to the store and checks the menu bar's model, then
 * the panel itself in a window. The history goes in before the model is attached or the panel
 * shown, so the figures come from a store that already has its latest change.
 */
#include "Instagram/History/InstagramStore.h"
#include "Instagram/People/IGWatchlist.h"
#include "Views/Harness/ViewTest.h"
#include "Views/Tray/IGMenuBarModel.h"
#include "support/History/Histories.h"

#include <QTest>

namespace {

struct MenuBarTest : ViewTest {
    std::unique_ptr<IGMenuBarModel> model()
    {
        auto made = std::make_unique<IGMenuBarModel>();
        made->attach(services());
        return made;
    }
};

} // namespace

TEST_F(MenuBarTest, WithoutHistoryItShowsTheDashAndTheHint)
{
    const auto bar = model();
    EXPECT_EQ(bar->labelNumber(), u"");
    EXPECT_EQ(bar->toolTip(), u"Quenlith");
    EXPECT_EQ(bar->followerCount(), u"—");
    EXPECT_EQ(bar->snapshotLine(), u"No snapshots yet");
    EXPECT_FALSE(bar->hasChange());
    EXPECT_TRUE(bar->lostBlips().isEmpty() && bar->gainedBlips().isEmpty());
    EXPECT_EQ(bar->iconName(), u"dot.radiowaves.up.forward");
}

TEST_F(MenuBarTest, TheLatestChangeGivesTheFiguresAndTheFirstFiveWhoLeft)
{
    // From eleven followers to five: d to k leave, which is 8, and new1 and new2 come, which is 2.
    // Of the accounts followed, only x does not follow back, which is 1.
    const QList<IGSnapshot> history{
        snapshotOf(march(1), "a b c d e f g h i j k", "a b x"),
        snapshotOf(march(5), "a b c new1 new2", "a b x"),
    };
    ASSERT_EQ(clock.await(services().store.add(history, false, {})), 2);
    services().watchlist.toggle(u"d"_s);
    const auto bar = model();

    EXPECT_EQ(bar->followerCount(), u"5");
    EXPECT_EQ(bar->labelNumber(), u"5");
    ASSERT_EQ(bar->stats().size(), 3);
    EXPECT_EQ(bar->stats()[0].value, u"8");
    EXPECT_EQ(bar->stats()[1].value, u"2");
    EXPECT_EQ(bar->stats()[2].value, u"1");
    EXPECT_EQ(bar->stats()[0].tint, u"Style.lost") << "the losses in the colour of a loss";
    const QList<IGTrayUnfollower> unfollowers = bar->unfollowers();
    // Eight left but five rows are given; d is among them and carries its star from the watchlist.
    ASSERT_EQ(unfollowers.size(), 5);
    bool starred = false;
    for (const IGTrayUnfollower& row : unfollowers) {
        if (row.username == u"d"_s)
            starred = row.isStarred;
    }
    EXPECT_TRUE(starred);
    // One blip for each change: 8 + 2.
    EXPECT_EQ(bar->lostBlips().size() + bar->gainedBlips().size(), 10);
    EXPECT_EQ(bar->toolTip(), u"Quenlith · 5 followers");

    eachLook([&](const QString& look) {
        ASSERT_TRUE(show(u"import Quenlith.Tray\nIGMenuBarPanel {}"_s));
        settle();
        shoot(u"tray-panel-"_s + look);
    });
}

TEST_F(MenuBarTest, TabWalksTheUnfollowersAndBothButtonsAndEachShowsItsRing)
{
    const QList<IGSnapshot> history{
        snapshotOf(march(1), "a b c d", "a"),
        snapshotOf(march(5), "a", "a"),
    };
    ASSERT_EQ(clock.await(services().store.add(history, false, {})), 2);
    QQuickItem* panel = show(u"import Quenlith.Tray\nIGMenuBarPanel {}"_s);
    ASSERT_TRUE(panel);
    settle();
    QStringList stops;
    // Three rows and two buttons make five stops, so the sixth Tab comes round to @b again.
    for (int step = 0; step < 6; ++step) {
        QTest::keyClick(&window(), Qt::Key_Tab);
        const QQuickItem* focused = window().activeFocusItem();
        // Qt Quick Controls sets visualFocus only for focus gained by keyboard, which is when a
        // ring is due.
        ASSERT_TRUE(focused && focused->property("visualFocus").toBool());
        // Rows have a username property; buttons are told by their text.
        const QVariant username = focused->property("username");
        stops << (username.isValid() ? u"@"_s + username.toString() : focused->property("text").toString());
        if (step == 3)
            shoot(u"tray-panel-focus"_s);
    }
    EXPECT_THAT(stops, testing::ElementsAre(u"@b"_s, u"@c"_s, u"@d"_s, u"Open Quenlith"_s, u"Sync"_s, u"@b"_s));
}
