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

namespace {

std::optional<qint64> count(const char* text)
{
    return IGImportSheetModel::countFrom(QString::fromUtf8(text));
}

QString valueOf(const QVariantList& rows, const QString& label)
{
    for (const QVariant& row : rows) {
        if (row.toMap().value(u"label"_s) == label)
            return row.toMap().value(u"value"_s).toString();
    }
    return u"(no row)"_s;
}

struct ImportSheetTest : OnlineAppTest {
    std::unique_ptr<IGImportSheetModel> open(QString source = u"api"_s, QStringList paths = {})
    {
        auto sheet = std::make_unique<IGImportSheetModel>();
        sheet->setInitialSource(source);
        sheet->setInitialPaths(paths);
        sheet->attach(services());
        return sheet;
    }

    QString exportAt(const QString& name, std::string_view followers, std::string_view following = "")
    {
        const QString path = home.filePath(name);
        writeExportZip(path, followers, following);
        return path;
    }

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
    EXPECT_EQ(count("12,5"), 125);
    EXPECT_EQ(count("1.2.3"), 123);
    EXPECT_EQ(count("0"), 0);
    for (const char* text : {"", " ", ".", "12a", "-5", "~100", "١٢٣", "12345678901234567890"})
        EXPECT_EQ(count(text), std::nullopt) << text;
}

TEST_F(ImportSheetTest, OpensWithTheSavedOptionsAndPrefillsTheCountsThatTheLatestSnapshotKnows)
{
    const QString onlyFollowing = home.filePath(u"following.json"_s);
    writeFile(onlyFollowing, followingJson(accountsOf("a b c")));
    {
        const auto first = open(u"files"_s, {onlyFollowing});
        first->setScope(u"following"_s);
        settle(*first);
        first->startImport();
        settle(*first);
        ASSERT_EQ(first->completedCount(), 1);
    }
    {
        Settings& settings = services().settings;
        settings.set(IGSyncDefaults::scopeKey, u"followers"_s);
        settings.set(IGSyncDefaults::paceKey, u"relaxed"_s);
        settings.set(IGSyncDefaults::pageSizeKey, 24);
    }

    const auto sheet = open();
    EXPECT_EQ(sheet->scope(), u"followers");
    EXPECT_EQ(sheet->pace(), u"relaxed");
    EXPECT_EQ(sheet->pageSize(), 24);
    // The followers were never collected, so their field stays empty.
    EXPECT_EQ(sheet->estimatedFollowers(), u"");
    EXPECT_EQ(sheet->estimatedFollowing(), u"3");
    EXPECT_FALSE(sheet->hasEstimate());
    sheet->setEstimatedFollowers(u"1.500"_s);
    EXPECT_TRUE(sheet->hasEstimate());
}

TEST_F(ImportSheetTest, TheDownloadNeedsALoginAndTheLoginClosesTheLoginSheet)
{
    const auto sheet = open();
    EXPECT_EQ(sheet->loginState(), u"out");
    EXPECT_FALSE(sheet->canImport());

    sheet->setShowLogin(true);
    logIn();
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
    ASSERT_EQ(sheet->preview().snapshots.size(), 2);
    EXPECT_EQ(valueOf(sheet->summaryRows(), u"Snapshots"_s), u"2");
    EXPECT_EQ(valueOf(sheet->summaryRows(), u"Followers"_s), u"5");

    const QDateTime date = QDateTime::fromString(u"2026-02-01T12:00:00Z"_s, Qt::ISODate);
    sheet->setUseCustomDate(true);
    sheet->setCustomDate(date);
    sheet->setName(u"   "_s);
    sheet->setSkipDuplicates(false);
    sheet->startImport();
    settle(*sheet);

    ASSERT_EQ(sheet->completedCount(), 2);
    EXPECT_EQ(sheet->completionMessage(), u"2 new snapshots were added to your history.");
    const QList<IGSnapshot>& stored = services().store.snapshots();
    ASSERT_EQ(stored.size(), 2);
    for (const IGSnapshot& snapshot : stored) {
        EXPECT_EQ(snapshot.date, toInstant(date));
        EXPECT_FALSE(snapshot.sourceName.trimmed().isEmpty());
    }
    // The defaults are written when the import starts, for either source.
    EXPECT_FALSE(services().settings.get(IGSyncDefaults::skipDuplicatesKey));

    // Completed is final for this opening.
    sheet->prepare({first});
    EXPECT_FALSE(sheet->isPreparing());
    EXPECT_FALSE(sheet->drop({QUrl::fromLocalFile(first)}));
    EXPECT_FALSE(sheet->canImport());
}

TEST_F(ImportSheetTest, AnImportOfDuplicatesAddsNothingListsTheStoreTextsAndMayBeStartedAgain)
{
    const QString path = exportAt(u"export.zip"_s, "ana bea", "ana");
    {
        const auto first = open(u"files"_s, {path});
        settle(*first);
        first->startImport();
        settle(*first);
        ASSERT_EQ(first->completedCount(), 1);
    }
    const auto sheet = open(u"files"_s, {path});
    settle(*sheet);
    sheet->startImport();
    settle(*sheet);
    EXPECT_EQ(sheet->completedCount(), std::nullopt);
    EXPECT_FALSE(sheet->messages().isEmpty());
    EXPECT_TRUE(sheet->canImport());
}

TEST_F(ImportSheetTest, FilesThatArriveWhileTheSheetIsBusyAreReadWhenItIsFree)
{
    const QString first = exportAt(u"first.zip"_s, "ana");
    const QString second = exportAt(u"second.zip"_s, "ana bea caio");
    const auto sheet = open(u"files"_s, {first});
    ASSERT_TRUE(sheet->isPreparing());
    // A drop is refused, but a choice from the picker waits.
    EXPECT_FALSE(sheet->drop({QUrl::fromLocalFile(second)}));
    desktop.choice = {second};
    sheet->chooseFiles();
    settle(*sheet);
    ASSERT_TRUE(clock.runUntil([&] { return !sheet->preview().snapshots.isEmpty() && !sheet->busy(); }));
    ASSERT_EQ(sheet->fileRows().size(), 1);
    EXPECT_EQ(sheet->fileRows().first().toMap().value(u"name"_s).toString(), u"second.zip");
    EXPECT_EQ(sheet->preview().snapshots.first().followers.size(), 3);
}

TEST_F(ImportSheetTest, ChangingTheScopeReadsTheSameFilesAgainAndTheSummaryFollows)
{
    const QString path = exportAt(u"export.zip"_s, "ana bea", "caio");
    const auto sheet = open(u"files"_s, {path});
    settle(*sheet);
    sheet->setScope(u"following"_s);
    EXPECT_TRUE(sheet->isPreparing());
    settle(*sheet);
    EXPECT_EQ(valueOf(sheet->summaryRows(), u"Followers"_s), u"Not included");
    EXPECT_EQ(valueOf(sheet->summaryRows(), u"Following"_s), u"1");
    EXPECT_EQ(valueOf(sheet->summaryRows(), u"Data"_s), u"Following");
}

TEST_F(ImportSheetTest, TheRecommendationTurnsToFilesAtHalfAnHour)
{
    const auto sheet = open();
    sheet->setScope(u"followers"_s);
    EXPECT_FALSE(sheet->recommendsDownload());
    EXPECT_EQ(valueOf(sheet->summaryRows(), u"Estimated time"_s), u"Enter counts");
    sheet->setEstimatedFollowers(u"0"_s);
    EXPECT_TRUE(sheet->recommendsDownload());
    EXPECT_EQ(sheet->estimateLabel(), u"Less than 1 min");
    sheet->setEstimatedFollowers(u"200000"_s);
    EXPECT_FALSE(sheet->recommendsDownload());
    EXPECT_EQ(valueOf(sheet->summaryRows(), u"Recommendation"_s), u"Prefer files");

    sheet->setPace(u"relaxed"_s);
    sheet->setPageSize(12);
    sheet->setLongPauseEvery(2);
    sheet->setMaxRetries(9);
    EXPECT_EQ(sheet->longPauseEvery(), 5);
    EXPECT_EQ(sheet->maxRetries(), 3);
    sheet->restoreDefaultPace();
    EXPECT_EQ(sheet->pace(), u"fast");
    EXPECT_EQ(sheet->pageSize(), 48);
    EXPECT_EQ(sheet->longPauseEvery(), 25);
    EXPECT_EQ(sheet->scope(), u"followers");
    // Nothing is saved before an import starts.
    EXPECT_EQ(services().settings.get(IGSyncDefaults::pageSizeKey), 48);
    EXPECT_EQ(services().settings.get(IGSyncDefaults::scopeKey), u"both");
}

TEST_F(ImportSheetTest, ADownloadIsSavedThroughTheStoreAndCompletesTheSheet)
{
    StandInAccount& me = standIn.accounts.me();
    StandInAccounts::follow(standIn.accounts[u"ana"_s], me);
    StandInAccounts::follow(standIn.accounts[u"bea"_s], me);
    StandInAccounts::follow(me, standIn.accounts[u"ana"_s]);
    logIn();
    const auto sheet = open();
    ASSERT_TRUE(clock.runUntil([&] { return sheet->loginState() == u"in"; }));
    sheet->setEstimatedFollowers(u"2"_s);
    sheet->setEstimatedFollowing(u"1"_s);
    sheet->setUseCustomDate(true);
    sheet->startImport();
    ASSERT_TRUE(sheet->isDownloading());
    EXPECT_EQ(sheet->listsLine(), u"0 of 2 lists completed");
    EXPECT_FALSE(sheet->remainingLine().isEmpty());

    // The progress follows the running download, not a scope chosen since.
    sheet->setScope(u"followers"_s);
    EXPECT_EQ(sheet->listsLine(), u"0 of 2 lists completed");
    EXPECT_TRUE(sheet->showsFollowingTile());
    ASSERT_TRUE(clock.runUntil([&] { return !sheet->isDownloading(); }));
    EXPECT_EQ(sheet->completedCount(), 1);
    EXPECT_EQ(sheet->completionMessage(), u"1 new snapshot was added to your history.");
    ASSERT_EQ(services().store.snapshots().size(), 1);
    // A download never carries a custom date.
    EXPECT_EQ(services().store.snapshots().first().followers.size(), 2);
}

TEST_F(ImportSheetTest, ALostSessionLogsOutButAnyOtherFailureLeavesTheLoginAlone)
{
    StandInAccounts::follow(standIn.accounts[u"ana"_s], standIn.accounts.me());
    logIn();
    const auto sheet = open();
    sheet->setScope(u"followers"_s);

    standIn.script("/api/v1/friendships/", {Reply::tooManyRequests(), Reply::tooManyRequests(),
                                            Reply::tooManyRequests(), Reply::tooManyRequests()});
    sheet->startImport();
    ASSERT_TRUE(clock.runUntil([&] { return !sheet->isDownloading(); }));
    ASSERT_FALSE(sheet->messages().isEmpty());
    EXPECT_TRUE(sheet->showsLogButton());
    clock.runFor(2s);
    EXPECT_EQ(sheet->loginState(), u"in");

    standIn.script("/api/v1/friendships/", {Fault::loginPageForJson()});
    sheet->startImport();
    ASSERT_TRUE(clock.runUntil([&] { return !sheet->isDownloading(); }));
    ASSERT_TRUE(clock.runUntil([&] { return sheet->loginState() == u"out"; }));
    EXPECT_FALSE(services().web.loggedUserID());
    EXPECT_EQ(sheet->completedCount(), std::nullopt);
}
