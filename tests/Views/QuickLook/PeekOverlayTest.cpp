/*
 * Tests the quick look in two forms: the card that opens over a row and loads the person's page in
 * an embedded browser, and the short list of people with its footer. For the card, each test calls
 * start(), which writes the history, shows a row with the overlay and installs the IGPeek
 * singleton; show() or a long press then opens it. Two kinds of time meet here: the application
 * runs on the test clock, while the web page needs real time and is polled with waitUntil(). The
 * list tests need no service and partly no window, as the model can be read directly.
 */
#include "Core/IGFmt.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Views/Harness/ViewTest.h"
#include "Views/Kit/IGForce.h"
#include "Views/Kit/IGPeek.h"
#include "Views/QuickLook/IGListPeekModel.h"
#include "support/History/Histories.h"
#include "support/Service/StandInService.h"
#include "support/Service/WebTest.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

namespace {

/// A row and the card over it, in a window over the stand-in service, with the quick look's monitor on.
struct PeekOverlayTest : ViewTest {
    // The address is set before anything in this fixture asks for services(). Nina needs only to
    // exist, so naming her account is enough.
    PeekOverlayTest()
    {
        service = standIn.address();
        standIn.accounts[u"ana"_s].fullName = u"Ana Lima"_s;
        standIn.accounts[u"nina"_s];
    }

    // Not part of the constructor, because the history differs from test to test and has to be on
    // disk and read by the store before the scene is shown.
    void start(const QList<IGSnapshot>& history = {})
    {
        // The call after this one needs its leading `::`, since the fixture's own settle() would
        // otherwise hide the free function that waits for the store.
        writeHistory(paths, history);
        ::settle(clock, services().store);
        root = show(uR"(
            import Quenlith.QuickLook
            Item {
                id: root
                width: 760; height: 700
                property int selected: 0
                property string sheet
                IGMiniRow { objectName: "row"; username: "ana"; width: 300; onSelected: root.selected++ }
                IGPeekOverlay { onOpenSheet: name => root.sheet = name }
            }
        )"_s);
        ASSERT_TRUE(root);
        peek().install(&window(), force());
    }

    ~PeekOverlayTest() override
    {
        // `root` is still null if start() was not called or its scene failed to load, and then
        // nothing has been installed.
        if (root)
            peek().uninstall();
        // A closed card's browser goes at the next turn of the event loop, which must come while the application
        // is still there.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    IGPeek& peek() { return *engine().singletonInstance<IGPeek*>(qmlTypeId("Quenlith.Kit", 1, 0, "IGPeek")); }
    IGForce& force() { return *engine().singletonInstance<IGForce*>(qmlTypeId("Quenlith.Kit", 1, 0, "IGForce")); }

    /// Popups live outside the view's own tree.
    QQuickItem* item(const QString& name) { return find(window().contentItem(), name); }

    QPoint centre(const QString& name)
    {
        // The item must exist: a missing name is a crash here, not a failed check.
        QQuickItem* target = item(name);
        return target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    }

    /// Real time: the page loads in the web engine's own processes.
    /// The card's page, which follows the frame that shows the card.
    QQuickItem* page()
    {
        // Stays null if the wait runs out, so callers have to assert the result before using it.
        QQuickItem* made = nullptr;
        (void)waitUntil([&] { return (made = item(u"preview-page"_s)) != nullptr; });
        return made;
    }

    [[nodiscard]] static bool loaded(QQuickItem* page)
    {
        // The path is checked as well because a view that has not begun to load is not loading
        // either. Only all three conditions together mean that ana's page has arrived.
        return waitUntil([page] {
            return page->property("url").toUrl().path() == u"/ana/" && !page->property("loading").toBool()
                   && page->property("loadProgress").toInt() == 100;
        });
    }

    void click(QPoint at)
    {
        QTest::mouseClick(&window(), Qt::LeftButton, {}, at);
        settle();
    }

    QQuickItem* root = nullptr;
    // Takes the clock that ViewTest has already built. As a member it is destroyed after the
    // destructor's body but before ViewTest, so the card's browser has to be gone by the end of
    // that body.
    StandInService standIn{clock};
};

TEST_F(PeekOverlayTest, ALongPressOpensTheCardWhoseBackdropSwallowsOnlyTheReleasingClick)
{
    start();
    QTest::mouseMove(&window(), centre(u"row"_s) - QPoint(2, 0));
    QTest::mouseMove(&window(), centre(u"row"_s));
    settle(std::chrono::milliseconds(50));
    QTest::mousePress(&window(), Qt::LeftButton, {}, centre(u"row"_s));
    // Moves the test clock past the platform's press-and-hold interval while the button is still
    // down; no real waiting is involved.
    clock.advance(std::chrono::milliseconds(QGuiApplication::styleHints()->mousePressAndHoldInterval()));
    settle();
    EXPECT_EQ(peek().shown(), u"ana");
    ASSERT_TRUE(item(u"peek-card"_s));
    EXPECT_TRUE(item(u"peek-card"_s)->isVisible());
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, centre(u"row"_s));
    settle();
    // The row counts its clicks in `selected`. Zero shows that a long press does not also select
    // the row when the button comes up.
    EXPECT_EQ(root->property("selected").toInt(), 0);
    EXPECT_EQ(peek().shown(), u"ana") << "the release is no click";

    // A click on the card itself does not close it; one on the backdrop does, and takes the browser with it.
    click(centre(u"peek-card"_s) + QPoint(0, 100));
    EXPECT_EQ(peek().shown(), u"ana");
    // The window is 760 by 700, so this is its bottom left corner, well away from the card.
    click(QPoint(6, 690));
    EXPECT_EQ(peek().shown(), u"");
    // The browser outlives the click that closes the card, so some time has to pass before its
    // absence can be checked.
    settle(std::chrono::milliseconds(600));
    EXPECT_FALSE(item(u"peek-preview"_s)) << "the browser is destroyed with the card";
}

TEST_F(PeekOverlayTest, TheFollowControlIsThereOnlyForARelationAndTakesNothingOtherwise)
{
    // Ana is in both lists of this snapshot and nina in neither, so only ana has a relation for
    // the control to show, dated with the snapshot's own day.
    start({snapshotOf(march(1), "ana zoe", "ana")});
    const QDateTime newest = toDateTime(march(1));

    peek().show(u"ana"_s);
    settle();
    QQuickItem* follow = item(u"peek-follow"_s);
    ASSERT_TRUE(follow);
    EXPECT_EQ(follow->opacity(), 1);
    EXPECT_TRUE(follow->isEnabled());
    EXPECT_EQ(follow->property("since").toDateTime(), newest);
    EXPECT_TRUE(follow->property("youFollow").toBool());

    peek().show(u"nina"_s);
    settle();
    // It is the same item as before, as the card is kept when the person changes. The control
    // turns transparent and disabled but keeps its geometry, which is why centre() can still aim
    // at it below.
    EXPECT_EQ(follow->opacity(), 0);
    EXPECT_FALSE(follow->isEnabled());
    click(centre(u"peek-follow"_s));
    EXPECT_FALSE(follow->property("confirming").toBool());
    EXPECT_EQ(peek().shown(), u"nina") << "a click where the control would be does nothing";
}

TEST_F(PeekOverlayTest, WithoutSnapshotsTheFollowControlGetsNoDate)
{
    start();
    peek().show(u"ana"_s);
    settle();
    EXPECT_FALSE(item(u"peek-follow"_s)->property("since").toDateTime().isValid());
}

TEST_F(PeekOverlayTest, OpenSheetClosesTheCardAndNamesThePersonAndBrowserLeavesItOpen)
{
    start();
    peek().show(u"ana"_s);
    settle();
    click(centre(u"peek-browser"_s));
    // value(0) gives an empty URL if nothing was opened, so the test fails on the comparison
    // instead of reading past the end of the list.
    EXPECT_EQ(desktop.openedPages.value(0), standIn.address().url(u"/ana"_s));
    EXPECT_EQ(peek().shown(), u"ana");

    click(centre(u"peek-open-sheet"_s));
    EXPECT_EQ(peek().shown(), u"");
    EXPECT_EQ(root->property("sheet").toString(), u"ana");
}

TEST_F(PeekOverlayTest, SpaceTypedIntoAFieldOfThePageStaysThere)
{
    // Logged in before the card opens, so that the page is loaded with the session.
    logIn(services().web, standIn, clock);
    start();
    peek().show(u"ana"_s);
    settle();
    // `this->` is needed because the new variable already hides the method of the same name.
    QQuickItem* page = this->page();
    ASSERT_TRUE(page);
    ASSERT_TRUE(loaded(page));
    // What the page says, read back through its title. Scripts and input reach the page by separate ways, so an
    // answer may predate the keys just sent: a wait for what they did asks again each time.
    int asked = 0;
    // Runs a JavaScript expression in the page and returns its value as text. The first call has
    // the tag "1:", so a value of "search" makes the title "1:search"; the wait ends on that tag
    // and the tag is cut off. Counting up keeps an earlier answer from passing for the new one,
    // and the colon keeps "1:" from matching "10:". It throws because an ASSERT cannot be used in
    // a function that returns a value.
    const auto ask = [&](const QString& script) {
        const QString tag = QString::number(++asked) + u':';
        QMetaObject::invokeMethod(page, "runJavaScript",
                                  Q_ARG(QString, u"document.title = '%1' + (%2)"_s.arg(tag, script)));
        if (!waitUntil([&] { return page->property("title").toString().startsWith(tag); }))
            throw std::runtime_error("the page did not answer");
        return page->property("title").toString().mid(tag.size());
    };
    // The field sits near the top of the page, under a header that grows once it has learnt the relation. Where it
    // is is asked anew before each click, and it is clicked again until it has the focus.
    const auto clickTheField = [&] {
        // Answers with a point 10 pixels inside the field's left edge and halfway down, as "x y".
        // A field at 30, 80 that is 40 high gives "40 100", which splits into the two numbers
        // expected below.
        const QStringList at = ask(u"(r => Math.round(r.x + 10) + ' ' + Math.round(r.y + r.height / 2))"
                                   u"(document.getElementById('search').getBoundingClientRect())"_s)
                                   .split(u' ');
        ASSERT_EQ(at.size(), 2);
        click(page->mapToScene(QPointF(at[0].toDouble(), at[1].toDouble())).toPoint());
    };
    clickTheField();
    // Focus is needed on both sides. This is Qt's: acceptsText() tells whether the focused item
    // takes typing. The loop below asks the page which of its elements has the focus.
    ASSERT_TRUE(waitUntil([&] { return IGPeek::acceptsText(window().activeFocusItem()); }));
    QElapsedTimer sinceClick;
    sinceClick.start();
    ASSERT_TRUE(waitUntil([&] {
        if (ask(u"document.activeElement.id"_s) == u"search")
            return true;
        // Each click gets a second to take effect before the next one, at a position asked for
        // anew, as the growing header may have moved the field away from the last point.
        if (sinceClick.elapsed() > 1000) {
            clickTheField();
            sinceClick.restart();
        }
        return false;
    }));

    QTest::keyClick(&window(), Qt::Key_A);
    QTest::keyClick(&window(), Qt::Key_Space);
    QTest::keyClick(&window(), Qt::Key_B);
    // The space has been sent by now, so a card that took it for its own shortcut would already be
    // closed.
    EXPECT_EQ(peek().shown(), u"ana");
    QString typed;
    EXPECT_TRUE(waitUntil([&] {
        typed = ask(u"document.getElementById('search').value"_s);
        return typed == u"a b";
    })) << typed.toStdString();

    // Out of the field, Space closes the card again.
    click(page->mapToScene(QPointF(200, 400)).toPoint());
    // Space may only be pressed once Qt's focus has left the field; before that it would be typed
    // into the page.
    ASSERT_TRUE(waitUntil([&] { return !IGPeek::acceptsText(window().activeFocusItem()); }));
    QTest::keyClick(&window(), Qt::Key_Space);
    EXPECT_EQ(peek().shown(), u"");
}

TEST_F(PeekOverlayTest, DrawsTheCardInEveryLook)
{
    start({snapshotOf(march(1), "ana", "")});
    logIn(services().web, standIn, clock);
    peek().show(u"ana"_s);
    settle();
    QQuickItem* page = this->page();
    ASSERT_TRUE(page);
    ASSERT_TRUE(loaded(page));
    // Real time for the page to be painted: a load that has reached 100 does not yet mean that its
    // picture is on screen.
    QTest::qWait(300);
    eachLook([&](const QString& look) { shoot(u"peek-card-"_s + look); });
}

struct ListPeekTest : ViewTest {};

TEST_F(ListPeekTest, ShowsTheFirstFewWithTheirCountsAndTheRightFooter)
{
    IGProfile bia;
    bia.username = u"bia"_s;
    bia.followerCount = 1234;
    services().directory.upsert(bia);
    clock.runFor(2s);

    // One list and what the model should make of it. `people` is the length of the list, `rows`
    // how many of them are shown.
    struct Case {
        int people;
        bool canSeeAll;
        int rows;
        bool footer;
        QString footerText;
    };
    // No limit is set, so the model's own 12 applies: 30 people give 12 rows and a footer that
    // counts all 30. With 12 or fewer the footer depends on `canSeeAll` alone, even for an empty
    // list, and footerText() has its text also when the footer is not shown.
    const QList<Case> cases{
        {0, false, 0, false, u"Open list"_s},     {0, true, 0, true, u"Open list"_s},
        {12, true, 12, true, u"Open list"_s},     {12, false, 12, false, u"Open list"_s},
        {30, false, 12, true, u"See all (30)"_s},
    };
    for (const Case& c : cases) {
        // Bia comes first in each list and the loop adds the rest from 1, so 12 people are bia and
        // person1 to person11. For 0 people the list still holds bia, hence the empty one passed
        // below.
        QStringList usernames{u"bia"_s};
        for (int i = 1; i < c.people; ++i)
            usernames.append(u"person%1"_s.arg(i));
        IGListPeekModel model;
        model.setUsernames(c.people ? usernames : QStringList());
        model.setCanSeeAll(c.canSeeAll);
        model.attach(services());
        EXPECT_EQ(model.rows().size(), c.rows) << c.people;
        EXPECT_EQ(model.showsFooter(), c.footer) << c.people << c.canSeeAll;
        EXPECT_EQ(model.footerText(), c.footerText) << c.people;
        EXPECT_EQ(model.countText(), QString::number(c.people));
        if (c.rows) {
            // Bia's count comes from the directory. The second row is person1, who has no profile
            // there, so its detail stays empty; every case with rows has at least two.
            EXPECT_EQ(model.rows()[0].detail, IGNum::compact(1234) + u" fol."_s);
            EXPECT_EQ(model.rows()[1].detail, u"") << "no count known";
        }
    }

    setPortuguese(true);
    IGListPeekModel model;
    model.setUsernames({u"bia"_s});
    model.attach(services());
    EXPECT_EQ(model.rows()[0].detail, IGNum::compact(1234) + u" seg."_s);
    EXPECT_EQ(model.emptyText(), u"Ninguém por aqui.");
    setPortuguese(false);
}

TEST_F(ListPeekTest, ARowAndTheFooterRunTheirActions)
{
    // With a limit of 2, carla is the one left out, and she can be reached only through the
    // footer.
    QQuickItem* peek = show(uR"(
        import Quenlith.QuickLook
        IGListPeek {
            property string chosen
            property int seen: 0
            title: "Fans"; icon: "heart.fill"; color: DSTheme.pink
            usernames: ["ana", "bia", "carla"]; limit: 2; canSeeAll: true
            onSelected: name => chosen = name
            onSeeAll: seen++
        }
    )"_s);
    ASSERT_TRUE(peek);
    // Does not settle afterwards, so the handlers must have run by the time the click returns.
    const auto press = [&](const QString& name) {
        QQuickItem* target = find(peek, name);
        QTest::mouseClick(&window(), Qt::LeftButton, {},
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    };
    eachLook([&](const QString& look) { shoot(u"list-peek-"_s + look); });
    EXPECT_FALSE(find(peek, u"list-peek-carla"_s));
    press(u"list-peek-bia"_s);
    EXPECT_EQ(peek->property("chosen").toString(), u"bia");
    press(u"list-peek-footer"_s);
    // Exactly one: the click on bia's row must not have reached the footer's action too.
    EXPECT_EQ(peek->property("seen").toInt(), 1);
}

} // namespace
