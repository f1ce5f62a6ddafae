/*
 * Builds Instagram exports as folders, zip archives and loose JSON files under the fixture's home
 * folder, reads them with IGParser and compares the snapshot or the error text. Each read makes a
 * new parser from a scope and the fixture's clock. Accounts are merged across files and come back
 * sorted by name, so the expected names are written in that order. The last tests pass such items
 * to InstagramStore, first as a preview that stores nothing, then as an import whose changes are
 * checked.
 */
#include "Core/SettingsKeys.h"
#include "Instagram/History/IGParser.h"
#include "Instagram/History/InstagramStore.h"
#include "support/History/Exports.h"
#include "support/History/Histories.h"
#include "support/TestHome.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

QStringList namesOf(const IGAccountList& accounts)
{
    return accounts.usernames();
}

// Sets the access and modification times of a file or folder, in whole seconds. Call it after the
// last write into a folder, since adding an entry changes the folder's own time. A failed
// ASSERT_EQ leaves this helper but not the calling test, which goes on with the old time.
void setModified(const QString& path, Instant when)
{
    const auto seconds = std::chrono::floor<std::chrono::seconds>(when.time_since_epoch()).count();
    const std::array<timespec, 2> times{timespec{seconds, 0}, timespec{seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times.data(), 0), 0);
}

struct ParserTest : TestHome {
    // The errors are compared as English sentences, so the language is fixed here; a test may set
    // another before it reads.
    ParserTest() { settings.set(Keys::igLanguage, u"en"_s); }

    Result<IGSnapshot> read(const QString& path, IGImportScope scope = IGImportScope::both)
    {
        return IGParser(scope, clock).snapshot(path);
    }

    Result<IGSnapshot> readLoose(const QStringList& paths, IGImportScope scope = IGImportScope::both)
    {
        return IGParser(scope, clock).snapshotFromJSONFiles(paths);
    }

    QString path(const QString& name) const { return home.filePath(name); }
};

TEST_F(ParserTest, ReadsAnExportArchive)
{
    const QString archive = path(u"instagram-ana-2024-05-01.zip"_s);
    // The followers are split over two files and out of order: "c a" and "b" must come back as one
    // list a, b, c. The photo has to be passed over.
    writeZip(archive,
             {
                 {"export/connections/followers_and_following/followers_1.json", followersJson(accountsOf("c a"))},
                 {"export/connections/followers_and_following/followers_2.json", followersJson(accountsOf("b"))},
                 {"export/connections/followers_and_following/following.json", followingJson(accountsOf("a d"))},
                 {"export/media/photo.jpg", QByteArray(1000, 'x')},
             });
    const auto snapshot = read(archive);
    ASSERT_TRUE(snapshot) << snapshot.error();
    EXPECT_EQ(snapshot->importedScope, IGImportScope::both);
    EXPECT_EQ(snapshot->sourceName, u"instagram-ana-2024-05-01.zip");
    EXPECT_THAT(namesOf(snapshot->followers), ElementsAre(u"a", u"b", u"c"));
    EXPECT_THAT(namesOf(snapshot->following), ElementsAre(u"a", u"d"));
    EXPECT_EQ(snapshot->date, toInstant(QDateTime(QDate(2024, 5, 1), QTime(12, 0))));
    EXPECT_EQ(snapshot->importedAt, clock.now());
    EXPECT_FALSE(snapshot->followersCollectedAt || snapshot->followingCollectedAt);
}

TEST_F(ParserTest, TheFirstFileInPathOrderWins)
{
    // Paths are ordered as text and not by number: "followers_10" comes before "followers_2"
    // because '1' is less than '2'. ana is in both files, so her date from followers_10,
    // 1500000000, is the one kept.
    writeFile(path(u"export/followers_2.json"_s), R"([{"string_list_data":[{"value":"ana","timestamp":1600000000}]}])");
    writeFile(path(u"export/followers_10.json"_s),
              R"([{"string_list_data":[{"value":"ana","timestamp":1500000000}]}])");
    const auto snapshot = read(path(u"export"_s));
    ASSERT_TRUE(snapshot) << snapshot.error();
    EXPECT_EQ(snapshot->followers[0].since, Instant(1'500'000'000s));
    EXPECT_EQ(snapshot->importedScope, IGImportScope::followers);
}

TEST_F(ParserTest, FindsTheUsernameWhereverTheEntryHasIt)
{
    // A title wins over the link beside it, an empty value gives way to the last part of the link,
    // and a value is kept as written, with its @ and trailing space. Two items in one
    // string_list_data give two accounts.
    writeFile(path(u"export/following.json"_s), R"({"relationships_following":[
        {"title":"from_title","string_list_data":[{"href":"https://www.instagram.com/other","timestamp":1}]},
        {"string_list_data":[{"value":"","href":"https://www.instagram.com/from_link/"}]},
        {"string_list_data":[{"value":"@As Is ","timestamp":0}]},
        {"string_list_data":[{"value":"text_time","timestamp":"1600000000"}]},
        {"string_list_data":[{"value":"far_future","timestamp":253402300800}]},
        {"string_list_data":[{"value":"two"},{"value":"in_one"}]}
    ]})");
    const auto snapshot = read(path(u"export"_s));
    ASSERT_TRUE(snapshot) << snapshot.error();
    EXPECT_THAT(namesOf(snapshot->following),
                ElementsAre(u"@As Is ", u"far_future", u"from_link", u"from_title", u"in_one", u"text_time", u"two"));
    // Of these timestamps, just the number 1 becomes a date. Zero, a number written as text and
    // 253402300800, the first second of the year 10000 in UTC, leave the account in the list
    // without one, as does a missing timestamp.
    for (const IGAccount& account : snapshot->following)
        EXPECT_EQ(account.since.has_value(), account.username == u"from_title") << account.username;
    EXPECT_EQ(snapshot->importedScope, IGImportScope::following);
}

TEST_F(ParserTest, TakesTheFirstListOfEntriesThatIsNotEmpty)
{
    // No list here yields an account: one is empty, one holds a number, and the titled entry has
    // no string_list_data.
    writeFile(path(u"a/following.json"_s), R"({"empty":[],"numbers":[1],"list":[{"title":"x"}]})");
    const auto untitled = read(path(u"a"_s));
    EXPECT_FALSE(untitled);

    writeFile(path(u"b/following.json"_s),
              R"({"empty":[],"list":[{"string_list_data":[{"value":"x"}]}],"more":[{"title":"y"}]})");
    const auto snapshot = read(path(u"b"_s));
    ASSERT_TRUE(snapshot) << snapshot.error();
    EXPECT_THAT(namesOf(snapshot->following), ElementsAre(u"x"));

    // An empty array at the top level is a followers list with nobody in it, not a malformed file,
    // so it still counts toward the scope.
    writeFile(path(u"c/followers_1.json"_s), "[]");
    writeFile(path(u"c/following.json"_s), followingJson(accountsOf("x")));
    const auto noFollowers = read(path(u"c"_s));
    ASSERT_TRUE(noFollowers) << noFollowers.error();
    EXPECT_EQ(noFollowers->importedScope, IGImportScope::both);
    EXPECT_TRUE(noFollowers->followers.isEmpty());
}

TEST_F(ParserTest, NamesWhatItCouldNotRead)
{
    const QString invalid = u": invalid JSON or unrecognized list format. Export again in JSON format."_s;
    // One unreadable list fails the whole read, although following.json beside it is in order. The
    // cases include entries without items, a stray number among entries, a list nested one level
    // too deep and a missing brace. The last opens 100,000 arrays inside each other, which has to
    // end in the same error and not exhaust the stack.
    const QList<std::pair<QByteArray, QString>> cases{
        {R"([{"title":"a","string_list_data":[]}])", u"followers_1.json"_s + invalid},
        {R"([{"title":"a"}, 3])", u"followers_1.json"_s + invalid},
        {"42", u"followers_1.json"_s + invalid},
        {R"("text")", u"followers_1.json"_s + invalid},
        {R"({"a":{"b":[]}})", u"followers_1.json"_s + invalid},
        {R"([{"string_list_data":[{"value":"a"}])", u"followers_1.json"_s + invalid},
        {QByteArray(100'000, '[') + QByteArray(100'000, ']'), u"followers_1.json"_s + invalid},
    };
    for (const auto& [text, error] : cases) {
        writeFile(path(u"export/followers_1.json"_s), text);
        writeFile(path(u"export/following.json"_s), followingJson(accountsOf("x")));
        const auto snapshot = read(path(u"export"_s));
        ASSERT_FALSE(snapshot) << text.left(60).toStdString();
        EXPECT_EQ(snapshot.error(), error);
    }
}

TEST_F(ParserTest, RefusesAListTooLargeToHoldWithoutReadingIt)
{
    writeFile(path(u"export/following.json"_s), followingJson(accountsOf("x")));
    QFile huge(path(u"export/followers_1.json"_s));
    // Resizing sets the length to 300 MiB without writing any content, which keeps the test quick.
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(300) << 20));
    huge.close();
    EXPECT_EQ(read(path(u"export"_s)).error(),
              u"followers_1.json: invalid JSON or unrecognized list format. Export again in JSON format.");
    EXPECT_FALSE(readLoose({huge.fileName()}));
}

TEST_F(ParserTest, TellsWhenTheListsAreMissing)
{
    writeFile(path(u"only-following/connections/following.json"_s), followingJson(accountsOf("a")));
    // Names are matched exactly: followers.json lacks the underscore and number, and
    // Followers_1.json differs in case, so neither counts as a list.
    writeFile(path(u"nothing/followers.json"_s), followersJson(accountsOf("a")));
    writeFile(path(u"nothing/Followers_1.json"_s), followersJson(accountsOf("a")));
    writeFile(path(u"notes.txt"_s), "followers");

    EXPECT_EQ(read(path(u"only-following"_s), IGImportScope::followers).error(),
              u"only-following: the selected list is not in this export. Choose another file or change what you want "
              u"to import.");
    const QString noData =
        u": no followers_*.json or following.json found. Request your Instagram export in JSON format."_s;
    EXPECT_EQ(read(path(u"nothing"_s)).error(), u"nothing"_s + noData);
    EXPECT_EQ(read(path(u"notes.txt"_s)).error(), u"notes.txt"_s + noData);
    EXPECT_EQ(readLoose({path(u"nothing/followers.json"_s)}).error(), u"followers.json"_s + noData);

    settings.set(Keys::igLanguage, u"pt"_s);
    EXPECT_EQ(read(path(u"nothing"_s)).error(),
              u"nothing: nenhum followers_*.json ou following.json encontrado. Peça o export do Instagram em formato "
              u"JSON.");
}

TEST_F(ParserTest, DatesACaptureByItsNameOrElseByItsFile)
{
    // Month 13 makes no date, so the name is passed over and the folder's modification time is
    // used.
    writeFile(path(u"2024-13-01 export/followers_1.json"_s), followersJson(accountsOf("a")));
    setModified(path(u"2024-13-01 export"_s), march(3));
    EXPECT_EQ(read(path(u"2024-13-01 export"_s))->date, march(3));

    // The first real date in the name wins, even with letters against it, and is placed at noon
    // local time.
    EXPECT_EQ(IGParser::dateFromName(u"x2024-02-29y 2023-01-01"_s),
              toInstant(QDateTime(QDate(2024, 2, 29), QTime(12, 0))));
    EXPECT_FALSE(IGParser::dateFromName(u"2023-02-29"_s));
    EXPECT_FALSE(IGParser::dateFromName(u"20240501"_s));

    const QString followers = path(u"loose/followers_1.json"_s);
    const QString notes = path(u"loose/notes.json"_s);
    writeFile(followers, followersJson(accountsOf("a")));
    writeFile(notes, "{}");
    // The capture takes the later of the two times, 4 March from notes.json, though that file adds
    // no list. The source names are sorted, whatever order the files are passed in.
    setModified(followers, march(2));
    setModified(notes, march(4));
    const auto loose = readLoose({notes, followers});
    ASSERT_TRUE(loose) << loose.error();
    EXPECT_EQ(loose->sourceName, u"followers_1.json, notes.json");
    EXPECT_EQ(loose->date, march(4));
    EXPECT_EQ(loose->importedScope, IGImportScope::followers);
}

TEST_F(ParserTest, RefusesADamagedArchive)
{
    const QString archive = path(u"export.zip"_s);
    writeExportZip(archive, "a b", "c");
    const QByteArray whole = readFile(archive);

    const QString cut = path(u"cut.zip"_s);
    writeFile(cut, whole.left(whole.size() - 30));
    EXPECT_EQ(read(cut).error(), u"cut.zip: could not unzip the file.");

    // The extension marks an archive in capitals too: the error is about unzipping, where
    // notes.txt got the one about missing lists.
    const QString text = path(u"Export.ZIP"_s);
    writeFile(text, "not an archive");
    EXPECT_EQ(read(text).error(), u"Export.ZIP: could not unzip the file.");

    const QString scrambled = path(u"scrambled.zip"_s);
    QByteArray bytes = whole;
    for (qsizetype at = 100; at < bytes.size() / 2; ++at)
        bytes[at] = char(bytes[at] ^ 0x5a);
    writeFile(scrambled, bytes);
    EXPECT_FALSE(read(scrambled));
}

TEST_F(ParserTest, UnpacksNothingAndFollowsNoLinks)
{
    // The archive lies one folder below home, so ../followers_1.json would land in home itself if
    // it were unpacked, and the listings before and after would differ. Members are recognized by
    // the last part of their name, and the two link members add no accounts.
    const QString archive = path(u"inside/hostile.zip"_s);
    QDir().mkpath(path(u"inside"_s));
    writeZip(archive, {
                          {"../followers_1.json", followersJson(accountsOf("up"))},
                          {"/tmp/following.json", followingJson(accountsOf("absolute"))},
                          {"link/followers_2.json", "/etc/passwd", true},
                          {"link/following.json", "../../outside", true},
                      });
    // The settings that the fixture changed are written on a thread of their own: on disk before the folder is seen.
    settings.flush();
    const QStringList before = QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    const auto snapshot = read(archive);
    ASSERT_TRUE(snapshot) << snapshot.error();
    EXPECT_THAT(namesOf(snapshot->followers), ElementsAre(u"up"));
    EXPECT_THAT(namesOf(snapshot->following), ElementsAre(u"absolute"));
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    EXPECT_THAT(QDir(path(u"inside"_s)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                ElementsAre(u"hostile.zip"));
}

TEST_F(ParserTest, APreviewReadsEachItemOnItsOwn)
{
    writeExportZip(path(u"first.zip"_s), "a", "b");
    writeFile(path(u"broken.zip"_s), "no");
    writeFile(path(u"followers_1.json"_s), followersJson(accountsOf("c d")));
    writeFile(path(u"following.json"_s), followingJson(accountsOf("e")));
    writeFile(path(u"folder/followers_1.json"_s), followersJson(accountsOf("f")));

    InstagramStore store(paths, clock);
    // The two loose JSON files become one snapshot, placed last although one of them was passed
    // first. The broken archive gives an error and does not stop the rest. Followers are a, f, c
    // and d, which makes 4; following are b and e, which makes 2.
    const IGImportPreview preview =
        clock.await(store.prepareItems({path(u"followers_1.json"_s), path(u"first.zip"_s), path(u"broken.zip"_s),
                                        path(u"following.json"_s), path(u"folder"_s)},
                                       IGImportOptions{}, {}));
    ASSERT_THAT(preview.snapshots, testing::SizeIs(3));
    EXPECT_EQ(preview.snapshots[0].sourceName, u"first.zip");
    EXPECT_EQ(preview.snapshots[1].sourceName, u"folder");
    EXPECT_EQ(preview.snapshots[2].sourceName, u"followers_1.json, following.json");
    EXPECT_THAT(preview.errors, ElementsAre(u"broken.zip: could not unzip the file."));
    EXPECT_EQ(preview.followers(), 4);
    EXPECT_EQ(preview.following(), 2);
    EXPECT_THAT(store.snapshots(), IsEmpty());
}

} // namespace

namespace {

TEST_F(ParserTest, TheShippedExampleImportsWithChanges)
{
    const QString examples = QString::fromUtf8(EXAMPLES_FOLDER);
    InstagramStore store(paths, clock);
    // The February folder is passed ahead of the January one, so the comparison cannot rely on
    // items arriving oldest first.
    const IGImportPreview preview = clock.await(store.prepareItems(
        {examples + u"/instagram-export-2026-02-05"_s, examples + u"/instagram-export-2026-01-05"_s}, {}, {}));
    ASSERT_THAT(preview.errors, IsEmpty());
    ASSERT_EQ(clock.await(store.add(preview.snapshots, true, {})), 2);

    const IGChange* change = store.insights()->latestChange();
    ASSERT_TRUE(change);
    EXPECT_THAT(change->lostFollowers, ElementsAre(u"rafa.m", u"samuel.o", u"tiago_b"));
    EXPECT_THAT(change->gainedFollowers, ElementsAre(u"caio_f", u"isa.moura", u"livia.t"));
    EXPECT_THAT(change->stoppedFollowing, ElementsAre(u"editora.azul"));
    EXPECT_THAT(change->startedFollowing, ElementsAre(u"feira.organica", u"isa.moura"));
    EXPECT_EQ(change->previous->followers.size(), 16);
    EXPECT_EQ(change->previous->following.size(), 12);
}

} // namespace
