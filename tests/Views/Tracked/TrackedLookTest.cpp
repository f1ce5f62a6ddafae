#include "Instagram/Tracked/IGTrackedSync.h"
#include "Instagram/Tracked/TrackedFolder.h"
#include "Views/Harness/ViewTest.h"
#include "Views/Tracked/IGTrackedPageModel.h"

namespace {

struct TrackedLookTest : ViewTest {
    TrackedLookTest() { writeFile(paths.settingsFile, R"({"igTrackedAutomatic":false})"); }
};

} // namespace

TEST_F(TrackedLookTest, DrawsThePageWithAndWithoutAccountsAndTheDetail)
{
    const QString page = u"import Quenlith.Tracked\nIGTrackedPage { width: 1000; height: 700 }"_s;
    const Instant now = clock.now();
    IGTrackedAccount account{.id = u"A"_s,
                             .username = u"star"_s,
                             .addedAt = now - 30 * 24h,
                             .following = QList<IGAccount>{{.username = u"ana"_s}, {.username = u"bea"_s}},
                             .followingAt = now,
                             .followingComplete = true,
                             .followingReads = 3,
                             .lastCheck = now};
    ASSERT_TRUE(TrackedFolder(paths.file(u"tracked"_s)).save(account));
    eachLook([&](const QString& look) {
        QQuickItem* shown = show(page, {1000, 700});
        ASSERT_TRUE(shown);
        settle();
        shoot(u"tracked-page-"_s + look);
        auto* model = shown->findChild<IGTrackedPageModel*>();
        ASSERT_TRUE(model);
        model->open(u"A"_s);
        settle();
        shoot(u"tracked-detail-"_s + look);
    });
}
