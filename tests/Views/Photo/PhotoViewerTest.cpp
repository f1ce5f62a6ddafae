/*
 * Shows the full-size photo viewer in a real QML window and works it with mouse and keys, checking
 * what closes it, what it lies over and how it looks. SetUp() logs in, saves ana's photo, shows
 * the scene and only then installs the IGPeek singleton on the window. The tests open the photo
 * through that singleton or by pressing on an item, and read the result back from it: photo() is
 * the username on show, and an empty string once the viewer is closed. The scene starts with its
 * sheet open, so tests that need a bare window close it first.
 */
#include "Instagram/People/IGProfile.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Views/Harness/ViewTest.h"
#include "Views/Kit/IGForce.h"
#include "Views/Kit/IGPeek.h"
#include "support/Service/StandInPhotoPages.h"
#include "support/Service/WebTest.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

namespace {

/// The window's content under the viewer, a sheet over it, and an avatar to press.
const QString scene = uR"(
import QtQuick.Templates as T
import Quenlith.Photo

Item {
    id: root
    width: 1100
    height: 800
    property alias sheetOpen: sheet.visible

    Rectangle {
        id: content
        anchors.fill: parent
        color: DSTheme.canvas
        Grid {
            x: 40; y: 40
            columns: 8
            spacing: 18
            Repeater {
                model: 32
                Rectangle { width: 110; height: 110; radius: 18; color: Qt.hsla(index / 32, 0.6, 0.55, 1) }
            }
        }
        IGAvatar { objectName: "avatar"; x: 20; y: 700; username: "ana"; size: 64 }
    }
    T.Popup {
        id: sheet
        parent: T.Overlay.overlay
        x: 800; y: 40; width: 260; height: 200
        visible: true
        modal: true
        focus: true
        closePolicy: T.Popup.CloseOnEscape
        background: Rectangle { color: DSTheme.card; radius: 14 }
    }
    IGPhotoViewer { backdropSource: content }
}
)"_s;

/// Outlives the application, whose pages talk to it until they close.
struct StandInFirst {
    // Declared before the service, which takes it in its constructor. The tests wait on ViewTest's
    // `clock` and leave this one alone.
    TestClock serviceClock;
    StandInService standIn{serviceClock};
};

struct PhotoViewerTest : StandInFirst, ViewTest {
    // The photo is downloaded before the scene exists, so the viewer has a saved picture to start
    // from. A fatal failure here makes GoogleTest skip the test body, which can therefore rely on
    // `root`.
    void SetUp() override
    {
        service = standIn.address();
        standIn.accounts[u"ana"_s].fullName = u"Ana Lima"_s;
        standIn.accounts[u"ana"_s].isVerified = true;
        logIn(services().web, standIn, clock);
        standIn.state<StandInPhotoPages>() = {.carrier = StandInPhotoPages::Carrier::fetch, .headerImage = true};

        IGProfile profile;
        profile.username = u"ana"_s;
        profile.fullName = u"Ana Lima"_s;
        profile.isVerified = true;
        profile.picURL = standIn.photoUrl(standIn.accounts[u"ana"_s]);
        services().directory.upsert(profile);
        ASSERT_FALSE(clock.await(services().directory.fetchAvatar(u"ana"_s, {})).isNull());

        root = show(scene, QSize(1100, 800));
        ASSERT_TRUE(root);
        peek().install(&window(), force());
    }

    // GoogleTest calls this even when an ASSERT has ended the test early, and before the fixture
    // is destroyed, so the singleton lets go of the window while it still exists.
    void TearDown() override { peek().uninstall(); }

    // QML keeps one instance of a singleton for each engine, so this is the same object that the
    // scene's items use.
    IGPeek& peek() { return *engine().singletonInstance<IGPeek*>(qmlTypeId("Quenlith.Kit", 1, 0, "IGPeek")); }
    IGForce& force() { return *engine().singletonInstance<IGForce*>(qmlTypeId("Quenlith.Kit", 1, 0, "IGForce")); }

    // Scene coordinates are what QTest's mouse functions expect for a window. The item must exist,
    // so a wrong object name crashes here instead of failing a check.
    QPoint centreOf(QQuickItem* item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    // Searches from the window's content item because popups are placed in the overlay, outside
    // `root`.
    QQuickItem* overlayItem(const QString& name) { return find(window().contentItem(), name); }

    void click(QPoint at)
    {
        QTest::mouseClick(&window(), Qt::LeftButton, {}, at);
        settle(std::chrono::milliseconds(50));
    }

    void key(Qt::Key key)
    {
        QTest::keyClick(&window(), key);
        settle(std::chrono::milliseconds(50));
    }

    /// Until the card's attempt at the full-size photo has ended.
    bool loaded()
    {
        // The card is looked up again on each pass, since it may not exist yet when the wait
        // begins. A failed attempt ends the wait too, so callers check separately whether the
        // photo came.
        return clock.runUntil([&] {
            QQuickItem* card = overlayItem(u"photoCard"_s);
            return card && !card->property("loading").toBool();
        });
    }

    QQuickItem* root = nullptr;
};

TEST_F(PhotoViewerTest, ShowsThePhotoOverTheWindowInEachLook)
{
    root->setProperty("sheetOpen", false);
    peek().showPhoto(u"ana"_s);
    settle();
    // Shot before loaded() has run the clock on, to catch the card while it still waits for the
    // full-size photo.
    shoot(u"photo-viewer-loading"_s);
    ASSERT_TRUE(loaded());
    QQuickItem* fullSize = overlayItem(u"fullSize"_s);
    ASSERT_TRUE(fullSize);
    eachLook([&](const QString& look) {
        settle();
        EXPECT_TRUE(fullSize->isVisible());
        shoot(u"photo-viewer-"_s + look);
    });

    // Nothing of the full-size photo for someone the page does not show: the initial and the other hint.
    standIn.state<StandInPhotoPages>() = {};
    // Naming the account is enough to add it. It gets no profile in the directory, so there is no
    // saved photo to fall back on.
    standIn.accounts[u"bruno"_s];
    peek().showPhoto(u"bruno"_s);
    ASSERT_TRUE(loaded());
    settle();
    EXPECT_FALSE(overlayItem(u"copyPhoto"_s)->isVisible());
    EXPECT_EQ(overlayItem(u"photoHint"_s)->property("text").toString(), u"HD photo unavailable · showing cached"_s);
    shoot(u"photo-viewer-unavailable"_s);
}

TEST_F(PhotoViewerTest, ClicksOnTheBackdropCloseItButNotThoseOnTheCard)
{
    root->setProperty("sheetOpen", false);
    peek().showPhoto(u"ana"_s);
    settle();
    ASSERT_TRUE(loaded());
    click(centreOf(overlayItem(u"fullSize"_s)));
    EXPECT_EQ(peek().photo(), u"ana"_s);
    // The grid begins at 40, 40, so this point near the corner is clear of the content's squares
    // as well as of the card.
    click(QPoint(30, 30));
    EXPECT_EQ(peek().photo(), u""_s);
}

TEST_F(PhotoViewerTest, ALongPressOnTheAvatarOpensItAndItsReleaseDoesNotCloseIt)
{
    root->setProperty("sheetOpen", false);
    // The avatar sits at 20, 700 with a size of 64, so its centre is 52, 732. Once the viewer is
    // open that point belongs to the backdrop, where a plain click would close the photo.
    const QPoint avatar = centreOf(find(root, u"avatar"_s));
    QTest::mouseMove(&window(), avatar - QPoint(3, 0));
    QTest::mouseMove(&window(), avatar);
    settle(std::chrono::milliseconds(50));
    QTest::mousePress(&window(), Qt::LeftButton, {}, avatar);
    // The hold is reached by moving the test clock, not by waiting. Taking the interval from the
    // style hints keeps the test right on platforms that use another one.
    clock.advance(std::chrono::milliseconds(QGuiApplication::styleHints()->mousePressAndHoldInterval()));
    settle(std::chrono::milliseconds(50));
    EXPECT_EQ(peek().photo(), u"ana"_s);
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, avatar);
    settle(std::chrono::milliseconds(50));
    // The release that ends the press leaves it open; the next click outside closes it.
    EXPECT_EQ(peek().photo(), u"ana"_s);
    click(QPoint(30, 30));
    EXPECT_EQ(peek().photo(), u""_s);
}

TEST_F(PhotoViewerTest, EscClosesThePhotoOverASheetAndThenTheSheet)
{
    // The sheet is left open here. It is modal, has the focus and closes on Esc itself, so the
    // viewer must take the first Esc and keep it from the sheet. The full-size photo is not waited
    // for, as closing does not depend on it.
    peek().showPhoto(u"ana"_s);
    settle();
    ASSERT_TRUE(root->property("sheetOpen").toBool());
    key(Qt::Key_Escape);
    EXPECT_EQ(peek().photo(), u""_s);
    EXPECT_TRUE(root->property("sheetOpen").toBool());
    key(Qt::Key_Escape);
    EXPECT_FALSE(root->property("sheetOpen").toBool());
}

TEST_F(PhotoViewerTest, PeekProfileGivesWayToTheCardAndTheLanguageSwitchRedraws)
{
    root->setProperty("sheetOpen", false);
    peek().showPhoto(u"ana"_s);
    settle();
    ASSERT_TRUE(loaded());
    // The same item is read before and after the switch, so its text has to follow the language
    // without the card being opened again.
    QQuickItem* button = overlayItem(u"peekProfile"_s);
    EXPECT_EQ(button->property("text").toString(), u"Peek profile"_s);
    setPortuguese(true);
    EXPECT_EQ(button->property("text").toString(), u"Espiar perfil"_s);
    EXPECT_EQ(overlayItem(u"photoHint"_s)->property("text").toString(), u"Esc, Espaço ou clique fora para fechar"_s);

    // Measured after the switch, because the Portuguese label may give the button another width.
    click(centreOf(button));
    EXPECT_EQ(peek().photo(), u""_s);
    // The photo and the profile card are separate states of the singleton: photo() empties while
    // shown() takes over the name.
    EXPECT_EQ(peek().shown(), u"ana"_s);
}

TEST_F(PhotoViewerTest, TheSheetsPhotoOpensItOverTheSheet)
{
    // Closes the sheet of the scene from SetUp(), so that the person sheet below is the only one
    // concerned.
    root->setProperty("sheetOpen", false);
    QQuickItem* host = show(uR"(
import Quenlith.Person
import Quenlith.Photo
Item {
    Rectangle { id: content; anchors.fill: parent; color: DSTheme.canvas }
    IGPersonSheet { objectName: "sheet"; username: "ana"; Component.onCompleted: open() }
    IGPhotoViewer { backdropSource: content }
}
)"_s,
                            QSize(1100, 800));
    ASSERT_TRUE(host);
    settle();
    click(centreOf(overlayItem(u"sheetPhoto"_s)));
    EXPECT_EQ(peek().photo(), u"ana"_s);
    settle();
    shoot(u"photo-viewer-over-sheet"_s);

    key(Qt::Key_Escape);
    EXPECT_EQ(peek().photo(), u""_s);
    // Searched for in the object tree, since find() deals in visual items and what is needed here
    // is the sheet object with its `visible` property.
    QObject* sheet = host->findChild<QObject*>(u"sheet"_s);
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->property("visible").toBool());
    key(Qt::Key_Escape);
    EXPECT_FALSE(sheet->property("visible").toBool());
}

} // namespace
