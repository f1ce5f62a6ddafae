/*
 * Checks the models behind the activity panels against the app's services, and then the same
 * panels drawn from QML. A typical test writes to a service, lets the test clock run so that the
 * change reaches the model, and compares the finished texts, often again after a switch to
 * Portuguese. Test and model share one set of services, so a change made through a model can be
 * read back from the service and the other way round. Two tests stand apart: one checks the
 * chart's arithmetic without services, the other runs whole checks of the watcher on the online
 * fixture.
 */
#include "Core/IGFmt.h"
#include "Core/SettingsKeys.h"
#include "Instagram/Actions/IGActionQueue.h"
#include "Instagram/Lookup/IGCountsWorker.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/Watcher/IGWatcher.h"
#include "Instagram/Web/DownloadLog.h"
#include "Platform/Settings.h"
#include "Views/Activity/IGActionQueuePanelModel.h"
#include "Views/Activity/IGBlocksPanelModel.h"
#include "Views/Activity/IGChangeBannerModel.h"
#include "Views/Activity/IGCountsPanelModel.h"
#include "Views/Activity/IGCountsRowModel.h"
#include "Views/Activity/IGPhotosPanelModel.h"
#include "Views/Activity/IGWatchPanelModel.h"
#include "Views/Activity/IGWatcherSectionModel.h"
#include "Views/Harness/ViewTest.h"
#include "Views/Navigation/AppModel.h"
#include "support/App/OnlineApp.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {

struct EnginePanelsTest : ViewTest {
    // Attaches before handing the model over, since its texts come from the services. The test
    // owns the result, so it is destroyed at the end of the test body, before the fixture is torn
    // down.
    template <typename Model>
    std::unique_ptr<Model> make()
    {
        auto made = std::make_unique<Model>();
        made->attach(services());
        return made;
    }

    // Makes one string of each row, name and then detail, so that a single comparison covers the
    // content and the order: "p0 +10 · 100".
    static QStringList usernames(const QList<IGPanelRow>& rows)
    {
        QStringList list;
        for (const IGPanelRow& row : rows)
            list.append(row.username + u' ' + row.detail);
        return list;
    }
};

} // namespace

TEST_F(EnginePanelsTest, PhotosWithNoProfilesAreAllSavedAndOfferNoDownload)
{
    const auto photos = make<IGPhotosPanelModel>();
    EXPECT_EQ(photos->subtitle(), u"All saved on this computer");
    EXPECT_EQ(photos->savedText(), u"0");
    EXPECT_EQ(photos->missingText(), u"0");
    // Nothing saved out of nothing has to give a plain 0. A bare 0 / 0 would be NaN, which equals
    // no number and would fail here.
    EXPECT_EQ(photos->progress(), 0.0);
    EXPECT_FALSE(photos->canDownload());
    EXPECT_TRUE(photos->recent().isEmpty());
    EXPECT_EQ(photos->recentHint(), u"Hover to see who it is · Long press opens full-size photo");

    services().directory.upsert({.username = u"ana"_s, .picURL = u"http://127.0.0.1:9/a.jpg"_s});
    services().directory.upsert({.username = u"bea"_s, .picURL = u"http://127.0.0.1:9/b.jpg"_s});
    // The model was made before these accounts came, so it has to notice them by itself, and the
    // two seconds give it the time.
    clock.runFor(2s);
    EXPECT_EQ(photos->subtitle(), u"2 missing");
    EXPECT_EQ(photos->missingText(), u"2");
    // No run of the clock follows: the texts must be in the new language as soon as they are asked
    // for.
    services().localization.setLanguage(IGLanguage::pt);
    EXPECT_EQ(photos->subtitle(), u"2 faltando");
    EXPECT_EQ(photos->recentHint(), u"Passe o mouse para ver quem é · Clique longo abre a foto grande");
}

TEST_F(EnginePanelsTest, BlocksListTheLatestCheckedFirstAndCountThemAll)
{
    const Instant base = clock.now();
    for (int i = 0; i < 30; ++i) {
        // gone0 has no time of checking; the others are one minute apart, up to base + 29 min for
        // gone29. The undated account counts among the thirty but must not push a dated one off
        // the list.
        services().directory.upsert({.username = u"gone"_s + QString::number(i),
                                     .unavailable = true,
                                     .statusCheckedAt = i == 0 ? std::nullopt : std::optional(base + i * 1min)});
    }
    services().directory.upsert({.username = u"blocker"_s, .blockedYou = true});
    clock.runFor(2s);
    const auto blocks = make<IGBlocksPanelModel>();
    EXPECT_EQ(blocks->goneCount(), u"30");
    EXPECT_EQ(blocks->blockedCount(), u"1");
    // The list is cut at 24 names while the count covers them all: 29 down to 6 makes 24, and
    // gone5 to gone0 stay out.
    ASSERT_EQ(blocks->gone().size(), 24);
    EXPECT_EQ(blocks->gone().first(), u"gone29");
    EXPECT_EQ(blocks->gone().last(), u"gone6");
    EXPECT_EQ(blocks->blocked(), QStringList{u"blocker"_s});

    // An account that came back leaves the list, and the next one takes its place.
    services().directory.upsert({.username = u"gone29"_s, .unavailable = false, .statusCheckedAt = base + 1h});
    services().directory.upsert({.username = u"blocker"_s, .blockedYou = false});
    clock.runFor(2s);
    EXPECT_EQ(blocks->goneCount(), u"29");
    EXPECT_EQ(blocks->gone().first(), u"gone28");
    EXPECT_EQ(blocks->gone().last(), u"gone5");
    EXPECT_EQ(blocks->blockedCount(), u"0");
    EXPECT_TRUE(blocks->blocked().isEmpty());

    // Checked before as well, so that the stopped state below is known to come from cancel.
    EXPECT_FALSE(blocks->isStopped());
    blocks->cancel();
    EXPECT_TRUE(blocks->isStopped());
    EXPECT_TRUE(blocks->offersRestart());
    EXPECT_EQ(blocks->queued(), u"0");
}

TEST_F(EnginePanelsTest, CountsRankTheBiggestChangesEitherWay)
{
    // Pairs of the count now and the one before. The changes are +10, -30, +1, 0, +5, -40 and -2;
    // by size, sign aside, that gives 40, 30, 10, 5 and 2, so p2 and p3 miss the five places.
    const qint64 changes[][2] = {{100, 90}, {50, 80}, {10, 9}, {7, 7}, {1000, 995}, {300, 340}, {20, 22}};
    for (size_t i = 0; i < std::size(changes); ++i) {
        services().directory.upsert({.username = u"p"_s + QString::number(i),
                                     .followerCount = changes[i][0],
                                     .prevFollowerCount = changes[i][1]});
    }
    clock.runFor(2s);
    const auto counts = make<IGCountsPanelModel>();
    EXPECT_EQ(usernames(counts->topGrowers()),
              (QStringList{u"p5 -40 · 300"_s, u"p1 -30 · 50"_s, u"p0 +10 · 100"_s, u"p4 +5 · 1K"_s, u"p6 -2 · 20"_s}));
    // The list holds losses too, so the tone is what tells the direction of a change: p5 stands
    // first with -40.
    EXPECT_EQ(counts->topGrowers().first().tone, u"lost"_s);
    EXPECT_TRUE(counts->dueWeeks().isEmpty() || counts->dueWeeks().size() == 5);

    // A new count moves the account up, and takes the smallest change off the list.
    services().directory.upsert({.username = u"p2"_s, .followerCount = 2000});
    clock.runFor(2s);
    // p2 goes from 10 to 2000, far more than the 40 of p5, and p6, fifth with a change of 2, drops
    // out. The names alone are compared, since the order is the point here.
    QStringList top;
    for (const IGPanelRow& row : counts->topGrowers())
        top.append(row.username);
    EXPECT_EQ(top, (QStringList{u"p2"_s, u"p5"_s, u"p1"_s, u"p0"_s, u"p4"_s}));

    // The test does not depend on how the reader starts: it checks that the switch turns the state
    // round, and reads the subtitle just when that state is paused.
    const bool paused = counts->isPaused();
    counts->togglePause();
    EXPECT_NE(counts->isPaused(), paused);
    if (counts->isPaused()) {
        EXPECT_EQ(counts->subtitle(), u"Paused");
    }
}

TEST_F(EnginePanelsTest, WatchWithoutChecksShowsDashesAndStoresTheHandleAsTyped)
{
    const auto watch = make<IGWatchPanelModel>();
    EXPECT_EQ(watch->subtitle(), u"Not checked yet");
    EXPECT_EQ(watch->followersNow(), u"—");
    EXPECT_EQ(watch->followersDelta(), u"0");
    EXPECT_EQ(watch->followingDelta(), u"0");
    EXPECT_EQ(watch->followersTone(), u"primary");
    EXPECT_FALSE(watch->hasCurve());
    // -1 means that there is no rule to draw. A real one lies between 0, the top of the chart, and
    // 1, the bottom.
    EXPECT_EQ(watch->ruleY(), -1);
    EXPECT_EQ(watch->baselineNote(), u"");

    EXPECT_EQ(watch->handle(), u"not set");
    // The spaces survive on both sides: the service gets the text untouched, and the model puts
    // its "@" in front for display.
    watch->setHandle(u" me "_s);
    EXPECT_EQ(services().watcher.ownUsername(), u" me ");
    EXPECT_EQ(watch->handle(), u"@ me ");
    watch->setHandle(QString());
    EXPECT_EQ(watch->handle(), u"not set");
}

TEST_F(EnginePanelsTest, TheQueueListsWaitingActionsAndSwitchesItsPause)
{
    // Paused first, so that the actions stay in the list; a running queue could start on them
    // before the test has read it.
    services().actions.pause();
    services().actions.enqueue({u"ana"_s, u"bea"_s}, IGActionKind::unfollow);
    const auto queue = make<IGActionQueuePanelModel>();
    EXPECT_TRUE(queue->isPaused());
    EXPECT_EQ(usernames(queue->queued()), (QStringList{u"ana unfollow"_s, u"bea unfollow"_s}));
    queue->remove(u"ana"_s);
    EXPECT_EQ(usernames(queue->queued()), QStringList{u"bea unfollow"_s});
    queue->togglePause();
    EXPECT_FALSE(queue->isPaused());
}

TEST_F(EnginePanelsTest, TheQueueSaysSoWhenItCannotSaveAndRecoversWithTheNextSave)
{
    services().actions.pause();
    const auto queue = make<IGActionQueuePanelModel>();
    QStringList names;
    // Thirty entries, each with more than a name to store, outgrow the room of 1024 that is left
    // below.
    for (int index = 0; index < 30; ++index)
        names.append(u"account.%1"_s.arg(index));
    {
        // Room for a line of the log, not for the queue's file.
        const FullDisk full(1024);
        // The shortage lasts as long as full does, to the end of this block, so the later save
        // finds room again.
        services().actions.enqueue(names, IGActionKind::follow);
    }
    EXPECT_EQ(queue->halted(), u"Could not save the action queue.");
    setPortuguese(true);
    EXPECT_EQ(queue->halted(), u"Não foi possível salvar a fila de ações.");
    EXPECT_TRUE(readFile(services().downloadLog.path()).contains("AÇÃO fila não salva → "));
    // A failed save costs nothing in memory: all thirty actions still wait.
    EXPECT_EQ(queue->queued().size(), names.size());

    // Switching the pause saves the queue again, which clears the message. The last name, sought
    // with its closing quote, shows that the list was written to its end.
    queue->togglePause();
    EXPECT_EQ(queue->halted(), QString());
    EXPECT_TRUE(readFile(paths.file(u"action-queue.json"_s)).contains(R"("username":"account.29")"));
}

TEST_F(EnginePanelsTest, TheQueuesFailuresReadInTheLanguageOfTheMoment)
{
    // As an earlier version left them: in the words of the moment of the failure.
    writeFile(paths.file(u"action-queue.json"_s),
              R"({"failed":{"ana":"Follow button not found."},"failedKinds":{"ana":"follow"},"items":[{"addedAt":)"
              R"("2026-03-10T14:00:00Z","attempts":1,"kind":"unfollow","lastError":"Could not open the profile.",)"
              R"("username":"bea"}],"paused":true})");
    // The file has to be there before this first use of the services in the test, because the
    // queue takes its state from it. It is stored as paused, so bea's action stays in the list.
    const auto queue = make<IGActionQueuePanelModel>();
    // value(0) gives an empty row when the list is empty, so a missing row shows up as a failed
    // comparison and not as an access out of range.
    const auto errorOf = [](const QList<IGPanelRow>& rows) { return rows.value(0).error; };
    EXPECT_EQ(usernames(queue->failures()), QStringList{u"ana Follow button not found."_s});
    EXPECT_EQ(errorOf(queue->queued()), u"Could not open the profile.");
    // Nothing fails anew after this switch, so the Portuguese sentences can come only from
    // translating the stored English ones when they are read.
    setPortuguese(true);
    EXPECT_EQ(usernames(queue->failures()), QStringList{u"ana Não achei o botão de seguir."_s});
    EXPECT_EQ(errorOf(queue->queued()), u"Não consegui abrir o perfil.");
}

TEST_F(EnginePanelsTest, DrawEveryPanel)
{
    // One account for each thing to be listed: a blocker, a vanished one, and one with a changed
    // count that also waits in the queue. Otherwise the panels would have no names to show.
    services().directory.upsert({.username = u"blocker"_s, .blockedYou = true});
    services().directory.upsert({.username = u"vanished"_s, .unavailable = true});
    services().directory.upsert({.username = u"ana"_s, .followerCount = 1200, .prevFollowerCount = 1100});
    services().actions.pause();
    services().actions.enqueue({u"ana"_s}, IGActionKind::follow);
    clock.runFor(2s);
    // Each panel, with what it must show in English and in Portuguese.
    const QList<std::tuple<QString, QStringList, QStringList>> panels = {
        {u"IGPhotosPanel"_s,
         {u"Profile photos"_s, u"Download missing"_s},
         {u"Fotos de perfil"_s, u"Baixar faltantes"_s}},
        {u"IGCountsPanel"_s, {u"Account followers"_s, u"@ana"_s}, {u"Seguidores das contas"_s, u"@ana"_s}},
        {u"IGBlocksPanel"_s,
         {u"Blocks and gone accounts"_s, u"@blocker"_s, u"@vanished"_s},
         {u"Bloqueios e contas sumidas"_s, u"@blocker"_s, u"@vanished"_s}},
        {u"IGWatchPanel"_s, {u"Your numbers"_s, u"Check now"_s}, {u"Seus números"_s, u"Verificar agora"_s}},
        {u"IGActionQueuePanel"_s,
         {u"Action queue"_s, u"Queue 1 · paused"_s},
         {u"Fila de ações"_s, u"Fila 1 · pausada"_s}},
    };
    eachLook([&](const QString& look) {
        for (const auto& [panel, english, portuguese] : panels) {
            // A failed ASSERT inside this lambda leaves the lambda alone: the remaining panels of
            // this look are skipped, but the test function itself goes on.
            ASSERT_TRUE(show(u"import Quenlith.Activity\n"_s + panel + u" {}"_s));
            settle();
            // The chips and the wrapped lines settle their heights over a frame or two.
            shoot(u"panel"_s);
            // The name of a look ends with its language, which decides the list of texts to
            // expect.
            expectShows(shoot(panel + u'-' + look), look.endsWith(u"pt") ? portuguese : english);
        }
    });
}

TEST_F(EnginePanelsTest, TheActivityPageFlowsItsPanelsAndOpensTheSettingsSections)
{
    QQuickItem* page = show(u"import Quenlith.Activity\nIGActivityPage { width: 600 }"_s);
    ASSERT_TRUE(page);
    settle();
    QQuickItem* grid = find(page, u"panelGrid"_s);
    ASSERT_TRUE(grid);
    EXPECT_EQ(page->property("columns").toInt(), 1);
    // These pointers serve for the rest of the test: a new width moves the same cards, so their
    // places can be read again without another search.
    const QList<QQuickItem*> cards = grid->childItems();
    ASSERT_EQ(cards.size(), 6);
    for (qsizetype i = 1; i < cards.size(); ++i)
        EXPECT_GT(cards[i]->y(), cards[i - 1]->y());

    page->setWidth(820);
    settle();
    EXPECT_EQ(page->property("columns").toInt(), 2);
    // With two columns the first two cards share a row, and the third begins lower than the first.
    EXPECT_EQ(cards[0]->y(), cards[1]->y());
    EXPECT_LT(cards[0]->x(), cards[1]->x());
    EXPECT_GT(cards[2]->y(), cards[0]->y());
    shoot(u"activity-page"_s);
    shoot(u"activity-page"_s);
    // The page's width in the smallest window, and at its widest.
    for (const int width : {694, 1100}) {
        page->setWidth(width);
        settle();
        shoot(u"activity-page-%1"_s.arg(width));
        shoot(u"activity-page-%1"_s.arg(width));
    }

    // The instance that the QML engine itself uses, found by module, version and name. A
    // separately made AppModel would not see the tab change that a button causes.
    auto* app = engine().singletonInstance<AppModel*>(qmlTypeId("Quenlith.Navigation", 1, 0, "AppModel"));
    ASSERT_TRUE(app);
    QQuickItem* schedule = find(page, u"configureSchedule"_s);
    ASSERT_TRUE(schedule);
    // Emits the signal directly, with no pointer involved, so the button need not lie within the
    // visible part of the page.
    QMetaObject::invokeMethod(schedule, "clicked");
    EXPECT_EQ(services().settings.get(Keys::igSettingsTab), u"agenda");
    EXPECT_EQ(app->tab(), IGTab::settings);
    // Goes back first; otherwise the tab would already be settings, and the second button's own
    // switch could not be seen.
    app->setTab(IGTab::activity);
    QMetaObject::invokeMethod(find(page, u"adjustLimits"_s), "clicked");
    EXPECT_EQ(services().settings.get(Keys::igSettingsTab), u"background");
    EXPECT_EQ(app->tab(), IGTab::settings);

    // The journal's view, with a row for each of its hundreds of entries, exists only while it shows.
    EXPECT_FALSE(find(page, u"empty"_s));
    // The item named "empty" belongs to the journal's view, so finding it tells whether that view
    // exists. The grid is treated differently: it is hidden, not destroyed, and the same pointer
    // stays valid.
    page->setProperty("showMCP", true);
    settle();
    EXPECT_FALSE(grid->isVisible());
    ASSERT_TRUE(find(page, u"empty"_s));
    EXPECT_TRUE(find(page, u"empty"_s)->isVisible());
    page->setProperty("showMCP", false);
    settle();
    EXPECT_TRUE(grid->isVisible());
    EXPECT_FALSE(find(page, u"empty"_s));
}

TEST_F(EnginePanelsTest, TheWatcherSectionDescribesTheQuickCheckAndTheBannerWaitsForAChange)
{
    auto banner = std::make_unique<IGChangeBannerModel>();
    banner->attach(services());
    EXPECT_FALSE(banner->shown());

    auto section = std::make_unique<IGWatcherSectionModel>();
    section->attach(services());
    EXPECT_EQ(section->photos(), u"0 of 0 saved");
    EXPECT_EQ(section->pending(), u"none");
    EXPECT_EQ(section->baselineText(), u"");
    EXPECT_FALSE(section->checkText().isEmpty());
    EXPECT_EQ(section->handle(), u"not set");
    section->setHandle(u"@me"_s);
    EXPECT_EQ(services().watcher.ownUsername(), u"@me");
    services().localization.setLanguage(IGLanguage::pt);
    EXPECT_EQ(section->pending(), u"nenhuma");
    EXPECT_EQ(section->photos(), u"0 de 0 salvas");

    ASSERT_TRUE(show(u"import Quenlith.Activity\nIGBlocksPanel {}"_s));
    settle();
    shoot(u"blocks-with-section"_s);
    shoot(u"blocks-with-section"_s);
}

TEST_F(EnginePanelsTest, TheCountsRowOfTheWatcherSectionPausesAndResumesTheReader)
{
    QQuickItem* section = show(u"import Quenlith.Activity\nIGWatcherSection { width: 340 }"_s);
    ASSERT_TRUE(section);
    settle();
    QQuickItem* pause = find(section, u"countsPause"_s);
    ASSERT_TRUE(pause);
    // Sends a real click through the window to the middle of the item, so that it fails if the
    // button is covered or lies outside.
    const auto click = [&] {
        QTest::mouseClick(&window(), Qt::LeftButton, {},
                          pause->mapToScene(QPointF(pause->width() / 2, pause->height() / 2)).toPoint());
        settle();
    };
    // A click switches to the other state, so the one at the start has to be known.
    ASSERT_FALSE(services().counts.isPaused());

    // This row is not the one inside the section. The two meet only in the counts service, so its
    // text shows that the click reached the service and that the service told its other followers.
    IGCountsRowModel row;
    row.attach(services());
    EXPECT_NE(row.status(), u"Paused");
    click();
    EXPECT_TRUE(services().counts.isPaused());
    EXPECT_EQ(row.status(), u"Paused");
    setPortuguese(true);
    EXPECT_EQ(row.status(), u"Pausado");
    shoot(u"watcher-section-paused-pt"_s);
    click();
    EXPECT_FALSE(services().counts.isPaused());
    EXPECT_NE(row.status(), u"Pausado");
}

TEST_F(EnginePanelsTest, AModelInAViewThatDoesNotShowCatchesUpWhenItShows)
{
    QQuickItem* box = show(uR"qml(
import Quenlith.Activity
Item {
    id: root
    width: 100; height: 20
    property int updates: 0
    Item {
        IGCountsRowModel { onChanged: ++root.updates }
    }
})qml"_s);
    ASSERT_TRUE(box);
    // Whatever number of updates the first showing brought is the baseline; the test counts from
    // there.
    const int shown = box->property("updates").toInt();
    box->setVisible(false);
    services().counts.setPaused(true);
    services().counts.setPaused(false);
    // The third switch leaves the reader paused, unlike when the view was last visible, so there
    // is a real difference to catch up with.
    services().counts.setPaused(true);
    EXPECT_EQ(box->property("updates").toInt(), shown) << "nothing is made for a view that does not show";

    box->setVisible(true);
    EXPECT_EQ(box->property("updates").toInt(), shown + 1) << "once, however many changes came meanwhile";
    services().counts.setPaused(false);
    // Asks for more than one update, not for an exact number, since a single switch may be
    // signalled more than once.
    EXPECT_GT(box->property("updates").toInt(), shown + 1) << "and follows again";
}

TEST(WatchScaleTest, PlacesTheCurveByTimeAndTheRuleWithinTheCountsRange)
{
    // The starting instant does not matter, since the places depend on the time between checks.
    const Instant at{};
    using Check = IGWatchScale::Check;
    struct Case {
        const char* name;
        QList<Check> checks;
        // Optional, so that a rule at 0 differs from no rule: the fourth case has one at 0 and
        // must widen the range down to it.
        std::optional<qint64> rule;
        QList<IGChartPoint> curve;
        double ruleY;
    };
    // x is the share of the time span and y the share of the range counted from the top. For 10,
    // 20 and 15 at 0, 1 and 4 hours, x is 0, 1/4 and 1, and y is 1, 0 and 0.5. A rule at 30
    // stretches the range to 10..30, so 20 moves to 0.5 and the rule stands at 0.
    const Case cases[] = {
        {"one check draws nothing", {{at, 10}}, 12, {}, -1},
        {"time runs across, not checks",
         {{at, 10}, {at + 1h, 20}, {at + 4h, 15}},
         {},
         {{0, 1}, {0.25, 0}, {1, 0.5}},
         -1},
        {"a rule above the counts widens the range", {{at, 10}, {at + 1h, 20}}, 30, {{0, 1}, {1, 0.5}}, 0},
        {"a rule below them too", {{at, 10}, {at + 1h, 20}}, 0, {{0, 0.5}, {1, 0}}, 1},
        {"flat counts sit in the middle", {{at, 5}, {at + 1h, 5}}, {}, {{0, 0.5}, {1, 0.5}}, -1},
        {"checks at one instant stand at the left", {{at, 1}, {at, 3}}, {}, {{0, 1}, {0, 0}}, -1},
    };
    for (const Case& test : cases) {
        const IGWatchScale scale = IGWatchScale::of(test.checks, test.rule);
        // Exact comparison works because the expected places, 0, 0.25, 0.5 and 1, have exact
        // binary values.
        EXPECT_EQ(scale.curve, test.curve) << test.name;
        EXPECT_EQ(scale.ruleY, test.ruleY) << test.name;
    }
}

// A suite of its own, because GoogleTest wants one fixture class for all tests of a suite and this
// one needs the online base.
struct OnlineEnginePanelsTest : OnlineAppTest {};

TEST_F(OnlineEnginePanelsTest, TheWatchChartsTimeMarksAreSpacedByTimeNotByCheck)
{
    IGWatchPanelModel watch;
    watch.attach(services());
    IGWatcher& watcher = services().watcher;
    watcher.setOwnUsername(u"me.myself"_s);
    // Waits, starts a check and runs the clock until it is over. The result goes into ASSERT_TRUE,
    // so the history is not read after a check that did not finish.
    const auto checkAfter = [&](Duration wait) {
        clock.runFor(wait);
        watcher.checkNow(false);
        return clock.runUntil([&] { return !watcher.checking(); });
    };
    const auto marks = [&] {
        QStringList list;
        for (const IGTimeMark& mark : watch.timeMarks())
            list.append(QString::number(mark.at) + u' ' + mark.label);
        return list;
    };

    ASSERT_TRUE(checkAfter(0s));
    EXPECT_TRUE(marks().isEmpty()) << "one check has no axis";
    // Taken now, while the newest entry is still the first check.
    const Instant first = watcher.history().last().at;
    // Three checks crowded into two minutes, then one six hours on: the middle mark stands at three hours, where the
    // chart draws that time, and not at the middle check.
    ASSERT_TRUE(checkAfter(1min));
    ASSERT_TRUE(checkAfter(1min));
    ASSERT_TRUE(checkAfter(6h - 2min));
    const Instant last = watcher.history().last().at;
    // The waits add up to 1 min + 1 min + 5 h 58 min = 6 h. The labels are worked out from the
    // recorded instants, as the clock may also advance while a check runs.
    EXPECT_EQ(marks(), (QStringList{u"0 "_s + IGFmt::date(first, u"jm"),
                                    u"0.5 "_s + IGFmt::date(first + (last - first) / 2, u"jm"),
                                    u"1 "_s + IGFmt::date(last, u"jm")}));
}
