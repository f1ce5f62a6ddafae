#include "Instagram/History/InstagramStore.h"
#include "Views/Main/PellarineModel.h"
#include "support/App/TestApp.h"
#include "support/History/Histories.h"

#include <QSignalSpy>

namespace {

struct PellarineTest : AppTest {
    void start(const QList<IGSnapshot>& snapshots)
    {
        writeHistory(paths, snapshots);
        settle(clock, services().store);
        app.attach(services());
        detail.attach(services());
        detail.setApp(&app);
    }

    AppModel app;
    PellarineModel detail;
};

TEST(PellarineQueryTest, IsTheBareLowerCaseText)
{
    EXPECT_EQ(PellarineModel::normalizedQuery(u" \t@Ana.Bob@ "_s), u"ana.bob");
    EXPECT_EQ(PellarineModel::normalizedQuery(u"ana\n"_s), u"ana\n") << "line breaks stay";
    EXPECT_EQ(PellarineModel::normalizedQuery(u"   "_s), u"");
}

TEST_F(PellarineTest, TheSubtitleCountsSnapshots)
{
    start({});
    EXPECT_EQ(detail.subtitle(), u"Track who follows and who leaves");
    EXPECT_TRUE(detail.showsFirstRun());

    addSnapshots(clock, services().store, {snapshotOf(march(9), "ana", "ana")});
    EXPECT_EQ(detail.subtitle(), u"1 snapshot · last yesterday");
    EXPECT_FALSE(detail.showsFirstRun());

    addSnapshots(clock, services().store, {snapshotOf(march(10), "ana bob", "ana")});
    services().localization.setLanguage(IGLanguage::pt);
    EXPECT_THAT(detail.subtitle().toStdString(), testing::StartsWith("2 listagens · última "));

    app.setTab(IGTab::settings);
    EXPECT_EQ(detail.subtitle(), u"");
    EXPECT_EQ(detail.windowTitle(), u"Configurações");
    EXPECT_FALSE(detail.showsFirstRun());
}

TEST_F(PellarineTest, APageChangeClearsTheSearch)
{
    start({});
    detail.setSearch(u"ana"_s);
    app.go(int(IGTab::lost));
    EXPECT_EQ(detail.search(), u"");
    EXPECT_EQ(detail.headerTitle(), u"Unfollowed you");
    EXPECT_TRUE(detail.isSearchable());

    app.go(int(IGTab::history));
    EXPECT_EQ(detail.headerTitle(), u"Timeline");
    EXPECT_FALSE(detail.isSearchable());
}

TEST_F(PellarineTest, ASearchRequestLeadsToAList)
{
    start({});
    QSignalSpy focused(&detail, &PellarineModel::searchFocusRequested);

    app.requestSearch();
    EXPECT_EQ(app.tab(), IGTab::followers);
    app.go(int(IGTab::lost));
    app.requestSearch();
    EXPECT_EQ(app.tab(), IGTab::lost);
    EXPECT_EQ(focused.count(), 2);
}

TEST_F(PellarineTest, DropsOpenTheImportUnlessOneIsUnderWay)
{
    start({});
    EXPECT_FALSE(detail.drop({}));
    EXPECT_FALSE(app.isImportPresented());

    const QList<QUrl> files{QUrl::fromLocalFile(u"/b/photo.png"_s), QUrl::fromLocalFile(u"/a/export.zip"_s)};
    ASSERT_TRUE(detail.drop(files));
    EXPECT_TRUE(app.importsFiles());
    EXPECT_EQ(app.importUrls(), (QStringList{u"/b/photo.png"_s, u"/a/export.zip"_s}));

    const QString id = app.importId();
    EXPECT_FALSE(detail.drop({QUrl::fromLocalFile(u"/c/other.zip"_s)}));
    EXPECT_EQ(app.importId(), id) << "the open sheet keeps its files";
}

} // namespace
