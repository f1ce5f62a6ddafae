#include "Instagram/Actions/IGActionQueue.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/Sync/IGDirectDownloader.h"
#include "Views/Harness/ViewTest.h"
#include "Views/StatusBar/IGStatusBarModel.h"
#include "Views/StatusBar/IGSyncPanelModel.h"
#include "support/History/Histories.h"

namespace {

struct StatusBarTest : ViewTest {
    template <typename Model>
    std::unique_ptr<Model> make()
    {
        auto made = std::make_unique<Model>();
        made->attach(services());
        return made;
    }

    static QStringList keys(const IGStatusBarModel& bar)
    {
        QStringList list;
        for (const QVariant& segment : bar.segments())
            list.append(segment.toMap().value(u"key"_s).toString());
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

    services().actions.pause();
    services().actions.enqueue({u"ana"_s, u"bea"_s}, IGActionKind::unfollow);
    EXPECT_EQ(keys(*bar).last(), u"queue");
    EXPECT_EQ(bar->segments().last().toMap().value(u"text"_s).toString(), u"Queue 2 · paused");

    services().localization.setLanguage(IGLanguage::pt);
    EXPECT_EQ(bar->photosText(), u"Fotos 0/0");
    EXPECT_EQ(bar->segments().last().toMap().value(u"text"_s).toString(), u"Fila 2 · pausada");
}

TEST_F(StatusBarTest, TheSyncPanelStartsIdleWithOnlyItsHeaderAndButtons)
{
    const auto sync = make<IGSyncPanelModel>();
    EXPECT_FALSE(sync->isRunning());
    EXPECT_EQ(sync->title(), u"Sync");
    EXPECT_EQ(sync->startLine(), u"");
    EXPECT_FALSE(sync->hasSavedProgress());
    EXPECT_EQ(sync->error(), u"");
    ASSERT_EQ(sync->counters().size(), 1);
    EXPECT_EQ(sync->counters().first().toMap().value(u"label"_s).toString(), u"lists done");
}

TEST_F(StatusBarTest, DrawsTheBarAndTheSyncPanel)
{
    services().actions.pause();
    services().actions.enqueue({u"ana"_s}, IGActionKind::follow);
    eachLook([&](const QString& look) {
        ASSERT_TRUE(show(u"import Quenlith.StatusBar\nIGStatusBar { width: 1000 }"_s));
        settle();
        shoot(u"status-bar-"_s + look);
        ASSERT_TRUE(show(u"import Quenlith.StatusBar\nIGSyncPanel {}"_s));
        settle();
        shoot(u"sync-panel-"_s + look);
    });
}
