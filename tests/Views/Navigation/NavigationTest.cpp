/*
 * Covers what leads the user around the application: page titles and shortcuts, badges and alerts,
 * the sidebar, the account header, the command palette and the import sheet. Most tests write a
 * history, let the store settle and attach the models, then change a service and read the models
 * again without attaching them anew. Counts and alerts are read from the services directly, and
 * the sidebar tests check how they appear in its rows. The palette tests add a query on top, whose
 * search may run on a worker, so some of them advance the clock before reading.
 */
#include "Core/SettingsKeys.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/People/IGWatchlist.h"
#include "Instagram/Tracked/IGTrackedSync.h"
#include "Instagram/Watcher/IGWatcher.h"
#include "Views/Navigation/AppModel.h"
#include "Views/Navigation/IGAccountHeaderModel.h"
#include "Views/Navigation/IGCommandPaletteModel.h"
#include "Views/Navigation/IGSidebarModel.h"
#include "Views/Navigation/PageBadges.h"
#include "support/App/OnlineApp.h"
#include "support/App/TestApp.h"
#include "support/History/Histories.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSignalSpy>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct NavigationTest : AppTest {
    /// Starts the application over this history.
    void start(const QList<IGSnapshot>& snapshots)
    {
        writeHistory(paths, snapshots);
        settle(clock, services().store);
        app.attach(services());
    }

    std::map<IGTab, std::optional<int>> badges()
    {
        // Keeps an empty optional apart from zero: the first means that the page has no count to
        // give, the second that it counted nothing.
        std::map<IGTab, std::optional<int>> all;
        for (const IGTab tab : allCases<IGTab>())
            all[tab] = pageCount(services(), tab);
        return all;
    }

    AppModel app;
};

TEST(IGTabTest, IsIdentifiedByItsPortugueseTitleOnly)
{
    // The Portuguese title is the raw value whatever language is shown. Changing one would break
    // the round trip for any value written with the old title.
    EXPECT_EQ(tabFromRawValue(u"Mútuo"_s), IGTab::mutual);
    EXPECT_EQ(tabFromRawValue(u"Visão geral"_s), IGTab::overview);
    // The same title with a decomposed accent.
    EXPECT_EQ(tabFromRawValue(u"Vis\u0061\u0303o geral"_s), IGTab::overview);
    // Only the accent's encoding is forgiven. Case, surrounding spaces and the English title are
    // not, and no match gives an empty optional instead of a default page.
    for (const QString& other : {u"Mutual"_s, u"mutual"_s, u""_s, u"visão geral"_s, u" Mútuo"_s})
        EXPECT_EQ(tabFromRawValue(other), std::nullopt) << other.toStdString();
    for (const IGTab tab : allCases<IGTab>())
        EXPECT_EQ(tabFromRawValue(rawValue(tab)), tab);
}

TEST(IGTabTest, KnowsItsListsAndShortcuts)
{
    EXPECT_EQ(std::ranges::count_if(allCases<IGTab>(), isList), 8);
    EXPECT_FALSE(isList(IGTab::watchlist));
    EXPECT_EQ(shortcutOf(IGTab::mutual), std::nullopt);
    EXPECT_EQ(shortcutOf(IGTab::settings), std::nullopt);
    // The flag beside the key stands for Shift, as the text "Ctrl+Shift+E" for the tracked page
    // shows. A page without a shortcut gives an empty optional.
    EXPECT_EQ(shortcutOf(IGTab::watchlist), (IGTabShortcut{u'b', true}));
    EXPECT_EQ(shortcutOf(IGTab::activity), (IGTabShortcut{u'0', false}));
    EXPECT_EQ(shortcutText(IGTab::tracked), u"Ctrl+Shift+E");
    EXPECT_EQ(tintOf(IGTab::gone), DSColor::Rename);
}

TEST_F(NavigationTest, AnEmptyHistoryCountsOnlyStarsAndQueuedActions)
{
    start({});
    services().watchlist.toggle(u"ana"_s);

    // Without a snapshot the pages that depend on lists have no count, while the watchlist, the
    // queue and the tracked accounts don't need one.
    for (const auto& [tab, count] : badges()) {
        const bool isCounted = tab == IGTab::activity || tab == IGTab::tracked;
        const std::optional<int> expected = tab == IGTab::watchlist ? std::optional(1)
                                            : isCounted             ? std::optional(0)
                                                                    : std::nullopt;
        EXPECT_EQ(count, expected) << rawValue(tab).toStdString();
    }
    EXPECT_THAT(pageAlerts(services()), IsEmpty());
}

TEST_F(NavigationTest, CountsEveryPageOfAHistoryWithBothLists)
{
    // Followers go from ana, bob, cid to ana, eve, fay: two lost and two gained. Against the
    // newest following of ana, dan, eve, only dan doesn't follow back, only fay is a fan, and ana
    // and eve are mutual.
    start({snapshotOf(march(1), "ana bob cid", "ana dan"), snapshotOf(march(2), "ana eve fay", "ana dan eve")});
    IGProfile blocked{.username = u"gus"_s};
    blocked.blockedYou = true;
    blocked.unavailable = true;
    IGProfile gone{.username = u"hal"_s};
    gone.unavailable = true;
    services().directory.upsert(blocked);
    services().directory.upsert(gone);
    // An available profile is added as well, so the count of 2 for gone shows that being in the
    // directory isn't enough.
    services().directory.upsert({.username = u"ivy"_s});

    const auto all = badges();
    EXPECT_EQ(all.at(IGTab::lost), 2);
    EXPECT_EQ(all.at(IGTab::gained), 2);
    // Both unavailable profiles count, the one that blocked the user and the one that is merely
    // gone, although neither is in a snapshot.
    EXPECT_EQ(all.at(IGTab::gone), 2);
    EXPECT_EQ(all.at(IGTab::notBack), 1);
    EXPECT_EQ(all.at(IGTab::fans), 1);
    EXPECT_EQ(all.at(IGTab::mutual), 2);
    EXPECT_EQ(all.at(IGTab::followers), 3);
    EXPECT_EQ(all.at(IGTab::following), 3);
    for (const IGTab tab : {IGTab::overview, IGTab::insights, IGTab::history, IGTab::settings})
        EXPECT_EQ(all.at(tab), std::nullopt);
}

TEST_F(NavigationTest, AFollowersOnlyHistoryCountsNoRelations)
{
    start({followersOnly(march(1), "ana bob")});

    const auto all = badges();
    EXPECT_EQ(all.at(IGTab::followers), 2);
    // One snapshot has nothing to be compared with, yet the followers list is known, so the
    // changes count as zero rather than as missing.
    EXPECT_EQ(all.at(IGTab::lost), 0);
    EXPECT_EQ(all.at(IGTab::gained), 0);
    // These pages need the following list, which was never captured. A zero would claim that the
    // relations had been worked out.
    for (const IGTab tab : {IGTab::following, IGTab::notBack, IGTab::fans, IGTab::mutual})
        EXPECT_EQ(all.at(tab), std::nullopt) << rawValue(tab).toStdString();
    EXPECT_THAT(pageAlerts(services()), IsEmpty());
}

TEST_F(NavigationTest, AlertsFollowOnlyTheNewestChange)
{
    start({snapshotOf(march(1), "ana bob", "ana"), snapshotOf(march(2), "ana", "ana"),
           snapshotOf(march(3), "ana cid", "ana")});
    EXPECT_THAT(pageAlerts(services()), IsEmpty()) << "an older change lost bob, the newest nobody";

    // Starring cid before the next snapshot lets one change raise two alerts: ana and cid both
    // leave, and cid is on the watchlist.
    services().watchlist.toggle(u"cid"_s);
    addSnapshots(clock, services().store, {snapshotOf(march(4), "dan", "ana")});
    // dan is gained in the same change, but new followers raise no alert.
    EXPECT_THAT(pageAlerts(services()), UnorderedElementsAre(IGTab::lost, IGTab::watchlist));

    // Alerts are worked out from the current stars, so removing the star drops the watchlist's
    // alert with no new snapshot. The loss itself remains.
    services().watchlist.toggle(u"cid"_s);
    EXPECT_THAT(pageAlerts(services()), UnorderedElementsAre(IGTab::lost));
}

TEST(BadgeTextTest, IsWrittenInFullBelowTenThousandAndCompactFromThere)
{
    EXPECT_EQ(badgeText(std::nullopt), u"");
    // Zero is written as nothing, just like a missing count, so the difference between them ends
    // at the badge.
    EXPECT_EQ(badgeText(0), u"");
    EXPECT_EQ(badgeText(7), u"7");
    // The grouping of thousands depends on the system's locale, so the expected text is made with
    // it instead of being spelled out.
    EXPECT_EQ(badgeText(9'999), QLocale::system().toString(9'999));
    EXPECT_EQ(badgeText(10'000), u"10K");
}

TEST_F(NavigationTest, TheSidebarListsEveryPageOnceInItsSections)
{
    start({});
    IGSidebarModel sidebar;
    sidebar.attach(services());

    QStringList kinds;
    QList<int> pages;
    QStringList sections;
    for (int row = 0; row < sidebar.rows()->count(); ++row) {
        kinds.append(sidebar.rows()->kindAt(row));
        // Rows come in two kinds with different value types, so the kind decides which one is
        // unpacked.
        if (kinds.last() == u"page")
            pages.append(sidebar.rows()->rowAt(row).value<IGSidebarRow>().tab);
        else
            sections.append(sidebar.rows()->rowAt(row).value<IGSidebarSection>().title);
    }
    EXPECT_THAT(sections, ElementsAre(u"Changes", u"Relationships", u"Lists", u"Monitoring"));
    using enum IGTab;
    // The order matters as well as the presence: the overview and the insights come before the
    // first section heading, and the settings come last.
    EXPECT_THAT(pages, ElementsAre(int(overview), int(insights), int(lost), int(gained), int(gone), int(notBack),
                                   int(fans), int(mutual), int(followers), int(following), int(watchlist), int(tracked),
                                   int(history), int(activity), int(settings)));

    const QSet<IGTab> none;
    // The tip joins the page's description and its shortcut with a dot. The mutual page has no
    // shortcut, so its tip below ends with the description.
    EXPECT_EQ(IGSidebarModel::rowOf(services(), overview, none).tip, u"Summary, numbers, and what changed · Ctrl+1");
    EXPECT_EQ(IGSidebarModel::rowOf(services(), tracked, none).tip,
              u"Who other accounts follow or unfollow · Ctrl+Shift+E");
    EXPECT_EQ(IGSidebarModel::rowOf(services(), mutual, none).tip, u"You follow each other");

    services().localization.setLanguage(IGLanguage::pt);
    // Rows 0 and 1 are the two pages without a heading, so the first section is row 2. The
    // attached model follows the language by itself.
    EXPECT_EQ(sidebar.rows()->rowAt(2).value<IGSidebarSection>().title, u"Mudanças");
    EXPECT_EQ(sidebar.rows()->rowAt(1).value<IGSidebarRow>().title, u"Destaques");
}

TEST_F(NavigationTest, TheSidebarMarksOnlyABadgeThatShows)
{
    start({snapshotOf(march(1), "ana bob", "ana"), snapshotOf(march(2), "ana", "ana")});

    const IGSidebarRow lost = IGSidebarModel::rowOf(services(), IGTab::lost, pageAlerts(services()));
    EXPECT_EQ(lost.badge, u"1");
    EXPECT_TRUE(lost.isAlert);
    // The alert is passed in by hand to reach a case that has an alert but no star to count.
    const IGSidebarRow watchlist = IGSidebarModel::rowOf(services(), IGTab::watchlist, {IGTab::watchlist});
    EXPECT_EQ(watchlist.badge, u"") << "no stars, so no number to mark";
}

TEST_F(NavigationTest, TheTrackedBadgeFollowsAdditionsAndRemovals)
{
    start({});
    services().settings.set(Keys::igTrackedReadNow, false);
    IGSidebarModel sidebar;
    sidebar.attach(services());
    const auto trackedBadge = [&sidebar] {
        for (int row = 0; row < sidebar.rows()->count(); ++row) {
            // A section's row doesn't hold this type and unpacks to a default value, so the check
            // of the kind must go with the check of the tab.
            const auto page = sidebar.rows()->rowAt(row).value<IGSidebarRow>();
            if (sidebar.rows()->kindAt(row) == u"page" && page.tab == int(IGTab::tracked))
                return page.badge;
        }
        // A missing row gives "?", which can't be mistaken for the empty badge of a count of zero.
        return u"?"_s;
    };
    EXPECT_EQ(trackedBadge(), u"");
    // An empty result means that the account was accepted. Otherwise it holds the refusal, whose
    // description is printed when the assertion fails.
    const std::optional<IGTrackedRefusal> added = services().tracked.add(u"someone.else"_s, false);
    ASSERT_FALSE(added.has_value()) << added->description().toStdString();
    EXPECT_EQ(trackedBadge(), u"1");
    services().tracked.remove(services().tracked.accounts().first().id);
    EXPECT_EQ(trackedBadge(), u"");
}

TEST_F(NavigationTest, KeepsOnePageAndMakesEveryImportRequestNew)
{
    start({});
    EXPECT_EQ(app.tab(), IGTab::overview);
    // Indices outside the pages are ignored and not clamped: 15 is one past the last of the
    // fifteen pages, and the overview stays open.
    app.setTabIndex(-1);
    app.setTabIndex(15);
    EXPECT_EQ(app.tab(), IGTab::overview);

    app.openDownload();
    const QString first = app.importId();
    app.closeImport();
    EXPECT_FALSE(app.isImportPresented());
    app.openDownload();
    // The same request made twice gets a new id each time, so whatever is keyed on the id can tell
    // a fresh import from the closed one.
    EXPECT_NE(app.importId(), first);
    EXPECT_FALSE(app.importsFiles());
    app.closeImport();

    app.togglePalette();
    EXPECT_TRUE(app.showPalette());
    app.togglePalette();
    EXPECT_FALSE(app.showPalette());
}

TEST_F(NavigationTest, TheAccountHeaderShowsWhatIsKnownOfTheUser)
{
    start({});
    IGAccountHeaderModel header;
    header.attach(services());
    EXPECT_EQ(header.heading(), u"Quenlith");
    EXPECT_EQ(header.tip(), u"Set your @ in Settings → Account");
    EXPECT_EQ(header.detail(), u"Instagram Followers");

    // The header was attached before these changes, so the new texts show that it follows the
    // settings, the store and the language.
    services().settings.set(Keys::igOwnUsername, u"me.myself"_s);
    addSnapshots(clock, services().store, {snapshotOf(march(1), "ana bob", "ana")});
    EXPECT_EQ(header.heading(), u"@me.myself");
    EXPECT_EQ(header.tip(), u"");
    EXPECT_EQ(header.detail(), u"2 followers");

    services().localization.setLanguage(IGLanguage::pt);
    EXPECT_EQ(header.detail(), u"2 seguidores");
    EXPECT_EQ(header.languageCode(), u"PT");
}

TEST_F(NavigationTest, TheAccountHeaderNeedsTheNewestSnapshotsFollowers)
{
    // The newest snapshot has no followers list, so the header falls back to its general line
    // instead of showing a zero.
    start({followingOnly(march(2), "ana")});
    IGAccountHeaderModel header;
    header.attach(services());
    EXPECT_EQ(header.detail(), u"Instagram Followers");
}

struct OnlineNavigationTest : OnlineAppTest {};

TEST_F(OnlineNavigationTest, TheAccountHeaderTellsTheQuickChecksCountOverTheSnapshots)
{
    writeHistory(paths, {snapshotOf(march(1), "ana bob", "ana")});
    settle(clock, services().store);
    IGAccountHeaderModel header;
    header.attach(services());
    IGWatcher& watcher = services().watcher;
    // Starts a check and runs the clock until it has finished. The result says whether it did, so
    // a check that hangs fails the assertion instead of leaving an old count to be compared.
    const auto check = [&] {
        watcher.checkNow(false);
        return clock.runUntil([&] { return !watcher.checking(); });
    };

    // The count differs from the snapshot's two followers, so the header's text tells which source
    // it took.
    standIn.accounts.me().shownFollowers = 1234;
    watcher.setOwnUsername(u"me.myself"_s);
    ASSERT_TRUE(check());
    EXPECT_EQ(header.detail(), QLocale::system().toString(1234) + u" followers"_s) << "though the snapshot has two";

    // A check that read no count leaves the snapshot's.
    standIn.script("/me.myself/", {Reply::html(u"<meta property=\"og:title\" content=\"Me (@me.myself) • x\">"_s)});
    ASSERT_TRUE(check());
    EXPECT_EQ(header.detail(), u"2 followers");
}

struct PaletteTest : NavigationTest {
    void open(const QList<IGSnapshot>& history)
    {
        // The history has settled before the palette attaches, and the palette needs the app to
        // run its entries, since they open pages, people and sheets there.
        start(history);
        palette.attach(services());
        palette.setApp(&app);
    }

    /// Pages by their English titles, actions by their ids, accounts as "@name".
    QStringList listed()
    {
        QStringList names;
        for (const auto& item : palette.items()) {
            if (const auto* tab = std::get_if<IGTab>(&item))
                names.append(titleOf(*tab));
            else if (const auto* action = std::get_if<IGCommandPaletteModel::Action>(&item))
                names.append(action->id);
            else
                names.append(u'@' + std::get<IGCommandPaletteModel::Account>(item).username);
        }
        return names;
    }

    IGCommandPaletteModel palette;
};

TEST_F(PaletteTest, AnEmptyQueryListsTheFirstStarsThenEverything)
{
    open({});
    // Eight stars are toggled out of order to show both the sorting and the limit of six. Digits
    // come before letters, so 7up leads, and fay and zoe are left out.
    for (const char* name : {"zoe", "7up", "bob", "ana", "cid", "dan", "eve", "fay"})
        services().watchlist.toggle(QString::fromLatin1(name));

    // Spaces and @ signs alone count as no query, so all three texts give the same list: 6 stars,
    // 15 pages and 3 actions.
    for (const QString& query : {u""_s, u"   "_s, u"@@"_s}) {
        palette.setQuery(query);
        const QStringList names = listed();
        ASSERT_EQ(names.size(), 6 + 15 + 3) << query.toStdString();
        EXPECT_EQ(names.mid(0, 6), (QStringList{u"@7up"_s, u"@ana"_s, u"@bob"_s, u"@cid"_s, u"@dan"_s, u"@eve"_s}));
        EXPECT_EQ(names.last(), u"snapshot");
    }
    EXPECT_EQ(palette.section(IGCommandPaletteModel::Account{u"ana"_s}), u"Watchlist");
}

TEST_F(PaletteTest, ASearchTakesFourPagesTheActionsAndRankedAccounts)
{
    open({snapshotOf(march(1), "follower_b xfollow follow_a", "follow_a")});
    services().watchlist.toggle(u"follower_b"_s);
    IGProfile popular{.username = u"follow_a"_s};
    popular.followerCount = 900;
    services().directory.upsert(popular);

    palette.setQuery(u" @Follow"_s);
    // The space, the @ and the capital are ignored. Pages stop at four even though others, such as
    // the followers page, match too. The starred follower_b comes before follow_a in spite of its
    // 900 followers, and xfollow, which has the text only further in, comes last.
    EXPECT_EQ(listed(), (QStringList{u"Highlights"_s, u"Unfollowed"_s, u"New"_s, u"Not following back"_s,
                                     u"@follower_b"_s, u"@follow_a"_s, u"@xfollow"_s}));
    // The heading depends on the query: a starred account stands under "Watchlist" with no text,
    // but under "Accounts" in a search.
    EXPECT_EQ(palette.section(IGCommandPaletteModel::Account{u"follower_b"_s}), u"Accounts");
    EXPECT_EQ(palette.relation(u"follow_a"_s).text, u"mutual");
    EXPECT_EQ(palette.relation(u"xfollow"_s).text, u"follows you");

    palette.setQuery(u"sync"_s);
    EXPECT_EQ(listed(), QStringList{u"sync"_s});
    services().localization.setLanguage(IGLanguage::pt);
    // Actions are matched by their words in the current language. Changing it searches again with
    // the same text, which now finds nothing.
    EXPECT_THAT(listed(), IsEmpty());
    EXPECT_EQ(palette.emptyText(), u"Nada encontrado para “sync”.");
}

TEST_F(PaletteTest, TheRelationCaptionSaysOnlyWhatTheListsKnow)
{
    // The followers were never captured: nobody is known not to follow.
    open({followingOnly(march(1), "ana")});
    // ana is followed, but whether she follows back is unknown, so the caption stays empty instead
    // of saying that she doesn't. bob is in neither list.
    EXPECT_EQ(palette.relation(u"ana"_s).text, u"");
    EXPECT_EQ(palette.relation(u"bob"_s).text, u"not in lists");

    addSnapshots(clock, services().store, {followersOnly(march(2), "bob")});
    // The newest snapshot has followers only, and the following list still comes from the older
    // one. With both known, ana's missing follow can be stated.
    EXPECT_EQ(palette.relation(u"ana"_s).text, u"doesn't follow you") << "the following list is carried";
    EXPECT_EQ(palette.relation(u"bob"_s).text, u"follows you");
}

/// The same searches on the main thread and, as for a long history, on a worker.
struct PaletteSearchTest : PaletteTest, testing::WithParamInterface<bool> {
    void type(const QString& query)
    {
        palette.setQuery(query);
        // Running the clock for no time at all lets a finished search deliver its result, so the
        // same steps serve both threads.
        clock.runFor(0s);
    }
};

TEST_P(PaletteSearchTest, EachKeyNarrowsTheAccountsAndAChangedNameOrAShorterTextWidensThemAgain)
{
    open({snapshotOf(march(1), "ana anabel bruno carla", "")});
    if (GetParam())
        palette.setBackgroundFrom(0);
    const auto accounts = [this] { return listed().filter(QRegularExpression(u"^@"_s)); };
    // The last step goes from "anab" back to "ana". Narrowing the previous result of anabel alone
    // would lose ana, so a shorter text has to search all the accounts again.
    const std::pair<const char*, QStringList> typed[] = {
        {"a", {u"@ana"_s, u"@anabel"_s, u"@carla"_s}},
        {"an", {u"@ana"_s, u"@anabel"_s}},
        {"ana", {u"@ana"_s, u"@anabel"_s}},
        {"anab", {u"@anabel"_s}},
        {"ana", {u"@ana"_s, u"@anabel"_s}},
    };
    for (const auto& [query, expected] : typed) {
        type(QString::fromLatin1(query));
        EXPECT_EQ(accounts(), expected) << query;
    }

    IGProfile renamed{.username = u"bruno"_s};
    renamed.fullName = u"Ána Bruna"_s;
    services().directory.upsert(renamed);
    // A change in the directory reaches the open search after a while, with no key typed. "Ána
    // Bruna" matches "ana" since accents and case are ignored.
    clock.runFor(5s);
    EXPECT_EQ(accounts(), (QStringList{u"@ana"_s, u"@anabel"_s, u"@bruno"_s})) << "found by the new name";
    type(u"anab"_s);
    // The space in "Ána Bruna" counts, so "anab" doesn't match it and bruno drops out again.
    EXPECT_EQ(accounts(), QStringList{u"@anabel"_s});
    type(u"b"_s);
    // A username that begins with the text comes before one that only contains it: bruno, then
    // anabel.
    EXPECT_EQ(accounts(), (QStringList{u"@bruno"_s, u"@anabel"_s}));
}

TEST_P(PaletteSearchTest, KeysTypedWhileASearchRunsShowTheLastTextOnly)
{
    open({snapshotOf(march(1), "ana anabel bruno carla", "")});
    if (GetParam())
        palette.setBackgroundFrom(0);
    // The clock doesn't run between the keys, so up to four searches can be under way. A late
    // result for "a" or "an" would bring ana back and fail the check.
    for (const char* query : {"a", "an", "c", "ca"})
        palette.setQuery(QString::fromLatin1(query));
    clock.runFor(0s);
    EXPECT_EQ(listed().filter(QRegularExpression(u"^@"_s)), QStringList{u"@carla"_s});
    type({});
    EXPECT_EQ(listed().size(), 15 + 3) << "every page and action, with no stars";
}

// The suite runs twice, and the generator gives readable names in place of the indices 0 and 1.
INSTANTIATE_TEST_SUITE_P(OnEitherThread, PaletteSearchTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "OnAWorker" : "Here"; });

TEST_F(PaletteTest, AnotherTextOrAStarRedrawsOnlyTheEntriesThatChanged)
{
    open({snapshotOf(march(1), "ana bruno", "")});
    palette.setQuery(u"brun"_s);
    ASSERT_EQ(listed(), QStringList{u"@bruno"_s});
    // The spy is made once the first result is in place, so it counts only redraws of entries that
    // are already listed.
    const QSignalSpy redrawn(palette.entries(), &QAbstractItemModel::dataChanged);

    palette.setQuery(u"bruno"_s);
    // Both texts give bruno in the same row with the same content, so the entry isn't announced as
    // changed. The star changes what it shows, and one signal follows.
    EXPECT_EQ(redrawn.count(), 0) << "the same entry";
    services().watchlist.toggle(u"bruno"_s);
    ASSERT_EQ(redrawn.count(), 1);
    EXPECT_TRUE(palette.entries()->rowAt(0).value<IGPaletteEntry>().isStarred);

    palette.setQuery(u"b"_s);
    // Accounts come after the pages and actions that match "b", so bruno is now the last row.
    EXPECT_EQ(palette.entries()->rowAt(palette.entries()->count() - 1).value<IGPaletteEntry>().title, u"@bruno");
}

TEST_F(PaletteTest, KeysMoveWithinTheListAndRunTheSelection)
{
    open({snapshotOf(march(1), "bob", "")});
    palette.setQuery(u"zzz"_s);
    palette.moveDown();
    // With no entries the selection stays at 0 instead of moving past the end.
    EXPECT_EQ(palette.index(), 0);
    palette.run();
    app.setShowPalette(true);
    // Running with nothing selected must not close the palette, so it is shown first to make a
    // wrong close visible.
    palette.run();
    EXPECT_TRUE(app.showPalette()) << "nothing to run";

    palette.setQuery(u"bob"_s);
    EXPECT_EQ(listed(), QStringList{u"@bob"_s});
    EXPECT_TRUE(palette.toggleStar());
    EXPECT_TRUE(services().watchlist.isStarred(u"bob"_s));
    // Starring leaves the selection on bob. Running it then closes the palette and opens that
    // person.
    palette.run();
    EXPECT_FALSE(app.showPalette());
    EXPECT_EQ(app.person(), u"bob");

    palette.setQuery(u"manage"_s);
    EXPECT_FALSE(palette.toggleStar()) << "only accounts have stars";
    // Toggling a star on an action reports false and changes nothing about the selection, so the
    // action still runs and shows the manager.
    palette.run();
    EXPECT_TRUE(app.showManager());
}

} // namespace

TEST_F(NavigationTest, AnImportRequestedWhileTheSheetShowsWaitsForItToClose)
{
    app.openImport(IGImportSource::api);
    const QString first = app.importId();
    // The sheet is already open, so this request is kept aside: the id and the kind of import stay
    // those of the first until it closes.
    app.openImport(IGImportSource::files, {u"a.zip"_s});
    EXPECT_EQ(app.importId(), first);
    EXPECT_FALSE(app.importsFiles());

    app.closeImport();
    EXPECT_FALSE(app.isImportPresented());
    // The waiting request doesn't open within closeImport itself. The sheet is seen closed first
    // and appears again a little later, with a new id and the files it was given.
    ASSERT_TRUE(waitUntil([this] { return app.isImportPresented(); }));
    EXPECT_NE(app.importId(), first);
    EXPECT_TRUE(app.importsFiles());
    EXPECT_EQ(app.importUrls(), QStringList{u"a.zip"_s});

    app.closeImport();
    clock.runFor(1s);
    // The kept request is used up once it opens. Closing the second import leaves nothing waiting,
    // and the sheet is still closed after a second.
    EXPECT_FALSE(app.isImportPresented());
}
