/*
 * Calls the MCP tools by name with JSON arguments, against an application started over a history
 * that each test writes, and checks both the answer and the journal entry the call leaves. start()
 * has to run before any tool is called, since it restarts the application and builds the tools
 * from its services. value() expects success and failure() expects an error, and both go through
 * result(). Tests that need earlier state on disk, such as settings or tracked accounts, write it
 * before start().
 */
#include "App/QuenlithApp.h"
#include "Core/JsonWriter.h"
#include "Core/SettingsKeys.h"
#include "Instagram/Actions/IGActionQueue.h"
#include "Instagram/Journal/IGMCPJournal.h"
#include "Instagram/People/IGWatchlist.h"
#include "Instagram/Sync/IGDirectDownloader.h"
#include "Instagram/Tracked/IGTrackedSync.h"
#include "MCP/IGMCPTools.h"
#include "support/App/OnlineApp.h"
#include "support/History/Histories.h"
#include "support/MCP/McpTestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>

namespace {

struct ToolsTest : OnlineAppTest {
    ToolsTest() { keyring = &fakeKeyring; }

    /// Starts the application over this history, afresh.
    void start(const QList<IGSnapshot>& history)
    {
        // The order matters: the running application quits before the history is written, and
        // services() then brings up one that reads it.
        quit();
        writeHistory(paths, history);
        services();
        settle(clock, services().store);
        // Tracked accounts finish loading separately from the store, so this waits for them too;
        // otherwise a tool could answer before they are there.
        clock.await(services().tracked.whenLoaded({}));
        // Built again on each start, because the services of the application that quit must not be
        // used any more.
        tools.emplace(IGMCPTools::Services{.store = services().store,
                                           .watchlist = services().watchlist,
                                           .directory = services().directory,
                                           .queue = services().actions,
                                           .downloader = services().downloader,
                                           .tracked = services().tracked,
                                           .journal = services().journal,
                                           .settings = services().settings,
                                           .clock = clock});
    }

    QJsonObject result(const QString& tool, QByteArrayView arguments = "{}", IGMCPClient client = IGMCPClient::claude)
    {
        return tools->call(tool, parseJson(arguments), client);
    }

    /// What a call that succeeded answered.
    QJsonObject value(const QString& tool, QByteArrayView arguments = "{}", IGMCPClient client = IGMCPClient::claude)
    {
        const QJsonObject answer = result(tool, arguments, client);
        // A non-fatal check that prints the whole answer, so an unexpected error shows its code
        // and message before the test's own comparisons fail.
        EXPECT_EQ(answer[u"isError"_s], false) << Json::encode(QJsonValue(answer)).toStdString();
        return answer[u"structuredContent"_s].toObject();
    }

    /// The code and message of a call that failed.
    std::pair<QString, QString> failure(const QString& tool, QByteArrayView arguments = "{}")
    {
        const QJsonObject answer = result(tool, arguments);
        EXPECT_EQ(answer[u"isError"_s], true) << Json::encode(QJsonValue(answer)).toStdString();
        const QJsonObject error = answer[u"structuredContent"_s].toObject();
        return {error[u"code"_s].toString(), error[u"message"_s].toString()};
    }

    // New entries go to the end, so this is the entry of the latest journalled call. The journal
    // must not be empty.
    IGMCPActivity lastEntry() { return services().journal.activity().last(); }

    static QStringList usernamesIn(const QJsonObject& page)
    {
        QStringList names;
        for (const QJsonValue item : page[u"items"_s].toArray())
            names.append(item[u"username"_s].toString());
        return names;
    }

    FakeKeyring fakeKeyring;
    std::optional<IGMCPTools> tools;
};

TEST_F(ToolsTest, TheSummaryTellsWhatTheHistoryHolds)
{
    start({});
    const QJsonObject empty = value(u"get_summary"_s);
    EXPECT_EQ(empty[u"state"_s], u"no_collection"_s);
    // With no collection the figures are null, not zero, so a client can't mistake "unknown" for
    // "nobody". The watchlist doesn't depend on a collection and does count 0.
    for (const auto* key : {"followers", "following", "not_following_back", "fans", "mutual", "followers_at",
                            "following_at", "latest_change"})
        EXPECT_TRUE(empty[QString::fromLatin1(key)].isNull()) << key;
    EXPECT_EQ(empty[u"watched"_s], 0);
    EXPECT_EQ(empty[u"sync"_s][u"running"_s], false);
    EXPECT_EQ(lastEntry().result, u"1 item returned"_s);

    // One snapshot gives counts but nothing to compare with, hence the baseline state and the null
    // change. Only ana is in both lists, so mutual is 1.
    start({snapshotOf(march(1), "ana bruno", "ana dora")});
    const QJsonObject baseline = value(u"get_summary"_s);
    EXPECT_EQ(baseline[u"state"_s], u"forming_baseline"_s);
    EXPECT_EQ(baseline[u"followers"_s], 2);
    EXPECT_EQ(baseline[u"mutual"_s], 1);
    EXPECT_EQ(baseline[u"followers_at"_s], u"2026-03-01T12:00:00Z"_s);
    EXPECT_TRUE(baseline[u"latest_change"_s].isNull());

    // A snapshot that holds only the following list leaves the followers unknown, and with them
    // fans, which needs both lists.
    start({followingOnly(march(1), "ana")});
    const QJsonObject followingOnly = value(u"get_summary"_s);
    EXPECT_TRUE(followingOnly[u"followers"_s].isNull());
    EXPECT_TRUE(followingOnly[u"followers_at"_s].isNull());
    EXPECT_TRUE(followingOnly[u"fans"_s].isNull());
    EXPECT_EQ(followingOnly[u"following"_s], 1);

    // From the first snapshot to the second, carla and eva arrive and bruno leaves: two gained,
    // one lost. The following list stays the same, so its counts are 0.
    start({snapshotOf(march(1), "ana bruno", "ana"), snapshotOf(march(8), "ana carla eva", "ana")});
    const QJsonObject available = value(u"get_summary"_s);
    EXPECT_EQ(available[u"state"_s], u"available"_s);
    EXPECT_EQ(available[u"latest_change"_s].toObject(),
              parseJson(R"({"date":"2026-03-08T12:00:00Z","gained_followers":2,"lost_followers":1,)"
                        R"("started_following":0,"stopped_following":0,"renamed":0})")
                  .toObject());
}

TEST_F(ToolsTest, ListsArePagedInUsernameOrder)
{
    std::string followers;
    // Builds user1119 down to user1000, so the ascending order in the answers can't be just the
    // order of the input.
    for (int number = 119; number >= 0; --number)
        followers += "user" + std::to_string(1000 + number) + " ";
    start({snapshotOf(march(1), followers, "user1000")});

    struct Case {
        const char* arguments;
        int items;
        QJsonValue nextOffset;
    };
    // With 120 accounts and a default limit of 50, the pages start at 0, 50 and 100, and the last
    // holds 20. An offset of 110 with a limit of 10 ends exactly at 120, so next_offset must be
    // null and not point to an empty page.
    for (const Case& each :
         {Case{R"({"list":"followers"})", 50, 50}, Case{R"({"list":"followers","offset":50})", 50, 100},
          Case{R"({"list":"followers","offset":100})", 20, QJsonValue::Null},
          Case{R"({"list":"followers","offset":500})", 0, QJsonValue::Null},
          Case{R"({"list":"followers","offset":110,"limit":10})", 10, QJsonValue::Null}}) {
        const QJsonObject page = value(u"list_accounts"_s, each.arguments);
        EXPECT_EQ(page[u"items"_s].toArray().size(), each.items) << each.arguments;
        EXPECT_EQ(page[u"next_offset"_s], each.nextOffset) << each.arguments;
        EXPECT_EQ(page[u"total"_s], 120);
        EXPECT_EQ(page[u"available"_s], true);
        EXPECT_EQ(lastEntry().target, u"followers"_s);
        EXPECT_EQ(lastEntry().result, QString::number(each.items) + u" items returned"_s);
    }
    const QJsonObject first = value(u"list_accounts"_s, R"({"list":"followers","limit":2})");
    EXPECT_EQ(usernamesIn(first), QStringList({u"user1000"_s, u"user1001"_s}));
    EXPECT_FALSE(first[u"items"_s][0].toObject().contains(u"note"_s));
    // An offset past the end is echoed as given, not pulled back to the total.
    EXPECT_EQ(value(u"list_accounts"_s, R"({"list":"followers","offset":500})")[u"offset"_s], 500);

    // The search is trimmed, loses its leading @ signs and ignores case. "user105" then matches
    // user1050 to user1059, which makes ten.
    const QJsonObject found = value(u"list_accounts"_s, R"({"list":"followers","search":"  @@USER105"})");
    EXPECT_EQ(found[u"total"_s], 10);
    // user1000 is followed back and so isn't a fan, which makes user1001 the first.
    EXPECT_EQ(usernamesIn(value(u"list_accounts"_s, R"({"list":"fans","limit":1})")), QStringList{u"user1001"_s});
}

TEST_F(ToolsTest, AListIsAvailableOnlyWhenItsSnapshotHasIt)
{
    start({});
    const QJsonObject none = value(u"list_accounts"_s, R"({"list":"followers"})");
    EXPECT_EQ(none[u"available"_s], false);
    EXPECT_EQ(none[u"state"_s], u"no_collection"_s);
    EXPECT_EQ(value(u"list_changes"_s)[u"state"_s], u"no_collection"_s);

    start({followingOnly(march(1), "ana")});
    EXPECT_EQ(value(u"list_accounts"_s, R"({"list":"followers"})")[u"available"_s], false);
    // not_following_back compares both lists, so it is unavailable as well when the followers are
    // missing, although the following list is there.
    EXPECT_EQ(value(u"list_accounts"_s, R"({"list":"not_following_back"})")[u"available"_s], false);
    EXPECT_EQ(value(u"list_accounts"_s, R"({"list":"following"})")[u"available"_s], true);
    // One snapshot is enough to leave no_collection, even with half its lists, but changes need a
    // second one.
    EXPECT_EQ(value(u"list_changes"_s)[u"state"_s], u"forming_baseline"_s);
}

TEST_F(ToolsTest, TheWatchlistListsStarsWithTheirNotes)
{
    start({snapshotOf(march(1), "ana", "")});
    // The handle is trimmed, stripped of its @ and lower-cased. The answer says only that there is
    // a note and doesn't repeat its text.
    EXPECT_EQ(value(u"update_watchlist"_s, R"({"username":" @Ana ","watched":true,"note":"met at a/b"})"),
              parseJson(R"({"username":"ana","watched":true,"has_note":true})").toObject());
    EXPECT_EQ(lastEntry().status, IGMCPStatus::completed);
    EXPECT_EQ(lastEntry().result, u"Watchlist updated"_s);
    EXPECT_EQ(lastEntry().target, u"@ana"_s);
    // bruno is in no snapshot: an account can be watched without being in the history.
    value(u"update_watchlist"_s, R"({"username":"bruno","watched":true})");

    const QJsonObject page = value(u"list_accounts"_s, R"({"list":"watchlist"})");
    EXPECT_EQ(page[u"items"_s][0][u"note"_s], u"met at a/b"_s);
    EXPECT_EQ(page[u"items"_s][0][u"since"_s], toIso8601(clock.now()));
    EXPECT_TRUE(page[u"items"_s][1][u"note"_s].isNull());
    // The note travels as text and as structured content alike.
    EXPECT_TRUE(result(u"list_accounts"_s, R"({"list":"watchlist"})")[u"content"_s][0][u"text"_s].toString().contains(
        u"met at a\\/b"_s));

    // A null note and a note of nothing but whitespace both clear it. The note is set again in
    // each round, so that each form has something to clear.
    for (const char* clearing : {R"({"username":"ana","note":null})", R"({"username":"ana","note":" \n "})"}) {
        value(u"update_watchlist"_s, R"({"username":"ana","note":"again"})");
        EXPECT_EQ(value(u"update_watchlist"_s, clearing)[u"has_note"_s], false) << clearing;
    }
    // Unwatching an account that was never watched succeeds and leaves it unwatched.
    EXPECT_EQ(value(u"update_watchlist"_s, R"({"username":"carla","watched":false})")[u"watched"_s], false);
    // With neither watched nor note the call has nothing to change, so it is refused.
    EXPECT_EQ(failure(u"update_watchlist"_s, R"({"username":"ana"})").second, u"Provide watched, note, or both."_s);
}

TEST_F(ToolsTest, AWatchlistChangeThatWasSavedIsAnsweredAsSavedThoughItsEntryCannotBeClosed)
{
    start({snapshotOf(march(1), "ana", "")});
    const QString journal = paths.file(u"mcp-activity.json"_s);
    // Between the watchlist's save and the entry's close, the journal's file turns into a folder that no save replaces.
    QObject::connect(&services().watchlist, &IGWatchlist::starChanged, &services().watchlist, [&journal] {
        // The file has to go first, since mkpath can't create a folder where a file of that name
        // exists.
        QFile::remove(journal);
        QDir().mkpath(journal);
    });
    // The star is already saved when the journal fails, so the answer must report success; an
    // error would invite the client to repeat a change that took effect.
    EXPECT_EQ(value(u"update_watchlist"_s, R"({"username":"ana","watched":true})"),
              parseJson(R"({"username":"ana","watched":true,"has_note":false})").toObject());
    EXPECT_TRUE(services().watchlist.isStarred(u"ana"_s));
    // The entry keeps the status it was opened with, because closing it could not be written.
    EXPECT_EQ(lastEntry().status, IGMCPStatus::running);
    QDir(journal).removeRecursively();
}

TEST_F(ToolsTest, ChangesComeFromTheWindowAndTheFilters)
{
    // The shared :1 marks ana and ana2 as the same account under two names. That is what makes the
    // difference between the snapshots a rename and not one account lost and another gained.
    IGSnapshot renamed = snapshotOf(march(9), "ana2 bruno", "ana2");
    renamed.followers = accountsOf("ana2:1 bruno");
    renamed.following = accountsOf("ana2:1");
    IGSnapshot first = snapshotOf(march(1), "ana:1 carla", "ana:1");
    start({first, snapshotOf(march(5), "ana:1 bruno", "ana:1"), renamed});

    const auto types = [](const QJsonObject& page) {
        QStringList names;
        for (const QJsonValue item : page[u"items"_s].toArray())
            names.append(item[u"type"_s].toString() + u':' + item[u"username"_s].toString());
        return names;
    };
    const QJsonObject all = value(u"list_changes"_s);
    EXPECT_EQ(all[u"state"_s], u"available"_s);
    // The newest changes come first: the rename of March 9, then the two changes of March 5.
    EXPECT_EQ(types(all), QStringList({u"renamed:ana2"_s, u"gained_follower:bruno"_s, u"lost_follower:carla"_s}));
    EXPECT_EQ(all[u"items"_s][0][u"old_username"_s], u"ana"_s);
    // from_date is the date of the snapshot before the change, so the two dates bound the time in
    // which it happened.
    EXPECT_EQ(all[u"items"_s][1][u"from_date"_s], u"2026-03-01T12:00:00Z"_s);

    // Filtering by the old handle still finds the rename, though the item carries the new one.
    EXPECT_EQ(types(value(u"list_changes"_s, R"({"username":"@ANA"})")), QStringList{u"renamed:ana2"_s});
    EXPECT_EQ(lastEntry().target, u"@ana"_s);
    EXPECT_EQ(types(value(u"list_changes"_s, R"({"type":"lost_follower"})")), QStringList{u"lost_follower:carla"_s});
    // A bare date covers its whole day: with both ends on March 5, the snapshot taken at 12:00
    // that day is inside the window.
    EXPECT_EQ(types(value(u"list_changes"_s, R"({"since":"2026-03-05","until":"2026-03-05"})")),
              QStringList({u"gained_follower:bruno"_s, u"lost_follower:carla"_s}));
    // A full timestamp is taken to the moment. This one ends just before March 5 and finds
    // nothing, and the next starts half a second before the noon snapshot and finds all three
    // changes.
    EXPECT_EQ(value(u"list_changes"_s, R"({"until":"2026-03-04T23:59:59+00:00"})")[u"total"_s], 0);
    EXPECT_EQ(value(u"list_changes"_s, R"({"since":"2026-03-05T11:59:59.5Z"})")[u"total"_s], 3);
    // The default window is the last thirty days, up to now.
    clock.advance(26 * 24h);
    // The 26 days push March 5 out of the window while March 9 stays in, which leaves the rename.
    EXPECT_EQ(value(u"list_changes"_s)[u"total"_s], 1);

    using Failure = std::pair<QString, QString>;
    const Failure badDate{u"invalid_date"_s, u"Use dates in ISO 8601 format."_s};
    // The month needs two digits, and a well-formed date must also exist in the calendar, which
    // February 30 does not.
    EXPECT_EQ(failure(u"list_changes"_s, R"({"since":"2026-3-05"})"), badDate);
    EXPECT_EQ(failure(u"list_changes"_s, R"({"since":"2026-02-30"})"), badDate);
    // Both arguments are bad here, and the date error wins: dates are checked before the username.
    EXPECT_EQ(failure(u"list_changes"_s, R"({"until":"yesterday","username":"no way"})"), badDate);
    // Each date is valid alone, but the window ends before it begins, which is an error of the
    // arguments and not of the date format.
    EXPECT_EQ(failure(u"list_changes"_s, R"({"since":"2026-03-06","until":"2026-03-05"})"),
              Failure(u"invalid_arguments"_s, u"Invalid arguments."_s));
    EXPECT_EQ(failure(u"list_changes"_s, R"({"username":"no way"})").first, u"invalid_username"_s);
}

TEST_F(ToolsTest, EveryNamedCallIsJournalledAndEveryFailureAnswered)
{
    start({});
    // Tool names are case-sensitive, so "Get_Summary" is unknown, and an unknown name leaves no
    // journal entry.
    const qsizetype before = services().journal.activity().size();
    EXPECT_EQ(failure(u"Get_Summary"_s), std::pair(u"unknown_tool"_s, u"Unknown tool."_s));
    EXPECT_EQ(services().journal.activity().size(), before);

    // Null arguments count as an empty object: a tool that needs none succeeds, and get_operation
    // complains only about the missing operation_id.
    EXPECT_EQ(value(u"get_summary"_s, "null")[u"state"_s], u"no_collection"_s);
    EXPECT_EQ(failure(u"get_operation"_s, "null"), std::pair(u"invalid_arguments"_s, u"Provide operation_id."_s));
    EXPECT_EQ(lastEntry().status, IGMCPStatus::failed);
    EXPECT_EQ(lastEntry().tool, u"get_operation"_s);
    EXPECT_EQ(lastEntry().result, u"Provide operation_id."_s);
    EXPECT_EQ(failure(u"get_operation"_s, R"({"operation_id":"nope"})").first, u"operation_not_found"_s);

    // Error messages and journal results follow the language, while the error codes stay the same
    // for clients to test against.
    services().localization.setLanguage(IGLanguage::pt);
    EXPECT_EQ(failure(u"get_summary"_s, R"({"x":1})"), std::pair(u"invalid_arguments"_s, u"Argumento inválido."_s));
    EXPECT_EQ(lastEntry().result, u"Argumento inválido."_s);
    value(u"get_summary"_s);
    EXPECT_EQ(lastEntry().result, u"1 item retornado"_s);

    // A journal that cannot be written fails the reads too, and the failure is still answered.
    services().localization.setLanguage(IGLanguage::en);
    const QByteArray stored = readFile(paths.file(u"mcp-activity.json"_s));
    {
        // The disk counts as full only while this object lives, so the block ends before the file
        // is read back.
        const FullDisk full;
        EXPECT_EQ(failure(u"get_summary"_s), std::pair(u"operation_failed"_s, u"Could not complete the request."_s));
    }
    // The failed write must leave the earlier journal byte for byte as it was, not cut short or
    // empty.
    EXPECT_EQ(readFile(paths.file(u"mcp-activity.json"_s)), stored);
}

TEST_F(ToolsTest, HandlesAndSearchesAreNormalised)
{
    struct Case {
        const char* text;
        std::optional<QString> handle;
    };
    // A handle is trimmed, loses one leading @ and is lower-cased, so "@@ana" is refused. The
    // accepted length ends at 30 characters, with 31 refused, and the accented letter fails too.
    for (const Case& each : {Case{"  @Ana.B_1 \n", u"ana.b_1"_s}, Case{"@@ana", {}}, Case{"an a", {}}, Case{"anã", {}},
                             Case{"", {}}, Case{"abcdefghijabcdefghijabcdefghij", u"abcdefghijabcdefghijabcdefghij"_s},
                             Case{"abcdefghijabcdefghijabcdefghijk", {}}}) {
        const auto handle = IGMCPTools::username(QString::fromUtf8(each.text));
        EXPECT_EQ(handle ? std::optional(*handle) : std::nullopt, each.handle) << each.text;
    }
    EXPECT_EQ(IGMCPTools::username(std::nullopt).error().message, u"Provide a valid Instagram handle."_s);
    // Searches are more lenient than handles: several @ signs are dropped, at the end as well as
    // at the start.
    EXPECT_EQ(IGMCPTools::search(u" @@Ana@ "_s), u"ana"_s);
    // Trimming comes before the @ is removed, so the space behind it survives.
    EXPECT_EQ(IGMCPTools::search(u"@ ana"_s), u" ana"_s);
    EXPECT_EQ(IGMCPTools::search(u"a@b"_s), u"a@b"_s);
    EXPECT_EQ(IGMCPTools::search(std::nullopt), QString());
}

TEST_F(ToolsTest, ASyncRequestIsStartedOnceForItsKeyAndSettledByTheDownload)
{
    start({});
    logIn();
    const QJsonObject started = value(u"start_sync"_s, R"({"idempotency_key":"k","scope":"followers"})");
    EXPECT_EQ(started[u"kind"_s], u"sync"_s);
    EXPECT_EQ(started[u"status"_s], u"running"_s);
    EXPECT_EQ(started[u"scope"_s], u"followers"_s);
    EXPECT_EQ(started[u"target"_s], u"followers"_s);
    EXPECT_EQ(started[u"operation_id"_s], started[u"id"_s]);
    EXPECT_EQ(started[u"progress"_s][u"operation_id"_s], started[u"id"_s]);
    EXPECT_EQ(lastEntry().result, u"Sync started"_s);
    EXPECT_TRUE(services().downloader.isRunning());

    // The same key with the same arguments is a repeat: it returns the first operation and starts
    // no second download.
    const QJsonObject again = value(u"start_sync"_s, R"({"idempotency_key":"k","scope":"followers"})");
    EXPECT_EQ(again[u"id"_s], started[u"id"_s]);
    EXPECT_EQ(lastEntry().result, u"Repeated request"_s);
    // Leaving out the scope makes this a different request from the one the key stands for, so it
    // conflicts instead of returning the followers sync.
    EXPECT_EQ(failure(u"start_sync"_s, R"({"idempotency_key":"k"})").first, u"idempotency_conflict"_s);
    // The key is the client's own.
    EXPECT_NE(value(u"start_sync"_s, R"({"idempotency_key":"k","scope":"followers"})", IGMCPClient::codex)[u"id"_s],
              QJsonValue());

    // A second key joins the download that the first one started.
    const QJsonObject joined = value(u"start_sync"_s, R"({"idempotency_key":"other"})");
    // The new key names a request of its own, yet the answer is the running operation, although
    // this request gave no scope.
    EXPECT_EQ(joined[u"id"_s], started[u"id"_s]);
    EXPECT_EQ(lastEntry().result, u"Sync already running"_s);

    const QByteArray lookUp = "{\"operation_id\":\"" + started[u"id"_s].toString().toUtf8() + "\"}";
    // The download advances with the test clock, so the clock has to run until it ends before the
    // operation can be seen as saved.
    ASSERT_TRUE(clock.runUntil([this] { return !services().downloader.isRunning(); }));
    const QJsonObject settled = value(u"get_operation"_s, lookUp);
    EXPECT_EQ(settled[u"status"_s], u"saved"_s);
    // Progress belongs to a running operation only, so the field is gone and not null.
    EXPECT_FALSE(settled.contains(u"progress"_s));
    EXPECT_EQ(lastEntry().target, started[u"id"_s].toString());
}

TEST_F(ToolsTest, ActionsAreQueuedOncePerKeyAndCancelledWhileTheyWait)
{
    start({});
    // "@Dora" and " dora " normalise to one handle and are queued once, which is why three
    // usernames give two accounts and the journal says "2 of 2". The order of first appearance is
    // kept.
    const QJsonObject queued =
        value(u"queue_instagram_action"_s,
              R"({"action":"follow","usernames":["@Dora"," dora ","eva"],"idempotency_key":"q"})");
    EXPECT_EQ(queued[u"status"_s], u"queued"_s);
    EXPECT_EQ(queued[u"accounts"_s].toArray(),
              parseJson(R"([{"username":"dora","admission":"accepted","status":"queued"},)"
                        R"({"username":"eva","admission":"accepted","status":"queued"}])")
                  .toArray());
    EXPECT_EQ(queued[u"queue"_s][u"pending"_s], 2);
    EXPECT_EQ(queued[u"queue"_s][u"daily_limit"_s], 60);
    EXPECT_EQ(lastEntry().result, u"2 of 2 queued"_s);
    EXPECT_EQ(lastEntry().target, u"follow · @dora, @eva"_s);
    EXPECT_EQ(services().actions.items().size(), 2);
    const QByteArray id = queued[u"id"_s].toString().toUtf8();

    // Another order of the usernames is another request.
    EXPECT_EQ(
        failure(u"queue_instagram_action"_s, R"({"action":"follow","usernames":["eva","DORA"],"idempotency_key":"q"})")
            .first,
        u"idempotency_conflict"_s);
    // Fewer usernames under the same key are a conflict too, not a partial repeat.
    EXPECT_EQ(
        failure(u"queue_instagram_action"_s, R"({"action":"follow","usernames":["dora"],"idempotency_key":"q"})").first,
        u"idempotency_conflict"_s);
    // Requests are compared after normalisation and removal of duplicates, so this plain spelling
    // repeats the first request.
    EXPECT_EQ(value(u"queue_instagram_action"_s,
                    R"({"action":"follow","usernames":["dora","eva"],"idempotency_key":"q"})")[u"id"_s],
              queued[u"id"_s]);
    EXPECT_EQ(lastEntry().result, u"Repeated request"_s);
    // Keys are shared between the tools of a client: one spent on an action can't start a sync.
    EXPECT_EQ(failure(u"start_sync"_s, R"({"idempotency_key":"q"})").first, u"idempotency_conflict"_s);

    // A follow of dora is still waiting, so the unfollow isn't admitted. The call itself succeeds:
    // the refusal is told per account, and with nothing queued the operation is skipped.
    const QJsonObject opposite =
        value(u"queue_instagram_action"_s, R"({"action":"unfollow","usernames":["dora"],"idempotency_key":"u"})");
    EXPECT_EQ(opposite[u"status"_s], u"skipped"_s);
    EXPECT_EQ(opposite[u"accounts"_s][0][u"admission"_s], u"opposite_action_pending"_s);
    EXPECT_FALSE(opposite.contains(u"queue"_s));
    EXPECT_EQ(lastEntry().result, u"0 of 1 queued"_s);
    EXPECT_EQ(
        failure(u"queue_instagram_action"_s, R"({"action":"follow","usernames":["ok","no way"],"idempotency_key":"x"})")
            .first,
        u"invalid_username"_s);
    // One invalid handle refuses the whole request, so "ok" wasn't queued either and the two
    // follows remain alone.
    EXPECT_EQ(services().actions.items().size(), 2);

    // The raw strings stop just inside the JSON quotes, so the id lands between them.
    const QByteArray cancel = R"({"operation_id":")" + id + R"(","username":"@DORA"})";
    EXPECT_EQ(value(u"cancel_queued_action"_s, cancel),
              parseJson(R"({"operation_id":")" + id + R"(","username":"dora","cancelled":true})").toObject());
    EXPECT_EQ(lastEntry().result, u"Action cancelled"_s);
    // Cancelling twice isn't an error: the second call answers false, because the action no longer
    // waits.
    EXPECT_EQ(value(u"cancel_queued_action"_s, cancel)[u"cancelled"_s], false);
    EXPECT_EQ(lastEntry().result, u"Action unavailable for cancellation"_s);
    // The cancelled account stays listed in its operation, though the queue has let it go. eva
    // still waits, so the operation as a whole remains queued.
    const QJsonObject after = value(u"get_operation"_s, R"({"operation_id":")" + id + R"("})");
    EXPECT_EQ(after[u"accounts"_s][0][u"status"_s], u"cancelled"_s);
    EXPECT_EQ(after[u"status"_s], u"queued"_s);
    EXPECT_EQ(services().actions.items().size(), 1);

    // A sync is a known operation but holds no queued actions, so the error is about the arguments
    // and not operation_not_found.
    const QJsonObject sync = value(u"start_sync"_s, R"({"idempotency_key":"s"})");
    EXPECT_EQ(failure(u"cancel_queued_action"_s,
                      R"({"operation_id":")" + sync[u"id"_s].toString().toUtf8() + R"(","username":"dora"})"),
              std::pair(u"invalid_arguments"_s, u"Invalid arguments."_s));
}

TEST_F(ToolsTest, TheQueuesDailyLimitIsKeptWithinItsBounds)
{
    // 0 gives the default of 60, while other values are held between 10 and 150: 5 becomes 10, 500
    // becomes 150, and 80 is kept.
    for (const auto& [stored, limit] : {std::pair(0, 60), std::pair(5, 10), std::pair(500, 150), std::pair(80, 80)}) {
        Settings(paths.settingsFile).set(Keys::Number{u"igActionLimit"}, stored);
        start({});
        EXPECT_EQ(value(u"get_summary"_s)[u"queue"_s][u"daily_limit"_s], limit) << stored;
    }
}

TEST_F(ToolsTest, ATrackedAccountIsRegisteredOnceAndCheckedOnce)
{
    // Pausing keeps the requested checks waiting, so the calls below can find the same pending
    // operation again.
    Settings(paths.settingsFile).set(Keys::igTrackedPaused, true);
    Settings(paths.settingsFile).set(Keys::igOwnUsername, u"me"_s);
    IGTrackedAccount dora{.id = u"T1"_s, .username = u"dora"_s, .addedAt = march(1), .followingReads = 3};
    // Two events fall on March 8 and one on March 1, so a window from March 2 can tell them apart,
    // and the kinds differ so that the type filter can too.
    dora.events = {
        {.kind = IGTrackedEvent::Kind::newFollower, .username = u"eva"_s, .date = march(8), .fromDate = march(7)},
        {.kind = IGTrackedEvent::Kind::followed, .username = u"fabio"_s, .date = march(8), .fromDate = march(7)},
        {.kind = IGTrackedEvent::Kind::followed, .username = u"gil"_s, .date = march(1), .fromDate = march(1)}};
    // The account file has to exist before start(), which loads the tracked accounts from this
    // folder.
    ASSERT_TRUE(QDir().mkpath(paths.file(u"tracked"_s)));
    ASSERT_TRUE(IGMCPDisk::write(dora, paths.file(u"tracked/T1.json"_s)));
    start({});

    // A profile link is accepted in place of a handle: the first part of the path is taken and
    // lower-cased, and the query is ignored.
    const QByteArray link = "https://" + service.domain.toUtf8() + "/Carla/?hl=en";
    const QJsonObject added = value(u"add_tracked_account"_s, R"({"username":")" + link + R"("})");
    EXPECT_EQ(added[u"existing"_s], false);
    const QJsonObject account = added[u"account"_s].toObject();
    EXPECT_EQ(account[u"username"_s], u"carla"_s);
    EXPECT_EQ(account[u"lists"_s].toArray(), QJsonArray{u"following"_s});
    EXPECT_EQ(account[u"forming_baseline"_s], true);
    EXPECT_TRUE(account[u"last_check"_s].isNull());
    EXPECT_EQ(lastEntry().result, u"First check queued"_s);
    const QJsonValue check = added[u"operation_id"_s];

    // Adding the account again returns the existing one with its pending check. The new
    // include_followers is not applied: it stays false.
    const QJsonObject again = value(u"add_tracked_account"_s, R"({"username":"@carla","include_followers":true})");
    EXPECT_EQ(again[u"existing"_s], true);
    EXPECT_EQ(again[u"operation_id"_s], check);
    EXPECT_EQ(again[u"account"_s][u"include_followers"_s], false);
    EXPECT_EQ(lastEntry().result, u"Account already tracked"_s);

    const QByteArray accountID = account[u"id"_s].toString().toUtf8();
    // The first check is still pending, so asking for another returns that operation under the
    // same id.
    const QJsonObject checked = value(u"check_tracked_account"_s, R"({"account_id":")" + accountID + R"("})");
    EXPECT_EQ(checked[u"id"_s], check);
    EXPECT_EQ(checked[u"account_id"_s], account[u"id"_s]);
    // No read has begun, so read and total are null and not 0, and paused tells why the check
    // isn't moving.
    EXPECT_EQ(checked[u"progress"_s].toObject(),
              parseJson(R"({"running":false,"paused":true,"read":null,"total":null,"cooldown_until":null,)"
                        R"("daily_limit_reached":false,"main_sync_running":false})")
                  .toObject());
    EXPECT_EQ(lastEntry().result, u"Check already requested"_s);
    EXPECT_EQ(lastEntry().target, u"@carla"_s);

    EXPECT_EQ(value(u"list_tracked_accounts"_s)[u"total"_s], 2);
    EXPECT_EQ(usernamesIn(value(u"list_tracked_accounts"_s, R"({"search":"@CARL"})")), QStringList{u"carla"_s});
    EXPECT_EQ(value(u"get_summary"_s)[u"tracked_accounts"_s], 2);

    // A new check of an account that has none pending.
    const QJsonObject fresh = value(u"check_tracked_account"_s, R"({"account_id":"T1"})");
    EXPECT_EQ(fresh[u"status"_s], u"queued"_s);
    EXPECT_EQ(lastEntry().result, u"Check queued"_s);

    // gil's event of March 1 lies before the window, which leaves eva and fabio.
    const QJsonObject activity =
        value(u"get_tracked_activity"_s, R"({"account_id":"T1","since":"2026-03-02","until":"2026-03-09"})");
    EXPECT_EQ(usernamesIn(activity), QStringList({u"eva"_s, u"fabio"_s}));
    // dora was stored with earlier reads and so has a baseline, unlike the newly added carla.
    EXPECT_EQ(activity[u"account"_s][u"forming_baseline"_s], false);
    EXPECT_EQ(lastEntry().target, u"@dora"_s);
    // The window now takes in March 1 as well, but gil's event is of another kind, so only eva
    // passes the type filter.
    EXPECT_EQ(usernamesIn(
                  value(u"get_tracked_activity"_s, R"({"account_id":"T1","since":"2026-03-01","type":"newFollower"})")),
              QStringList{u"eva"_s});

    // The account is looked up before the dates are parsed, so the unknown id is reported and not
    // the bad date.
    EXPECT_EQ(failure(u"get_tracked_activity"_s, R"({"account_id":"T2","since":"bad"})").first, u"account_not_found"_s);
    // Once the @ is removed nothing is left, which gets a request for a handle. Text that is
    // present but malformed gets the "Invalid @handle." message below.
    EXPECT_EQ(failure(u"add_tracked_account"_s, R"({"username":"@"})"),
              std::pair(u"invalid_username"_s, u"Enter the account @handle."_s));
    EXPECT_EQ(failure(u"add_tracked_account"_s, R"({"username":"a b"})"),
              std::pair(u"invalid_username"_s, u"Invalid @handle."_s));
    // "me" is the own username stored in the settings before start(). The handle itself is valid,
    // so the code is operation_failed and not invalid_username.
    EXPECT_EQ(failure(u"add_tracked_account"_s, R"({"username":"me"})"),
              std::pair(u"operation_failed"_s, u"That's your own account: it's already tracked by your sync."_s));
}

} // namespace
