/*
 * Drives a profile directory over a temporary data folder and checks both what it answers from
 * memory and what reaches the disk. Time moves only when a test advances the clock, so delayed
 * signals and saves can be pinned to the millisecond. A change is readable at once, is announced
 * after a short pause and is handed to the writer later still. Reading a file directly needs a
 * writer.flush() first, while saved() flushes by itself; neither makes the directory save a change
 * it is still holding back.
 */
#include "Instagram/People/AvatarFolder.h"
#include "Instagram/People/PeopleHome.h"
#include "Instagram/People/TextKeys.h"

namespace {

using DirectoryTest = PeopleHome;

/// The directory's own record that the marks of gone accounts have been reset.
constexpr Keys::Flag resetDone{u"igUnavailableResetV2", false};

// The last upsert is at 495 ms and the loop ends at 500 ms. Silence at 880 ms and a signal at 900
// ms put the announcement 385 to 405 ms after the last change. The save follows the same pattern:
// nothing at 2480 ms, everything at 2500 ms, which is 2005 ms after it.
TEST_F(DirectoryTest, AnnouncesABurstOnceAndSavesItOnceItPauses)
{
    writer.flush();
    EXPECT_EQ(readFile(profilesPath()), "{}") << "the first start writes an empty file at once";

    for (int n = 0; n < 100; ++n) {
        directory->upsert(profile(u"user%1"_s.arg(n)));
        clock.advance(5ms);
    }
    EXPECT_EQ(directory->profiles().size(), 100) << "readable at once";
    clock.advance(380ms);
    EXPECT_EQ(signals_, 0);
    clock.advance(20ms);
    EXPECT_EQ(signals_, 1);

    clock.advance(1580ms);
    EXPECT_EQ(saved().size(), 0) << "the save waits for 2 s of quiet";
    clock.advance(20ms);
    EXPECT_EQ(saved().size(), 100);
    clock.advance(10s);
    EXPECT_EQ(signals_, 1);
}

// Scrolling is noted before each step, so the last note falls at 2.9 s. The signal is still held
// at 3.6 s, 700 ms later, and is out by 3.85 s, although the change itself is as old as the first
// note.
TEST_F(DirectoryTest, HoldsItsAnnouncementBackWhileTheUserScrolls)
{
    directory->upsert(profile(u"ana"_s));
    for (int n = 0; n < 30; ++n) {
        scroll.noteScroll();
        clock.advance(100ms);
    }
    EXPECT_EQ(signals_, 0);
    clock.advance(600ms);
    EXPECT_EQ(signals_, 0);
    clock.advance(250ms);
    EXPECT_EQ(signals_, 1);
}

TEST_F(DirectoryTest, ALongBatchKeepsTheSearchAndSortFormsOfEveryNewName)
{
    // Long enough for the forms to be made on several threads.
    QList<IGProfile> batch;
    for (int n = 0; n < 6'000; ++n)
        batch.append(profile(u"user%1"_s.arg(n), [n](IGProfile& p) { p.fullName = u"  Ñame Ünïcode %1 "_s.arg(n); }));
    batch[7].fullName.reset();
    // One record is already in the table, so the batch mixes an update with thousands of
    // insertions.
    directory->upsert(batch[9]);
    directory->ingest(batch);
    // The second pass changes names that already have stored forms; a form kept from the first
    // pass would make searches find the old name.
    batch[5].fullName = u"Renamed Élan"_s;
    batch[6].fullName = u"   "_s;
    directory->ingest(batch);

    // The picks are both ends of the batch, the renamed entry, the blank name, the missing name
    // and the one stored beforehand.
    for (const int n : {0, 5, 6, 7, 9, 5'999}) {
        SCOPED_TRACE(n);
        const IGProfileTable::Entry* entry = directory->profiles().entry(batch[n].username);
        ASSERT_TRUE(entry);
        const std::optional<QString> name = batch[n].displayName();
        EXPECT_EQ(entry->foldedName, name ? TextKeys::folded(*name) : QString());
        EXPECT_EQ(entry->nameKey, name ? TextKeys::nameKey(*name) : std::string());
    }
    // Matching ignores case and accents: "elan" finds "Renamed Élan", and "unicode 5999" finds
    // "Ñame Ünïcode 5999".
    EXPECT_TRUE(directory->matches(batch[5].username, u"elan"_s));
    EXPECT_TRUE(directory->matches(batch[5'999].username, u"unicode 5999"_s));
}

TEST_F(DirectoryTest, IngestRecognisesARenameByTheAccountId)
{
    // Taken before the clock moves an hour, so that a first-seen date carried over from the old
    // name can be told from a new one.
    const Instant first = clock.now();
    directory->upsert(profile(u"a"_s, [](IGProfile& p) {
        p.pk = u"7"_s;
        p.cachedPicID = u"key"_s;
        p.picURL = u"https://127.0.0.1/7.jpg"_s;
        p.previousUsernames = QStringList{u"older"_s};
    }));
    writeFile(photoPath(u"a"_s), "photo of a");
    clock.advance(1h);

    directory->ingest({profile(u"b"_s, [](IGProfile& p) {
        p.pk = u"7"_s;
        p.picURL = u"https://127.0.0.1/7.jpg"_s;
    })});
    // The clock is not advanced after the ingest, so the saved copy matches only if a rename is
    // written without the usual 2 s wait.
    for (const IGProfileTable& profiles : {directory->profiles(), saved()}) {
        EXPECT_EQ(profiles.find(u"a"_s)->renamedTo, u"b"_s);
        const IGProfile& b = *profiles.find(u"b"_s);
        // Former names run from newest to oldest: the name just left goes in front of the
        // inherited ones.
        EXPECT_EQ(b.previousUsernames, (QStringList{u"a"_s, u"older"_s}));
        EXPECT_EQ(b.firstSeen, first);
        EXPECT_EQ(b.cachedPicID, u"key"_s);
        EXPECT_EQ(b.renamedTo, std::nullopt);
    }
    EXPECT_EQ(readFile(photoPath(u"b"_s)), "photo of a");
    EXPECT_EQ(directory->usernameForPK(u"7"_s), u"b"_s);
    // One person, one photo: the old name's record keeps its key, but counts for neither side of "saved of total".
    EXPECT_EQ(directory->avatarTotal(), 1);
    EXPECT_EQ(directory->cachedAvatarCount(), 1);

    // And back again.
    directory->ingest({profile(u"a"_s, [](IGProfile& p) { p.pk = u"7"_s; })});
    EXPECT_EQ(directory->profile(u"a"_s)->renamedTo, std::nullopt);
    // The list was a, older. Moving back puts b in front and drops a, since a current name is not
    // also a former one.
    EXPECT_EQ(directory->profile(u"a"_s)->previousUsernames, (QStringList{u"b"_s, u"older"_s}));
    EXPECT_EQ(directory->profile(u"b"_s)->renamedTo, u"a"_s);
    EXPECT_EQ(directory->usernameForPK(u"7"_s), u"a"_s);
}

TEST_F(DirectoryTest, IngestFollowsTwoMovesInOneBatch)
{
    directory->upsert(profile(u"x"_s, [](IGProfile& p) { p.pk = u"9"_s; }));
    // This record has no pk, so it cannot take part in a rename; it shows that its neighbours'
    // moves leave it alone.
    directory->upsert(profile(u"loose"_s, [](IGProfile& p) { p.fullName = u"Loose"_s; }));
    const IGProfile loose = *directory->profile(u"loose"_s);

    // Order within the batch matters: y must be stored before z arrives, so that z continues from
    // y and the chain reads x, y, z.
    directory->ingest({profile(u"y"_s, [](IGProfile& p) { p.pk = u"9"_s; }),
                       profile(u"z"_s, [](IGProfile& p) { p.pk = u"9"_s; }), profile(u"loose"_s)});
    EXPECT_EQ(directory->profile(u"x"_s)->renamedTo, u"y"_s);
    EXPECT_EQ(directory->profile(u"y"_s)->renamedTo, u"z"_s);
    EXPECT_EQ(directory->profile(u"z"_s)->previousUsernames, (QStringList{u"y"_s, u"x"_s}));
    EXPECT_EQ(directory->profile(u"loose"_s)->previousUsernames, std::nullopt);
    // The incoming record has no full name, and a missing value does not erase a known one.
    EXPECT_EQ(directory->profile(u"loose"_s)->fullName, loose.fullName);
}

TEST_F(DirectoryTest, ANewcomerToAHandleInheritsNothing)
{
    directory->upsert(profile(u"handle"_s, [](IGProfile& p) {
        p.pk = u"1"_s;
        p.fullName = u"First Holder"_s;
        p.cachedPicID = u"theirs"_s;
        p.followerCount = 500;
    }));
    writeFile(photoPath(u"handle"_s), "their photo");

    // The second round replaces the newcomer of the first: pk goes from 1 to 2 by upsert, then
    // from 2 to 3 by ingest.
    for (const bool isBatch : {false, true}) {
        SCOPED_TRACE(isBatch ? "ingest" : "upsert");
        const IGProfile newcomer = profile(u"handle"_s, [isBatch](IGProfile& p) { p.pk = isBatch ? u"3"_s : u"2"_s; });
        if (isBatch)
            directory->ingest({newcomer});
        else
            directory->upsert(newcomer);
        // Comparing whole records catches any leftover, such as the 500 followers or the photo
        // key.
        EXPECT_EQ(*directory->profile(u"handle"_s), newcomer);
        EXPECT_TRUE(load(u"handle"_s).isNull()) << "the file shows the one who had the handle before";
    }

    // A record whose id has changed is no longer the account that moved.
    directory->ingest({profile(u"gone"_s, [](IGProfile& p) { p.pk = u"1"_s; })});
    EXPECT_EQ(directory->profile(u"handle"_s)->renamedTo, std::nullopt);
    EXPECT_EQ(directory->profile(u"gone"_s)->previousUsernames, std::nullopt);
}

TEST_F(DirectoryTest, EveryPhotoPathStaysInsideTheFolder)
{
    const AvatarFolder folder(paths.file(u"avatars"_s));
    // Refused are the empty name, the two dot names, names with either slash and a name with an
    // embedded null character. Dots within a longer name are fine, as the next two checks show.
    for (const QString& name : {u""_s, u"."_s, u".."_s, u"a/b"_s, u"../x"_s, u"a\\b"_s, QString(u"a\0b"_s)})
        EXPECT_EQ(folder.pathOf(name), std::nullopt) << name;
    EXPECT_EQ(folder.pathOf(u"..a"_s), photoPath(u"..a"_s));
    EXPECT_EQ(folder.pathOf(u"a.b_c"_s), photoPath(u"a.b_c"_s));

    // A photo whose file is gone is not carried over by its key alone.
    directory->upsert(profile(u"nofile"_s, [](IGProfile& p) {
        p.pk = u"5"_s;
        p.cachedPicID = u"key"_s;
    }));
    directory->ingest({profile(u"renamed"_s, [](IGProfile& p) { p.pk = u"5"_s; })});
    EXPECT_EQ(directory->profile(u"renamed"_s)->previousUsernames, QStringList{u"nofile"_s});
    EXPECT_EQ(directory->profile(u"renamed"_s)->cachedPicID, std::nullopt);

    // A rename to such a name copies nothing and records no photo.
    directory->upsert(profile(u"a"_s, [](IGProfile& p) {
        p.pk = u"4"_s;
        p.cachedPicID = u"key"_s;
    }));
    writeFile(photoPath(u"a"_s), "photo");
    directory->ingest({profile(u"../x"_s, [](IGProfile& p) { p.pk = u"4"_s; })});
    EXPECT_EQ(directory->profile(u"../x"_s)->cachedPicID, std::nullopt);
    // Joined unchecked, avatars/../x.jpg would land here, one level above the photo folder.
    EXPECT_FALSE(QFile::exists(paths.file(u"x.jpg"_s)));
    EXPECT_EQ(directory->profile(u"a"_s)->renamedTo, u"../x"_s);
}

TEST_F(DirectoryTest, AnEmptyBatchChangesNothing)
{
    directory->upsert(
        profile(u"ana"_s, [this](IGProfile& p) { p.picURL = standIn.address().url(u"/none.jpg"_s).toString(); }));
    EXPECT_TRUE(fetch(u"ana"_s).isNull());
    ASSERT_TRUE(directory->failed().contains(u"ana"_s));
    // Lets the pending save go out first; otherwise it could change the file between the two
    // readings.
    clock.advance(5s);
    const QByteArray before = (writer.flush(), readFile(profilesPath()));

    directory->ingest({});
    EXPECT_EQ((writer.flush(), readFile(profilesPath())), before);
    EXPECT_TRUE(directory->failed().contains(u"ana"_s));

    directory->ingest({profile(u"bo"_s)});
    // A batch with content clears the failed downloads, even though it is about a different
    // account; the empty one above left them in place.
    EXPECT_TRUE(directory->failed().isEmpty());
}

TEST_F(DirectoryTest, AnswersTheLookupsQuestions)
{
    const Instant now = clock.now();
    directory->upsert(profile(u"six"_s, [now](IGProfile& p) { p.checkedAt = now - 6 * 24h; }));
    directory->upsert(profile(u"eight"_s, [now](IGProfile& p) { p.checkedAt = now - 8 * 24h; }));
    // Dated by a clock that ran fast: a day ahead is waited out, a month ahead cannot be right.
    directory->upsert(profile(u"dayAhead"_s, [now](IGProfile& p) { p.checkedAt = now + 24h; }));
    directory->upsert(profile(u"monthAhead"_s, [now](IGProfile& p) { p.checkedAt = now + 30 * 24h; }));
    // The check is 30 days old, far beyond the limit that lies between six and eight days, yet a
    // gone account is not asked about again.
    directory->upsert(profile(u"gone"_s, [now](IGProfile& p) {
        p.checkedAt = now - 30 * 24h;
        p.unavailable = true;
    }));
    directory->upsert(profile(u"counted"_s, [now](IGProfile& p) { p.countsAt = now; }));
    directory->upsert(profile(u"checked"_s, [now](IGProfile& p) {
        p.countsAt = now;
        p.statusCheckedAt = now - 1h;
    }));

    EXPECT_FALSE(directory->needsDetails(u"six"_s));
    EXPECT_TRUE(directory->needsDetails(u"eight"_s));
    EXPECT_FALSE(directory->needsDetails(u"dayAhead"_s));
    EXPECT_TRUE(directory->needsDetails(u"monthAhead"_s));
    EXPECT_FALSE(directory->needsDetails(u"gone"_s));
    EXPECT_TRUE(directory->needsDetails(u"stranger"_s));
    EXPECT_TRUE(directory->needsLookup(u"counted"_s));
    EXPECT_FALSE(directory->needsLookup(u"checked"_s));
    // An unknown name needs details but no lookup, so the two questions are not interchangeable.
    EXPECT_FALSE(directory->needsLookup(u"stranger"_s));
    // The second argument is the oldest status time that still counts. The check was an hour ago:
    // too old when measured against now, recent enough against two hours ago.
    EXPECT_TRUE(directory->needsStatus(u"checked"_s, now));
    EXPECT_FALSE(directory->needsStatus(u"checked"_s, now - 2h));
    EXPECT_TRUE(directory->needsStatus(u"stranger"_s, now - 100 * 24h));

    clock.advance(1min);
    // The name is unknown, so marking it creates a record, with all its dates set to the advanced
    // clock.
    directory->markUnavailable(u"new"_s);
    const IGProfile& marked = *directory->profile(u"new"_s);
    EXPECT_EQ(marked.unavailable, true);
    EXPECT_EQ(marked.blockedYou, false);
    for (const Instant date : {marked.firstSeen, marked.lastSeen, *marked.checkedAt, *marked.statusCheckedAt})
        EXPECT_EQ(date, clock.now());

    directory->clearUnavailable(u"gone"_s);
    EXPECT_EQ(directory->profile(u"gone"_s)->unavailable, std::nullopt);
    EXPECT_EQ(directory->profile(u"gone"_s)->checkedAt, std::nullopt);
}

TEST_F(DirectoryTest, SetsAnUnreadableFileAsideBeforeItsFirstWrite)
{
    // The old directory must quit and the writer finish first, or their output would overwrite the
    // broken file placed below.
    directory.reset();
    writer.flush();
    const QByteArray broken = R"({"a":{"username":"a","firstSeen":"2026-03-01T10:00:00.5Z","lastSeen":"x"}})";
    const QString aside = paths.file(u"profiles.unreadable.json"_s);
    writeFile(profilesPath(), broken);
    // With the flag unset, the one-time reset would write during start and the file would no
    // longer be untouched at the check below.
    settings.set(resetDone, true);

    start();
    EXPECT_TRUE(directory->profiles().isEmpty());
    EXPECT_EQ(readFile(profilesPath()), broken) << "nothing has been written yet";
    directory->upsert(profile(u"ana"_s));
    clock.advance(3s);
    EXPECT_EQ(saved().size(), 1);
    EXPECT_EQ(readFile(aside), broken);

    // On a first start, the one-time reset is the first write.
    directory.reset();
    writer.flush();
    settings.set(resetDone, false);
    writeFile(profilesPath(), "[");
    start();
    writer.flush();
    EXPECT_EQ(readFile(profilesPath()), "{}");
    // The earlier copy keeps its name and content, and the second one gets a numbered name.
    EXPECT_EQ(readFile(paths.file(u"profiles.unreadable-2.json"_s)), "[");
    EXPECT_EQ(readFile(aside), broken);
}

TEST_F(DirectoryTest, ResetsTheMarksOfGoneAccountsOnce)
{
    directory->upsert(profile(u"gone"_s, [this](IGProfile& p) {
        p.unavailable = true;
        p.checkedAt = clock.now();
    }));
    clock.advance(3s);
    settings.set(resetDone, false);

    start();
    EXPECT_EQ(directory->profile(u"gone"_s)->unavailable, std::nullopt);
    EXPECT_EQ(directory->profile(u"gone"_s)->checkedAt, std::nullopt);
    EXPECT_EQ(saved().find(u"gone"_s)->unavailable, std::nullopt) << "written at once";
    EXPECT_TRUE(settings.get(resetDone));
    EXPECT_TRUE(directory->rankings().gone().empty());

    // What is read from the file is ranked as well.
    directory->markUnavailable(u"gone"_s);
    // The mark survives this start because the flag is now set, and it reaches the disk because
    // start() makes the old directory quit in order.
    start();
    EXPECT_EQ(directory->profile(u"gone"_s)->unavailable, true);
    ASSERT_EQ(directory->rankings().gone().size(), 1);
    EXPECT_EQ(directory->rankings().gone().begin()->username, u"gone"_s);
}

TEST_F(DirectoryTest, AnOrderlyQuitSavesAtOnce)
{
    // The changes come 1 s apart, inside the 2 s of quiet that a save waits for, so at least the
    // last one is still pending when the directory is destroyed.
    for (int n = 0; n < 20; ++n) {
        directory->upsert(profile(u"user%1"_s.arg(n)));
        clock.advance(1s);
    }
    directory.reset();
    EXPECT_EQ(saved().size(), 20);
}

} // namespace
