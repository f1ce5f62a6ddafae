/*
 * Exercises the journal that keeps activity entries, the operations they belong to and the
 * idempotency keys of requests in one JSON file. Tests record an entry, usually with an operation,
 * move that operation on through finish or actionStatus, and then compare activity() and pending()
 * with what they expect. Several of them reload the journal, so that the answers come from the
 * file and not from memory. Others cover unreadable files, failed writes, trimming, and changes
 * made from several threads.
 */
#include "Instagram/History/IGImportScope.h"
#include "Instagram/Journal/IGMCPJournal.h"
#include "support/TestHome.h"

#include <QThread>

#include <thread>

namespace {

using enum IGMCPStatus;
using Kind = IGMCPOperation::Kind;

// Holds a journal on the test's own paths and clock. The journal sits in an optional so that
// reload can replace it within a test.
struct JournalTest : TestHome {
    IGMCPActivity entry(IGMCPStatus status, const QString& result = {}, const QString& tool = u"start_sync"_s)
    {
        return {.at = clock.now(), .client = IGMCPClient::codex, .tool = tool, .status = status, .result = result};
    }

    // Records an operation together with its first entry. The entry carries the operation's id,
    // which is how later calls to finish and actionStatus reach it. The returned id is what those
    // calls take.
    QString begin(IGMCPOperation operation, const QString& tool = u"start_sync"_s)
    {
        IGMCPActivity first = entry(operation.status, {}, tool);
        first.operationID = operation.id;
        EXPECT_TRUE(journal->record(first, operation));
        return operation.id;
    }

    IGMCPOperation make(Kind kind) { return IGMCPOperation::make(kind, u"target"_s, queued, clock.now()); }
    // Destroys the journal and builds another on the same paths. Connections to the old object's
    // signals go with it, so a test that listens has to connect again.
    void reload() { journal.emplace(paths, clock); }

    QString path = paths.file(u"mcp-activity.json"_s);
    std::optional<IGMCPJournal> journal{std::in_place, paths, clock};
};

// The whole file as one line, since the test compares bytes. The request is filed under the
// client's name and a derived text; the plain key "abc" given to record does not appear.
constexpr auto storedFile =
    R"({"activity":[{"at":"2026-03-10T15:00:00Z","client":"Codex","id":"6F9619FF-8B86-D011-B42D-00C04FC964FF",)"
    R"("result":"a\/b","status":"running","tool":"start_sync"}],"operations":{"A":{"createdAt":"2026-03-10T15:00:00Z",)"
    R"("id":"A","kind":"sync","scope":"following","status":"queued","target":"target",)"
    R"("updatedAt":"2026-03-10T15:00:00Z"}},"requests":{"Codex:ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD\/YfIAFa0=":)"
    R"({"arguments":{"n":1},"operationID":"A"}}})";

TEST_F(JournalTest, WritesTheStoredFormatAndReadsItBack)
{
    IGMCPOperation operation = make(Kind::sync);
    // The ids are part of the expected bytes, so both are replaced by fixed ones before recording.
    operation.id = u"A"_s;
    operation.scope = IGImportScope::following;
    IGMCPActivity first = entry(running, u"a/b"_s);
    first.id = QUuid::fromString(u"6F9619FF-8B86-D011-B42D-00C04FC964FF");

    ASSERT_TRUE(journal->record(first, operation, u"abc"_s, QJsonObject{{u"n"_s, 1}}));
    EXPECT_EQ(readFile(path), QByteArray(storedFile));

    reload();
    EXPECT_EQ(journal->activity(), QList{first});
    EXPECT_EQ(journal->pending(), QList{operation});
}

TEST_F(JournalTest, NeverOverwritesAFileThatItCouldNotRead)
{
    // Three ways to be unreadable: broken JSON, an object without "requests", and a client name in
    // the wrong case. The replacement changes only the entry's client, because in the request key
    // a colon and not a quote follows Codex.
    for (const QByteArray& bytes : {QByteArray("{"), QByteArray(R"({"activity":[],"operations":{}})"),
                                    QByteArray(storedFile).replace("\"Codex\"", "\"codex\"")}) {
        writeFile(path, bytes);
        reload();
        journal->recoverActivity();

        EXPECT_TRUE(journal->readError());
        EXPECT_FALSE(journal->record(entry(completed)));
        // The result here is an error, which differs from the answer for an unknown key: that one
        // is a success holding no operation.
        EXPECT_FALSE(journal->request(IGMCPClient::codex, u"k"_s, 1));
        EXPECT_TRUE(journal->pending().isEmpty());
        EXPECT_EQ(readFile(path), bytes);
    }
}

TEST_F(JournalTest, AFailedWriteChangesNothing)
{
    const QString id = begin(make(Kind::sync));
    // Connected after begin, whose own change would otherwise fail the test. From here on a signal
    // would announce something that was not saved.
    QObject::connect(&*journal, &IGMCPJournal::changed, [] { ADD_FAILURE(); });
    const FullDisk full;

    EXPECT_FALSE(journal->finish(id, saved, u"done"_s));
    EXPECT_FALSE(journal->record(entry(queued), make(Kind::sync)));

    // The old status and both counts of 1 show that memory is left as it was when the file cannot
    // be written.
    EXPECT_EQ(journal->operation(id)->status, queued);
    EXPECT_EQ(journal->pending().size(), 1);
    EXPECT_EQ(journal->activity().size(), 1);
}

TEST_F(JournalTest, AKeyBelongsToOneClientAndOneSetOfArguments)
{
    const IGMCPOperation operation = make(Kind::actions);
    ASSERT_TRUE(journal->record(entry(queued), operation, u"key"_s, QJsonArray{u"\u00e9"_s, u"b"_s}));
    // A finished operation must still answer for its key, also after a reload, or a repeated
    // request would start the work again.
    journal->finish(operation.id, completed, {});
    reload();

    const auto ask = [this](IGMCPClient client, const QJsonArray& arguments) {
        return journal->request(client, u"key"_s, arguments);
    };
    // The é is one code point when recorded and e plus a combining accent here, yet both count as
    // the same arguments. The order of an array does matter: b before é is a conflict.
    EXPECT_EQ(ask(IGMCPClient::codex, {u"e\u0301"_s, u"b"_s})->value().id, operation.id);
    EXPECT_EQ(ask(IGMCPClient::codex, {u"b"_s, u"\u00e9"_s}).error().code, u"idempotency_conflict"_s);
    // The same key from another client is no conflict, even with other arguments; it simply finds
    // nothing.
    EXPECT_FALSE(ask(IGMCPClient::claude, {})->has_value());
}

TEST_F(JournalTest, KeepsPendingEntriesAndTheLatest500FinishedOnes)
{
    ASSERT_TRUE(journal->record(entry(running, u"pending"_s)));
    for (int number = 1; number <= 502; ++number)
        ASSERT_TRUE(journal->record(entry(completed, QString::number(number))));

    // The pending entry is the oldest but does not count towards the limit. Of the 502 finished
    // ones, 1 and 2 are dropped, which leaves 3 to 502, so 500 + 1 = 501.
    ASSERT_EQ(journal->activity().size(), 501);
    EXPECT_EQ(journal->activity()[0].result, u"pending"_s);
    EXPECT_EQ(journal->activity()[1].result, u"3"_s);
}

TEST_F(JournalTest, PendingEntriesFollowTheirOperationUntilTheyAreFinal)
{
    const QString first = begin(make(Kind::tracked), u"add_tracked_account"_s);
    clock.advance(5s);
    const QString second = begin(make(Kind::sync));

    // With baseline the operation leaves pending(), and running brings it back, so leaving that
    // list once is not final.
    EXPECT_TRUE(journal->finish(first, baseline, title(baseline)));
    EXPECT_EQ(journal->pending().size(), 1);
    EXPECT_TRUE(journal->finish(first, running, title(running)));
    EXPECT_FALSE(journal->finish(u"unknown"_s, failed, {}));

    EXPECT_EQ(journal->activity()[0].result, u"First check queued → Building baseline"_s);
    EXPECT_EQ(journal->activity()[1].status, queued);
    // The clock moved 5 s after the first operation was made, so this equality holds only if
    // finish stamps the time.
    EXPECT_EQ(journal->operation(first)->updatedAt, clock.now());
    EXPECT_EQ(journal->pending(), (QList{*journal->operation(first), *journal->operation(second)}));
}

TEST_F(JournalTest, DerivesAnOperationsStatusFromItsAccounts)
{
    // Each row gives the other account's status, the one reported for ana, and the outcome for the
    // operation. A queued account keeps the operation queued even when ana has failed. Once all
    // are final, unconfirmed outranks failed, then come completed, cancelled and skipped.
    const std::array<IGMCPStatus, 3> cases[] = {{queued, running, running},         {queued, failed, queued},
                                                {completed, failed, failed},        {completed, cancelled, completed},
                                                {failed, unconfirmed, unconfirmed}, {skipped, cancelled, cancelled},
                                                {skipped, skipped, skipped}};
    for (const auto [other, reported, expected] : cases) {
        IGMCPOperation operation = make(Kind::actions);
        operation.accounts = {{u"other"_s, u"accepted"_s, other}, {u"ana"_s, u"accepted"_s, queued}};
        const QString id = begin(operation);

        EXPECT_TRUE(journal->actionStatus(id, u"ana"_s, reported));
        // An account with a final status must ignore a late running. In the row queued, failed,
        // queued, accepting it would turn the operation to running.
        if (!isPending(reported))
            journal->actionStatus(id, u"ana"_s, running);

        EXPECT_EQ(journal->operation(id)->status, expected);
        EXPECT_EQ(journal->activity().last().result, title(expected));
    }
}

TEST_F(JournalTest, RecoveryLeavesAnOperationsEntriesToItsEngine)
{
    begin(make(Kind::sync));
    ASSERT_TRUE(journal->record(entry(running)));
    reload();

    journal->recoverActivity();

    // An entry tied to an operation keeps its status, while one without an operation, left running
    // by the earlier journal, becomes unconfirmed.
    EXPECT_EQ(journal->activity()[0].status, queued);
    EXPECT_EQ(journal->activity()[1].status, unconfirmed);
    EXPECT_EQ(journal->activity()[1].result, u"Unconfirmed result"_s);
}

TEST_F(JournalTest, ChangesFromSeveralThreadsAtOnceAreAllSavedInTheOrderOfEach)
{
    constexpr int threads = 4;
    constexpr int perThread = 30;
    // Filled before any thread starts and left alone afterwards, because the writers hold
    // references to its elements.
    std::vector<std::vector<IGMCPActivity>> entries(threads);
    for (int thread = 0; thread < threads; ++thread) {
        for (int n = 0; n < perThread; ++n)
            entries[size_t(thread)].push_back(entry(completed, u"%1/%2"_s.arg(thread).arg(n), u"get_summary"_s));
    }
    const QString id = begin(make(Kind::sync));

    std::atomic<int> failures = 0;
    {
        // Leaving this block joins the writers, so failures and the activity are read only after
        // the last record.
        std::vector<std::jthread> writers;
        for (const auto& own : entries) {
            writers.emplace_back([&] {
                for (const IGMCPActivity& each : own)
                    failures += journal->record(each) ? 0 : 1;
            });
        }
        // Meanwhile this thread changes the operation, which its pending entry follows.
        for (const IGMCPStatus status : {running, running, saved})
            EXPECT_TRUE(journal->finish(id, status, title(status)));
    }
    EXPECT_EQ(failures, 0);

    const QList<IGMCPActivity> activity = journal->activity();
    ASSERT_EQ(activity.size(), 1 + threads * perThread);
    EXPECT_EQ(activity.first().status, saved);
    for (int thread = 0; thread < threads; ++thread) {
        QStringList order;
        // Threads may interleave freely; only the order within each is fixed. Results such as
        // "2/17" are picked out by their prefix "2/" and must run from 0 to 29.
        for (const IGMCPActivity& each : activity) {
            if (each.result.startsWith(QString::number(thread) + u'/'))
                order.append(each.result);
        }
        QStringList expected;
        for (int n = 0; n < perThread; ++n)
            expected.append(u"%1/%2"_s.arg(thread).arg(n));
        EXPECT_EQ(order, expected);
    }
    reload();
    EXPECT_EQ(journal->activity(), activity) << "what was published is what is on disk";
}

TEST_F(JournalTest, ChangesMadeOnAnotherThreadAreToldOnceOnTheJournalsOwn)
{
    int told = 0;
    qsizetype seen = 0;
    QObject::connect(&*journal, &IGMCPJournal::changed, [&] {
        EXPECT_EQ(QThread::currentThread(), journal->thread());
        ++told;
        seen = journal->activity().size();
    });
    const std::vector<IGMCPActivity> reads(20, entry(completed, u"1 item returned"_s, u"get_summary"_s));
    // The temporary thread is joined at once, so all 20 entries are recorded before the next
    // check, while the handler has not yet run.
    std::jthread([&] {
        for (IGMCPActivity each : reads) {
            // The 20 copies share one id, so each gets its own before it is recorded.
            each.id = QUuid::createUuid();
            EXPECT_TRUE(journal->record(each));
        }
    }).join();
    EXPECT_EQ(told, 0) << "not on the thread that recorded";

    ASSERT_TRUE(waitUntil([&] { return told > 0; }));
    // Twenty changes are gathered into one signal, and by then the handler sees every entry.
    EXPECT_EQ(told, 1);
    EXPECT_EQ(seen, 20);
    // A change on the journal's own thread is told at once.
    ASSERT_TRUE(journal->record(entry(completed)));
    EXPECT_EQ(told, 2);
}

} // namespace
