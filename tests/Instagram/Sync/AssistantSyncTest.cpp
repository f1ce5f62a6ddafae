/*
 * Runs downloads of the account's own lists for an assistant and checks that the journal tells how
 * they ended. An operation is first recorded as running, and its id then goes to the downloader,
 * which settles it when the download ends. The same id names the snapshot and is kept in the
 * checkpoint, and that is what lets a later launch settle an operation that a quit cut off.
 */
#include "Core/JsonWriter.h"
#include "Instagram/Journal/IGMCPJournal.h"
#include "Instagram/Sync/OwnListsTest.h"

namespace {

using enum IGImportScope;

struct AssistantSyncTest : OwnListsTest {
    IGMCPJournal& journal() { return services().journal; }

    QString recordSync(IGImportScope scope)
    {
        IGMCPOperation operation =
            IGMCPOperation::make(IGMCPOperation::Kind::sync, u"own lists"_s, IGMCPStatus::running, clock.now());
        operation.scope = scope;
        const IGMCPActivity entry{.at = clock.now(),
                                  .client = IGMCPClient::codex,
                                  .tool = u"start_sync"_s,
                                  .operationID = operation.id,
                                  .status = IGMCPStatus::running};
        EXPECT_TRUE(journal().record(entry, operation));
        return operation.id;
    }

    void startFor(const QString& operationID, IGImportOptions chosen = options())
    {
        downloader().startMCP(chosen, operationID, store());
    }

    IGMCPStatus statusOf(const QString& operationID) { return journal().operation(operationID).value().status; }

    /// An assistant's download of `scope` that a quit ends after its first page.
    QString quitAfterFirstPage(IGImportScope scope)
    {
        const QString operationID = recordSync(scope);
        standIn.forgetRequests();
        hangAfter(1);
        startFor(operationID, options(scope));
        // One page answered and one left hanging make two requests. The download is still running
        // here; the caller does the quit or restart.
        EXPECT_TRUE(clock.runUntil([&] { return pages().size() == 2; }));
        return operationID;
    }
};

TEST_F(AssistantSyncTest, TheSnapshotIsFiledUnderTheOperationWhichTheOutcomeSettles)
{
    const QString operationID = recordSync(both);
    startFor(operationID);
    EXPECT_EQ(downloader().mcpOperationID(), operationID);
    finish();

    EXPECT_EQ(store().snapshots().last().id, QUuid::fromString(operationID));
    const IGMCPOperation operation = *journal().operation(operationID);
    EXPECT_EQ(operation.status, IGMCPStatus::saved);
    EXPECT_EQ(operation.result, u"Snapshot saved");
    EXPECT_EQ(journal().activity().last().status, IGMCPStatus::saved);
    EXPECT_FALSE(downloader().mcpOperationID());

    // The same lists again, with duplicates skipped.
    const QString again = recordSync(both);
    IGImportOptions chosen = options();
    chosen.skipDuplicates = true;
    startFor(again, chosen);
    finish();
    // A skipped duplicate settles the operation with its own result, though the download itself
    // reports the plain success text.
    EXPECT_EQ(journal().operation(again)->result, u"Duplicate skipped");
    EXPECT_EQ(downloader().status(), u"Download complete.");
}

TEST_F(AssistantSyncTest, JoiningARunningDownloadMakesItReportToTheNewOperation)
{
    start();
    ASSERT_TRUE(clock.runUntil([&] { return downloader().checkpoints().contains(both); }));
    const QString operationID = recordSync(both);
    startFor(operationID);
    clock.runFor(1s);
    // Joining adds the operation's id to the checkpoint of the running download, so a quit from
    // here on could still be settled.
    EXPECT_TRUE(checkpointFile().contains(R"("operationID":")" + operationID.toUtf8()));
    finish();

    EXPECT_EQ(store().snapshots().size(), 1);
    EXPECT_EQ(statusOf(operationID), IGMCPStatus::saved);
    // Five pages are one download's worth: 30 followers and 14 following at 12 a page give 3 and
    // 2.
    EXPECT_EQ(pages().size(), 5);
}

TEST_F(AssistantSyncTest, ContinuesACheckpointOnlyWhenItIsRecentAndReadWithTheSamePageSize)
{
    const struct {
        Duration age;
        int pageSize;
        bool resumes;
    } cases[] = {{23h, 30, true}, {25h, 12, false}, {1h, 24, false}};
    for (const auto& [age, pageSize, resumes] : cases) {
        (void)quitAfterFirstPage(both);
        restart();
        ASSERT_TRUE(downloader().pendingResume());
        clock.advance(age);
        standIn.forgetRequests();
        IGImportOptions chosen = options();
        chosen.pageSize = pageSize;
        startFor(recordSync(both), chosen);
        finish();

        expectCompleteSnapshot();
        EXPECT_EQ(pages().first().target.contains("max_id="), resumes) << pages().first().target.toStdString();
        EXPECT_FALSE(downloader().pendingResume());
    }
}

TEST_F(AssistantSyncTest, LaunchRecoverySettlesWhatTheLastRunLeftPending)
{
    const QString interrupted = quitAfterFirstPage(both);
    quit();
    ASSERT_TRUE(clock.runUntil([&] { return statusOf(interrupted) != IGMCPStatus::running; }));
    // No snapshot carries the operation's id, so the outcome stays open, and the checkpoint is
    // kept for a resume.
    EXPECT_EQ(statusOf(interrupted), IGMCPStatus::unconfirmed);
    EXPECT_EQ(journal().operation(interrupted)->result, u"Unconfirmed result");
    ASSERT_TRUE(downloader().pendingResume());

    // Saved just before the quit, but never recorded.
    const QString saved = quitAfterFirstPage(followers);
    // Filed by hand under the operation's id, as a save would do, while the journal still says
    // running. Recovery finds it by that id, settles the operation as saved and removes its
    // checkpoint; the one for both lists stays.
    IGSnapshot snapshot{.id = QUuid::fromString(saved), .date = clock.now(), .importedAt = clock.now()};
    ASSERT_EQ(clock.await(store().add({snapshot}, false, {})), 1);
    quit();
    ASSERT_TRUE(clock.runUntil([&] { return statusOf(saved) != IGMCPStatus::running; }));
    clock.runFor(1s);
    EXPECT_EQ(statusOf(saved), IGMCPStatus::saved);
    EXPECT_TRUE(checkpointFile(followers).isEmpty());
    EXPECT_FALSE(checkpointFile(both).isEmpty());
    EXPECT_EQ(downloader().pendingResume()->operationID, interrupted);
    EXPECT_EQ(statusOf(interrupted), IGMCPStatus::unconfirmed);

    // A plain resume reports to nobody.
    downloader().resume();
    // The checkpoint still names the interrupted operation, but resuming by hand does not take
    // that id up again.
    EXPECT_FALSE(downloader().mcpOperationID());
    finish();
    expectCompleteSnapshot();
}

} // namespace
