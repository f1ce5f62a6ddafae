/*
 * Stores the progress of a download in one file per scope and reads it back at start-up. `store`
 * puts records on disk directly, which lets a test place files under the earlier name or with
 * chosen dates before `load` sorts them out. Writes and removals take effect in the order they
 * were asked for.
 */
#include "Instagram/Sync/CheckpointFiles.h"
#include "Core/JsonWriter.h"
#include "support/TestHome.h"

#include <QFile>

namespace {

using enum IGImportScope;

struct CheckpointFilesTest : TestHome {
    IGSyncCheckpoint checkpoint(IGImportScope scope, Instant updatedAt) const
    {
        IGSyncCheckpoint made{
            .startedAt = updatedAt, .updatedAt = updatedAt, .uid = u"1000"_s, .phase = u"followers"_s};
        made.options.scope = scope;
        return made;
    }

    void store(const QString& path, const IGSyncCheckpoint& record) const
    {
        // A failed ASSERT ends this helper alone; the test that called it goes on.
        ASSERT_TRUE(IGMCPDisk::write(record, path));
    }

    QString path(IGImportScope scope) const { return files.path(scope); }
    QString earlier() const { return paths.file(u"sync-progress.json"_s); }

    CheckpointFiles files{paths.base};
};

TEST_F(CheckpointFilesTest, WritesEachAccountOnceWithSortedProfilesAndNoAbsentKeys)
{
    IGSyncCheckpoint record = checkpoint(followers, at("2026-03-10T14:00:00Z"));
    using Accounts = IGSyncCheckpoint::Accounts;
    using Profiles = IGSyncCheckpoint::Profiles;
    record.followers.putPage({Accounts::entry(u"bea"_s, {.username = u"bea"_s, .pk = u"2"_s}),
                              Accounts::entry(u"ana"_s, {.username = u"ana"_s})});
    // The second bea replaces the first: two accounts remain and her pk is 3.
    record.followers.putPage({Accounts::entry(u"bea"_s, {.username = u"bea"_s, .pk = u"3"_s})});
    record.profiles.putPage(
        {Profiles::entry(u"zed"_s, {.username = u"zed"_s}), Profiles::entry(u"ana"_s, {.username = u"ana"_s})});
    record.cursors = {u"12+/="_s};
    record.page = 1;
    ASSERT_TRUE(clock.await(files.write(record, {})));

    const QByteArray written = readFile(path(followers));
    // Keys are in alphabetical order and the slash is escaped. ana has no pk, so the key is left
    // out instead of written as null.
    EXPECT_TRUE(
        written.startsWith(R"({"cursors":["12+\/="],"followers":[{"username":"ana"},)"
                           R"({"pk":"3","username":"bea"}],"followersDone":false,"following":[],"followingDone":false,)"
                           R"("options":{)"))
        << written.toStdString();
    EXPECT_FALSE(written.contains("maxID"));
    EXPECT_FALSE(written.contains("operationID"));
    EXPECT_LT(written.indexOf(R"("ana":{)"), written.indexOf(R"("zed":{)"));

    const auto loaded = files.load(at("2026-03-10T15:00:00Z"));
    ASSERT_TRUE(loaded.contains(followers));
    EXPECT_EQ(loaded[followers].followers.size(), 2);
    EXPECT_EQ(loaded[followers].profiles.size(), 2);
    EXPECT_EQ(loaded[followers].cursors, QStringList{u"12+/="_s});
    EXPECT_EQ(Json::encode(loaded[followers]), written);
}

TEST_F(CheckpointFilesTest, StartUpMovesTheEarlierFileAndDropsExpiredAndUnreadableOnes)
{
    const Instant now = at("2026-03-10T15:00:00Z");
    store(earlier(), checkpoint(followers, now - 1h));
    // A checkpoint lasts a day, 86,400 seconds: this one is a second too old, the next a second
    // short of it.
    store(path(following), checkpoint(following, now - 86401s));
    store(path(both), checkpoint(both, now - 86399s));
    auto loaded = files.load(now);
    EXPECT_EQ(loaded.keys(), (QList{both, followers}));
    EXPECT_FALSE(QFile::exists(earlier()));
    EXPECT_FALSE(QFile::exists(path(following)));

    // An earlier file whose scope already has one gives way to it.
    const QByteArray current = readFile(path(both));
    // It is the newer of the two by almost a day and still loses, since the place in the scope's
    // own file counts and not the date.
    store(earlier(), checkpoint(both, now));
    (void)files.load(now);
    EXPECT_FALSE(QFile::exists(earlier()));
    EXPECT_EQ(readFile(path(both)), current);

    // A file without a required key is passed over but left on disk as it is, whereas an expired
    // one is deleted.
    const QByteArray incomplete = QByteArray(current).replace("\"followersDone\":false,", "");
    writeFile(path(both), incomplete);
    loaded = files.load(now);
    EXPECT_EQ(loaded.keys(), QList{followers});
    EXPECT_EQ(readFile(path(both)), incomplete);
}

TEST_F(CheckpointFilesTest, ARemovalIsNeverOvertakenByAnEarlierWrite)
{
    auto written = files.write(checkpoint(both, clock.now()), {});
    files.remove(both);
    EXPECT_TRUE(clock.await(std::move(written)));
    // The removal was not awaited, so the queue has to be drained before the file is looked for.
    files.drain();
    EXPECT_FALSE(QFile::exists(path(both)));
}

} // namespace
