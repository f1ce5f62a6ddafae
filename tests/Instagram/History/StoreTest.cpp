/*
 * Drives InstagramStore through adding, removing, changing dates, failing writes and reloading,
 * and checks both what it holds in memory and the bytes of snapshots.json. The store works
 * asynchronously, so the tests await its tasks on the fixture's clock or call settle before they
 * look at a result. Restarting the store is how a test proves that something reached the file. The
 * last part loads long histories in several file orders and compares their insights with ones
 * computed directly from the same snapshots.
 */
#include "Core/SettingsKeys.h"
#include "Instagram/History/InstagramStore.h"
#include "support/History/Histories.h"
#include "support/TestHome.h"

#include <QSignalSpy>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

QList<QUuid> idsOf(const QList<IGSnapshot>& snapshots)
{
    QList<QUuid> ids;
    for (const IGSnapshot& snapshot : snapshots)
        ids.append(snapshot.id);
    return ids;
}

struct StoreTest : TestHome {
    // Waits for the first load to finish, so that a test starts from a loaded store and not from
    // one still reading.
    StoreTest() { settle(clock, *store); }

    int add(const QList<IGSnapshot>& snapshots, bool skipDuplicates = true)
    {
        return clock.await(store->add(snapshots, skipDuplicates, {}));
    }

    void restart()
    {
        // Destroys the old store before a new one reads the same file, so nothing seen afterwards
        // can come from the old one's memory. Pointers, references and signal spies into the old
        // store are invalid from here on.
        store.reset();
        store.emplace(paths, clock);
        settle(clock, *store);
    }

    const QString file = paths.file(u"snapshots.json"_s);
    std::optional<InstagramStore> store{std::in_place, paths, clock};
};

TEST_F(StoreTest, StartsEmptyAndWritesNothingUntilSomethingIsAdded)
{
    EXPECT_TRUE(store->isLoaded());
    EXPECT_THAT(store->snapshots(), IsEmpty());
    EXPECT_EQ(add({}), 0);
    EXPECT_FALSE(store->lastMessage());
    EXPECT_THAT(store->lastErrors(), IsEmpty());
    EXPECT_FALSE(store->isImporting());
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(StoreTest, WritesThePrettyFileAndReadsItBack)
{
    IGSnapshot snapshot = followingOnly(march(1), "bob:7");
    snapshot.id = QUuid::fromString(u"6f9619ff-8b86-d011-b42d-00c04fc964ff");
    snapshot.followers = IGAccountList{{.username = u"ana"_s, .since = march(1) - 1s}};
    // A collection date gives the followers a date of their own although the scope is following,
    // so this snapshot uses both optional date forms that the file can hold.
    snapshot.followersCollectedAt = march(1) - 24h;
    ASSERT_EQ(add({snapshot}), 1);
    EXPECT_EQ(store->lastMessage(), u"1 snapshot imported.");

    EXPECT_EQ(readFile(file), QByteArray(R"([
  {
    "date" : "2026-03-01T12:00:00Z",
    "followers" : [
      {
        "since" : "2026-03-01T11:59:59Z",
        "username" : "ana"
      }
    ],
    "followersCollectedAt" : "2026-02-28T12:00:00Z",
    "following" : [
      {
        "pk" : "7",
        "username" : "bob"
      }
    ],
    "id" : "6F9619FF-8B86-D011-B42D-00C04FC964FF",
    "importedAt" : "2026-03-01T12:00:00Z",
    "importedScope" : "following",
    "sourceName" : "export-2026-03-01"
  }
])"));

    restart();
    EXPECT_THAT(store->snapshots(), ElementsAre(snapshot));
}

// Read side by side, each list mostly repeating one read before it: every account must still land in its own place.
TEST_F(StoreTest, ReadsBackALongHistoryWhoseListsRepeatWithChanges)
{
    // Neighbouring snapshots share most accounts, with a tenth as the churn. Duplicates are not
    // skipped, so the number stored must equal the number generated.
    const QList<IGSnapshot> history =
        generateHistory({.snapshots = 14, .followers = 400, .following = 300, .churn = 0.1});
    ASSERT_EQ(add(history, false), history.size());
    restart();
    EXPECT_EQ(store->snapshots(), history);
}

TEST_F(StoreTest, SkipsACaptureThatIsAlreadyStored)
{
    settings.set(Keys::igLanguage, u"en"_s);
    const IGSnapshot stored = snapshotOf(march(1), "a b", "c");
    ASSERT_EQ(add({stored}), 1);

    const auto withDate = [](IGSnapshot snapshot, Instant date) {
        snapshot.id = QUuid::createUuid();
        snapshot.date = date;
        return snapshot;
    };
    // Tries a candidate against the stored snapshot. One that gets in is removed again and the
    // removal is awaited; otherwise the next candidate would be compared with it as well.
    const auto isDuplicate = [&](const IGSnapshot& candidate) {
        if (add({candidate}) == 0)
            return true;
        store->remove(candidate.id);
        settle(clock, *store);
        return false;
    };

    // A missing scope with both lists counts as both, and three hours later is still the same day.
    // The next two show that order, repetition, follow dates and pk do not matter: "b a a" is the
    // same list as "a b".
    IGSnapshot unscoped = withDate(stored, march(1) + 3h);
    unscoped.importedScope.reset();
    EXPECT_TRUE(isDuplicate(unscoped));
    EXPECT_TRUE(isDuplicate(snapshotOf(march(1), "b a a", "c")));
    IGSnapshot otherDates = withDate(stored, march(1));
    otherDates.followers = IGAccountList{{.username = u"b"_s, .since = march(1)}, {.username = u"a"_s, .pk = u"1"_s}};
    EXPECT_TRUE(isDuplicate(otherDates));

    // What does set captures apart: the case of a name, the scope and the day.
    EXPECT_FALSE(isDuplicate(snapshotOf(march(1), "A b", "c")));
    IGSnapshot followers = withDate(stored, march(1));
    followers.importedScope = IGImportScope::followers;
    EXPECT_FALSE(isDuplicate(followers));
    EXPECT_FALSE(isDuplicate(snapshotOf(march(2), "a b", "c")));
}

TEST_F(StoreTest, ADayIsALocalDay)
{
    // Three hours west of Greenwich.
    ASSERT_EQ(add({snapshotOf(at("2026-03-02T02:50:00Z"), "a")}), 1);
    // The local day decides: 02:50Z on 2 March is 23:50 on 1 March, and 03:10Z is 00:10 on 2
    // March, so twenty minutes apart they are two days. 03:05Z on 1 March is 00:05 that day, the
    // same day as the first, hence a duplicate.
    EXPECT_EQ(add({snapshotOf(at("2026-03-02T03:10:00Z"), "a")}), 1);
    EXPECT_EQ(add({snapshotOf(at("2026-03-01T03:05:00Z"), "a")}), 0);
}

TEST_F(StoreTest, ReportsEachDuplicateAndAddsTheRest)
{
    settings.set(Keys::igLanguage, u"en"_s);
    const IGSnapshot first = snapshotOf(march(1), "a");
    IGSnapshot again = first;
    again.id = QUuid::createUuid();
    again.sourceName = u"again.zip"_s;

    // The second is compared with the first of the same call, not just with what was stored
    // before. It is reported by its source name and the first is still added.
    EXPECT_EQ(add({first, again}), 1);
    EXPECT_EQ(store->lastMessage(), u"1 snapshot imported.");
    EXPECT_THAT(store->lastErrors(),
                ElementsAre(u"again.zip: this export was already imported (same lists and same date)."));

    const QByteArray written = readFile(file);
    // The errors are those of this call alone, two and not three, the message of the previous call
    // is cleared, and the file stays as it was.
    EXPECT_EQ(add({again, again}), 0);
    EXPECT_FALSE(store->lastMessage());
    EXPECT_THAT(store->lastErrors(), testing::SizeIs(2));
    EXPECT_EQ(readFile(file), written);
    EXPECT_EQ(clock.await(store->saveDownload(again, true, {})), InstagramStore::DownloadOutcome::duplicate);

    settings.set(Keys::igLanguage, u"pt"_s);
    EXPECT_EQ(add({again, snapshotOf(march(2), "b")}, false), 2);
    EXPECT_EQ(store->lastMessage(), u"2 listagens importadas.");
    EXPECT_EQ(clock.await(store->saveDownload(snapshotOf(march(3), "c"), true, {})),
              InstagramStore::DownloadOutcome::saved);
    EXPECT_THAT(idsOf(store->snapshots()).mid(0, 2), ElementsAre(first.id, again.id));
}

TEST_F(StoreTest, AFailedWriteLeavesTheHistoryAsItWas)
{
    settings.set(Keys::igLanguage, u"en"_s);
    ASSERT_EQ(add({snapshotOf(march(1), "a")}), 1);
    const QByteArray written = readFile(file);
    const IGInsightsPtr before = store->insights();
    QSignalSpy published(&*store, &InstagramStore::insightsChanged);

    {
        // Writes fail while this object lives. The new snapshots must not stay in memory either:
        // the insights pointer is the same as before and no signal is sent. The failed write gives
        // one error, not one for each snapshot.
        const FullDisk full;
        EXPECT_EQ(add({snapshotOf(march(2), "b"), snapshotOf(march(3), "c"), snapshotOf(march(4), "d")}), 0);
        EXPECT_EQ(clock.await(store->saveDownload(snapshotOf(march(5), "e"), true, {})),
                  InstagramStore::DownloadOutcome::writeFailed);
    }
    EXPECT_EQ(store->insights(), before);
    EXPECT_THAT(store->snapshots(), testing::SizeIs(1));
    EXPECT_EQ(published.size(), 0);
    EXPECT_FALSE(store->lastMessage());
    ASSERT_THAT(store->lastErrors(), testing::SizeIs(1));
    EXPECT_TRUE(store->lastErrors().last().startsWith(u"Could not save history: "));
    EXPECT_FALSE(store->isImporting());
    EXPECT_EQ(readFile(file), written);
}

TEST_F(StoreTest, ADateChangeOrRemovalThatCannotBeWrittenStaysInMemory)
{
    const IGSnapshot first = snapshotOf(march(1), "a");
    const IGSnapshot second = snapshotOf(march(2), "b");
    ASSERT_EQ(add({first, second}), 2);
    const QByteArray written = readFile(file);

    {
        const FullDisk full;
        store->updateDate(first.id, march(3));
        settle(clock, *store);
    }
    EXPECT_EQ(idsOf(store->snapshots()), (QList{first.id, second.id}));
    // Unlike an add, the change is kept although the write failed: first now has 3 March and is
    // the latest. The list keeps its order all the same, so its last entry need not be the newest.
    EXPECT_EQ(store->latest()->id, first.id);
    EXPECT_THAT(store->lastErrors(), testing::SizeIs(1));
    EXPECT_EQ(readFile(file), written);

    QSignalSpy published(&*store, &InstagramStore::insightsChanged);
    // An id that is not in the history changes nothing: no signal and no write.
    store->updateDate(QUuid::createUuid(), march(9));
    settle(clock, *store);
    EXPECT_EQ(published.size(), 0);
    EXPECT_EQ(readFile(file), written);

    store->remove(first.id);
    settle(clock, *store);
    restart();
    EXPECT_EQ(idsOf(store->snapshots()), QList{second.id});
}

TEST_F(StoreTest, IsImportingWhileAnAddIsUnderWay)
{
    // Both tasks start before either is awaited, and the store reports an import at once. They
    // must not lose each other's result: the second snapshot ends up behind the first. A task
    // can't be copied, so it is moved into await.
    QCoro::Task<int> first = store->add({snapshotOf(march(1), "a")}, true, {});
    QCoro::Task<int> second = store->add({snapshotOf(march(2), "b")}, true, {});
    EXPECT_TRUE(store->isImporting());
    EXPECT_EQ(clock.await(std::move(first)), 1);
    EXPECT_EQ(clock.await(std::move(second)), 1);
    EXPECT_FALSE(store->isImporting());
    EXPECT_EQ(store->snapshots()[1].followers[0].username, u"b");
}

TEST_F(StoreTest, ReadsAnAccountInAnyOfItsFormsAndNothingElse)
{
    // Writes two snapshots with the lists swapped: first is the followers of one and the following
    // of the other. Each form is thus read in both places and after the same account was already
    // seen elsewhere.
    const auto fileWith = [](const QByteArray& first, const QByteArray& second) {
        return R"([{"date":"2026-03-01T12:00:00Z","followers":[)" + first + R"(],"following":[)" + second
               + R"(],"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","importedAt":"2026-03-01T12:00:00Z","sourceName":"x"},)"
                 R"({"date":"2026-03-02T12:00:00Z","followers":[)"
               + second + R"(],"following":[)" + first
               + R"(],"id":"6F9619FF-8B86-D011-B42D-00C04FC964FE","importedAt":"2026-03-02T12:00:00Z","sourceName":"y"}])";
    };
    const IGAccount ana{.username = u"ana"_s, .since = at("2026-03-01T12:00:00Z"), .pk = u"1"_s};
    // The same account twice, with the keys in another order, an unknown key, and 09:00 at three
    // hours west, which is 12:00Z.
    const QList<QByteArray> forms{
        R"({"username":"ana","since":"2026-03-01T12:00:00Z","pk":"1"})",
        R"({"pk":"1","note":[{}],"since":"2026-03-01T09:00:00-03:00","username":"ana"})",
    };
    writeFile(file, fileWith(forms[0], forms[1] + "," + forms[0]));
    restart();
    ASSERT_THAT(store->snapshots(), testing::SizeIs(2));
    EXPECT_EQ(store->snapshots()[0].followers, IGAccountList{ana});
    EXPECT_EQ(store->snapshots()[1].followers, (IGAccountList{ana, ana}));
    EXPECT_EQ(store->snapshots()[1].following, IGAccountList{ana});
    // One snapshot lists ana once where the other lists her twice; repetition is not a change.
    EXPECT_FALSE(store->insights()->latestChange()->hasChanges());

    writeFile(file, fileWith(R"({"username":"bob","since":null,"pk":null})", R"({"username":"bob"})"));
    restart();
    ASSERT_THAT(store->snapshots(), testing::SizeIs(2));
    EXPECT_EQ(store->snapshots()[0].followers, IGAccountList{{.username = u"bob"_s}});

    // A single malformed account rejects the whole file, including the snapshot and accounts that
    // are in order.
    for (const QByteArray wrong : {R"({"username":"ana","pk":1})", R"({"username":null})", R"({"pk":"1"})",
                                   R"({"username":"ana","since":1772366400})", R"({"username":"ana","since":"x"})",
                                   R"("ana")", R"({"username":["ana"]})"}) {
        // Read once in the right form first, so that only the wrong one is new.
        writeFile(file, fileWith(forms[0], forms[0] + "," + wrong));
        restart();
        EXPECT_THAT(store->snapshots(), IsEmpty()) << wrong.toStdString();
    }
}

TEST_F(StoreTest, NeverOverwritesAFileThatItCouldNotRead)
{
    const IGSnapshot kept = snapshotOf(march(1), "a");
    ASSERT_EQ(add({kept}), 1);
    const QByteArray good = readFile(file);

    // One file is cut in half, the other is sound JSON with a date that lacks its time. Both load
    // as an empty history, and the next add moves the bytes aside unchanged before it writes. The
    // copy is removed so that each round has to make its own.
    for (const QByteArray& bytes :
         {good.left(good.size() / 2), QByteArray(good).replace("2026-03-01T12:00:00Z", "2026-03-01")}) {
        writeFile(file, bytes);
        restart();
        EXPECT_THAT(store->snapshots(), IsEmpty());
        ASSERT_EQ(add({snapshotOf(march(2), "b")}), 1);
        EXPECT_EQ(readFile(paths.file(u"snapshots.unreadable.json"_s)), bytes);
        QFile::remove(paths.file(u"snapshots.unreadable.json"_s));
    }

    // One that cannot even be opened.
    QFile::remove(file);
    // A folder in the place of the file is moved aside whole, and the add then writes a normal
    // file that the restart can read.
    QDir().mkpath(file);
    restart();
    ASSERT_EQ(add({snapshotOf(march(3), "c")}), 1);
    EXPECT_TRUE(QFileInfo(paths.file(u"snapshots.unreadable.json"_s)).isDir());
    restart();
    EXPECT_THAT(store->snapshots(), testing::SizeIs(1));
}

} // namespace

namespace {

/// Whatever the insights derive from the comparisons of the snapshots, compared field by field.
void expectSameInsights(const IGInsights& loaded, const IGInsights& computed)
{
    // The sizes must agree before the loop indexes both lists. A failure returns from this helper
    // and leaves the remaining fields uncompared.
    ASSERT_EQ(loaded.changes.size(), computed.changes.size());
    for (qsizetype place = 0; place < computed.changes.size(); ++place) {
        const IGChange& got = loaded.changes[place];
        const IGChange& wanted = computed.changes[place];
        EXPECT_EQ(got.snapshot, wanted.snapshot) << place;
        EXPECT_EQ(got.previous, wanted.previous) << place;
        EXPECT_EQ(got.gainedFollowers, wanted.gainedFollowers) << place;
        EXPECT_EQ(got.lostFollowers, wanted.lostFollowers) << place;
        EXPECT_EQ(got.startedFollowing, wanted.startedFollowing) << place;
        EXPECT_EQ(got.stoppedFollowing, wanted.stoppedFollowing) << place;
        EXPECT_EQ(got.renames, wanted.renames) << place;
    }
    EXPECT_EQ(loaded.ordered, computed.ordered);
    EXPECT_EQ(loaded.series, computed.series);
    EXPECT_EQ(loaded.events, computed.events);
    EXPECT_EQ(loaded.followerSince, computed.followerSince);
    EXPECT_EQ(loaded.followingSince, computed.followingSince);
    EXPECT_EQ(loaded.aliases, computed.aliases);
    EXPECT_EQ(loaded.sortedFollowers, computed.sortedFollowers);
    EXPECT_EQ(loaded.sortedFollowing, computed.sortedFollowing);
    EXPECT_EQ(loaded.notFollowingBack, computed.notFollowingBack);
    EXPECT_EQ(loaded.fans, computed.fans);
    EXPECT_EQ(loaded.mutualAccounts, computed.mutualAccounts);
    EXPECT_EQ(loaded.everyone, computed.everyone);
    EXPECT_EQ(loaded.eventsByKind, computed.eventsByKind);
    EXPECT_EQ(loaded.eventsByUser.size(), computed.eventsByUser.size());
    // Looks the events up name by name, since value gives an empty default for an absent key; the
    // size check before it catches a differing number of keys.
    for (const QString& username : computed.everyone)
        EXPECT_EQ(loaded.eventsByUser.value(username), computed.eventsByUser.value(username)) << username.toStdString();
    EXPECT_EQ(loaded.highlights, computed.highlights);
}

/// A long history, oldest first, with single-list captures and renames among its snapshots.
QList<IGSnapshot> mixedHistory()
{
    QList<IGSnapshot> history =
        generateHistory({.snapshots = 12, .followers = 3000, .following = 2000, .churn = 0.05, .lastDate = march(20)});
    // The generated part ends on 20 March and the four captures follow a day apart. bob:7 becoming
    // rob:7 and dan:9 becoming dani:9 keep the pk under a new name, and the followers-only and
    // following-only captures interrupt the comparison of the other list.
    const Instant after = history.last().date;
    history.append(followersOnly(after + 24h, "ana bob:7 carla"));
    history.append(snapshotOf(after + 48h, "ana rob:7 carla", "dan:9 carla"));
    history.append(followingOnly(after + 72h, "dani:9"));
    history.append(snapshotOf(after + 96h, "rob:7 carla eve", "dani:9 eve"));
    return history;
}

} // namespace

// The load compares the snapshots as it reads them, in the order of the file, and the insights take those
// comparisons only where that order is theirs: a file in any other order gives the insights of its snapshots all
// the same.
TEST_F(StoreTest, GivesALoadedHistoryTheInsightsOfItsSnapshotsInWhateverOrderTheFileHoldsThem)
{
    const QList<IGSnapshot> inOrder = mixedHistory();
    QList<IGSnapshot> newestFirst = inOrder;
    std::ranges::reverse(newestFirst);
    QList<IGSnapshot> oneLate = inOrder;
    oneLate.move(3, oneLate.size() - 1);
    QList<IGSnapshot> sameDay = inOrder;
    // Two snapshots share a date, and the one later in the file was imported an hour earlier, so
    // file order and import order disagree.
    sameDay[5].date = sameDay[4].date;
    sameDay[5].importedAt = sameDay[4].importedAt - 1h;

    const std::vector<std::pair<const char*, QList<IGSnapshot>>> files{
        {"oldest first", inOrder},
        {"newest first", newestFirst},
        {"one of them late", oneLate},
        {"two on one date, imported the other way round", sameDay},
    };
    for (const auto& [name, snapshots] : files) {
        SCOPED_TRACE(name);
        // The store is closed before its file is replaced, so the running one can't write over the
        // history under test.
        store.reset();
        writeHistory(paths, snapshots);
        restart();
        // The store keeps the order of the file; sorting by date is left to the insights.
        ASSERT_EQ(store->snapshots(), snapshots);
        expectSameInsights(*store->insights(), *insightsOf(snapshots));
    }
}
