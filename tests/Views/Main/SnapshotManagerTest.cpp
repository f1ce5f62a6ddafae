/*
 * Drives the snapshot manager's model over a history written to the test's paths, checking the
 * rows it lists and the edits it sends to the store. A test calls start first, acts through the
 * model, and lets the store settle before reading the result, both from the rows and from the
 * stored records.
 */
#include "Instagram/History/InstagramStore.h"
#include "Views/Main/IGSnapshotManagerModel.h"
#include "support/App/TestApp.h"
#include "support/History/Histories.h"

namespace {

struct SnapshotManagerTest : AppTest {
    void start(const QList<IGSnapshot>& history)
    {
        writeHistory(paths, history);
        settle(clock, services().store);
        manager.attach(services());
    }

    QStringList sources() const
    {
        QStringList names;
        for (const IGSnapshotEntry& row : manager.snapshots())
            names.append(row.source);
        return names;
    }

    IGSnapshotManagerModel manager;
};

TEST_F(SnapshotManagerTest, ListsNewestFirstAndMovesARowWithItsNewDate)
{
    IGSnapshot older = snapshotOf(march(1), "ana", "ana");
    older.sourceName = u"older"_s;
    IGSnapshot newer = followersOnly(march(5), "ana bob");
    newer.sourceName = u"newer"_s;
    newer.importedScope.reset();
    start({older, newer});
    EXPECT_EQ(sources(), (QStringList{u"newer"_s, u"older"_s}));
    EXPECT_EQ(manager.snapshots()[0].scope, u"Imported: Followers and following");
    EXPECT_THAT(manager.snapshots()[1].counts.toStdString(),
                testing::StartsWith("1 follower · 1 following · imported on "));

    // A whole day in the picker moves the snapshot, at its own time of day.
    manager.setDate(older.id.toString(), toDateTime(march(9)));
    // The edit reaches the store only once it settles, so both the rows and the stored records are
    // read after this.
    settle(clock, services().store);
    EXPECT_EQ(sources(), (QStringList{u"older"_s, u"newer"_s}));
    // The store keeps its newest snapshot first: at 9 March the edited one passes the one of 5
    // March and takes index 0.
    EXPECT_EQ(services().store.snapshots()[0].date, march(9));
    EXPECT_EQ(services().store.snapshots()[0].followers.size(), 1) << "the stored record is edited, not a copy";
}

TEST_F(SnapshotManagerTest, RemovesBySnapshotId)
{
    IGSnapshot first = snapshotOf(march(1), "ana", "ana");
    first.sourceName = u"first.zip"_s;
    start({first, snapshotOf(march(2), "bob", "bob")});
    EXPECT_EQ(manager.removalMessage(first.id.toString()),
              u"first.zip will be removed. The original file is not deleted.");
    manager.remove(first.id.toString());
    settle(clock, services().store);
    ASSERT_EQ(services().store.snapshots().size(), 1);
    // With one snapshot left, a differing id proves that the other one went.
    EXPECT_NE(services().store.snapshots()[0].id, first.id);
}

TEST_F(SnapshotManagerTest, MeasuresThePhotoCacheBeforeOfferingToClearIt)
{
    start({});
    EXPECT_EQ(manager.cacheText(), u"Calculating photo cache…");
    EXPECT_FALSE(manager.canClearPhotos());
    // The measuring ends only as the test clock advances. Clearing stays off before it because the
    // size is unknown, and after it because zero photos were found.
    clock.runFor(std::chrono::milliseconds(100));
    EXPECT_THAT(manager.cacheText().toStdString(), testing::StartsWith("Cached profile photos: 0 · "));
    EXPECT_FALSE(manager.canClearPhotos());
}

} // namespace
