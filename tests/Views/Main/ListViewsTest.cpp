/*
 * Shows the pages of the detail column in a test window, then checks their geometry, their drawn
 * pictures and their answers to pointer and keys. A test writes a history, shows the column, moves
 * between pages through the app model and lets the view settle before it looks items up by object
 * name. Many tests draw a picture first, because drawing is what makes the list lay out its rows.
 * Time comes from the test clock, so that animations, held presses and pages built on a worker can
 * be stopped halfway or run to their end. The singletons come from the same QML engine as the
 * view.
 */
#include "Instagram/Actions/IGActionQueue.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Views/Harness/ViewTest.h"
#include "Views/Kit/IGForce.h"
#include "Views/Kit/IGPeek.h"
#include "Views/Kit/IGTooltip.h"
#include "Views/Main/DashboardRows.h"
#include "Views/Main/PellarineModel.h"
#include "Views/Main/TimelineRows.h"
#include "Views/Navigation/AppModel.h"
#include "support/History/Histories.h"
#include "support/Patience.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QJSValue>
#include <QStyleHints>
#include <QTest>

namespace {

// Long enough to press on the widths of rows, cards and chips wherever it appears.
const QString longName = u"a.very.long.username.that.goes.on_and_on_2026"_s;

// Common ground of the tests: a stored history, the column over it and ways to find its rows. Call
// start before showing the column if the page needs accounts; tests that show lone controls leave
// it out.
struct ListViews : ViewTest {
    void start(const QList<IGSnapshot>& snapshots)
    {
        // The wait that follows names the global settle with its colons, because the settle that
        // the fixture uses for the view would otherwise hide it.
        writeHistory(paths, snapshots);
        ::settle(clock, services().store);
    }

    AppModel& app()
    {
        // This must be the engine's own instance: the pages follow its tab and person, so a model
        // made by the test would move nothing on screen.
        auto* model = engine().singletonInstance<AppModel*>(qmlTypeId("Quenlith.Navigation", 1, 0, "AppModel"));
        EXPECT_TRUE(model);
        return *model;
    }

    /// The detail column as the main window shows it beside the sidebar at its two sizes.
    QQuickItem* showColumn(QSize window)
    {
        // The sidebar's 256 come off the width, so a window of 1280 leaves the column 1024 and one
        // of 1000 leaves it 744. The height stays whole.
        return show(u"import Quenlith.Main\nimport Quenlith.Navigation\nPellarineView {}"_s,
                    QSize(window.width() - 256, window.height()));
    }

    /// The detail column over 400 followers, whose pages are all built on a worker.
    QQuickItem* showManyFollowers()
    {
        QStringList many;
        for (int n = 0; n < 400; ++n)
            many.append(generatedUsername(n));
        start({snapshotOf(march(1), many.join(u' ').toStdString().c_str(), "")});
        QQuickItem* column = showColumn(QSize(1280, 840));
        auto* detail = column ? column->findChild<PellarineModel*>() : nullptr;
        // With no column or no model the result is null, and the tests that call this assert on it
        // before they go on.
        if (!detail)
            return nullptr;
        // Set before a test opens a page, so that the pages opened afterwards are built on a
        // worker. Their rows arrive later than the call that opens them, and tests must run the
        // clock until they are there.
        detail->setBackgroundFrom(0);
        return column;
    }

    /// The account buttons of the rows that the open page's list has made for its model, top to bottom: not those
    /// that it keeps aside for reuse.
    QList<QQuickItem*> accountRows(QQuickItem* column)
    {
        QQuickItem* list = find(column, u"dashboard"_s);
        QList<QQuickItem*> found;
        // itemAtIndex gives null for a row that has no item at the moment, so rows far out of view
        // are skipped. Going by index also keeps the order of the model, which the order of the
        // child items does not promise.
        for (int index = 0; list && index < list->property("count").toInt(); ++index) {
            QQuickItem* item = nullptr;
            // Called by name through the meta-object, since the C++ class of the list view is not
            // part of Qt's public interface.
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
            for (QQuickItem* child : item ? item->childItems() : QList<QQuickItem*>()) {
                if (child->objectName().startsWith(u"account-"_s))
                    found.append(child);
            }
        }
        return found;
    }

    /// Rows of the open page, by their names.
    QQuickItem* row(QQuickItem* page, const QString& name) { return find(page, name); }
};

} // namespace

TEST_F(ListViews, ABusyToolbarButtonTurnsItsArcInsideItselfBeforeItsText)
{
    QQuickItem* row = show(uR"(
        import Quenlith.Main
        Row {
            x: 40
            ToolbarButton { objectName: "quiet"; symbol: "arrow.triangle.2.circlepath"; text: "Sync" }
            ToolbarButton { objectName: "busy"; busy: true; text: "1,234" }
        }
    )"_s);
    ASSERT_TRUE(row);
    // The full width that a button reports must agree with the width it asks for, whether it shows
    // a symbol or an arc.
    for (const char* name : {"quiet", "busy"}) {
        QQuickItem* button = find(row, QString::fromLatin1(name));
        EXPECT_NEAR(button->property("fullWidth").toReal(), button->implicitWidth(), 1) << name;
    }
    QQuickItem* busy = find(row, u"busy"_s);
    // Both the button and the arc are mapped to the scene, so that their rectangles can be
    // compared although they have different parents.
    const QRectF bounds = busy->mapRectToScene(QRectF(0, 0, busy->width(), busy->height()));
    QQuickItem* spinner = find(busy, u"arc"_s);
    QQuickItem* label = find(busy, u"label"_s);
    ASSERT_TRUE(spinner && label);
    const QRectF turning = spinner->mapRectToScene(QRectF(0, 0, spinner->width(), spinner->height()));
    EXPECT_TRUE(bounds.contains(turning)) << "the arc stands inside the button";
    EXPECT_LE(turning.right(), label->mapToScene({0, 0}).x());
    EXPECT_EQ(find(find(row, u"quiet"_s), u"arc"_s), nullptr) << "a button that is not busy has no arc";
}

TEST_F(ListViews, DrawTheEventAndAccountPagesAtBothSizes)
{
    // Each page gets something to show: ana leaves and returns, cid leaves but is still followed,
    // eve becomes eva under id 5, and the long name joins on the 3rd and is followed from the 5th.
    start({snapshotOf(march(1), "ana:1 bob:2 cid:3 dan:4 blocker:8", "bob:2 cid:3"),
           snapshotOf(march(3), ("bob:2 eve:5 fay:6 " + longName.toStdString() + ":9").c_str(), "bob:2 cid:3 fay:6"),
           snapshotOf(march(5), ("bob:2 eva:5 fay:6 ana:1 " + longName.toStdString() + ":9").c_str(),
                      ("bob:2 cid:3 fay:6 " + longName.toStdString() + ":9").c_str())});
    services().directory.upsert(
        {.username = u"cid"_s, .fullName = u"Cid Moreira da Silva Junior"_s, .followerCount = 12'345});
    services().directory.upsert({.username = u"blocker"_s, .blockedYou = true});
    services().directory.upsert(
        {.username = longName, .fullName = u"Someone With A Rather Long Display Name"_s, .followerCount = 1'234'567});
    services().actions.pause();
    // A queued action makes cid's follow control show without the pointer, which the checks after
    // the pictures rely on.
    services().actions.enqueue({u"cid"_s}, IGActionKind::unfollow);

    // Each look gets a fresh column and four pages. Page, size and look all go into the picture's
    // name, so that no picture takes the place of another.
    for (const QSize size : {QSize(1000, 680), QSize(1280, 840)}) {
        eachLook([&](const QString& look) {
            QQuickItem* column = showColumn(size);
            ASSERT_TRUE(column);
            for (const IGTab tab : {IGTab::lost, IGTab::gained, IGTab::following, IGTab::fans}) {
                app().go(int(tab));
                settle();
                shoot(u"list-%1-%2x%3-"_s.arg(int(tab)).arg(size.width()).arg(size.height()) + look);
            }
        });
    }

    QQuickItem* column = showColumn(QSize(1280, 840));
    app().go(int(IGTab::lost));
    settle();
    // The follow control of a queued account shows without the pointer; that of an account without one does not.
    // Drawing lays the list out.
    shoot(u"list-lost"_s);
    QQuickItem* cid = row(column, u"follow-cid"_s);
    ASSERT_TRUE(cid);
    EXPECT_TRUE(cid->isVisible());
    EXPECT_EQ(cid->property("confirming").toBool(), false);
    // Either outcome will do for dan: his row may have no control at all, or one that is hidden.
    EXPECT_FALSE(row(column, u"follow-dan"_s) && row(column, u"follow-dan"_s)->isVisible());

    // A click on a row opens its person.
    QQuickItem* ana = row(column, u"event-ana"_s);
    ASSERT_TRUE(ana);
    // The point lies 60 from the row's left edge at half its height, mapped to the scene because
    // the click is sent to the window.
    QTest::mouseClick(&window(), Qt::LeftButton, {}, ana->mapToScene({60, ana->height() / 2}).toPoint());
    EXPECT_EQ(app().person(), u"ana");
}

TEST_F(ListViews, AnAccountRowsPartsStandInOrderInsideItWithoutOverlapAtBothSizes)
{
    const QString longest = u"an.even.longer.username.that.runs.on.and.on.past.any.room.the.row.has_left_2026"_s;
    // In the last snapshot ana follows without being followed, so she is the one fan. The other
    // six are in both lists and fill the following and mutual pages alike.
    start({snapshotOf(march(1), "ana:1 bob:2 cid:3", "bob:2"),
           snapshotOf(
               march(5),
               ("ana:1 bob:2 cid:3 vera:4 blocker:8 " + longName.toStdString() + ":9 " + longest.toStdString() + ":10")
                   .c_str(),
               ("bob:2 cid:3 vera:4 blocker:8 " + longName.toStdString() + ":9 " + longest.toStdString() + ":10")
                   .c_str())});
    services().directory.upsert({.username = u"cid"_s, .fullName = u"Cid Moreira"_s, .followerCount = 12'345});
    services().directory.upsert({.username = u"vera"_s, .isPrivate = true, .isVerified = true, .followerCount = 7});
    services().directory.upsert({.username = u"blocker"_s, .blockedYou = true});
    services().directory.upsert(
        {.username = longName, .fullName = u"Someone With A Rather Long Display Name"_s, .followerCount = 1'234'567});
    services().directory.upsert({.username = longest,
                                 .fullName = u"Someone Whose Display Name Goes On Far Longer Than Any Row Allows It"_s,
                                 .followerCount = 45'678});
    // The queue is paused first, so that cid's unfollow stays waiting and keeps his control on the
    // row while the pages are measured.
    services().actions.pause();
    services().actions.enqueue({u"cid"_s}, IGActionKind::unfollow);

    // The parts of a row that a person reads or presses: its texts, the marks and the chevron, as the window places
    // them.
    const auto partsOf = [](QQuickItem* row) {
        QList<QQuickItem*> parts;
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            // The walk stops at a hidden or fully transparent item, so its children are left out
            // as well: none of them can be seen, even if they count as visible themselves.
            if (!item->isVisible() || item->opacity() == 0)
                return;
            // Empty texts are left out. They draw nothing, yet they would count as parts when the
            // first and the last one are checked.
            const bool text = item->inherits("QQuickText") && !item->property("text").toString().isEmpty();
            if (text || item->inherits("DSIcon"))
                parts.append(item);
            for (QQuickItem* child : item->childItems())
                visit(child);
        };
        visit(row);
        return parts;
    };
    const auto box = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };

    for (const QSize size : {QSize(1000, 680), QSize(1280, 840)}) {
        QQuickItem* column = showColumn(size);
        ASSERT_TRUE(column);
        for (const IGTab tab : {IGTab::following, IGTab::fans, IGTab::mutual}) {
            app().go(int(tab));
            settle();
            // Drawing lays the list out.
            shoot(u"row-parts-%1-%2"_s.arg(int(tab)).arg(size.width()));
            int rows = 0;
            for (QQuickItem* row : accountRows(column)) {
                // The eight characters of "account-" are cut off: "account-cid" gives "cid".
                const QString username = row->objectName().mid(8);
                const QString where = u"@%1 on page %2 at %3"_s.arg(username).arg(int(tab)).arg(size.width());
                ++rows;
                const QRectF inside = box(row);
                QList<QQuickItem*> parts = partsOf(row);
                // Sorted by left edge in the scene, so that first and last mean leftmost and
                // rightmost, whatever the order of the items in the row's tree.
                std::ranges::sort(parts, {}, [&](QQuickItem* part) { return box(part).left(); });
                QQuickItem* handle = nullptr;
                for (QQuickItem* part : parts) {
                    const QRectF at = box(part);
                    EXPECT_GE(at.left(), inside.left()) << where;
                    EXPECT_LE(at.right(), inside.right() + 0.5) << where;
                    // The handle is known by its whole text. An elided Text keeps its full string
                    // in this property, so the longest name is found even where it is cut on
                    // screen.
                    if (part->property("text").toString() == u"@"_s + username)
                        handle = part;
                }
                for (qsizetype a = 0; a < parts.size(); ++a) {
                    for (qsizetype b = a + 1; b < parts.size(); ++b) {
                        // Two parts collide only if they share half a unit or more both across and
                        // down. A name above another text may share its width, and neighbours may
                        // touch by a rounding error.
                        const QRectF overlap = box(parts[a]).intersected(box(parts[b]));
                        EXPECT_TRUE(overlap.width() < 0.5 || overlap.height() < 0.5)
                            << where << ": " << parts[a]->property("text").toString().toStdString() << " over "
                            << parts[b]->property("text").toString().toStdString();
                    }
                }
                ASSERT_TRUE(handle) << where;
                // Leftmost must be the handle, and rightmost the chevron below. Marks, names,
                // counts and controls have to fit in between.
                EXPECT_EQ(parts.first(), handle) << where;
                const bool mutual = std::ranges::any_of(
                    parts, [](QQuickItem* part) { return part->property("text").toString() == u"Mutual"; });
                // ana on the fans page is not followed back and has no such mark; the accounts on
                // the other two pages are in both lists and must have it.
                EXPECT_EQ(mutual, tab != IGTab::fans) << where;
                EXPECT_EQ(parts.last()->property("name").toString(), u"chevron.right") << where;
                // A name is elided only where the rest of the row leaves it no room.
                EXPECT_EQ(handle->property("truncated").toBool(), username == longest && size.width() == 1000) << where;
                // A control must be there on the fans page and for the queued cid. For other rows
                // it is not asked for, since it may wait for the pointer.
                if (tab == IGTab::fans || username == u"cid") {
                    QQuickItem* follow = find(row, u"follow-"_s + username);
                    ASSERT_TRUE(follow && follow->isVisible()) << where;
                    EXPECT_GT(box(follow).left(), box(handle).right()) << where;
                }
            }
            // Six accounts are on the following and mutual pages and one among the fans. The lower
            // bound keeps the checks above from passing because no row was found.
            EXPECT_GE(rows, tab == IGTab::fans ? 1 : 5) << int(tab);
        }
    }
}

TEST_F(ListViews, DrawTheEmptyAndOneListStates)
{
    // One snapshot with one list: nobody can have left yet, the followers can be listed, and the
    // fans cannot be told without the following list.
    start({followersOnly(march(1), "ana bob")});
    eachLook([&](const QString& look) {
        QQuickItem* column = showColumn(QSize(1000, 680));
        ASSERT_TRUE(column);
        // A look's name ends in its language, which decides the texts to expect.
        const bool pt = look.endsWith(u"pt");
        // Each page, with its header and what stands in its list: the empty state, or the accounts.
        const QList<std::pair<IGTab, QStringList>> pages = {
            {IGTab::lost,
             {pt ? u"Pararam de te seguir"_s : u"Unfollowed you"_s,
              pt ? u"Ninguém parou de te seguir"_s : u"No one unfollowed you"_s}},
            {IGTab::followers,
             {pt ? u"Todas as contas que te seguem na última listagem."_s
                 : u"All accounts following you in the latest snapshot."_s,
              u"@ana"_s, u"@bob"_s}},
            {IGTab::fans,
             {pt ? u"Você não segue de volta"_s : u"You don't follow back"_s,
              pt ? u"Falta importar uma lista"_s : u"Missing a list import"_s}},
        };
        for (const auto& [tab, shown] : pages) {
            app().go(int(tab));
            settle();
            // The texts are looked for in the drawn picture, so an item that exists but is not
            // drawn does not count.
            expectShows(shoot(u"list-one-list-%1-"_s.arg(int(tab)) + look), shown);
        }
    });
}

TEST_F(ListViews, DrawTheOverviewCardsAtBothSizes)
{
    // The snapshot between the two full ones holds only the following list, so the overview has to
    // draw from a history in which one list is missing on one date.
    start({snapshotOf(march(1), "ana:1 bob:2 cid:3 dan:4", "bob:2 cid:3 eve:5"),
           followingOnly(march(2), "bob:2 cid:3 eve:5 fay:6"),
           snapshotOf(march(4), ("bob:2 cid:3 dan:4 fay:6 " + longName.toStdString() + ":9").c_str(),
                      "bob:2 cid:3 fay:6 gus:7")});
    for (const QSize size : {QSize(1000, 680), QSize(1280, 840)}) {
        eachLook([&](const QString& look) {
            // The column is 2400 high at both sizes so that the cards below the usual fold are
            // laid out too. The size's own height goes only into the picture's name.
            QQuickItem* column = showColumn(QSize(size.width(), 2400));
            ASSERT_TRUE(column);
            app().go(int(IGTab::overview));
            settle();
            shoot(u"overview-%1x%2-"_s.arg(size.width()).arg(size.height()) + look);
        });
    }
    QQuickItem* column = showColumn(QSize(1280, 2400));
    app().go(int(IGTab::overview));
    shoot(u"overview"_s);
    // Two columns: a short audience card without profiles goes under the relationship card, beside the growth card,
    // where the columns end closest.
    const auto at = [&](const char* name) { return find(column, QString::fromLatin1(name))->mapToScene({0, 0}); };
    // Corners are compared in the scene: the same y means that two cards start a row together, the
    // same x that they share a column.
    EXPECT_GT(at("relationshipCard").x(), at("evolutionCard").x());
    EXPECT_EQ(at("relationshipCard").y(), at("evolutionCard").y());
    EXPECT_EQ(at("audienceCard").x(), at("relationshipCard").x());
    EXPECT_GT(at("audienceCard").y(), at("relationshipCard").y());
    QQuickItem* bar = find(column, u"relationshipBar"_s);
    ASSERT_TRUE(bar);
    // Mutual bob, cid and fay; dan and the long name are fans; gus does not follow back.
    const QList<QQuickItem*> segments = bar->childItems();
    ASSERT_GE(segments.size(), 3);
    // Two different sixes: the one taken off the width is room that no segment gets, the divisor
    // is the number of accounts, three mutual, two fans and one who does not follow back. A bar
    // 606 wide leaves 600, so the first segment is 300 and the third 100.
    EXPECT_NEAR(segments[0]->width(), (bar->width() - 6) * 3 / 6, 0.5);
    EXPECT_NEAR(segments[2]->width(), (bar->width() - 6) / 6, 0.5);
}

TEST_F(ListViews, DrawTheTimelineWithEveryChipInsideItsCard)
{
    // Sixty arrivals in one snapshot, with the long name among them, give the card more chips than
    // one line can take.
    QStringList many;
    for (int i = 0; i < 60; ++i)
        many.append(generatedUsername(i));
    // The 2nd brings the arrivals and the loss of ana, the 3rd the rename of bob, who keeps id 2,
    // and the 4th repeats the 3rd, so that a snapshot without changes is drawn as well.
    start({snapshotOf(march(1), "ana:1 bob:2", "ana:1"),
           snapshotOf(march(2), ("bob:2 " + longName.toStdString() + ":9 " + many.join(u' ').toStdString()).c_str(),
                      "ana:1 bob:2"),
           snapshotOf(march(3),
                      ("bob.renamed:2 " + longName.toStdString() + ":9 " + many.join(u' ').toStdString()).c_str(),
                      "ana:1 bob.renamed:2"),
           snapshotOf(march(4),
                      ("bob.renamed:2 " + longName.toStdString() + ":9 " + many.join(u' ').toStdString()).c_str(),
                      "ana:1 bob.renamed:2")});
    for (const QSize size : {QSize(1000, 680), QSize(1280, 840)}) {
        eachLook([&](const QString& look) {
            QQuickItem* column = showColumn(QSize(size.width(), 1400));
            ASSERT_TRUE(column);
            app().go(int(IGTab::history));
            settle();
            shoot(u"timeline-%1x%2-"_s.arg(size.width()).arg(size.height()) + look);

            // No chip reaches past the card's padding.
            QQuickItem* list = find(column, u"dashboard"_s);
            ASSERT_TRUE(list);
            // The card's right edge in the list's own coordinates. The right end of each chip is
            // mapped to the list as well before the two are compared, with 16 left for the
            // padding.
            const qreal cardRight = list->property("columnX").toReal() + list->property("columnWidth").toReal();
            // The walk takes in the whole tree under the list, because chips sit deep inside the
            // cards. Hidden chips are passed over, but their children are still visited.
            std::function<void(QQuickItem*)> check = [&](QQuickItem* item) {
                if (item->objectName().startsWith(u"chip-"_s) && item->isVisible()) {
                    const QPointF right = item->mapToItem(list, QPointF(item->width(), 0));
                    EXPECT_LE(right.x(), cardRight - 16) << item->objectName().toStdString();
                }
                for (QQuickItem* child : item->childItems())
                    check(child);
            };
            check(list);
        });
    }
}

TEST_F(ListViews, ATimelineChipIsAsWideAsTheAccountsChipLaidOutInFull)
{
    // The marks change a chip's width, so there is one profile for each case: verified, private
    // and both. They are stored before the chips are shown and before the measure takes the
    // profiles.
    services().directory.upsert({.username = u"sealed"_s, .isVerified = true});
    services().directory.upsert({.username = u"locked"_s, .isPrivate = true});
    services().directory.upsert({.username = u"both"_s, .isPrivate = true, .isVerified = true});
    // The same names in the same order as in the Repeater's model below: the widths are paired by
    // index, so a change to one list needs the same change in the other.
    const QStringList usernames{u"ana"_s, u"sealed"_s, u"locked"_s, u"both"_s,
                                longName, u"_zé"_s,    u"wwwmmm"_s, u"user_0000001"_s};
    QQuickItem* column = show(uR"(
        Column {
            Repeater {
                model: ["ana", "sealed", "locked", "both", "%1", "_zé", "wwwmmm", "user_0000001"]
                IGUserChip { required property string modelData; username: modelData }
            }
        }
    )"_s.arg(longName));
    ASSERT_TRUE(column);
    settle();
    // Widths reckoned from the profiles alone are compared with those of real chips. If the two
    // drift apart, the timeline places its chips by widths that they do not have.
    const IGChipMeasure measure(services().directory.profiles());
    for (qsizetype index = 0; index < usernames.size(); ++index) {
        const qreal laidOut = column->childItems()[index]->width();
        const IGTimelineChip chip = measure.chipOf(usernames[index]);
        EXPECT_NEAR(chip.width, laidOut, 0.05) << usernames[index].toStdString();
        EXPECT_LE(chip.width, measure.chip(usernames[index])) << "within the room that its line leaves";
    }
}

TEST_F(ListViews, ATimelineChipLightsOpensItsAccountAndPeeksUnderThePointer)
{
    // ana leaves and cid joins, so both have a chip on the timeline, in one line. The x in the
    // following list stays the same and adds no event.
    start({snapshotOf(march(1), "ana:1 bob:2", "x"), snapshotOf(march(2), "bob:2 cid:3", "x")});
    QQuickItem* column = showColumn(QSize(1280, 900));
    ASSERT_TRUE(column);
    auto& peek = *engine().singletonInstance<IGPeek*>(qmlTypeId("Quenlith.Kit", 1, 0, "IGPeek"));
    // The peek sees presses only after it is installed on the window, so this comes before the
    // first one. The test takes it off again at its end.
    peek.install(&window(), *engine().singletonInstance<IGForce*>(qmlTypeId("Quenlith.Kit", 1, 0, "IGForce")));
    app().go(int(IGTab::history));
    settle();
    QQuickItem* ana = find(column, u"chip-ana"_s);
    QQuickItem* cid = find(column, u"chip-cid"_s);
    ASSERT_TRUE(ana && cid);
    // The accessible name and role are read from the chip's own interface, so a screen reader can
    // tell each account in a line and press it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(ana);
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->text(QAccessible::Name), u"@ana"_s);
    EXPECT_EQ(accessible->role(), QAccessible::Button);

    const auto at = [](QQuickItem* chip, qreal x) { return chip->mapToScene({x, chip->height() / 2}).toPoint(); };
    const auto lit = [](QQuickItem* chip) {
        // The line keeps the index of the one chip that is lit, so lighting another puts the
        // former one out.
        return chip->parentItem()->property("lit").toInt() == chip->property("index").toInt();
    };
    // 12 from the right end lies on the handle; 10 from the left, used further down, lies on the
    // avatar.
    const QPoint handle = at(ana, ana->width() - 12);
    // Two moves, the first 2 to the side, so that the second is a real change of place wherever
    // the pointer was before.
    QTest::mouseMove(&window(), handle - QPoint(2, 0));
    QTest::mouseMove(&window(), handle);
    settle(std::chrono::milliseconds(50));
    EXPECT_TRUE(lit(ana));
    EXPECT_FALSE(lit(cid));

    // A deep press on the handle peeks at the account, on the avatar at its photo; neither release is a click.
    const auto deepPress = [&](QPoint point) {
        QTest::mouseMove(&window(), point);
        settle(std::chrono::milliseconds(50));
        QTest::mousePress(&window(), Qt::LeftButton, {}, point);
        // The clock jumps by the platform's own interval for a held press while the button is
        // down. It has to happen between press and release, as a shorter press would be a click.
        clock.advance(std::chrono::milliseconds(QGuiApplication::styleHints()->mousePressAndHoldInterval()));
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, point);
        settle();
    };
    deepPress(handle);
    EXPECT_EQ(peek.shown(), u"ana"_s);
    peek.closeAll();
    deepPress(at(cid, 10));
    EXPECT_EQ(peek.photo(), u"cid"_s);
    EXPECT_EQ(peek.shown(), QString());
    peek.closeAll();
    // Still no person after two releases: had one of them counted as a click, ana or cid would be
    // open here.
    EXPECT_EQ(app().person(), QString());

    // A click on a chip opens its account, and a right click its menu.
    QTest::mouseClick(&window(), Qt::LeftButton, {}, at(cid, cid->width() - 12));
    EXPECT_EQ(app().person(), u"cid"_s);
    // The person is cleared so that the right click starts from the page alone.
    app().setPerson({});
    settle();
    QTest::mouseClick(&window(), Qt::RightButton, {}, handle);
    settle();
    QObject* menu = nullptr;
    // The menu is looked for under the chips' common parent and known by its class name, and its
    // username tells for which chip it was opened.
    for (QObject* object : ana->parentItem()->findChildren<QObject*>()) {
        if (object->inherits("QQuickMenu"))
            menu = object;
    }
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->property("opened").toBool());
    EXPECT_EQ(menu->property("username").toString(), u"ana"_s);
    QMetaObject::invokeMethod(menu, "close");
    peek.uninstall();
}

TEST_F(ListViews, ATimelineChipTakesTheKeysWithItsRingAroundIt)
{
    // cid and dan join in the same snapshot, which puts their chips side by side in one line, so
    // that Tab has a next chip to go to.
    start({snapshotOf(march(1), "ana:1 bob:2", "x"), snapshotOf(march(2), "bob:2 cid:3 dan:4", "x")});
    QQuickItem* column = showColumn(QSize(1280, 900));
    ASSERT_TRUE(column);
    app().go(int(IGTab::history));
    settle();
    QQuickItem* cid = find(column, u"chip-cid"_s);
    QQuickItem* dan = find(column, u"chip-dan"_s);
    ASSERT_TRUE(cid && dan);
    // The focus ring that shows in the line, where it stands in the line's coordinates.
    const auto ring = [&]() -> std::optional<QRectF> {
        for (QQuickItem* item : cid->parentItem()->findChildren<QQuickItem*>()) {
            // Only the start of the class name is compared, because Qt adds a suffix of its own to
            // the names of types written in QML.
            if (QString::fromLatin1(item->metaObject()->className()).startsWith(u"DSFocusRing") && item->isVisible())
                return item->mapRectToItem(cid->parentItem(), item->boundingRect());
        }
        return std::nullopt;
    };
    EXPECT_FALSE(ring());

    // The reason counts: focus that comes by Tab is the kind that shows a ring, so the focus is
    // given as the key would give it.
    cid->forceActiveFocus(Qt::TabFocusReason);
    settle();
    ASSERT_TRUE(ring());
    EXPECT_TRUE(ring()->contains(QRectF(cid->position(), cid->size()))) << "around the chip";
    // The ring may reach up to 4 over the left edge of dan's chip, but no further.
    EXPECT_LT(ring()->right(), dan->x() + 4) << "and not around the next one";
    QTest::keyClick(&window(), Qt::Key_Tab);
    settle();
    EXPECT_TRUE(dan->hasActiveFocus());
    ASSERT_TRUE(ring());
    EXPECT_TRUE(ring()->contains(QRectF(dan->position(), dan->size())));

    // Return opens the account that has the keys, and the menu key opens its menu.
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_EQ(app().person(), u"dan"_s);
    app().setPerson({});
    settle();
    // The keys are given to dan once more, so that the menu key does not depend on where the focus
    // went while his account was open.
    dan->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(&window(), Qt::Key_Menu);
    settle();
    QObject* menu = nullptr;
    for (QObject* object : dan->parentItem()->findChildren<QObject*>()) {
        if (object->inherits("QQuickMenu"))
            menu = object;
    }
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->property("opened").toBool());
    EXPECT_EQ(menu->property("username").toString(), u"dan"_s);
    QMetaObject::invokeMethod(menu, "close");
    settle();
    // The focus is moved away from the line, and the ring must go with it.
    column->forceActiveFocus();
    settle();
    EXPECT_FALSE(ring()) << "gone with the focus";
}

TEST_F(ListViews, ATimelineChipsMarksTellWhatTheyMeanUnderThePointer)
{
    start({snapshotOf(march(1), "ana:1", "x"), snapshotOf(march(2), "ana:1 cid:3", "x")});
    // Both marks on one chip, so that each has its own place to point at and the gap between them
    // has to be right.
    services().directory.upsert({.username = u"cid"_s, .isPrivate = true, .isVerified = true});
    QQuickItem* column = showColumn(QSize(1280, 900));
    ASSERT_TRUE(column);
    app().go(int(IGTab::history));
    settle();
    QQuickItem* cid = find(column, u"chip-cid"_s);
    ASSERT_TRUE(cid);
    auto& tooltip = *engine().singletonInstance<IGTooltip*>(qmlTypeId("Quenlith.Kit", 1, 0, "IGTooltip"));
    // The title of the tip that shows once the pointer rests at `x` in the chip; empty while none shows.
    const auto titleAt = [&](qreal x) {
        const QPoint point = cid->mapToScene({x, cid->height() / 2}).toPoint();
        QTest::mouseMove(&window(), point - QPoint(1, 0));
        QTest::mouseMove(&window(), point);
        // The pointer has to rest before a tip shows, so the clock runs on for 400 ms without
        // another move.
        clock.runFor(std::chrono::milliseconds(400));
        if (!tooltip.isShown() || !tooltip.content())
            return QString();
        // The tooltip holds a component, not a finished item, so one is made here just to read its
        // title and is deleted on return.
        std::unique_ptr<QObject> tip(tooltip.content()->create(tooltip.content()->creationContext()));
        return tip ? tip->property("title").toString() : QString();
    };
    // The seal, 9 wide, then 4 and the lock, 8 wide, then 9 to the chip's end.
    const qreal end = cid->width() - 9;
    EXPECT_EQ(titleAt(end - 8 - 4 - 5), u"Verified account"_s);
    EXPECT_EQ(titleAt(end - 4), u"Private account"_s);
    EXPECT_EQ(titleAt(cid->width() / 2), QString()) << "on the handle";
}

TEST_F(ListViews, ADeepPressOnAMetricPeeksAtItsAccountsAndItsReleaseOpensNothing)
{
    // Three followers in the last snapshot, so that the followers tile has accounts to peek at.
    start({snapshotOf(march(1), "ana bob", "bob"), snapshotOf(march(2), "ana bob cid", "bob dan")});
    QQuickItem* column = showColumn(QSize(1280, 1400));
    ASSERT_TRUE(column);
    app().go(int(IGTab::overview));
    shoot(u"overview-peek-before"_s);
    // The main window watches the presses, as it does once it shows.
    auto& peek = *engine().singletonInstance<IGPeek*>(qmlTypeId("Quenlith.Kit", 1, 0, "IGPeek"));
    peek.install(&window(), *engine().singletonInstance<IGForce*>(qmlTypeId("Quenlith.Kit", 1, 0, "IGForce")));
    // The tile is named after the number of the tab that it opens.
    QQuickItem* tile = find(column, u"metric-%1"_s.arg(int(IGTab::followers)));
    ASSERT_TRUE(tile);
    const QPoint centre = tile->mapToScene({tile->width() / 2, tile->height() / 2}).toPoint();
    QTest::mouseMove(&window(), centre - QPoint(2, 0));
    QTest::mouseMove(&window(), centre);
    settle(std::chrono::milliseconds(50));
    QTest::mousePress(&window(), Qt::LeftButton, {}, centre);
    // The hold is reached by moving the clock while the button is down, so the press has become a
    // peek before the release arrives.
    clock.advance(std::chrono::milliseconds(QGuiApplication::styleHints()->mousePressAndHoldInterval()));
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, centre);
    settle();
    EXPECT_TRUE(tile->property("peeking").toBool());
    EXPECT_EQ(app().tab(), IGTab::overview) << "the release of the press is not a click";
    shoot(u"overview-peek"_s);

    // A second click, outside, closes the peek; a click on the tile then opens its list.
    QTest::mouseClick(&window(), Qt::LeftButton, {}, QPoint(5, 5));
    settle();
    EXPECT_FALSE(tile->property("peeking").toBool());
    QTest::mouseClick(&window(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(app().tab(), IGTab::followers);
    peek.uninstall();
}

TEST_F(ListViews, TheOverviewShowsASnapshotThatCameWhileAnotherPageShowed)
{
    start({snapshotOf(march(1), "ana bob", "bob"), snapshotOf(march(2), "ana bob cid", "bob")});
    QQuickItem* column = showColumn(QSize(1280, 1400));
    ASSERT_TRUE(column);
    app().go(int(IGTab::overview));
    settle();
    // The hero that shows: one kept aside for reuse may be there too.
    const auto followers = [&] {
        QStringList shown;
        std::function<void(QQuickItem*)> search = [&](QQuickItem* item) {
            if (item->objectName() == u"hero-followers" && item->isVisible())
                shown.append(item->property("text").toString());
            for (QQuickItem* child : item->childItems())
                search(child);
        };
        search(column);
        // The texts of all visible heroes are joined, so two shown at once would read "3 3" and
        // fail the check as surely as a wrong number.
        return shown.join(u' ');
    };
    EXPECT_EQ(followers(), u"3"_s);

    app().go(int(IGTab::followers));
    settle();
    // Added while the followers page is open, so the overview learns of it without being on
    // screen. The new snapshot has five followers where the last had three.
    addSnapshots(clock, services().store, {snapshotOf(march(3), "ana bob cid dan eve", "bob")});
    app().go(int(IGTab::overview));
    settle();
    // Drawn, the list has laid out the overview's rows again and placed its kept cards in them.
    shoot(u"overview-after-another-page"_s);
    EXPECT_EQ(followers(), u"5"_s);
}

TEST_F(ListViews, TheSelectionBarComesDownFadingAndGoesBackTheSameWayWithTheKeyboardFocus)
{
    // bob, cid and dan are followed without following back, which fills the page that offers the
    // batch; ana is mutual and stays out of it.
    start({snapshotOf(march(1), "ana:1", "ana:1 bob:2 cid:3 dan:4")});
    QQuickItem* column = showColumn(QSize(1000, 680));
    ASSERT_TRUE(column);
    app().go(int(IGTab::notBack));
    settle();
    const auto press = [&](const QString& name) {
        QQuickItem* button = find(column, name);
        // A failed assertion leaves only this lambda, not the test: the button is not pressed and
        // the checks after it run on.
        ASSERT_TRUE(button && button->isVisible()) << name.toStdString();
        QTest::mouseClick(&window(), Qt::LeftButton, {},
                          button->mapToScene({button->width() / 2, button->height() / 2}).toPoint());
    };
    // Drawing lays the list out.
    shoot(u"batch-idle"_s);
    QQuickItem* bar = find(column, u"selectionBar"_s);
    QQuickItem* place = find(column, u"batchBar"_s);
    ASSERT_TRUE(bar && place);
    EXPECT_FALSE(bar->isVisible());
    // The bar's top as seen from its place in the list: 0 when it has arrived, below 0 while it is
    // still above.
    const auto top = [&] { return bar->mapToItem(place, QPointF(0, 0)).y(); };

    // A delegate that the list has only just made snaps to its values until its animations are set up.
    settle();
    press(u"batchSelect"_s);
    // 48 ms is about three frames at 60 Hz, enough to start the movement and too little to finish
    // it, so opacity and position are caught in between.
    settle(std::chrono::milliseconds(48));
    EXPECT_TRUE(bar->isVisible());
    EXPECT_GT(bar->opacity(), 0);
    EXPECT_LT(bar->opacity(), 1);
    EXPECT_LT(top(), 0) << "it is still on its way down";
    shoot(u"batch-entering"_s);
    settle();
    EXPECT_NEAR(top(), 0, 0.5);
    EXPECT_DOUBLE_EQ(bar->opacity(), 1);
    shoot(u"batch-selecting"_s);

    press(u"cancelBatch"_s);
    settle(std::chrono::milliseconds(48));
    EXPECT_TRUE(bar->isVisible()) << "it leaves as it came";
    EXPECT_LT(bar->opacity(), 1);
    EXPECT_LT(top(), 0);
    // While it fades the bar can still be seen, so being visible does not mean that it can be
    // pressed.
    EXPECT_FALSE(bar->isEnabled()) << "a bar on its way out takes no clicks";
    shoot(u"batch-leaving"_s);
    settle();
    EXPECT_FALSE(bar->isVisible());
    QQuickItem* batchSelect = find(column, u"batchSelect"_s);
    EXPECT_TRUE(batchSelect->isVisible());

    // From the keyboard, the focus goes along to the bar that comes in, and back.
    batchSelect->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(&window(), Qt::Key_Space);
    settle();
    EXPECT_TRUE(find(column, u"selectAll"_s)->hasActiveFocus());
    QQuickItem* cancel = find(column, u"cancelBatch"_s);
    cancel->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(&window(), Qt::Key_Space);
    settle();
    EXPECT_TRUE(batchSelect->hasActiveFocus());
}

TEST_F(ListViews, RowsBuiltOnAWorkerReplaceThoseShownWithoutMovingTheList)
{
    QQuickItem* column = showManyFollowers();
    ASSERT_TRUE(column);
    PellarineModel* detail = column->findChild<PellarineModel*>();
    app().go(int(IGTab::followers));
    // The 400 accounts come with rows of the page's own, so more than 400 means that the whole
    // page has arrived and not just its head.
    ASSERT_TRUE(clock.runUntil([&] { return detail->rows()->count() > 400; }));
    settle();
    QQuickItem* list = find(column, u"dashboard"_s);
    ASSERT_TRUE(list);
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, 200), Q_ARG(int, 1 /* the beginning */));
    settle();
    const auto topRow = [list] {
        int index = -1;
        // indexAt takes coordinates of the content, so contentY is added; 1 below the edge is
        // inside the topmost row and not on the border of the one before.
        QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, 100),
                                  Q_ARG(qreal, list->property("contentY").toReal() + 1));
        return index;
    };
    const qreal top = list->property("contentY").toReal();
    const int first = topRow();
    // The list must be well away from its top, or a jump back to the start could go unnoticed
    // below.
    ASSERT_GT(first, 100);

    // A changed profile has the page built again; the rows shown stay until the new ones take their places.
    const int count = detail->rows()->count();
    // The row index also counts the rows before the first account, so this profile belongs to an
    // account a little below the topmost row, still in view.
    services().directory.upsert({.username = generatedUsername(first), .fullName = u"Someone Else"_s});
    // Checked before the clock runs: the change alone must not empty or shorten the rows. The
    // second that follows gives the worker time to deliver the new ones.
    EXPECT_EQ(detail->rows()->count(), count);
    clock.runFor(std::chrono::seconds(1));
    settle();
    // Compared without tolerance: replacing the rows must not move the view even by a fraction.
    EXPECT_EQ(list->property("contentY").toReal(), top);
    EXPECT_EQ(topRow(), first);
    EXPECT_TRUE(find(column, u"account-"_s + generatedUsername(first))) << "the row in view is still there";
}

TEST_F(ListViews, APageBuiltOnAWorkerShowsItsHeaderAtOnceAndItsRowsInOrderOnceTheViewIsFull)
{
    QQuickItem* column = showManyFollowers();
    ASSERT_TRUE(column);
    PellarineModel* detail = column->findChild<PellarineModel*>();
    QQuickItem* list = find(column, u"dashboard"_s);
    ASSERT_TRUE(list);
    // The usernames of the account rows that the list has made and that lie in view, top to bottom, by their places.
    const auto rowsInView = [&] {
        // Keyed by the top edge, so the map itself puts the rows in the order seen on screen,
        // whatever the order of the child items.
        std::map<qreal, QString> rows;
        for (QQuickItem* child : list->property("contentItem").value<QQuickItem*>()->childItems()) {
            const QRectF box = child->mapRectToItem(list, child->boundingRect());
            QVariant row = child->property("row");
            // A `var` property hands its value out wrapped.
            if (row.metaType() == QMetaType::fromType<QJSValue>())
                row = row.value<QJSValue>().toVariant();
            // A child counts if some of it lies between the list's top and foot and its row holds
            // account data; the header and other kinds of rows fail the last test.
            if (child->isVisible() && box.bottom() > 0 && box.top() < list->height()
                && row.metaType() == QMetaType::fromType<IGAccountRowData>())
                rows[box.top()] = row.value<IGAccountRowData>().username;
        }
        return rows;
    };
    const QString blurb = u"All accounts following you in the latest snapshot."_s;

    app().go(int(IGTab::followers));
    settle();
    expectShows(shoot(u"worker-page-head"_s), {blurb});
    // The rows have arrived in the model here, but the view has not settled. The picture is taken
    // at once, to see that the header stays through the change.
    ASSERT_TRUE(clock.runUntil([&] { return detail->rows()->count() > 400; }));
    expectShows(window().grabWindow(), {blurb});

    settle();
    const QImage filled = shoot(u"worker-page-filled"_s);
    const std::map<qreal, QString> rows = rowsInView();
    ASSERT_GT(rows.size(), 8u);
    // The last row in view must start within 100 of the foot, so the view is not left with an
    // empty stretch at its end.
    EXPECT_GT(rows.rbegin()->first, list->height() - 100) << "rows fill the view to its foot";
    // A list at rest at its top stands at minus its top margin, not at 0: with a margin of 20,
    // contentY is -20.
    EXPECT_EQ(list->property("contentY").toReal(), -list->property("topMargin").toReal()) << "the list is at its top";
    QStringList shownNames;
    QStringList texts{blurb};
    for (const auto& [top, username] : rows) {
        shownNames.append(username);
        texts.append(u"@"_s + username);
    }
    QStringList firstFollowers;
    // As many names are generated as rows were seen, starting from 0, so the comparison fits a
    // view of any height and still fails on a gap or a swap.
    for (int n = 0; n < shownNames.size(); ++n)
        firstFollowers.append(generatedUsername(n));
    EXPECT_EQ(shownNames, firstFollowers) << "the first followers, in order";
    expectShows(filled, texts);
}

TEST_F(ListViews, APageThatTakesOverAnotherPagesRowsShowsThemAllInOneFrameInOrder)
{
    QQuickItem* column = showManyFollowers();
    ASSERT_TRUE(column);
    PellarineModel* detail = column->findChild<PellarineModel*>();
    QQuickItem* list = find(column, u"dashboard"_s);
    ASSERT_TRUE(list);
    // The usernames of the account rows in view that the picture shows, top to bottom: a row that the list holds
    // back leaves its place plain.
    const auto drawnRows = [&](const QImage& picture) {
        QStringList drawn;
        const QRectF view = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        for (QQuickItem* row : accountRows(column)) {
            const QRect at = row->mapRectToScene(QRectF(0, 0, row->width(), row->height())).toAlignedRect();
            // Rows cut by the edge of the view are left out, as part of their picture would be
            // missing.
            if (!view.contains(at))
                continue;
            // The scene rectangle serves directly as pixels of the picture, which holds for one
            // pixel to each unit.
            const QImage area = picture.copy(at);
            bool plain = true;
            // Each pixel is compared with the one in the corner, and the first that differs ends
            // both loops: a drawn name is enough to call the row shown.
            for (int y = 0; y < area.height() && plain; ++y) {
                for (int x = 0; x < area.width() && plain; ++x)
                    plain = area.pixel(x, y) == area.pixel(0, 0);
            }
            if (!plain)
                drawn.append(row->objectName().mid(8));
        }
        return drawn;
    };

    // Every follower is a fan, so that the second page's rows are those that the first kept aside.
    app().go(int(IGTab::followers));
    ASSERT_TRUE(clock.runUntil([&] { return detail->rows()->count() > 400; }));
    settle();
    app().go(int(IGTab::fans));
    ASSERT_TRUE(clock.runUntil([&] { return detail->rows()->count() > 400; }));
    QStringList shown;
    // Looks at up to 60 frames, one by one, until the rows appear. Each frame must show either no
    // row or at least eight, so a page that fills up row by row fails at its first partial frame.
    for (int frame = 0; frame < 60 && shown.size() < 8; ++frame) {
        settle(std::chrono::milliseconds(0));
        shown = drawnRows(window().grabWindow());
        EXPECT_TRUE(shown.isEmpty() || shown.size() >= 8)
            << "frame " << frame << ": " << shown.join(u' ').toStdString();
    }
    QStringList firstFans;
    for (int n = 0; n < shown.size(); ++n)
        firstFans.append(generatedUsername(n));
    // If the frames run out with nothing drawn, both lists are empty here; the order is compared
    // for as many rows as were seen.
    EXPECT_EQ(shown, firstFans) << "the first fans, in order, from the top";
    EXPECT_EQ(list->property("contentY").toReal(), -list->property("topMargin").toReal());
}

TEST_F(ListViews, HomeAndEndTakeTheListAndTheKeyboardFocusToItsEnds)
{
    // Three hundred followers reach far beyond one view, so the last row has no item until the
    // list goes there.
    QStringList many;
    for (int n = 0; n < 300; ++n)
        many.append(generatedUsername(n));
    start({snapshotOf(march(1), many.join(u' ').toStdString().c_str(), "")});
    QQuickItem* column = showColumn(QSize(1280, 840));
    ASSERT_TRUE(column);
    app().go(int(IGTab::followers));
    settle();
    QQuickItem* list = find(column, u"dashboard"_s);
    ASSERT_TRUE(list);
    // The first and the last account row.
    int first = -1;
    int last = -1;
    const auto locate = [&] {
        const auto* rows = list->property("model").value<RowModel*>();
        first = last = -1;
        if (!rows)
            return;
        // Goes by the kind of each row, so the rows of the page's head do not count: the first
        // account's index is kept once found, and the last is moved on at each account.
        for (int n = 0; n < rows->count(); ++n) {
            if (rows->kindAt(n) == u"account") {
                first = first < 0 ? n : first;
                last = n;
            }
        }
    };
    // The account button of the row at `index`, when the list has made it.
    const auto button = [&](int index) -> QQuickItem* {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
        // No item means that the list has not made this row, which the test uses to tell what has
        // come into view.
        if (!item)
            return nullptr;
        // A `var` property hands its value out wrapped.
        QVariant row = item->property("row");
        if (row.metaType() == QMetaType::fromType<QJSValue>())
            row = row.value<QJSValue>().toVariant();
        return find(item, u"account-"_s + row.value<IGAccountRowData>().username);
    };
    // Where the list shows its very top, and its very end: ends that the list has not laid out yet move its origin.
    const auto fromTop = [list] {
        // Zero at the very top: with an origin of 0 and a margin of 20, contentY is -20 and the
        // sum is 0.
        return list->property("contentY").toReal() - list->property("originY").toReal()
               + list->property("topMargin").toReal();
    };
    const auto toBottom = [list] {
        // Zero at the very end: an origin of 0, a content height of 9000, a margin of 20 and a
        // view of 840 put contentY at 8180 there.
        return list->property("originY").toReal() + list->property("contentHeight").toReal()
               + list->property("bottomMargin").toReal() - list->height() - list->property("contentY").toReal();
    };
    // Drawing lays the list out.
    shoot(u"ends-top"_s);
    locate();
    // Shows that the model holds the many accounts; the distance between the first and the last of
    // 300 would be 299.
    ASSERT_GT(last - first, 200);
    ASSERT_TRUE(button(first));
    EXPECT_FALSE(button(last)) << "the last row is made only when it comes into view";

    // The keys go to the item with the focus, so a row is given it first. The list then has to
    // take the focus along, as this row may lose its item on the way to the end.
    button(first)->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(&window(), Qt::Key_End);
    settle();
    shoot(u"ends-end"_s);
    ASSERT_TRUE(button(last));
    EXPECT_TRUE(button(last)->hasActiveFocus());
    EXPECT_NEAR(toBottom(), 0, 1);

    QTest::keyClick(&window(), Qt::Key_Home);
    settle();
    shoot(u"ends-home"_s);
    // Measured from the origin, not from 0, because going to the end and back may have changed
    // where the list takes its content to begin.
    EXPECT_NEAR(fromTop(), 0, 1);
    ASSERT_TRUE(button(first));
    EXPECT_TRUE(button(first)->hasActiveFocus());

    // With a modifier the keys are not the list's.
    QTest::keyClick(&window(), Qt::Key_End, Qt::ShiftModifier);
    settle();
    // Still at the top, where Home left it: had Shift and End been taken as End, the list would be
    // at its foot.
    EXPECT_NEAR(fromTop(), 0, 1);
}
