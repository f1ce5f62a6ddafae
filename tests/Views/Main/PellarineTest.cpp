/*
 * Drives the page model and the app model the way a user would, by switching tabs, searching,
 * selecting and dropping files, and checks the rows and texts that the page model then offers. A
 * fixture writes a snapshot history, lets the store settle and attaches both models to the same
 * services, so a change to the store, the profile directory, the language or the tab reaches the
 * page through its own signals. Work that arrives late is waited for on the test clock, so a test
 * runs the clock before it looks. The last test needs none of this: it checks the share arithmetic
 * of the relationship row directly.
 */
#include "Instagram/Actions/IGActionQueue.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Views/Main/PellarineModel.h"
#include "support/App/TestApp.h"
#include "support/History/Histories.h"

#include <QSignalSpy>

namespace {

struct PellarineTest : AppTest {
    // Comes before a test's first use of app or detail. The history is written and the store
    // settled before the models attach, so their first build already sees the given snapshots. An
    // empty list gives the first-run state.
    void start(const QList<IGSnapshot>& snapshots)
    {
        writeHistory(paths, snapshots);
        settle(clock, services().store);
        app.attach(services());
        detail.attach(services());
        detail.setApp(&app);
    }

    /// The rows of one kind, as the view would read them.
    template <typename Row>
    QList<Row> rowsOf(QStringView kind)
    {
        QList<Row> rows;
        for (int index = 0; index < detail.rows()->count(); ++index) {
            // The kind decides which type a row's variant holds, so a caller must pair the right
            // Row with the kind: QVariant::value gives a default-constructed Row on a mismatch,
            // not an error.
            if (detail.rows()->kindAt(index) == kind)
                rows.append(detail.rows()->rowAt(index).value<Row>());
        }
        return rows;
    }

    // The accounts that the page lists, from top to bottom. Event pages and account pages use
    // different row types, so both are read; headers, notices and the like are skipped, and a page
    // without accounts gives an empty list.
    QStringList usernames()
    {
        QStringList names;
        for (int index = 0; index < detail.rows()->count(); ++index) {
            const QVariant row = detail.rows()->rowAt(index);
            if (detail.rows()->kindAt(index) == u"event")
                names.append(row.value<IGEventRowData>().username);
            else if (detail.rows()->kindAt(index) == u"account")
                names.append(row.value<IGAccountRowData>().username);
        }
        return names;
    }

    // Declared before detail, which holds a pointer to it: members are destroyed in reverse order,
    // so the app model outlives the page model.
    AppModel app;
    PellarineModel detail;
};

TEST(PellarineQueryTest, IsTheBareLowerCaseText)
{
    // Blanks, tabs and @ signs go from both ends, while the dot inside stays because it is part of
    // the username.
    EXPECT_EQ(PellarineModel::normalizedQuery(u" \t@Ana.Bob@ "_s), u"ana.bob");
    EXPECT_EQ(PellarineModel::normalizedQuery(u"ana\n"_s), u"ana\n") << "line breaks stay";
    EXPECT_EQ(PellarineModel::normalizedQuery(u"   "_s), u"");
}

TEST_F(PellarineTest, TheHintsNameThisPlatformsPress)
{
    start({});
    const struct {
        IGLanguage language;
        const char16_t* peek;
        const char16_t* metric;
    } cases[] = {
        {IGLanguage::en, u"Space or long press to peek", u"Click to open · Long press to peek"},
        {IGLanguage::pt, u"Espaço ou clique longo para espiar", u"Clique para abrir · Clique longo para espiar"},
    };
    for (const auto& expected : cases) {
        // The language changes after the models are attached, so the hints have to follow it at
        // run time. They are read by property name, as a QML view does; a misspelt name would give
        // an empty string and fail.
        services().localization.setLanguage(expected.language);
        EXPECT_EQ(detail.property("peekHint").toString(), expected.peek);
        EXPECT_EQ(detail.property("metricTip").toString(), expected.metric);
    }
}

TEST_F(PellarineTest, TheSubtitleCountsSnapshots)
{
    start({});
    EXPECT_EQ(detail.subtitle(), u"Track who follows and who leaves");
    EXPECT_TRUE(detail.showsFirstRun());

    // The age is told relative to the test clock, for which march(9) is yesterday.
    addSnapshots(clock, services().store, {snapshotOf(march(9), "ana", "ana")});
    EXPECT_EQ(detail.subtitle(), u"1 snapshot · last yesterday");
    EXPECT_FALSE(detail.showsFirstRun());

    addSnapshots(clock, services().store, {snapshotOf(march(10), "ana bob", "ana")});
    services().localization.setLanguage(IGLanguage::pt);
    // Two snapshots need the plural form. The wording of the time that follows is left open here.
    EXPECT_THAT(detail.subtitle().toStdString(), testing::StartsWith("2 listagens · última "));

    // The settings page has no subtitle and no first-run state, whatever the history holds. Its
    // title is Portuguese because the language set above still applies.
    app.setTab(IGTab::settings);
    EXPECT_EQ(detail.subtitle(), u"");
    EXPECT_EQ(detail.windowTitle(), u"Configurações");
    EXPECT_FALSE(detail.showsFirstRun());
}

TEST_F(PellarineTest, AnArrivingSnapshotBuildsThePageOnceWithItsImportsOutcome)
{
    start({snapshotOf(march(1), "ana", "ana")});
    // What the page showed at each change: the snapshots counted, and whether its banner says an import runs.
    QStringList shown;
    // Connected after start, so the changes of the first build are not recorded. Each entry keeps
    // the part of the subtitle before the dot, and value(0) stands in with a default row when no
    // banner is there.
    QObject::connect(&detail, &PellarineModel::changed, [&] {
        const QList<IGImportActivityRow> activity = rowsOf<IGImportActivityRow>(u"importActivity");
        shown.append(detail.subtitle().section(u" · "_s, 0, 0)
                     + (activity.value(0).isImporting ? u", importing"_s : u""_s));
    });
    addSnapshots(clock, services().store, {snapshotOf(march(2), "ana bob", "ana")});
    // Exactly two changes: the import begins while the old count still shows, then the new count
    // comes together with the end of the banner. Updating these two separately would add a third
    // entry.
    EXPECT_EQ(shown, (QStringList{u"1 snapshot, importing"_s, u"2 snapshots"_s}));
    EXPECT_EQ(usernames(), QStringList()) << "the overview lists no one";

    // A list page that shows takes the new list, in its order.
    app.setTab(IGTab::followers);
    addSnapshots(clock, services().store, {snapshotOf(march(3), "cid ana bob", "ana")});
    EXPECT_EQ(usernames(), (QStringList{u"cid"_s, u"ana"_s, u"bob"_s}));
}

TEST_F(PellarineTest, APageChangeClearsTheSearch)
{
    start({snapshotOf(march(1), "ana", "ana")});
    detail.setSearch(u"ana"_s);
    detail.setKind(IGKindFilter::verified);
    // The sort is set along with the search and the kind to show the difference: a page change
    // resets those two, but the sort order stays.
    detail.setSortIndex(int(IGSort::username));
    app.go(int(IGTab::lost));
    EXPECT_EQ(detail.search(), u"");
    EXPECT_EQ(detail.kind(), IGKindFilter::all);
    EXPECT_EQ(detail.sort(), IGSort::username);
    const auto lost = rowsOf<IGPageHeaderRow>(u"header");
    ASSERT_EQ(lost.size(), 1);
    EXPECT_EQ(lost[0].title, u"Unfollowed you");
    EXPECT_TRUE(lost[0].isSearchable);

    app.go(int(IGTab::history));
    EXPECT_EQ(rowsOf<IGPageHeaderRow>(u"header").value(0).title, u"Timeline");
    EXPECT_FALSE(rowsOf<IGPageHeaderRow>(u"header").value(0).isSearchable);
}

TEST_F(PellarineTest, ASearchRequestLeadsToAList)
{
    start({});
    QSignalSpy focused(&detail, &PellarineModel::searchFocusRequested);

    // From the starting tab the request moves to the followers list; from the lost page, which can
    // be searched itself, it stays. The focus signal comes both times, even without a tab change.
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

    // The order of the drop is kept, with /b before /a, and the image is passed on too: files are
    // not sorted or filtered by type at this point.
    const QList<QUrl> files{QUrl::fromLocalFile(u"/b/photo.png"_s), QUrl::fromLocalFile(u"/a/export.zip"_s)};
    ASSERT_TRUE(detail.drop(files));
    EXPECT_TRUE(app.importsFiles());
    EXPECT_EQ(app.importUrls(), (QStringList{u"/b/photo.png"_s, u"/a/export.zip"_s}));

    // An unchanged id shows that the refused drop neither replaced the running import nor started
    // a second one.
    const QString id = app.importId();
    EXPECT_FALSE(detail.drop({QUrl::fromLocalFile(u"/c/other.zip"_s)}));
    EXPECT_EQ(app.importId(), id) << "the open sheet keeps its files";
}

IGProfile profileOf(const QString& username, const QString& name = {})
{
    IGProfile profile{.username = username};
    // Without a name, fullName keeps its default, so the profile says nothing about it instead of
    // carrying an empty one.
    if (!name.isEmpty())
        profile.fullName = name;
    return profile;
}

TEST_F(PellarineTest, ListPagesNeedTheNewestSnapshotsLists)
{
    // This history holds a followers list but no following list. The three pages below compare the
    // two lists and so can't be built, while the followers page needs just the one.
    start({followersOnly(march(2), "ana bob eve")});

    for (const IGTab tab : {IGTab::notBack, IGTab::fans, IGTab::mutual}) {
        app.go(int(tab));
        EXPECT_EQ(rowsOf<IGNoticeRow>(u"notice").value(0).title, u"Missing a list import") << int(tab);
        EXPECT_THAT(usernames(), testing::IsEmpty());
    }
    // The overview says the same in place of its relationships.
    app.go(int(IGTab::overview));
    const IGCardGridRow grid = rowsOf<IGCardGridRow>(u"cardGrid").value(0);
    EXPECT_FALSE(grid.hasRelationship);
    EXPECT_EQ(grid.notice.title, u"Missing a list import");
    app.go(int(IGTab::followers));
    EXPECT_THAT(usernames(), testing::ElementsAre(u"ana", u"bob", u"eve"));
}

TEST_F(PellarineTest, TheSearchFindsNamesAndTheSortOrdersThem)
{
    start({snapshotOf(march(1), "zed ana bob", "ana")});
    // The full name is known to the directory and not to the snapshot, so finding bob by it proves
    // that the search looks at profiles too.
    services().directory.upsert(profileOf(u"bob"_s, u"Zoë Émile"_s));
    app.go(int(IGTab::followers));

    // Normalized to "émile", which matches the second word of the name regardless of case.
    detail.setSearch(u"  @ÉMILE "_s);
    EXPECT_THAT(usernames(), testing::ElementsAre(u"bob"));
    // A lone @ normalizes to an empty query, so it filters nothing out and the list returns in the
    // snapshot's order: zed, ana, bob.
    detail.setSearch(u"@"_s);
    EXPECT_THAT(usernames(), testing::ElementsAre(u"zed", u"ana", u"bob"));
    detail.setSortIndex(int(IGSort::username));
    EXPECT_THAT(usernames(), testing::ElementsAre(u"ana", u"bob", u"zed"));
    detail.setSearch(u"nobody"_s);
    EXPECT_EQ(rowsOf<IGNoticeRow>(u"notice").value(0).title, u"No accounts");
}

TEST_F(PellarineTest, ALargePageShowsItsHeadAtOnceAndFillsFromAWorkerWithoutAnEmptyState)
{
    // ana leaves in the second snapshot, so the lost and history pages have something to list as
    // well. With an empty page the check for a notice would prove nothing.
    start({snapshotOf(march(1), "ana bob eve", "ana"), snapshotOf(march(2), "bob eve", "ana")});
    // With a threshold of zero, even a page of two or three accounts is built by the worker.
    detail.setBackgroundFrom(0);
    const auto kinds = [this] {
        QStringList kinds;
        for (int index = 0; index < detail.rows()->count(); ++index)
            kinds.append(detail.rows()->kindAt(index));
        return kinds;
    };

    for (const IGTab tab : {IGTab::followers, IGTab::lost, IGTab::history}) {
        app.go(int(tab));
        EXPECT_THAT(kinds(), testing::ElementsAre(u"header")) << "only the head before the worker is done";
        ASSERT_TRUE(clock.runUntil([&] { return kinds().size() > 1; })) << int(tab);
        EXPECT_FALSE(kinds().contains(u"notice")) << int(tab);
    }

    // A page that shows keeps its rows until the new ones are built, and the newest request wins over one it
    // overtook.
    app.go(int(IGTab::followers));
    ASSERT_TRUE(clock.runUntil([&] { return usernames().size() == 2; }));
    // Two searches follow each other without the clock running between them, so the second
    // overtakes the first. Until a result arrives the page still lists bob and eve.
    detail.setSearch(u"nobody"_s);
    detail.setSearch(u"eve"_s);
    EXPECT_THAT(usernames(), testing::ElementsAre(u"bob", u"eve"));
    ASSERT_TRUE(clock.runUntil([&] { return usernames().size() == 1; }));
    // One more second gives a late result for "nobody" the chance to arrive; it must not replace
    // the rows for "eve".
    clock.runFor(std::chrono::seconds(1));
    EXPECT_THAT(usernames(), testing::ElementsAre(u"eve"));
}

/// The view's side of a list: it reads the rows that it shows, and again those of them that it is told changed.
struct ShownRows {
    explicit ShownRows(RowModel& rows)
        : rows(rows)
    {
        QObject::connect(&rows, &QAbstractItemModel::dataChanged, &rows,
                         [this](const QModelIndex& first, const QModelIndex& last) {
                             // Notes every row that the model reported, shown or not, so that a
                             // test can tell a narrow report from a broad one.
                             for (int row = first.row(); row <= last.row(); ++row)
                                 changed.append(row);
                             // Reads just the overlap of the report and the shown range. With rows
                             // 2 to 10 shown, a report of 0 to 3 reads 2 and 3, and one of 0 to 1
                             // gives an empty range, so nothing is read.
                             read(std::max(first.row(), shown.first), std::min(last.row(), shown.second));
                         });
    }

    void show(int first, int last)
    {
        shown = {first, last};
        read(first, last);
    }

    /// The rows that the model said changed since the last call.
    QList<int> redrawn() { return std::exchange(changed, {}); }

    RowModel& rows;
    // Initialized from the rows member, so it has to be declared after it.
    const int role = rows.roleNames().key("row");
    // First and last shown row, both inclusive.
    std::pair<int, int> shown;
    QList<int> changed;

private:
    // The values are thrown away: what counts is that the model is asked for them, because it
    // compares the rows that a view has read. The upper end is cut to the last row, so a range may
    // reach past a short list.
    void read(int first, int last)
    {
        for (int row = first; row <= std::min(last, rows.count() - 1); ++row)
            (void)rows.data(rows.index(row), role);
    }
};

TEST_F(PellarineTest, ASearchOrAProfileRedrawsOnlyTheShownRowsThatChanged)
{
    start({snapshotOf(march(1), "ana anabel bruno carla", "")});
    app.go(int(IGTab::followers));
    ASSERT_THAT(usernames(), testing::ElementsAre(u"ana", u"anabel", u"bruno", u"carla"));
    ShownRows view(*detail.rows());
    view.show(0, 10);
    // The header takes row 0, so the accounts start at row 1.
    const int ana = 1;
    const int anabel = 2;
    ASSERT_EQ(detail.rows()->kindAt(ana), u"account");

    // Matches ana and anabel. The row of ana stays as it was, while anabel becomes the last one
    // and is drawn differently; bruno and carla are removed, which is not reported as a change of
    // data.
    detail.setSearch(u"an"_s);
    EXPECT_THAT(usernames(), testing::ElementsAre(u"ana", u"anabel"));
    EXPECT_EQ(view.redrawn(), QList<int>{anabel}) << "the last row now, and the only one that changed";
    EXPECT_TRUE(rowsOf<IGAccountRowData>(u"account").value(1).isLast);

    IGProfile popular{.username = u"ana"_s};
    popular.followerCount = 1200;
    services().directory.upsert(popular);
    // Gives a refresh that comes with a delay the time to reach the page before the check.
    clock.runFor(std::chrono::seconds(5));
    EXPECT_EQ(view.redrawn(), QList<int>{ana});
    EXPECT_EQ(rowsOf<IGAccountRowData>(u"account").value(0).count, u"1.2K followers");

    // anabel is no longer the last row, so it changes again, while bruno and carla come back as
    // inserted rows.
    detail.setSearch({});
    EXPECT_THAT(usernames(), testing::ElementsAre(u"ana", u"anabel", u"bruno", u"carla"));
    EXPECT_EQ(view.redrawn(), QList<int>{anabel}) << "the rows that come back are new to the view";
}

TEST_F(PellarineTest, AViewThatReadManyRowsIsToldThatEveryRowChanged)
{
    QStringList many;
    for (int n = 0; n < 600; ++n)
        many.append(generatedUsername(n));
    // The temporary std::string behind c_str() lives until the whole call to start has returned,
    // so the pointer stays valid while the history is written.
    start({snapshotOf(march(1), many.join(u' ').toStdString().c_str(), "")});
    app.go(int(IGTab::followers));
    ShownRows view(*detail.rows());
    const int count = detail.rows()->count();
    // Scrolled across the whole list: too many rows read to compare one by one.
    for (int first = 0; first < count; first += 20)
        view.show(first, first + 19);

    // A single profile changes, yet the whole list is reported, since the view has read too many
    // rows. On that report the view reads again only its last window, at the end of the list,
    // which is why the next change, to the last account, is reported as one row.
    services().directory.upsert({.username = generatedUsername(3), .followerCount = 7});
    clock.runFor(std::chrono::seconds(5));
    EXPECT_EQ(view.redrawn().size(), count);
    services().directory.upsert({.username = generatedUsername(599), .followerCount = 8});
    clock.runFor(std::chrono::seconds(5));
    EXPECT_EQ(view.redrawn(), QList<int>{count - 1}) << "only the rows shown since are compared";
}

TEST_F(PellarineTest, EventPagesGroupBySnapshotAndMarkWhoYouStillFollow)
{
    // The second snapshot loses bob and cid and the third loses ana, which makes three events
    // under two headings. bob is followed throughout, so his row alone carries the relation text.
    start({snapshotOf(march(1), "ana bob cid", "bob"), snapshotOf(march(2), "ana", "bob"),
           snapshotOf(march(3), "", "bob")});
    app.go(int(IGTab::lost));

    const QStringList lost = usernames();
    ASSERT_EQ(lost.size(), 3);
    EXPECT_EQ(lost[0], u"ana") << "the newest snapshot's first";
    EXPECT_EQ(rowsOf<IGEventGroupRow>(u"eventGroup").size(), 2) << "one heading per snapshot";
    for (const IGEventRowData& row : rowsOf<IGEventRowData>(u"event"))
        EXPECT_EQ(row.relation, row.username == u"bob" ? u"You still follow"_s : QString())
            << row.username.toStdString();

    detail.setSearch(u"zzz"_s);
    EXPECT_EQ(rowsOf<IGNoticeRow>(u"notice").value(0).title, u"No one unfollowed you");
    // The page change has cleared the search, so this is the plain empty state. The three
    // followers of the first snapshot are a baseline and don't count as gained.
    app.go(int(IGTab::gained));
    EXPECT_EQ(rowsOf<IGNoticeRow>(u"notice").value(0).subtitle, u"Nothing here across the snapshots you've taken.");
}

TEST_F(PellarineTest, TheGonePageSplitsBlockedFromMissing)
{
    // bob, cid and dan stop following, while eve never followed and is known from the following
    // list. Both routes can lead to the page.
    start({snapshotOf(march(1), "ana bob cid dan", "eve"), snapshotOf(march(2), "ana", "eve")});
    IGProfile both = profileOf(u"bob"_s);
    // With both flags set, blocked wins: bob is listed there and not among the missing.
    both.blockedYou = true;
    both.unavailable = true;
    IGProfile missing = profileOf(u"cid"_s);
    missing.unavailable = true;
    IGProfile blocked = profileOf(u"eve"_s);
    blocked.blockedYou = true;
    services().directory.upsert(both);
    services().directory.upsert(missing);
    services().directory.upsert(blocked);
    // dan has left too, but his profile carries neither flag, so he belongs to neither section.
    services().directory.upsert(profileOf(u"dan"_s));

    const IGGoneAccounts gone = goneAccounts(*services().store.insights(), services().directory.profiles());
    EXPECT_EQ(QList(gone.blocked.begin(), gone.blocked.end()),
              (QList<IGAccount>{{.username = u"bob"_s}, {.username = u"eve"_s}}));
    EXPECT_EQ(QList(gone.missing.begin(), gone.missing.end()), QList<IGAccount>{{.username = u"cid"_s}});

    app.go(int(IGTab::gone));
    detail.setSearch(u"nobody"_s);
    const auto sections = rowsOf<IGSectionRow>(u"section");
    ASSERT_EQ(sections.size(), 2);
    EXPECT_EQ(sections[0].title, u"Likely blocked you · 2") << "counted before the search";
    EXPECT_EQ(rowsOf<IGNoticeRow>(u"notice").size(), 2) << "each section shows the list's own empty state";
}

TEST_F(PellarineTest, AGonePageWithNobodySaysSoInBothSectionsAboveItsNote)
{
    // bob has left, but no profile marks him as blocked or unavailable, so leaving alone puts no
    // one on this page.
    start({snapshotOf(march(1), "ana bob", "eve"), snapshotOf(march(2), "ana", "eve")});
    app.go(int(IGTab::gone));
    const auto notes = rowsOf<IGNoteRow>(u"note");
    ASSERT_EQ(notes.size(), 3);
    for (int index : {0, 1}) {
        EXPECT_EQ(notes[index].text, u"Nobody for now.");
        EXPECT_TRUE(notes[index].isCallout) << "it stands for a section's list";
    }
    EXPECT_THAT(notes[2].text.toStdString(), testing::StartsWith("Verification runs in the background"));
    EXPECT_FALSE(notes[2].isCallout);
}

TEST_F(PellarineTest, TheOverviewComparesWithTheSnapshotBefore)
{
    // Followers go from 2 to 3 and following from 2 to 1. cid was the one account followed without
    // following back, so that figure falls from 1 to 0, and ana is the single mutual.
    start({snapshotOf(march(1), "ana bob", "ana cid"), snapshotOf(march(2), "ana bob eve", "ana")});
    const auto metrics = rowsOf<IGMetricsRow>(u"metrics");
    ASSERT_EQ(metrics.size(), 1);
    QList<IGMetricFigure> cards;
    for (const QVariant& card : metrics[0].metrics)
        cards.append(card.value<IGMetricFigure>());
    ASSERT_EQ(cards.size(), 4);
    EXPECT_EQ(cards[0].delta, u"+1");
    EXPECT_EQ(cards[1].delta, u"−1");
    EXPECT_EQ(cards[2].value, u"0");
    EXPECT_EQ(cards[2].delta, u"−1") << "cid no longer is followed without following back";
    // Whether a change is good depends on the figure: here a fall is the welcome direction.
    EXPECT_TRUE(cards[2].isGood);
    const IGCardGridRow grid = rowsOf<IGCardGridRow>(u"cardGrid").value(0);
    EXPECT_TRUE(grid.hasRelationship);
    EXPECT_EQ(grid.relationship.mutual, 1);
    EXPECT_TRUE(grid.hasAudience);

    // This snapshot brings followers only, but an earlier one has a following list to carry
    // forward. In the test of the list pages no snapshot had one, so there the comparison was
    // missing.
    addSnapshots(clock, services().store, {followersOnly(march(3), "ana")});
    const auto notBack = rowsOf<IGMetricsRow>(u"metrics").value(0).metrics[2].value<IGMetricFigure>();
    EXPECT_TRUE(notBack.isAvailable) << "the following list is carried, so both are known";
}

TEST_F(PellarineTest, TheBatchMessageTellsMinutesUpToADayAndDaysBeyond)
{
    start({});
    const auto pace = [](int count, int limit) {
        const QString message = batchMessage(count, limit);
        // Cuts out the pace: what follows the first colon and space, up to the first full stop.
        return message.section(u": "_s, 1).section(u'.', 0, 0);
    };
    // 60 accounts just fit a limit of 60 per day, so minutes are told; one more needs a second
    // day. The minutes agree with about 35 seconds per account, rounded: 3 accounts take 105
    // seconds, told as 2 min.
    EXPECT_EQ(pace(60, 60), u"about 35 min");
    EXPECT_EQ(pace(61, 60), u"2 days (up to 60 per day)");
    EXPECT_EQ(pace(1, 60), u"about 1 min");
    EXPECT_EQ(pace(3, 60), u"about 2 min");
}

TEST_F(PellarineTest, ABatchIsQueuedOnlyOnceConfirmed)
{
    // ana follows back, so the other three can be unfollowed.
    start({snapshotOf(march(1), "ana", "ana bob cid dan")});
    app.go(int(IGTab::notBack));
    const auto bar = rowsOf<IGBatchRow>(u"batch");
    ASSERT_EQ(bar.size(), 1);
    EXPECT_THAT(bar[0].eligible, testing::UnorderedElementsAre(u"bob", u"cid", u"dan"));
    EXPECT_EQ(bar[0].verb, u"Unfollow");

    detail.setSelecting(true);
    // Selected in the opposite order to the list, to show below that the queue takes the list's
    // order, bob before dan.
    detail.toggleSelected(u"dan"_s);
    detail.toggleSelected(u"bob"_s);
    detail.setSearch(u"dan"_s);
    EXPECT_EQ(detail.selectedText(), u"2 selected") << "the selection outlives the search";
    detail.confirmSelection(false);
    EXPECT_EQ(detail.confirmTitle(), u"Unfollow 2 accounts?");
    // Rejecting queues nothing and keeps the selection, so the same two can be confirmed again.
    detail.rejectBatch();
    EXPECT_TRUE(services().actions.items().isEmpty());
    EXPECT_EQ(detail.selectedCount(), 2);

    detail.confirmSelection(false);
    // Queues the whole selection, including bob, whom the search for dan hides at this moment, and
    // ends the selecting.
    detail.acceptBatch();
    QStringList queued;
    for (const auto& item : services().actions.items())
        queued.append(item.username);
    EXPECT_EQ(queued, (QStringList{u"bob"_s, u"dan"_s}));
    EXPECT_FALSE(detail.selecting());
    // The search would still hide cid. Once it is cleared, the bar offers cid alone, because the
    // queued accounts are no longer eligible.
    detail.setSearch({});
    EXPECT_THAT(rowsOf<IGBatchRow>(u"batch").value(0).eligible, testing::ElementsAre(u"cid"));
    EXPECT_EQ(rowsOf<IGBatchRow>(u"batch").value(0).queued, u"2 in queue");

    services().localization.setLanguage(IGLanguage::pt);
    detail.setSelecting(true);
    detail.selectAll({u"cid"_s});
    EXPECT_EQ(detail.selectedText(), u"1 selecionada");
}

TEST_F(PellarineTest, TheBatchBarGroupsTheDigitsOfItsCounts)
{
    // 1,201 accounts are followed and ana follows back, which leaves 1,200 for the batch, enough
    // to need a digit separator.
    std::string following = "ana";
    for (int index = 0; index < 1200; ++index)
        following += " p" + std::to_string(index);
    start({snapshotOf(march(1), "ana", following)});
    app.go(int(IGTab::notBack));
    const auto bar = rowsOf<IGBatchRow>(u"batch");
    ASSERT_EQ(bar.size(), 1);
    EXPECT_EQ(bar[0].allText, u"All (1,200)");

    detail.setSelecting(true);
    detail.selectAll(bar[0].eligible);
    EXPECT_EQ(detail.selectedText(), u"1,200 selected");
    EXPECT_EQ(detail.unfollowBatchText(), u"Unfollow 1,200");
    detail.confirmSelection(false);
    EXPECT_EQ(detail.confirmTitle(), u"Unfollow 1,200 accounts?");
    // Keeps the selection, so the count is still there for the Portuguese texts below.
    detail.rejectBatch();

    services().localization.setLanguage(IGLanguage::pt);
    // The rows are read anew, since bar holds copies made while the language was English.
    // Portuguese groups digits with a dot.
    EXPECT_EQ(rowsOf<IGBatchRow>(u"batch").value(0).allText, u"Todas (1.200)");
    EXPECT_EQ(detail.followBatchText(), u"Seguir de volta 1.200");
}

} // namespace

TEST(RelationshipRowTest, SharesDivideByTheWholeAndNeverByZero)
{
    struct Case {
        int mutual, fans, notBack;
        QStringList shares;
        QString reciprocity;
        int divisor;
    };
    // The divisor is the sum of the three counts, but at least 1, so an empty history gives 0%
    // shares. Reciprocity leaves the fans out: 3 mutual and 1 not back give 3 / 4, or 75%, and
    // with fans alone there is nothing to divide by, so the text stays empty.
    const QList<Case> cases{
        {0, 0, 0, {u"0%"_s, u"0%"_s, u"0%"_s}, {}, 1},
        {0, 0, 1, {u"0%"_s, u"0%"_s, u"100%"_s}, u"0%"_s, 1},
        {3, 0, 1, {u"75%"_s, u"0%"_s, u"25%"_s}, u"75%"_s, 4},
        {0, 5, 0, {u"0%"_s, u"100%"_s, u"0%"_s}, {}, 5},
    };
    for (const Case& c : cases) {
        const IGRelationshipRow row = relationshipRow(c.mutual, c.fans, c.notBack);
        EXPECT_EQ((QStringList{row.mutualShare, row.fansShare, row.notBackShare}), c.shares) << c.notBack;
        EXPECT_EQ(row.reciprocity, c.reciprocity) << c.mutual << c.notBack;
        EXPECT_EQ(row.divisor, c.divisor);
        ASSERT_EQ(row.segments.size(), 3);
        // The segments carry the exact fraction for drawing, unlike the share texts in whole
        // percent. Their order is mutual, fans, not back.
        EXPECT_DOUBLE_EQ(row.segments[0].fraction, double(c.mutual) / c.divisor);
        EXPECT_DOUBLE_EQ(row.segments[2].fraction, double(c.notBack) / c.divisor);
    }
    // The expected text is made with the system locale too, so the check holds whatever digit
    // grouping the machine uses.
    EXPECT_EQ(relationshipRow(1234, 0, 0).mutualText, QLocale::system().toString(1234));
}
