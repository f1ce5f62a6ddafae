/*
 * Drives the quick look at a row, by Space and by a press held deep, with key, mouse and wheel
 * events on a test window. IGPeek holds the hovered name, the open card and the open photo;
 * IGForce holds the deep-press targets and swallows the click that ends a deep press. The fixture
 * shows its rows first and then installs the peek on the window, and the rows' root counts the
 * clicks, keys and shortcuts that get past it. Hold times and pauses pass on the test clock, while
 * settle() lets events arrive.
 */
#include "Core/IGScroll.h"
#include "Instagram/Actions/IGActionQueue.h"
#include "Views/Harness/ViewTest.h"
#include "Views/Kit/IGForce.h"
#include "Views/Kit/IGPeek.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>
#include <QTest>
#include <QWheelEvent>

namespace {

/// Two peekable rows, the second with a deep-press target inside, a field, a read-only text and a focusable item
/// that counts the keys and the shortcuts that reach the rest of the window.
const QString rows = uR"(
Column {
    id: root
    width: 320
    property int keys: 0
    property int shortcuts: 0
    property int selected: 0
    property int avatarFired: 0
    property alias secondName: second.username

    IGMiniRow { objectName: "ana"; username: "ana"; width: 320; onSelected: root.selected++ }
    IGMiniRow {
        id: second
        objectName: "bia"
        username: "bia"
        width: 320
        onSelected: root.selected++
        Rectangle {
            objectName: "badge"
            anchors.right: parent.right
            width: 30; height: parent.height
            color: "transparent"
            IGForceTouch { onFired: root.avatarFired++ }
        }
    }
    DSTextField { objectName: "field"; width: 320 }
    TextEdit { objectName: "readOnly"; readOnly: true; text: "bio"; width: 320; height: 20 }
    Item {
        objectName: "sink"
        width: 320; height: 40
        focus: true
        Keys.onPressed: event => { if (event.key === Qt.Key_Space || event.key === Qt.Key_Escape) root.keys++; event.accepted = true }
    }
    Shortcut { sequences: ["Esc", "Space"]; context: Qt.WindowShortcut; onActivated: root.shortcuts++ }
}
)"_s;

struct PeekView : ViewTest {
    void SetUp() override
    {
        root = show(rows);
        ASSERT_TRUE(root);
        peek().install(&window(), force());
        // The focus goes to the counting item, so that a key which the peek lets through can show
        // up in a counter.
        find(root, u"sink"_s)->forceActiveFocus();
    }

    // Closes an open card but not an open photo, so a test that ends with a photo has to clear it
    // with setPhoto({}).
    void TearDown() override { peek().uninstall(); }

    // Asks the engine for its own instance instead of making one, so the tests see the same state
    // as the QML components.
    IGPeek& peek() { return *engine().singletonInstance<IGPeek*>(qmlTypeId("Quenlith.Kit", 1, 0, "IGPeek")); }
    IGForce& force() { return *engine().singletonInstance<IGForce*>(qmlTypeId("Quenlith.Kit", 1, 0, "IGForce")); }

    QPoint centre(const QString& name)
    {
        QQuickItem* item = find(root, name);
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    /// Moves the pointer there in two steps, as a hand does.
    void pointAt(const QString& name)
    {
        QTest::mouseMove(&window(), centre(name) - QPoint(3, 0));
        QTest::mouseMove(&window(), centre(name));
        settle(std::chrono::milliseconds(50));
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&window(), key, modifiers);
        settle(std::chrono::milliseconds(20));
    }

    // A name that root does not have also reads as 0, so a misspelt one would pass for nothing
    // counted.
    int counted(const char* name) const { return root->property(name).toInt(); }

    /// A press held still until it becomes a deep one.
    void deepPress(QPoint at)
    {
        // The button stays down. The caller sends the release, because where and when it comes is
        // part of what the tests check. The clock moves by exactly the platform's hold interval,
        // so the press must already be deep at that moment.
        QTest::mousePress(&window(), Qt::LeftButton, {}, at);
        clock.advance(std::chrono::milliseconds(QGuiApplication::styleHints()->mousePressAndHoldInterval()));
    }

    // Stays with the rows from SetUp. Tests that show other QML keep that item in a variable of
    // their own.
    QQuickItem* root = nullptr;
};

TEST_F(PeekView, SpaceOverARowOpensItsCardAndSpaceOrEscClosesItWithoutReachingAnythingElse)
{
    pointAt(u"ana"_s);
    key(Qt::Key_Space);
    EXPECT_EQ(peek().shown(), u"ana");
    key(Qt::Key_Space);
    EXPECT_EQ(peek().shown(), u"");

    key(Qt::Key_Space);
    key(Qt::Key_Escape);
    EXPECT_EQ(peek().shown(), u"");
    // Four keys have gone to the window by now, three Spaces and an Esc, and neither counter may
    // have seen one of them.
    EXPECT_EQ(counted("keys"), 0);
    EXPECT_EQ(counted("shortcuts"), 0);

    // Nothing open: Esc is the window's.
    key(Qt::Key_Escape);
    EXPECT_EQ(counted("shortcuts"), 1);
}

TEST_F(PeekView, SpaceWithAModifierOrNobodyUnderThePointerPassesThrough)
{
    pointAt(u"ana"_s);
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier}) {
        QTest::keyClick(&window(), Qt::Key_Space, modifiers);
        EXPECT_EQ(peek().shown(), u"") << modifiers;
    }
    // One for each modifier: the window's shortcut wants a bare Space, so the modified ones end at
    // the focused item.
    EXPECT_EQ(counted("keys"), 4);

    // Caps Lock shows only in the platform's own modifiers.
    const quint32 lock = QGuiApplication::platformName() == u"xcb" ? 1u << 1 : 0;
    if (lock) {
        // Qt's own modifiers say NoModifier here and only the native ones carry the lock bit.
        // sendEvent goes straight to the window, past the shortcut map, so the key ends at the
        // focused item and the count goes from 4 to 5.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, 65, 32, lock, u" "_s);
        QCoreApplication::sendEvent(&window(), &press);
        EXPECT_EQ(peek().shown(), u"");
        EXPECT_EQ(counted("keys"), 5);
    }

    QTest::mouseMove(&window(), centre(u"sink"_s));
    settle(std::chrono::milliseconds(50));
    key(Qt::Key_Space);
    EXPECT_EQ(peek().shown(), u"");
    // This bare Space did pass the shortcut map, so the window's shortcut took it.
    EXPECT_EQ(counted("shortcuts"), 1);
}

TEST_F(PeekView, SpaceTypesIntoAFieldButPeeksFromReadOnlyText)
{
    find(root, u"field"_s)->forceActiveFocus();
    pointAt(u"ana"_s);
    key(Qt::Key_A);
    key(Qt::Key_Space);
    key(Qt::Key_B);
    EXPECT_EQ(find(root, u"field"_s)->property("text").toString(), u"a b");
    EXPECT_EQ(peek().shown(), u"");

    // The pointer has not moved since the field was tested, so the focus alone decides between
    // typing and peeking.
    find(root, u"readOnly"_s)->forceActiveFocus();
    key(Qt::Key_Space);
    EXPECT_EQ(peek().shown(), u"ana");
}

TEST_F(PeekView, AnAutoRepeatedSpaceTogglesNothing)
{
    pointAt(u"ana"_s);
    // Built by hand because keyClick has no way to mark a key as repeated.
    const auto send = [this](QEvent::Type type, bool repeat) {
        QKeyEvent event(type, Qt::Key_Space, Qt::NoModifier, u" "_s, repeat);
        QCoreApplication::sendEvent(&window(), &event);
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < 5; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
    // The first press opened the card. Had the five repeats toggled it as well, six toggles would
    // have left it closed.
    EXPECT_EQ(peek().shown(), u"ana");
    EXPECT_EQ(counted("keys"), 0) << "the repeats are the quick look's too";
}

TEST_F(PeekView, EscClosesOnlyTheTopmostAndSpaceClosesBoth)
{
    peek().show(u"ana"_s);
    peek().showPhoto(u"ana"_s);
    key(Qt::Key_Escape);
    EXPECT_EQ(peek().photo(), u"");
    EXPECT_EQ(peek().shown(), u"ana");
    key(Qt::Key_Escape);
    EXPECT_EQ(peek().shown(), u"");

    // The pointer rests on bia while only a photo is open, so a Space that was acted on twice
    // would close the photo and open bia's card.
    pointAt(u"bia"_s);
    peek().showPhoto(u"ana"_s);
    key(Qt::Key_Space);
    EXPECT_EQ(peek().photo(), u"");
    EXPECT_EQ(peek().shown(), u"") << "closing the photo opens no card";

    peek().show(u"ana"_s);
    peek().showPhoto(u"ana"_s);
    key(Qt::Key_Space);
    EXPECT_EQ(peek().photo(), u"");
    EXPECT_EQ(peek().shown(), u"");
    EXPECT_EQ(counted("keys") + counted("shortcuts"), 0);
}

TEST_F(PeekView, EscIsAnotherPopupsWhenItHasTheFocus)
{
    QQuickItem* menu = show(uR"(
        import QtQuick.Templates as T
        Item {
            width: 200; height: 200
            property alias open: popup.visible
            T.Popup { id: popup; width: 100; height: 100; focus: true; visible: true; closePolicy: T.Popup.CloseOnEscape }
        }
    )"_s);
    ASSERT_TRUE(menu);
    // Lets the popup open and take the focus before the card comes up.
    settle();
    peek().show(u"ana"_s);
    key(Qt::Key_Escape);
    EXPECT_FALSE(menu->property("open").toBool());
    EXPECT_EQ(peek().shown(), u"ana");
    key(Qt::Key_Escape);
    EXPECT_EQ(peek().shown(), u"") << "with the popup gone the card is the topmost";
}

TEST_F(PeekView, TheRowUnderThePointerIsTheLastOneEnteredAndNoneRightAfterAScroll)
{
    // Straight from one row into the next: the first row's exit may come after the second's entry.
    peek().hover(u"ana"_s, true);
    peek().hover(u"bia"_s, true);
    // The late exit names a row that is no longer the hovered one, so it must not clear bia.
    peek().hover(u"ana"_s, false);
    EXPECT_EQ(peek().hovered(), u"bia");

    pointAt(u"ana"_s);
    QTest::mouseMove(&window(), centre(u"bia"_s));
    settle(std::chrono::milliseconds(50));
    key(Qt::Key_Space);
    EXPECT_EQ(peek().shown(), u"bia");
    key(Qt::Key_Space);

    // A wheel turn, and then a row comes under the pointer: neither the peek nor a deep press takes it.
    QTest::mouseMove(&window(), centre(u"sink"_s));
    settle(std::chrono::milliseconds(50));
    // Sent to the window as a wheel turn would be, so that noticing the scroll is part of the
    // check; noteScroll() is not called here.
    QWheelEvent wheel(centre(u"sink"_s), window().mapToGlobal(centre(u"sink"_s)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window(), &wheel);
    QTest::mouseMove(&window(), centre(u"ana"_s));
    settle(std::chrono::milliseconds(50));
    EXPECT_EQ(peek().hovered(), u"");
    EXPECT_TRUE(force().targets().isEmpty());
    key(Qt::Key_Space);
    EXPECT_EQ(peek().shown(), u"");

    // The next real entry counts.
    clock.advance(IGScroll::gesturePause);
    // The pointer already stands on ana, where no new entry would come, so it moves to the other
    // row.
    pointAt(u"bia"_s);
    EXPECT_EQ(peek().hovered(), u"bia");
}

TEST_F(PeekView, ARowThatIsReusedOrHiddenIsNoLongerUnderThePointer)
{
    pointAt(u"bia"_s);
    // The alias gives the second row another user while the pointer stands still, as happens when
    // a list reuses a delegate.
    root->setProperty("secondName", u"carla"_s);
    EXPECT_EQ(peek().hovered(), u"");
    key(Qt::Key_Space);
    EXPECT_EQ(peek().shown(), u"");

    pointAt(u"ana"_s);
    find(root, u"ana"_s)->setVisible(false);
    // Read with no settle() between, so hiding the row has to drop both the hover and the
    // deep-press target at once.
    EXPECT_EQ(peek().hovered(), u"");
    EXPECT_TRUE(force().targets().isEmpty());

    // A window that hides, the tray's panel say, tells its rows nothing of the pointer.
    find(root, u"ana"_s)->setVisible(true);
    // The second row gets its name back, and the pointer comes over from ana so that bia sees a
    // fresh entry.
    root->setProperty("secondName", u"bia"_s);
    pointAt(u"bia"_s);
    ASSERT_EQ(peek().hovered(), u"bia");
    window().hide();
    EXPECT_EQ(peek().hovered(), u"");
    EXPECT_TRUE(force().targets().isEmpty());
}

TEST_F(PeekView, ADeepPressFiresTheInnermostTargetOnceAndItsReleasingClickIsSwallowed)
{
    pointAt(u"badge"_s);
    deepPress(centre(u"badge"_s));
    EXPECT_EQ(counted("avatarFired"), 1);
    EXPECT_EQ(peek().shown(), u"") << "the row around it does not fire";
    clock.advance(2s);
    EXPECT_EQ(counted("avatarFired"), 1) << "a press held deep fires once";
    // Two seconds have passed with the button down, so the claim on the click has to last until
    // the release and cannot simply run out after the firing.
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, centre(u"badge"_s));
    settle(std::chrono::milliseconds(20));
    EXPECT_EQ(counted("selected"), 0) << "the click of the release, held past the window, is still swallowed";

    // Off the inner target, the row is the one.
    QTest::mouseMove(&window(), centre(u"bia"_s) - QPoint(100, 0));
    settle(std::chrono::milliseconds(50));
    // The row is 320 wide, so its centre is at 160 and this point at 60, while the badge covers
    // only 290 to 320.
    deepPress(centre(u"bia"_s) - QPoint(100, 0));
    EXPECT_EQ(peek().shown(), u"bia");
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, centre(u"bia"_s) - QPoint(100, 0));
    EXPECT_EQ(counted("selected"), 0);

    // Later clicks act.
    QTest::mouseClick(&window(), Qt::LeftButton, {}, centre(u"ana"_s));
    EXPECT_EQ(counted("selected"), 1);
}

TEST_F(PeekView, ADeepPressOnAnAvatarOpensItsPhotoOnlyWhenItOffersItsCard)
{
    for (const bool hoverCard : {true, false}) {
        // The argument becomes a QML literal, so each pass builds a new row whose avatar either
        // offers its card or does not.
        QQuickItem* row = show(uR"(
            IGMiniRow {
                username: "ana"; width: 320
                IGAvatar { objectName: "avatar"; anchors.right: parent.right; username: "cai"; size: 28; hoverCard: %1 }
            }
        )"_s.arg(hoverCard ? u"true"_s : u"false"_s));
        ASSERT_TRUE(row);
        QQuickItem* avatar = find(row, u"avatar"_s);
        const QPoint at = avatar->mapToScene(QPointF(avatar->width() / 2, avatar->height() / 2)).toPoint();
        QTest::mouseMove(&window(), at - QPoint(2, 0));
        QTest::mouseMove(&window(), at);
        settle(std::chrono::milliseconds(50));
        deepPress(at);
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, at);
        EXPECT_EQ(peek().photo(), hoverCard ? u"cai" : u"") << hoverCard;
        EXPECT_EQ(peek().shown(), u"") << "the row's card stays shut either way";
        // Otherwise the photo of the first pass would still be open in the second, which expects
        // none.
        peek().setPhoto({});
    }
}

TEST_F(PeekView, APressThatMovesOrEndsEarlyIsNotDeep)
{
    pointAt(u"ana"_s);
    QTest::mousePress(&window(), Qt::LeftButton, {}, centre(u"ana"_s));
    // 40 to the right of the centre is 200 of 320, still on the row. The release therefore makes
    // an ordinary click, although the press has moved too far to become deep.
    QTest::mouseMove(&window(), centre(u"ana"_s) + QPoint(40, 0));
    clock.advance(2s);
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, centre(u"ana"_s) + QPoint(40, 0));
    EXPECT_EQ(peek().shown(), u"");

    pointAt(u"ana"_s);
    // The click is over before the clock moves, so the time that passes afterwards belongs to no
    // press.
    QTest::mouseClick(&window(), Qt::LeftButton, {}, centre(u"ana"_s));
    clock.advance(2s);
    EXPECT_EQ(peek().shown(), u"");
    EXPECT_EQ(counted("selected"), 2) << "both were ordinary clicks";
}

TEST_F(PeekView, AwayFromTheWindowKeysAndPressesDoNothingAndTheCardCloses)
{
    peek().show(u"ana"_s);
    peek().showPhoto(u"bia"_s);
    peek().uninstall();
    EXPECT_EQ(peek().shown(), u"");
    EXPECT_EQ(peek().photo(), u"bia");
    // With the peek uninstalled, the deep press opens no card and Esc does not close the photo
    // that stayed open.
    pointAt(u"ana"_s);
    deepPress(centre(u"ana"_s));
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, centre(u"ana"_s));
    key(Qt::Key_Escape);
    EXPECT_EQ(peek().shown(), u"");
    EXPECT_EQ(peek().photo(), u"bia");
    peek().setPhoto({});
}

TEST_F(PeekView, OnlyTheClickOfTheReleaseIsSwallowed)
{
    // Released off the row: no click ends the press, and the next one acts at once.
    pointAt(u"ana"_s);
    deepPress(centre(u"ana"_s));
    // The button goes down on the row and up on another item, so no click follows that could use
    // up the swallowing.
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, centre(u"sink"_s));
    settle(std::chrono::milliseconds(20));
    // The deep press has opened ana's card. It is closed first, so that only a leftover swallow
    // could stop the click.
    peek().closeAll();
    QTest::mouseClick(&window(), Qt::LeftButton, {}, centre(u"ana"_s));
    EXPECT_EQ(counted("selected"), 1);

    // A deep press that no release ends yet: only one click is swallowed, and none after the window.
    force().fired();
    // Each fired() is good for one tap: the first call takes it and the second finds nothing left.
    EXPECT_TRUE(force().consumeTap());
    EXPECT_FALSE(force().consumeTap());
    force().fired();
    // The end is exclusive: when exactly tapWindow has passed, the tap is no longer swallowed.
    clock.advance(IGForce::tapWindow);
    EXPECT_FALSE(force().consumeTap());
}

TEST_F(PeekView, ADeepPressOnTheUnfollowControlQueuesAtOnceButTheFollowOfferIsNoTarget)
{
    // Paused before anything is queued, so that the unfollow stays in items() to be found.
    services().actions.pause();
    QQuickItem* row = show(uR"(
        IGMiniRow {
            username: "ana"; width: 360
            Row {
                anchors.right: parent.right
                IGFollowButton { objectName: "unfollow"; username: "ana"; youFollow: true }
                IGFollowButton { objectName: "follow"; username: "bia"; youFollow: false }
            }
        }
    )"_s);
    ASSERT_TRUE(row);
    const auto at = [&](const QString& name) {
        QQuickItem* item = find(row, name);
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    };
    const auto queued = [&](const QString& username) {
        const auto& items = services().actions.items();
        return std::ranges::any_of(items, [&](const auto& item) { return item.username == username; });
    };

    QTest::mouseMove(&window(), at(u"unfollow"_s) - QPoint(2, 0));
    QTest::mouseMove(&window(), at(u"unfollow"_s));
    settle(std::chrono::milliseconds(50));
    deepPress(at(u"unfollow"_s));
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, at(u"unfollow"_s));
    settle(std::chrono::milliseconds(20));
    EXPECT_TRUE(queued(u"ana"_s));
    EXPECT_FALSE(find(row, u"unfollow"_s)->property("confirming").toBool()) << "the release asked for nothing more";
    EXPECT_EQ(peek().shown(), u"");

    // On the offer to follow, the deep press is the row's.
    QTest::mouseMove(&window(), at(u"follow"_s));
    settle(std::chrono::milliseconds(50));
    // The control for bia offers no target, so the innermost one under the pointer is the row's,
    // and the card that opens is ana's.
    deepPress(at(u"follow"_s));
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, at(u"follow"_s));
    EXPECT_FALSE(queued(u"bia"_s));
    EXPECT_EQ(peek().shown(), u"ana");
}

} // namespace
