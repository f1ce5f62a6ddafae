/*
 * Checks the status bar from its model to its pictures: which segments it lists, how they share a
 * width that is too short, and how the bar and its panels are drawn. Tests bring about a state by
 * acting on the engines, such as queueing actions or running a check, and then read the models
 * attached to the same services. The sharing of width is tested first as plain arithmetic in
 * fitSegments() and then through the bar's own room and chrome.
 */
#include "Instagram/Actions/IGActionQueue.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/Sync/IGDirectDownloader.h"
#include "Instagram/Watcher/IGWatcher.h"
#include "Views/Harness/ViewTest.h"
#include "Views/StatusBar/IGStatusBarModel.h"
#include "Views/StatusBar/IGSyncPanelModel.h"
#include "Views/StatusBar/SegmentFit.h"
#include "support/History/Histories.h"

#include <QTest>

namespace {

struct StatusBarTest : ViewTest {
    template <typename Model>
    std::unique_ptr<Model> make()
    {
        auto made = std::make_unique<Model>();
        made->attach(services());
        return made;
    }

    // The keys in the order of the bar. Segments come and go with the state, so tests look a
    // position up by key; it holds only until the next change.
    static QStringList keys(const IGStatusBarModel& bar)
    {
        QStringList list;
        for (const IGBarSegment& segment : bar.segments())
            list.append(segment.key);
        return list;
    }
};

} // namespace

TEST_F(StatusBarTest, ShowsTheDownloadAndTheQueueOnlyWhileTheyHaveSomethingToSay)
{
    const auto bar = make<IGStatusBarModel>();
    EXPECT_EQ(keys(*bar), (QStringList{u"photos"_s, u"counts"_s, u"lookup"_s, u"watch"_s}));
    EXPECT_EQ(bar->photosText(), u"Photos 0/0");
    EXPECT_EQ(bar->lookupText(), u"Blocks up to date");

    // Paused first, so that both actions stay in the queue and the count of 2 cannot change under
    // the test.
    services().actions.pause();
    services().actions.enqueue({u"ana"_s, u"bea"_s}, IGActionKind::unfollow);
    EXPECT_EQ(keys(*bar).last(), u"queue");
    EXPECT_EQ(bar->segments().last().text, u"Queue 2 · paused");

    services().localization.setLanguage(IGLanguage::pt);
    EXPECT_EQ(bar->photosText(), u"Fotos 0/0");
    EXPECT_EQ(bar->segments().last().text, u"Fila 2 · pausada");
}

TEST(SegmentFit, ShortRoomElidesTheLowestRankFirstAndWhatMustBeActedOnLast)
{
    // Each need is a text's width, its rank and whether it is kept to the last; together they want
    // 480. With room for 300, 180 must go: the 200 of rank 0 gives 160 and stops at the floor of
    // 40, the kept 150 of rank 1 is passed over, and the 100 of rank 2 gives the other 20.
    const QList<SegmentNeed> needs{{100, 2}, {200, 0}, {150, 1, true}, {30, 3}};
    struct Case {
        qreal room;
        QList<qreal> widths;
    };
    const QList<Case> cases{
        {600, {100, 200, 150, 30}}, // room for all
        {400, {100, 120, 150, 30}}, // the lowest rank gives way alone
        {300, {80, 40, 150, 30}}, // then the next, each down to the floor
        {200, {40, 40, 90, 30}}, // the kept text last; a text shorter than the floor keeps its width
        {100, {40, 40, 40, 30}}, // no further than the floors
    };
    // In the last case the widths still add up to 150 for a room of 100, so a result may be wider
    // than the room.
    for (const Case& c : cases)
        EXPECT_EQ(fitSegments(needs, c.room, 40), c.widths) << c.room;
}

TEST_F(StatusBarTest, AStateToActOnKeepsItsWholeTextWhenTheBarIsShort)
{
    // A bare at sign leaves no name to check, which brings the watcher to the state that asks the
    // user to act.
    services().watcher.setOwnUsername(u"@"_s);
    services().watcher.checkNow(false);
    ASSERT_TRUE(clock.runUntil([this] { return !services().watcher.checking(); }));

    const auto bar = make<IGStatusBarModel>();
    EXPECT_EQ(bar->watchText(), u"Sync: enter your @");
    const qsizetype watch = keys(*bar).indexOf(u"watch"_s);
    EXPECT_TRUE(bar->segments().at(watch).needsAction);

    // The chrome is the width that each segment needs besides its text.
    bar->setChrome(30);
    // With this much room nothing is cut, so the widths read next are those of the whole texts.
    bar->setRoom(10'000);
    const QList<qreal> whole = bar->textWidths();
    // Room for the chrome of four segments, the whole text to act on, and 60 for each of the other
    // three. This counts on the bar having four segments, and on the other texts being wide enough
    // that all three must shrink.
    bar->setRoom(4 * 30 + whole[watch] + 3 * 60);
    const QList<qreal> fitted = bar->textWidths();
    EXPECT_EQ(fitted[watch], whole[watch]);
    for (qsizetype index = 0; index < fitted.size(); ++index) {
        if (index != watch) {
            EXPECT_LT(fitted[index], whole[index]) << index;
        }
    }

    eachLook([&](const QString& look) {
        ASSERT_TRUE(show(u"import Quenlith.StatusBar\nIGStatusBar { width: 440 }"_s));
        settle();
        shoot(u"status-bar-short-"_s + look);
    });
}

TEST_F(StatusBarTest, TheSyncPanelStartsIdleWithOnlyItsHeaderAndButtons)
{
    const auto sync = make<IGSyncPanelModel>();
    EXPECT_FALSE(sync->isRunning());
    EXPECT_EQ(sync->title(), u"Sync");
    EXPECT_EQ(sync->startLine(), u"");
    EXPECT_FALSE(sync->hasSavedProgress());
    EXPECT_EQ(sync->error(), u"");
    // An ASSERT, because first() on an empty list is not allowed.
    ASSERT_EQ(sync->counters().size(), 1);
    EXPECT_EQ(sync->counters().first().label, u"lists done");
}

TEST_F(StatusBarTest, DrawsTheBarAndTheSyncPanel)
{
    services().actions.pause();
    services().actions.enqueue({u"ana"_s}, IGActionKind::follow);
    eachLook([&](const QString& look) {
        ASSERT_TRUE(show(u"import Quenlith.StatusBar\nIGStatusBar { width: 1000 }"_s));
        settle();
        const bool pt = look.endsWith(u"pt");
        expectShows(shoot(u"status-bar-"_s + look), {pt ? u"Fila 1 · pausada"_s : u"Queue 1 · paused"_s,
                                                     pt ? u"Sync: verificando…"_s : u"Sync: checking…"_s});
        ASSERT_TRUE(show(u"import Quenlith.StatusBar\nIGSyncPanel {}"_s));
        settle();
        expectShows(shoot(u"sync-panel-"_s + look), {pt ? u"Abrir importação"_s : u"Open import"_s});
    });
}

TEST_F(StatusBarTest, APanelTallerThanTheRoomAboveTheBarScrollsInsideIt)
{
    // The host is 300 high and the panel wants 900, so it cannot fit above the bar. A plain
    // rectangle takes the place of the real photos panel, so the height does not depend on what
    // that panel has to show.
    QQuickItem* host = show(uR"(
import QtQuick
import Quenlith.StatusBar
Item {
    width: 1000
    height: 300
    IGStatusBar {
        anchors.bottom: parent.bottom
        width: parent.width
        panels: ({ photos: tall })
    }
    Component {
        id: tall
        Rectangle { implicitWidth: 360; implicitHeight: 900; color: "teal" }
    }
}
)"_s,
                            {1000, 300});
    ASSERT_TRUE(host);
    settle();
    QQuickItem* photos = find(host, u"segment-photos"_s);
    ASSERT_TRUE(photos);
    QTest::mouseClick(&window(), Qt::LeftButton, {},
                      photos->mapToScene({photos->width() / 2, photos->height() / 2}).toPoint());
    settle();
    shoot(u"status-bar-tall-panel"_s);
    // Searched for from the window's root and not from the host, so it is found wherever in the
    // window the panel is put.
    QQuickItem* panel = find(window().contentItem(), u"segmentPanel"_s);
    ASSERT_TRUE(panel);
    // The loader stands in the content of the panel's scroller.
    QQuickItem* scroller = panel->parentItem()->parentItem();
    // Checked by class name, since the header of QQuickFlickable is private to Qt. If the nesting
    // between the panel and its scroller changes, the test stops here.
    ASSERT_TRUE(scroller && scroller->inherits("QQuickFlickable"));
    // The scroller and the segment have different parents, so their edges can be compared only in
    // scene coordinates.
    const QRectF shown = scroller->mapRectToScene(QRectF(0, 0, scroller->width(), scroller->height()));
    EXPECT_GE(shown.top(), 0) << "the panel stays inside the window";
    EXPECT_LE(shown.bottom(), photos->mapToScene({0, 0}).y());
    EXPECT_LT(scroller->height(), 900);
    EXPECT_TRUE(scroller->property("interactive").toBool()) << "what does not fit scrolls";
}
