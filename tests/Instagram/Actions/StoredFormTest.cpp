/*
 * Pins the stored form of the action queue and of the finished actions byte by byte, so that a
 * change of key, order or date format shows up as a failure. The tests save through the fixture's
 * files object, read the raw JSON from the test home, and load it again, mostly through a new
 * object so that the data has to come from disk. One test goes the other way and loads an older,
 * smaller form written by hand.
 */
#include "Core/IGPaths.h"
#include "Instagram/Actions/ActionFiles.h"
#include "support/TestHome.h"

namespace {

struct StoredFormTest : TestHome {
    ActionFiles files{paths};
};

TEST_F(StoredFormTest, TheQueueFileKeepsItsBytes)
{
    // An empty queue still writes its empty collections and the paused flag, while the unset block
    // date gets no key at all.
    PersistedActions queue;
    ASSERT_TRUE(files.saveQueue(queue));
    EXPECT_EQ(readFile(paths.file(u"action-queue.json"_s)),
              R"({"failed":{},"failedKinds":{},"items":[],"paused":false})");

    queue.paused = true;
    queue.blockedUntil = at("2026-03-02T12:00:00Z");
    queue.items.append({.username = u"ana"_s, .kind = IGActionKind::follow, .addedAt = at("2026-03-01T12:00:00Z")});
    queue.items.append({.username = u"bob"_s,
                        .kind = IGActionKind::unfollow,
                        .addedAt = at("2026-03-01T12:00:01Z"),
                        .attempts = 2,
                        .lastError = IGActionProblem(IGActionError::blocked()),
                        .mcpOperationID = u"op-1"_s,
                        .mcpStarted = true});
    // The two failures differ in whether the action's kind is known: cid appears in both failed
    // and failedKinds, dan in failed alone.
    queue.failed.insert(u"cid"_s, {IGActionProblem::fromWords(u"Oops"_s), IGActionKind::follow});
    queue.failed.insert(u"dan"_s, {IGActionProblem(IGActionError::buttonNotFound()), std::nullopt});
    ASSERT_TRUE(files.saveQueue(queue));
    const QByteArray written = readFile(paths.file(u"action-queue.json"_s));
    EXPECT_EQ(
        written,
        R"({"blockedUntil":"2026-03-02T12:00:00Z","failed":{"cid":{"kind":"words","text":"Oops"},"dan":{"kind":"buttonNotFound"}},"failedKinds":{"cid":"follow"},"items":[{"addedAt":"2026-03-01T12:00:00Z","attempts":0,"kind":"follow","mcpStarted":false,"username":"ana"},{"addedAt":"2026-03-01T12:00:01Z","attempts":2,"kind":"unfollow","lastError":{"kind":"blocked"},"mcpOperationID":"op-1","mcpStarted":true,"username":"bob"}],"paused":true})");

    // Loading and saving again must give the same bytes, which catches a field that is written but
    // not read back.
    const PersistedActions loaded = ActionFiles(paths).loadQueue();
    ASSERT_TRUE(ActionFiles(paths).saveQueue(loaded));
    EXPECT_EQ(readFile(paths.file(u"action-queue.json"_s)), written);
}

TEST_F(StoredFormTest, AQueueFileFromBeforeRetriesAndAssistantsReadsWithTheirDefaults)
{
    // This form has no failedKinds and no mcpStarted, and the reason is a bare string instead of
    // an object; the reader must take the string as the failure's words.
    writeFile(paths.file(u"action-queue.json"_s),
              R"({"failed":{"cid":"Oops"},"items":[{"addedAt":"2026-03-01T12:00:00Z","attempts":0,"kind":"follow",)"
              R"("username":"ana"}],"paused":false})");
    const PersistedActions loaded = files.loadQueue();
    ASSERT_EQ(loaded.items.all().size(), 1);
    EXPECT_FALSE(loaded.items.all()[0].mcpStarted);
    ASSERT_TRUE(loaded.failed.contains(u"cid"_s));
    EXPECT_EQ(loaded.failed[u"cid"_s].kind, std::nullopt);
    EXPECT_EQ(loaded.failed[u"cid"_s].problem.description(), u"Oops"_s);
}

TEST_F(StoredFormTest, TheDoneFileKeepsItsBytes)
{
    // Dates are stored in whole seconds, so bob's extra 500 ms are dropped on saving and the
    // loaded date is exactly 12:00:00.
    const DoneActions done{{u"ana"_s, {.kind = IGActionKind::unfollow, .at = at("2026-03-01T12:00:00Z")}},
                           {u"bob"_s, {.kind = IGActionKind::follow, .at = at("2026-03-01T12:00:00Z") + 500ms}}};
    ASSERT_TRUE(files.saveDone(done));
    EXPECT_EQ(
        readFile(paths.file(u"actions.json"_s)),
        R"({"ana":{"at":"2026-03-01T12:00:00Z","kind":"unfollow"},"bob":{"at":"2026-03-01T12:00:00Z","kind":"follow"}})");
    const DoneActions loaded = ActionFiles(paths).loadDone();
    EXPECT_EQ(loaded.size(), 2);
    EXPECT_EQ(loaded[u"bob"_s].at, at("2026-03-01T12:00:00Z"));
    EXPECT_EQ(loaded[u"ana"_s].kind, IGActionKind::unfollow);
}

} // namespace
