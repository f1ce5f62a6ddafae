#include "Instagram/Journal/IGMCPJournal.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/Sync/OwnListsTest.h"
#include "Instagram/Web/DownloadLog.h"
#include "Instagram/Web/IGWeb.h"
#include "support/App/OnlineApp.h"
#include "support/Service/StandInFaults.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using enum IGImportScope;

using DownloaderTest = OwnListsTest;

TEST_F(DownloaderTest, ReadsBothListsPageByPageAtThePaceIntoOneSnapshot)
{
    start();
    EXPECT_TRUE(downloader().isRunning());
    finish();

    EXPECT_EQ(downloader().status(), u"Download complete.");
    EXPECT_FALSE(downloader().error());
    // The status is put into words when it is read, so one finished download tells its end in
    // either language.
    services().localization.setLanguage(IGLanguage::pt);
    EXPECT_EQ(downloader().status(), u"Download concluído.");
    services().localization.setLanguage(IGLanguage::en);
    EXPECT_EQ(downloader().completedLists(), 2);
    EXPECT_EQ(downloader().downloadedFollowers(), 30);
    EXPECT_EQ(downloader().downloadedFollowing(), 14);
    ASSERT_EQ(store().snapshots().size(), 1);
    expectCompleteSnapshot();
    const IGSnapshot& snapshot = store().snapshots().last();
    EXPECT_EQ(snapshot.importedScope, both);
    EXPECT_EQ(snapshot.sourceName, u"API · Followers and following");
    EXPECT_EQ(snapshot.followers[0].pk, standIn.accounts.named(u"fan001")->id);

    const QList<StandInRequest> requests = pages();
    QList<QByteArray> targets;
    for (const StandInRequest& request : requests)
        targets.append(request.target);
    // 30 followers at 12 a page need three requests and 14 following two. The site's cursor
    // "12+/=" goes out as "12%2B%2F%3D", because a bare plus in a query can be read as a space.
    EXPECT_THAT(targets, ElementsAre("/api/v1/friendships/1000/followers/?count=12&search_surface=follow_list_page",
                                     "/api/v1/friendships/1000/followers/?count=12&search_surface=follow_list_page"
                                     "&max_id=12%2B%2F%3D",
                                     "/api/v1/friendships/1000/followers/?count=12&search_surface=follow_list_page"
                                     "&max_id=24%2B%2F%3D",
                                     "/api/v1/friendships/1000/following/?count=12",
                                     "/api/v1/friendships/1000/following/?count=12&max_id=12%2B%2F%3D"));
    // Index 3 is the first page of the second list, where the longer pause of 15 s between lists
    // applies; pages of one list are at least 2 s apart.
    for (qsizetype index = 1; index < requests.size(); ++index)
        EXPECT_GE(requests[index].at - requests[index - 1].at, index == 3 ? 15s : 2s) << index;
    const StandInRequest origin = standIn.requests("/").first();
    EXPECT_GE(requests.first().at - origin.at, 4s);

    EXPECT_TRUE(services().directory.profile(u"idol014"_s));
    EXPECT_TRUE(checkpointFile().isEmpty());
    EXPECT_FALSE(downloader().pendingResume());
    EXPECT_THAT(
        QString::fromUtf8(readFile(services().downloadLog.path())).toStdString(),
        HasSubstr(
            "GET /api/v1/friendships/1000/following/?count=12&max_id=12%2B%2F%3D → 200 {\"status\":\"ok\",\"users\""));
}

TEST_F(DownloaderTest, AnInterruptedDownloadResumesAfterARestartAtThePageWhereItStopped)
{
    start();
    finish();
    // Kept for comparison: a resumed download has to end in the same lists as one that ran
    // through.
    const IGSnapshot whole = store().snapshots().last();

    // Pages 1 to 3 are the followers', 4 and 5 the following's.
    for (const int pagesRead : {1, 2, 3, 4}) {
        standIn.forgetRequests();
        hangAfter(pagesRead);
        start();
        ASSERT_TRUE(clock.runUntil([&] { return pages().size() == pagesRead + 1; })) << pagesRead;
        restart();
        EXPECT_EQ(store().snapshots().size(), 1) << "a partial list was saved";

        ASSERT_TRUE(downloader().pendingResume()) << pagesRead;
        // The page is counted within a list, not over the download. After page 4 the following
        // list has one page read, while after page 3 the count still stands at the followers'
        // third.
        EXPECT_EQ(downloader().pendingResume()->page, pagesRead == 4 ? 1 : pagesRead);
        standIn.forgetRequests();
        downloader().resume();
        finish();

        EXPECT_EQ(downloader().status(), u"Download complete.");
        ASSERT_EQ(store().snapshots().size(), 2);
        EXPECT_EQ(store().snapshots().last().followers, whole.followers) << pagesRead;
        EXPECT_EQ(store().snapshots().last().following, whole.following) << pagesRead;
        const QList<StandInRequest> resumed = pages();
        ASSERT_EQ(resumed.size(), 5 - pagesRead) << "a page was read twice";
        const QByteArray first = resumed.first().target;
        // Stopped within the followers, the download goes on from their cursor. Stopped at their
        // end, it opens the following list without a cursor, and after page 4 it uses that list's
        // own.
        if (pagesRead < 3)
            EXPECT_TRUE(first.contains("followers/?count=12&search_surface=follow_list_page&max_id=")) << pagesRead;
        else if (pagesRead == 3)
            EXPECT_TRUE(first.endsWith("following/?count=12")) << first.toStdString();
        else
            EXPECT_TRUE(first.endsWith("following/?count=12&max_id=12%2B%2F%3D")) << first.toStdString();
        EXPECT_TRUE(checkpointFile().isEmpty());
        // Brings the store back to the one whole snapshot, as the counts of the next round expect.
        store().remove(store().snapshots().last().id);
    }
    EXPECT_THAT(QString::fromUtf8(readFile(services().downloadLog.path())).toStdString(),
                HasSubstr("Sync: retomando (30 seguidores, 0 seguindo já baixados, lista followers página 3)"));
}

TEST_F(DownloaderTest, AnotherAccountsCheckpointIsDiscardedAndTheDownloadStartsOver)
{
    hangAfter(2);
    start();
    ASSERT_TRUE(clock.runUntil([&] { return pages().size() == 3; }));
    quit();
    const QString file = paths.file(u"sync-progress-both.json"_s);
    // Edited after the quit, so that the running download cannot write over it, and before the
    // restart that reads it. The account that is logged in has id 1000.
    writeFile(file, readFile(file).replace(R"("uid":"1000")", R"("uid":"999")"));
    restart();
    // Another account's checkpoint is still offered after the start; the mismatch has an effect
    // once the download is resumed.
    ASSERT_EQ(downloader().pendingResume()->uid, u"999");

    standIn.forgetRequests();
    downloader().resume();
    finish();
    expectCompleteSnapshot();
    EXPECT_EQ(pages().size(), 5);
    EXPECT_FALSE(pages().first().target.contains("max_id"));
}

TEST_F(DownloaderTest, ASnapshotThatCouldNotBeStoredIsBuiltAgainFromTheCheckpointWithoutReadingAnyPage)
{
    // Takes the place of the step that stores the snapshot, so both lists are read to the end and
    // just the saving fails.
    downloader().start(options(), {}, [](IGSnapshot, std::stop_token) -> QCoro::Task<IGDirectDownloader::Outcome> {
        co_return IGDirectDownloader::Outcome::writeFailed;
    });
    finish();
    EXPECT_EQ(errorText(), u"Could not save snapshot.");
    ASSERT_TRUE(downloader().pendingResume());
    EXPECT_TRUE(downloader().pendingResume()->followersDone && downloader().pendingResume()->followingDone);

    standIn.forgetRequests();
    downloader().resume();
    finish();
    expectCompleteSnapshot();
    EXPECT_TRUE(pages().isEmpty());
    // The front page is opened again on a resume, even with no list page left to read.
    EXPECT_EQ(std::ranges::count(standIn.requests(), "/", &StandInRequest::target), 1);
}

TEST_F(DownloaderTest, ACheckpointThatCannotBeWrittenIsNotedAndTheDownloadGoesOn)
{
    // A directory in the checkpoint's place makes writing the file fail.
    QDir().mkpath(downloader().checkpointPath(both));
    start();
    finish();
    expectCompleteSnapshot();
    EXPECT_THAT(QString::fromUtf8(readFile(services().downloadLog.path())).toStdString(),
                HasSubstr("] Sync: não foi possível salvar o progresso\n"));
}

TEST_F(DownloaderTest, AFailureSavesNoListAndKeepsTheCheckpointUnlessTheAnswerWasUnusable)
{
    // Four refusals are needed for the first case: three are waited out and the fourth ends the
    // download. The last three cases are answers that cannot be used, and those discard the
    // checkpoint.
    const struct {
        const char* fault;
        QList<Reply::Any> replies;
        QString error;
        bool keepsCheckpoint;
    } cases[] = {
        {"rate limit", QList<Reply::Any>(4, Reply::tooManyRequests()),
         u"Instagram asked to wait several times in a row. Try again later. Response: 429 Please wait a few minutes "
         "before you try again."_s,
         true},
        {"lost login", {Reply::loginRequired()}, u"Instagram session expired. Please log in again."_s, true},
        {"HTML for JSON", {Fault::loginPageForJson()}, u"Instagram session expired. Please log in again."_s, true},
        {"error", {Reply::failure(404, u"Not Here"_s)}, u"Instagram responded with error 404: Not Here"_s, true},
        {"repeated cursor",
         {Fault::repeatedCursor(12)},
         u"Unexpected response from Instagram: Pagination repeated a page. No snapshot was saved; please try again "
         "later."_s,
         false},
        {"no username",
         {Fault::rowWithoutUsername()},
         u"Unexpected response from Instagram: An account had no username. The snapshot was not saved."_s,
         false},
        {"no list",
         {Reply::json({{u"status"_s, u"ok"_s}})},
         u"Unexpected response from Instagram: {\"status\":\"ok\"}"_s,
         false},
    };
    for (const auto& [fault, replies, error, keepsCheckpoint] : cases) {
        // One good page goes first, so each case fails with 12 accounts already read.
        QList<Reply::Any> script{Reply::Usual()};
        script.append(replies);
        standIn.script("/api/v1/friendships/", script);
        start();
        finish();

        EXPECT_EQ(errorText(), error) << fault;
        // The failure is kept as what happened, and a later switch of language tells it anew.
        services().localization.setLanguage(IGLanguage::pt);
        EXPECT_NE(errorText(), error) << fault;
        EXPECT_FALSE(errorText().isEmpty()) << fault;
        services().localization.setLanguage(IGLanguage::en);
        EXPECT_EQ(downloader().status(), u"") << fault;
        EXPECT_TRUE(store().snapshots().isEmpty()) << fault;
        EXPECT_EQ(!checkpointFile().isEmpty(), keepsCheckpoint) << fault;
        EXPECT_EQ(downloader().pendingResume().has_value(), keepsCheckpoint) << fault;
        if (keepsCheckpoint) {
            // Still 12 and not 24, though the round before may have left a checkpoint: `start`
            // begins anew and does not resume.
            EXPECT_EQ(downloader().pendingResume()->followers.size(), 12) << fault;
        }
    }
}

TEST_F(DownloaderTest, TakesCursorsAsNumbersEndsOnAnEmptyOneAndCountsEachAccountOnce)
{
    const auto rows = [&](int first, int last) {
        QJsonArray users;
        for (int number = first; number <= last; ++number)
            users.append(standIn.userRow(*standIn.accounts.named(numbered(u"fan"_s, 30)[number - 1])));
        return users;
    };
    // fan012 is in both pages, so 31 rows give 30 accounts. The number 12 is accepted as a cursor.
    // The empty text ends the list, and so does a missing key, as in the answer for the following.
    standIn.script("/followers/", {Reply::json({{u"users"_s, rows(1, 12)}, {u"next_max_id"_s, 12}}),
                                   Reply::json({{u"users"_s, rows(12, 30)}, {u"next_max_id"_s, u""_s}})});
    standIn.script("/following/", {Reply::json({{u"users"_s, QJsonArray()}})});
    start();
    finish();

    ASSERT_FALSE(downloader().error()) << errorText().toStdString();
    const IGSnapshot& snapshot = store().snapshots().last();
    EXPECT_EQ(snapshot.followers.usernames(), numbered(u"fan"_s, 30));
    EXPECT_TRUE(snapshot.following.isEmpty());
    ASSERT_EQ(pages().size(), 3);
    EXPECT_TRUE(pages()[1].target.endsWith("&max_id=12"));
}

TEST_F(DownloaderTest, KeepsEveryDigitOfNumericCursorsAndIds)
{
    // Written out as text: a double keeps about 16 digits, and a 64-bit integer 19.
    standIn.script("/followers/", {Reply::jsonText(R"({"users":[{"pk":1234567890123456789012345,"username":"fan001"}],)"
                                                   R"("next_max_id":12345678901234567,"status":"ok"})"),
                                   Reply::jsonText(R"({"users":[{"pk":12345678901234567,"username":"fan002"}],)"
                                                   R"("next_max_id":1234567890123456789012345,"status":"ok"})"),
                                   Reply::jsonText(R"({"users":[{"pk_id":"98765432109876543210","username":"fan003"}],)"
                                                   R"("status":"ok"})")});
    standIn.script("/following/", {Reply::json({{u"users"_s, QJsonArray()}})});
    start();
    finish();

    ASSERT_FALSE(downloader().error()) << errorText().toStdString();
    ASSERT_EQ(pages().size(), 4);
    // As a double this cursor would become 12345678901234568. The next one has 25 digits and would
    // not fit a 64-bit integer either.
    EXPECT_TRUE(pages()[1].target.endsWith("&max_id=12345678901234567")) << pages()[1].target.toStdString();
    EXPECT_TRUE(pages()[2].target.endsWith("&max_id=1234567890123456789012345")) << pages()[2].target.toStdString();
    QStringList ids;
    // The id is taken from `pk` as a number or from `pk_id` as text. A missing one shows up as an
    // empty entry in its place.
    for (const IGAccount& account : store().snapshots().last().followers)
        ids.append(account.pk.value_or(QString()));
    EXPECT_EQ(ids, (QStringList{u"1234567890123456789012345"_s, u"12345678901234567"_s, u"98765432109876543210"_s}));
}

TEST_F(DownloaderTest, ARateLimitIsWaitedOutWithLongerPausesAndTheDownloadGoesOn)
{
    standIn.script("/api/v1/friendships/", {Reply::Usual(), Reply::tooManyRequests(), Reply::tooManyRequests()});
    start();
    ASSERT_TRUE(clock.runUntil([&] { return pages().size() == 2 && downloader().status().contains(u"slow down"); }));
    EXPECT_THAT(
        downloader().status().toStdString(),
        testing::MatchesRegex("Instagram asked to slow down \\(429\\)\\. Waiting [67][0-9]s \\(attempt 1 of 3\\)…"));
    // The status is told in the language of the moment, also one set while it shows.
    services().localization.setLanguage(IGLanguage::pt);
    EXPECT_THAT(
        downloader().status().toStdString(),
        testing::MatchesRegex("O Instagram pediu calma \\(429\\)\\. Esperando [67][0-9]s \\(tentativa 1 de 3\\)…"));
    services().localization.setLanguage(IGLanguage::en);
    finish();

    expectCompleteSnapshot();
    const QList<StandInRequest> requests = pages();
    // Five pages and the two refused requests, which are sent again.
    ASSERT_EQ(requests.size(), 7);
    // The first pause is at least a minute and the second at least two.
    EXPECT_GE(requests[2].at - requests[1].at, 60s);
    EXPECT_LE(requests[2].at - requests[1].at, 84s);
    EXPECT_GE(requests[3].at - requests[2].at, 120s);
}

TEST_F(DownloaderTest, CancelEndsAHangingRequestAtOnceAndDiscardsTheCheckpoint)
{
    hangAfter(1);
    start();
    ASSERT_TRUE(clock.runUntil([&] { return pages().size() == 2; }));
    // No clock runs between here and the next checks, so the state has to change within the call.
    // The server's view of the abort and the removal of the checkpoint follow later, which is why
    // each gets a wait of its own.
    downloader().cancel();

    EXPECT_FALSE(downloader().isRunning());
    EXPECT_EQ(downloader().status(), u"Cancelled.");
    EXPECT_FALSE(downloader().error());
    EXPECT_TRUE(waitUntil([&] { return pages().last().wasAborted; }));
    clock.runFor(1s);
    EXPECT_TRUE(checkpointFile().isEmpty());
    EXPECT_FALSE(downloader().pendingResume());

    // Starting while one runs changes nothing.
    start();
    // The second `start` brings its own way to save, and the flag would show if it had replaced
    // the one of the running download.
    bool isSaved = false;
    downloader().start(options(), {},
                       [&isSaved](IGSnapshot, std::stop_token) -> QCoro::Task<IGDirectDownloader::Outcome> {
                           isSaved = true;
                           co_return IGDirectDownloader::Outcome::saved;
                       });
    finish();
    EXPECT_FALSE(isSaved);
    expectCompleteSnapshot();
}

// Begins without a session, so a test can see the refusal first and log in afterwards.
struct LoggedOutTest : OwnListsTest {
    LoggedOutTest()
        : OwnListsTest(false)
    {
    }
};

TEST_F(LoggedOutTest, ASingleListWithoutTheUserFailsAtOnceAndWithTheUserReadsThatListAlone)
{
    start(options(following));
    finish();
    EXPECT_EQ(errorText(), u"Please log in to Instagram first.");
    // The missing login is noticed before a request goes out, not from the site's answer.
    EXPECT_TRUE(standIn.requests().isEmpty());
    EXPECT_FALSE(downloader().pendingResume());

    logIn();
    IGImportOptions chosen = options(following);
    chosen.pageSize = 30;
    start(chosen);
    finish();
    const IGSnapshot& snapshot = store().snapshots().last();
    EXPECT_TRUE(snapshot.followers.isEmpty());
    EXPECT_EQ(snapshot.following.size(), 14);
    EXPECT_EQ(snapshot.importedScope, following);
    EXPECT_EQ(downloader().completedLists(), 1);
    ASSERT_EQ(pages().size(), 2);
    // A page size of 30 was chosen, yet 12 are asked for, which takes two pages for 14 accounts.
    EXPECT_TRUE(pages().first().target.endsWith("following/?count=12"));
}

TEST_F(DownloaderTest, TheSitesOwnPageTellsALostSessionFromOneThatDidNotLoad)
{
    // The session ends on the site alone, so the downloader learns of it from the front page.
    standIn.endSessions();
    start();
    finish();
    EXPECT_EQ(errorText(), u"Instagram session expired. Please log in again.");

    standIn.route("GET", u"/"_s, [](const StandInRequest&) { return Reply::Reset(); });
    start();
    finish();
    EXPECT_EQ(errorText(), u"Could not open 127.0.0.1.");
    // Holds for both runs, as the requests were not forgotten in between.
    EXPECT_TRUE(pages().isEmpty());
}

} // namespace
