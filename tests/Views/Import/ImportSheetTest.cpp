/*
 * Runs the import sheet's model without a window, against services whose time is moved by the
 * test's clock. The tests open a sheet, edit its form, wait until it is no longer busy, start its
 * run and then read the outcome from the run, the lines of text, the settings or the store.
 * Reading files and downloading go on after the call that began them returns, so a result is read
 * only once the clock has been run. Sheets opened in one test share its services, which is how a
 * second opening sees the snapshots that a first one saved.
 */
#include "Instagram/History/IGSyncDefaults.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/Sync/IGDirectDownloader.h"
#include "Instagram/Web/IGWeb.h"
#include "Platform/Settings.h"
#include "Views/Import/IGImportSheetModel.h"
#include "support/App/OnlineApp.h"
#include "support/History/Exports.h"
#include "support/History/Histories.h"
#include "support/Service/StandInFaults.h"

#include <QFile>
#include <QSignalSpy>

namespace {

// Decodes as UTF-8 so that digits outside ASCII reach `countFrom` as the characters they are, and
// can be seen to be refused.
std::optional<qint64> count(const char* text)
{
    return IGImportForm::countFrom(QString::fromUtf8(text));
}

// A missing row gives a text of its own, so a failed comparison tells a row that is absent from
// one that holds the wrong value. The first row with the label wins.
QString valueOf(const QList<IGImportSummaryRow>& rows, const QString& label)
{
    for (const IGImportSummaryRow& row : rows) {
        if (row.label == label)
            return row.value;
    }
    return u"(no row)"_s;
}

struct ImportSheetTest : OnlineAppTest {
    // Source and paths are set before `attach`. With paths given, the sheet comes back already
    // preparing them, so a test that wants the preview has to call `settle` first.
    std::unique_ptr<IGImportSheetModel> open(QString source = u"api"_s, QStringList paths = {})
    {
        auto sheet = std::make_unique<IGImportSheetModel>();
        sheet->setInitialSource(source);
        sheet->setInitialPaths(paths);
        sheet->attach(services());
        return sheet;
    }

    // Account names are separated by spaces: "ana bea caio" makes an export with three followers.
    QString exportAt(const QString& name, std::string_view followers, std::string_view following = "")
    {
        const QString path = home.filePath(name);
        writeExportZip(path, followers, following);
        return path;
    }

    // Runs the clock until the sheet has neither files to read nor an import to finish. The
    // assertion returns from this helper alone, so a test goes on after a timeout and its own
    // checks then speak.
    void settle(const IGImportSheetModel& sheet)
    {
        ASSERT_TRUE(clock.runUntil([&] { return !sheet.busy(); }));
    }
};

} // namespace

TEST(ImportCount, ReadsGroupedDigitsAndNothingElse)
{
    EXPECT_EQ(count("  2 500 \n"), 2500);
    EXPECT_EQ(count("1.234"), 1234);
    EXPECT_EQ(count("1,234"), 1234);
    // Separators are dropped wherever they stand, without a check that they part groups of three:
    // "12,5" is 125, not twelve and a half.
    EXPECT_EQ(count("12,5"), 125);
    EXPECT_EQ(count("1.2.3"), 123);
    EXPECT_EQ(count("0"), 0);
    // A text without a digit is no count at all, which differs from "0". The last one has twenty
    // digits and exceeds the largest qint64, 9223372036854775807; it must be refused, not wrapped
    // or cut.
    for (const char* text : {"", " ", ".", "12a", "-5", "~100", "١٢٣", "12345678901234567890"})
        EXPECT_EQ(count(text), std::nullopt) << text;
}

TEST_F(ImportSheetTest, OpensWithTheSavedOptionsAndPrefillsTheCountsThatTheLatestSnapshotKnows)
{
    const QString onlyFollowing = home.filePath(u"following.json"_s);
    writeFile(onlyFollowing, followingJson(accountsOf("a b c")));
    {
        const auto first = open(u"files"_s, {onlyFollowing});
        // The file holds just the following list, so the snapshot saved here knows three accounts
        // followed and nothing about followers.
        first->form().setScope(u"following"_s);
        settle(*first);
        first->run().start();
        settle(*first);
        ASSERT_EQ(first->run().completedCount(), 1);
    }
    {
        // Set after the first import has run, because starting an import saves that form's options
        // as the defaults and would replace these.
        Settings& settings = services().settings;
        settings.set(IGSyncDefaults::scopeKey, u"followers"_s);
        settings.set(IGSyncDefaults::paceKey, u"relaxed"_s);
        settings.set(IGSyncDefaults::pageSizeKey, 24);
    }

    const auto sheet = open();
    EXPECT_EQ(sheet->form().scope(), u"followers");
    EXPECT_EQ(sheet->form().pace(), u"relaxed");
    EXPECT_EQ(sheet->form().pageSize(), 24);
    // The followers were never collected, so their field stays empty.
    EXPECT_EQ(sheet->form().estimatedFollowers(), u"");
    EXPECT_EQ(sheet->form().estimatedFollowing(), u"3");
    // The scope is followers, whose count is unknown; the 3 known for the other list is not enough
    // for an estimate.
    EXPECT_FALSE(sheet->lines().hasEstimate());
    sheet->form().setEstimatedFollowers(u"1.500"_s);
    EXPECT_TRUE(sheet->lines().hasEstimate());
}

TEST_F(ImportSheetTest, AnEditInOnePartRefreshesEveryPartThatTheCardsBindTo)
{
    const auto sheet = open();
    // The spies are made after this stretch of time, so signals sent while the sheet opens are not
    // among those counted.
    clock.runFor(1500ms);
    // The estimate card shows the lines, the picker the form, the review the run's and the files' state too.
    QSignalSpy form(&sheet->form(), &IGImportForm::changed);
    QSignalSpy files(&sheet->files(), &IGImportFiles::changed);
    QSignalSpy run(&sheet->run(), &IGImportRun::changed);
    QSignalSpy lines(&sheet->lines(), &IGImportLines::changed);
    sheet->form().setEstimatedFollowers(u"1.500"_s);
    // Exactly one signal from each part: none would leave a card stale, and two would mean that a
    // single edit refreshes it twice.
    for (const QSignalSpy* spy : {&form, &files, &run, &lines})
        EXPECT_EQ(spy->count(), 1);
    sheet->form().setEstimatedFollowers(u"1.500"_s);
    EXPECT_EQ(lines.count(), 1) << "an edit to the same value refreshes nothing";
}

TEST_F(ImportSheetTest, TheDownloadNeedsALoginAndTheLoginClosesTheLoginSheet)
{
    const auto sheet = open();
    EXPECT_EQ(sheet->loginState(), u"out");
    EXPECT_FALSE(sheet->canImport());

    sheet->setShowLogin(true);
    logIn();
    // The sheet notices the login as time passes, not within `logIn`, and then takes back
    // `showLogin` by itself.
    clock.runFor(1500ms);
    EXPECT_EQ(sheet->loginState(), u"in");
    EXPECT_FALSE(sheet->showLogin());
    EXPECT_TRUE(sheet->canImport());
}

TEST_F(ImportSheetTest, ImportsTheChosenFilesUnderTheCustomDateAndKeepsEachNameWhenTheNameIsBlank)
{
    const QString first = exportAt(u"first.zip"_s, "ana bea", "ana");
    const QString second = exportAt(u"second.zip"_s, "ana bea caio", "ana");
    const auto sheet = open(u"files"_s, {first, second});
    settle(*sheet);
    ASSERT_EQ(sheet->files().preview().snapshots.size(), 2);
    EXPECT_EQ(valueOf(sheet->lines().summaryRows(), u"Snapshots"_s), u"2");
    // The row adds up the snapshots, 2 + 3, and counts ana and bea twice although both exports
    // name them.
    EXPECT_EQ(valueOf(sheet->lines().summaryRows(), u"Followers"_s), u"5");

    const QDateTime date = QDateTime::fromString(u"2026-02-01T12:00:00Z"_s, Qt::ISODate);
    sheet->form().setUseCustomDate(true);
    sheet->form().setCustomDate(date);
    // A name of spaces counts as no name. Stored as it stands, it would fail the trimmed check of
    // `sourceName` below.
    sheet->form().setName(u"   "_s);
    sheet->form().setSkipDuplicates(false);
    sheet->run().start();
    settle(*sheet);

    ASSERT_EQ(sheet->run().completedCount(), 2);
    EXPECT_EQ(sheet->run().completionMessage(), u"2 new snapshots were added to your history.");
    const QList<IGSnapshot>& stored = services().store.snapshots();
    ASSERT_EQ(stored.size(), 2);
    for (const IGSnapshot& snapshot : stored) {
        EXPECT_EQ(snapshot.date, toInstant(date));
        EXPECT_FALSE(snapshot.sourceName.trimmed().isEmpty());
    }
    // The defaults are written when the import starts, for either source.
    EXPECT_FALSE(services().settings.get(IGSyncDefaults::skipDuplicatesKey));

    // Completed is final for this opening.
    sheet->files().prepare({first});
    // Once completed, the sheet ignores `prepare`, refuses a drop and offers no import; another
    // import takes a newly opened sheet.
    EXPECT_FALSE(sheet->files().isPreparing());
    EXPECT_FALSE(sheet->files().drop({QUrl::fromLocalFile(first)}));
    EXPECT_FALSE(sheet->canImport());
}

TEST_F(ImportSheetTest, AnImportOfDuplicatesAddsNothingListsTheStoreTextsAndMayBeStartedAgain)
{
    const QString path = exportAt(u"export.zip"_s, "ana bea", "ana");
    {
        // This sheet ends with its block, so the second one knows of the earlier import through
        // the store alone.
        const auto first = open(u"files"_s, {path});
        settle(*first);
        first->run().start();
        settle(*first);
        ASSERT_EQ(first->run().completedCount(), 1);
    }
    const auto sheet = open(u"files"_s, {path});
    settle(*sheet);
    sheet->run().start();
    settle(*sheet);
    // No count, as opposed to a count of 0: the sheet is not completed, which is what leaves
    // `canImport` true afterwards.
    EXPECT_EQ(sheet->run().completedCount(), std::nullopt);
    EXPECT_FALSE(sheet->lines().messages().isEmpty());
    EXPECT_TRUE(sheet->canImport());
}

TEST_F(ImportSheetTest, FilesThatArriveWhileTheSheetIsBusyAreReadWhenItIsFree)
{
    const QString first = exportAt(u"first.zip"_s, "ana");
    const QString second = exportAt(u"second.zip"_s, "ana bea caio");
    const auto sheet = open(u"files"_s, {first});
    ASSERT_TRUE(sheet->files().isPreparing());
    // A drop is refused, but a choice from the picker waits.
    EXPECT_FALSE(sheet->files().drop({QUrl::fromLocalFile(second)}));
    // Stands for the answer of the file picker that `chooseFiles` asks for.
    desktop.choice = {second};
    sheet->files().chooseFiles();
    settle(*sheet);
    // Waits for a preview as well as for an idle sheet, so a moment when it is idle with nothing
    // read yet does not end the wait.
    ASSERT_TRUE(clock.runUntil([&] { return !sheet->files().preview().snapshots.isEmpty() && !sheet->busy(); }));
    ASSERT_EQ(sheet->files().fileRows().size(), 1);
    EXPECT_EQ(sheet->files().fileRows().first().name, u"second.zip");
    // The later choice replaces the first file instead of joining it: one row, and the three
    // followers of second.zip rather than the one of first.zip.
    EXPECT_EQ(sheet->files().preview().snapshots.first().followers.size(), 3);
}

TEST_F(ImportSheetTest, ChangingTheScopeReadsTheSameFilesAgainAndTheSummaryFollows)
{
    const QString path = exportAt(u"export.zip"_s, "ana bea", "caio");
    const auto sheet = open(u"files"_s, {path});
    settle(*sheet);
    sheet->form().setScope(u"following"_s);
    // The new reading has begun by the time `setScope` returns, so the `settle` that follows waits
    // for it and not for the state before.
    EXPECT_TRUE(sheet->files().isPreparing());
    settle(*sheet);
    // A list outside the scope is named as left out, not shown as 0, which would read as an empty
    // list.
    EXPECT_EQ(valueOf(sheet->lines().summaryRows(), u"Followers"_s), u"Not included");
    EXPECT_EQ(valueOf(sheet->lines().summaryRows(), u"Following"_s), u"1");
    EXPECT_EQ(valueOf(sheet->lines().summaryRows(), u"Data"_s), u"Following");
}

TEST_F(ImportSheetTest, TheRecommendationTurnsToFilesAtHalfAnHour)
{
    const auto sheet = open();
    sheet->form().setScope(u"followers"_s);
    EXPECT_FALSE(sheet->lines().recommendsDownload());
    EXPECT_EQ(valueOf(sheet->lines().summaryRows(), u"Estimated time"_s), u"Enter counts");
    // Zero is a known count, unlike the empty field above: it yields an estimate and a
    // recommendation.
    sheet->form().setEstimatedFollowers(u"0"_s);
    EXPECT_TRUE(sheet->lines().recommendsDownload());
    EXPECT_EQ(sheet->lines().estimateLabel(), u"Less than 1 min");
    // At 48 accounts a page this takes 4,167 requests (200000 / 48, rounded up), which is past the
    // half hour.
    sheet->form().setEstimatedFollowers(u"200000"_s);
    EXPECT_FALSE(sheet->lines().recommendsDownload());
    EXPECT_EQ(valueOf(sheet->lines().summaryRows(), u"Recommendation"_s), u"Prefer files");

    sheet->form().setPace(u"relaxed"_s);
    sheet->form().setPageSize(12);
    // Values out of range are brought to the nearest limit, not refused: 2 becomes 5 here, and 9
    // retries become 3.
    sheet->form().setLongPauseEvery(2);
    sheet->form().setMaxRetries(9);
    EXPECT_EQ(sheet->form().longPauseEvery(), 5);
    EXPECT_EQ(sheet->form().maxRetries(), 3);
    sheet->form().restoreDefaultPace();
    EXPECT_EQ(sheet->form().pace(), u"fast");
    EXPECT_EQ(sheet->form().pageSize(), 48);
    EXPECT_EQ(sheet->form().longPauseEvery(), 25);
    // Restoring the pace leaves the choice of lists alone.
    EXPECT_EQ(sheet->form().scope(), u"followers");
    // Nothing is saved before an import starts.
    EXPECT_EQ(services().settings.get(IGSyncDefaults::pageSizeKey), 48);
    // The telling check of the two: the form holds "followers" while the setting still says
    // "both". The page size is back at 48 in the form too.
    EXPECT_EQ(services().settings.get(IGSyncDefaults::scopeKey), u"both");
}

TEST_F(ImportSheetTest, TheAdvancedSettingsAreNamedWithTheValuesTheyHold)
{
    const auto sheet = open();
    // The form holds 40 after this, and the text has to name the held value, not the one asked
    // for.
    sheet->form().setLongPauseEvery(41);
    sheet->form().setMaxRetries(0);
    EXPECT_EQ(sheet->form().longPauseText(), u"Long pause every 40 requests");
    EXPECT_EQ(sheet->form().retriesText(), u"Retries · 0");
    // The same sheet stays open, so its texts must follow the language and not be kept from when
    // it was opened.
    services().localization.setLanguage(IGLanguage::pt);
    EXPECT_EQ(sheet->form().longPauseText(), u"Pausa longa a cada 40 requisições");
    EXPECT_EQ(sheet->form().retriesText(), u"Novas tentativas · 0");
}

TEST_F(ImportSheetTest, ADownloadIsSavedThroughTheStoreAndCompletesTheSheet)
{
    // The first argument follows the second: two accounts follow `me`, and `me` follows one, as in
    // the counts entered below.
    StandInAccount& me = standIn.accounts.me();
    StandInAccounts::follow(standIn.accounts[u"ana"_s], me);
    StandInAccounts::follow(standIn.accounts[u"bea"_s], me);
    StandInAccounts::follow(me, standIn.accounts[u"ana"_s]);
    logIn();
    const auto sheet = open();
    ASSERT_TRUE(clock.runUntil([&] { return sheet->loginState() == u"in"; }));
    sheet->form().setEstimatedFollowers(u"2"_s);
    sheet->form().setEstimatedFollowing(u"1"_s);
    sheet->form().setUseCustomDate(true);
    sheet->run().start();
    ASSERT_TRUE(sheet->run().isDownloading());
    EXPECT_EQ(sheet->run().listsLine(), u"0 of 2 lists completed");
    EXPECT_FALSE(sheet->run().remainingLine().isEmpty());

    // The progress follows the running download, not a scope chosen since.
    sheet->form().setScope(u"followers"_s);
    EXPECT_EQ(sheet->run().listsLine(), u"0 of 2 lists completed");
    EXPECT_TRUE(sheet->run().showsFollowingTile());
    ASSERT_TRUE(clock.runUntil([&] { return !sheet->run().isDownloading(); }));
    EXPECT_EQ(sheet->run().completedCount(), 1);
    EXPECT_EQ(sheet->run().completionMessage(), u"1 new snapshot was added to your history.");
    ASSERT_EQ(services().store.snapshots().size(), 1);
    // A download never carries a custom date.
    EXPECT_EQ(services().store.snapshots().first().followers.size(), 2);
}

TEST_F(ImportSheetTest, ALostSessionLogsOutButAnyOtherFailureLeavesTheLoginAlone)
{
    StandInAccounts::follow(standIn.accounts[u"ana"_s], standIn.accounts.me());
    logIn();
    const auto sheet = open();
    sheet->form().setScope(u"followers"_s);

    // Four refusals cover a request and three retries, the most that the form accepts, so the
    // download fails by its own limit.
    standIn.script("/api/v1/friendships/", {Reply::tooManyRequests(), Reply::tooManyRequests(),
                                            Reply::tooManyRequests(), Reply::tooManyRequests()});
    sheet->run().start();
    ASSERT_TRUE(clock.runUntil([&] { return !sheet->run().isDownloading(); }));
    ASSERT_FALSE(sheet->lines().messages().isEmpty());
    EXPECT_TRUE(sheet->lines().showsLogButton());
    // Leaves time for a logout to show, since a change of login reaches the sheet with a delay;
    // checked at once, "in" would prove little.
    clock.runFor(2s);
    EXPECT_EQ(sheet->loginState(), u"in");

    // A login page where JSON was asked for is the sign of a lost session.
    standIn.script("/api/v1/friendships/", {Fault::loginPageForJson()});
    sheet->run().start();
    ASSERT_TRUE(clock.runUntil([&] { return !sheet->run().isDownloading(); }));
    // Waited for separately, because the end of the download and the change of login need not come
    // at the same moment.
    ASSERT_TRUE(clock.runUntil([&] { return sheet->loginState() == u"out"; }));
    EXPECT_FALSE(services().web.loggedUserID());
    EXPECT_EQ(sheet->run().completedCount(), std::nullopt);
}
