/*
 * Checks the CSV export and the labels of the toolbar. A test writes a history, waits for the
 * store to take it in, and only then attaches the toolbar to the services. The tests of the lost
 * followers' table call eventsCSV directly and compare its lines. The saving test goes through the
 * toolbar instead: the test desktop supplies the path that a person would choose, and the test
 * clock runs until the file or the error appears.
 */
#include "Core/ServiceAddress.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/People/IGKindFilter.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/People/IGSort.h"
#include "Views/Main/EventsCsv.h"
#include "Views/Main/IGToolbarModel.h"
#include "support/App/TestApp.h"
#include "support/History/Histories.h"

namespace {

struct ExportTest : AppTest {
    void start(const QList<IGSnapshot>& history)
    {
        writeHistory(paths, history);
        settle(clock, services().store);
        toolbar.attach(services());
    }

    QString lostTable()
    {
        const IGInsightsPtr insights = services().store.insights();
        return eventsCSV(insights->eventsByKind.value(IGEventKind::lostFollower), *insights,
                         services().directory.profiles(), ServiceAddress::instagram());
    }

    IGToolbarModel toolbar;
};

TEST_F(ExportTest, TheLostFollowersTableQuotesWhatMustBeQuoted)
{
    // The second snapshot has no followers, so ana, bob and cid are lost together, while bob alone
    // stays in the following list and gets the yes. 01:30 UTC lies close to the change of day, and
    // the rows must still read 2026-03-01.
    start({snapshotOf(at("2026-03-01T01:30:00Z"), "ana bob cid", "bob"), snapshotOf(march(2), "", "bob")});
    IGProfile named{.username = u"ana"_s};
    named.fullName = u"Ana \"the\" Silva, PhD"_s;
    services().directory.upsert(named);

    const QStringList lines = lostTable().split(u'\n');
    // The last row ends in a line feed too, so splitting a header and three rows gives a fifth,
    // empty element.
    ASSERT_EQ(lines.size(), 5) << "a header, three rows and the final line feed";
    EXPECT_EQ(lines[0], u"username,name,profile_url,detected_on,previous_snapshot,still_following");
    EXPECT_THAT(lines.mid(1, 3),
                testing::UnorderedElementsAre(
                    u"ana,\"Ana \"\"the\"\" Silva, PhD\",https://www.instagram.com/ana,2026-03-02,2026-03-01,no",
                    u"bob,,https://www.instagram.com/bob,2026-03-02,2026-03-01,yes",
                    u"cid,,https://www.instagram.com/cid,2026-03-02,2026-03-01,no"));
    EXPECT_EQ(lines[4], u"");
}

TEST_F(ExportTest, TheLostFollowersTableCannotSayWhoYouFollowWithoutThatList)
{
    start({followersOnly(march(1), "ana bob"), followersOnly(march(2), "ana")});
    services().localization.setLanguage(IGLanguage::pt);
    const QStringList lines = lostTable().split(u'\n');
    EXPECT_EQ(lines[0], u"username,nome,profile_url,detectado_em,listagem_anterior,voce_ainda_segue");
    // Without a following list the last column stays empty: neither yes nor no.
    EXPECT_EQ(lines[1], u"bob,,https://www.instagram.com/bob,2026-03-02,2026-03-01,");
}

TEST_F(ExportTest, ExportsBeginWithAByteOrderMarkAndReportAFailedSave)
{
    start({snapshotOf(march(1), "ana", "ana")});
    const QString target = home.filePath(u"out.csv"_s);
    desktop.choice = {target};
    toolbar.exportCSV(IGToolbarModel::Followers);
    EXPECT_EQ(desktop.suggestedName, u"followers.csv");
    // The table is written off the main thread, in the language of the moment it was asked for.
    services().localization.setLanguage(IGLanguage::pt);
    ASSERT_TRUE(clock.runUntil([&] { return !readFile(target).isEmpty(); }));
    EXPECT_TRUE(readFile(target).startsWith("\xEF\xBB\xBFusername,name,profile_url"));
    EXPECT_TRUE(toolbar.saveError().isEmpty());
    services().localization.setLanguage(IGLanguage::en);

    desktop.choice = {home.filePath(u"missing/folder/out.csv"_s)};
    // A plain file stands where the path needs a folder, so the save fails even if it tried to
    // create the folders. The file's content must outlive the attempt.
    writeFile(home.filePath(u"missing"_s), "a file where the folder should be");
    toolbar.exportCSV(IGToolbarModel::History);
    ASSERT_TRUE(clock.runUntil([&] { return !toolbar.saveError().isEmpty(); }));
    EXPECT_THAT(toolbar.saveError().toStdString(), testing::StartsWith("Could not save the file: "));
    EXPECT_EQ(readFile(home.filePath(u"missing"_s)), "a file where the folder should be");

    // An empty choice stands for a cancelled dialog. The earlier error is dismissed first, since
    // it would otherwise still be there to fail the check below.
    desktop.choice = {};
    toolbar.dismissSaveError();
    toolbar.exportCSV(IGToolbarModel::History);
    EXPECT_TRUE(toolbar.saveError().isEmpty()) << "cancelling says nothing";
}

TEST_F(ExportTest, TheListMenuNamesTheKindBeforeTheSort)
{
    start({});
    EXPECT_EQ(IGToolbarModel::activeTitle(0, 0), u"");
    EXPECT_EQ(IGToolbarModel::activeTitle(int(IGSort::recent), 0), u"Most recent");
    EXPECT_EQ(IGToolbarModel::activeTitle(int(IGSort::recent), int(IGKindFilter::verified)), u"Verified");
    EXPECT_EQ(toolbar.syncLabel(), u"Sync");
    EXPECT_FALSE(toolbar.hasSnapshots());
}

} // namespace
