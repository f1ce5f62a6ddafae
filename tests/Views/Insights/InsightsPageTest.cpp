/*
 * Checks what the insights page and the audience card make of a follower history, first as texts
 * and numbers and then as drawn QML. A history is laid out as files, the store is settled on it,
 * and only then does a model attach to the shared services; profiles reach the models through the
 * directory. The parameterised suites repeat the same expectations with the work done in place and
 * on a worker, so both ways must end in the same rows and show no half-made state between. Time
 * moves by the test clock, so results that arrive later are expected only after the clock has run.
 */
#include "Instagram/History/InstagramStore.h"
#include "Instagram/People/IGProfile.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Views/Harness/ViewTest.h"
#include "Views/Insights/IGAudienceModel.h"
#include "Views/Insights/IGInsightsPageModel.h"
#include "support/History/Histories.h"

namespace {

struct InsightsPage : ViewTest {
    // The order matters: the files must exist before the store settles, and the page attaches to a
    // store that has already read them. Tests that choose the worker call setBackgroundFrom before
    // this, so that the first ranking already goes by it.
    void start(const QList<IGSnapshot>& snapshots)
    {
        writeHistory(paths, snapshots);
        ::settle(clock, services().store);
        page.attach(services());
    }

    // The pointer to member picks which text to gather, so one helper serves both value and
    // caption, in the order of the tiles.
    QStringList kpi(QString IGKeyFigure::*field)
    {
        QStringList values;
        for (const IGKeyFigure& kpi : page.kpis())
            values.append(kpi.*field);
        return values;
    }

    // The argument is a position in page.lists(), which holds six: the tests read 1 for those who
    // came back, 2 for those who left more than once, 4 for the biggest accounts and 5 for the
    // verified ones. It is not checked against the size, so a list must exist before its names are
    // asked for.
    QStringList usernames(int list)
    {
        QStringList names;
        for (const IGPersonRemark& item : page.lists()[list].items)
            names.append(item.username);
        return names;
    }

    // A member of the derived fixture, hence destroyed before anything ViewTest owns, including
    // what the page attached to.
    IGInsightsPageModel page;
};

} // namespace

TEST(InsightsRates, RoundFromTenAndKeepADecimalBelow)
{
    // The edges are what count here: no rate gives a dash, an exact zero loses its decimal while
    // 0.04 keeps one, and 12.5 goes up to 13 where rounding halves to even would give 12.
    const QList<std::pair<std::optional<double>, QString>> cases{
        {std::nullopt, u"—"_s}, {0.0, u"0"_s},   {0.04, u"0.0"_s}, {2.46, u"2.5"_s},
        {9.94, u"9.9"_s},       {10.4, u"10"_s}, {12.5, u"13"_s},
    };
    for (const auto& [rate, text] : cases)
        EXPECT_EQ(IGInsightsPageModel::rateText(rate), text) << text.toStdString();
    EXPECT_EQ(IGInsightsPageModel::moreText(8, 6, false), u"See 2 more");
    // The rows are capped before the visible ones are taken off: min(100, 60) - 6 = 54, not 94.
    EXPECT_EQ(IGInsightsPageModel::moreText(100, 6, false), u"See 54 more") << "sixty rows at most";
    EXPECT_EQ(IGInsightsPageModel::moreText(100, 6, true), u"Show less");
}

TEST(InsightsTexts, APeriodsGainsAndLossesAgreeEachWithItsOwnCountInBothLanguages)
{
    struct Case {
        int gained;
        int lost;
        const char16_t* english;
        const char16_t* portuguese;
    };
    // Each count picks its own verb form, so a row mixes singular and plural on purpose: one
    // gained beside two lost, then the reverse. Zero takes the plural in Portuguese. The minus is
    // U+2212, not the hyphen, and a comparison with "-" would fail.
    const QList<Case> cases{
        {1, 2, u"+1 gained · \u22122 lost", u"+1 chegou · \u22122 saíram"},
        {3, 1, u"+3 gained · \u22121 lost", u"+3 chegaram · \u22121 saiu"},
        {0, 0, u"+0 gained · \u22120 lost", u"+0 chegaram · \u22120 saíram"},
    };
    for (const Case& test : cases) {
        // Handed over as a callable, not as a finished string, so that the text is made anew for
        // each language.
        const auto detail = [&] { return IGInsightsPageModel::periodDetail(test.gained, test.lost); };
        EXPECT_EQ(spokenIn(IGLanguage::en, detail), QString::fromUtf16(test.english));
        EXPECT_EQ(spokenIn(IGLanguage::pt, detail), QString::fromUtf16(test.portuguese));
    }
    EXPECT_EQ(spokenIn(IGLanguage::pt, [] { return IGInsightsPageModel::moreText(8, 6, false); }), u"Ver mais 2");
}

TEST_F(InsightsPage, OneSnapshotHasNoFiguresYet)
{
    start({snapshotOf(march(1), "ana bob", "ana")});
    // One snapshot leaves nothing to compare, so the figures are dashes rather than zeros, which
    // would read as a measured lack of change. The lists exist all the same, with a count of 0.
    EXPECT_EQ(kpi(&IGKeyFigure::value), (QStringList{u"—"_s, u"—"_s, u"—"_s, u"—"_s}));
    EXPECT_EQ(kpi(&IGKeyFigure::caption),
              (QStringList{u"Needs two follower snapshots"_s, u"Appears from the second snapshot"_s,
                           u"30-day average"_s, u"30-day average"_s}));
    EXPECT_FALSE(page.hasPeriods());
    EXPECT_TRUE(page.callouts().isEmpty());
    ASSERT_EQ(page.lists().size(), 6);
    EXPECT_EQ(page.lists()[0].count, u"0");
}

TEST_F(InsightsPage, PeriodsMakeBarsOnScalesAndCallouts)
{
    // Traced by sets: bob and cid give way to dan, eve and fay (+3, -2), then those three leave
    // (+0, -3), then bob returns (+1, -0). Four snapshots make three comparisons, and so three
    // bars.
    start({snapshotOf(march(1), "ana bob cid", "ana"), snapshotOf(march(2), "ana dan eve fay", "ana"),
           snapshotOf(march(3), "ana", "ana"), snapshotOf(march(4), "ana bob", "ana")});
    ASSERT_EQ(page.bars().size(), 3);
    // Gains of 3, 0 and 1, losses of 2, 3 and 0: marks every 2 from -4 to 4.
    EXPECT_DOUBLE_EQ(page.zero(), 0.5);
    EXPECT_EQ(page.yTicks().size(), 5);
    EXPECT_EQ(page.yTicks().first().label, u"4") << "losses read as positive counts";
    // Bar heights are shares of the whole scale, from -4 to 4, so three people take 3/8 of the
    // height whether they came or left.
    EXPECT_DOUBLE_EQ(page.bars()[0].up, 3.0 / 8);
    EXPECT_DOUBLE_EQ(page.bars()[1].down, 3.0 / 8);
    EXPECT_LT(page.bars()[0].x, page.bars()[2].x);
    EXPECT_DOUBLE_EQ(page.barGap(), 1.0 / 3) << "a day apart each, a third of the width";
    EXPECT_EQ(page.flowSubtitle(), u"By follower snapshot · 3 comparisons");

    ASSERT_EQ(page.callouts().size(), 2);
    // The first and the last comparison both net +1. The detail below tells them apart: the one
    // with 3 gained and 2 lost is the one called out.
    EXPECT_TRUE(page.callouts()[0].net.startsWith(u"+1 · "_s));
    EXPECT_EQ(page.callouts()[0].detail, u"+3 gained · \u22122 lost");
    EXPECT_TRUE(page.callouts()[1].net.startsWith(u"-3 · "_s));
    EXPECT_EQ(usernames(2), QStringList{}) << "nobody left twice";
    EXPECT_EQ(usernames(1), QStringList{u"bob"_s}) << "bob came back";
}

TEST_F(InsightsPage, ComparisonsThatCrowdIntoAFewDaysOverlapNeitherTheirDatesNorTheirBars)
{
    using namespace std::chrono_literals;
    // Seven snapshots make six comparisons, dated Mar 2, 28, 29, 30, 30 at six hours later, and
    // 31. One stands far from the rest, and the five others share the last three days or so, which
    // leaves no room for a date under each.
    start({snapshotOf(march(1), "ana", "ana"), snapshotOf(march(2), "ana bob", "ana"),
           snapshotOf(march(28), "ana", "ana"), snapshotOf(march(29), "ana cid", "ana"),
           snapshotOf(march(30), "ana", "ana"), snapshotOf(march(30) + 6h, "ana dan", "ana"),
           snapshotOf(march(31), "ana", "ana")});
    ASSERT_EQ(page.bars().size(), 6);
    QStringList labels;
    for (const ChartTick& tick : page.xTicks())
        labels.append(tick.label);
    EXPECT_EQ(labels, (QStringList{u"Mar 2"_s, u"Mar 31"_s})) << "the last date is told in place of one too close";
    // Six hours of twenty-nine days, over the five sixths of the width between the margins.
    EXPECT_NEAR(page.barGap(), 5.0 / 6 * 6 / (29 * 24), 1e-9) << "the bars narrow to the closest two";
}

namespace {

/// The lists that read the followers' profiles, ranked here and on a worker.
struct RankedFollowers : InsightsPage, testing::WithParamInterface<bool> {};

} // namespace

TEST_P(RankedFollowers, TheBiggestAccountsAreTwelveAndVerifiedOnesListedWithoutACount)
{
    // Sixteen followers in all: f0 to f14 with counts of 100 to 1500, and blue, which has no
    // count. Fifteen can be ranked by size, three more than the list of twelve holds.
    std::string followers;
    for (int index = 0; index < 15; ++index)
        followers += "f" + std::to_string(index) + " ";
    if (GetParam())
        page.setBackgroundFrom(0);
    start({snapshotOf(march(1), followers + "blue", "")});
    for (int index = 0; index < 15; ++index) {
        IGProfile profile;
        profile.username = u"f%1"_s.arg(index);
        profile.followerCount = 100 * (index + 1);
        profile.isVerified = index == 3;
        // The profiles are stored after the page has attached, so the rows below can only come
        // from the page hearing of the directory's changes.
        services().directory.upsert(profile);
    }
    IGProfile blue;
    blue.username = u"blue"_s;
    blue.isVerified = true;
    services().directory.upsert(blue);

    // Two verified rows mean that blue, the last profile stored, has arrived, so the other lists
    // can be read after this wait.
    ASSERT_TRUE(clock.runUntil([&] { return usernames(5).size() == 2; })) << "the directory's change redraws the page";
    const QStringList big = usernames(4);
    ASSERT_EQ(big.size(), 12);
    EXPECT_EQ(big.first(), u"f14");
    // Twelve rows less the six in view leave 6; the three accounts cut from the list are not
    // counted.
    EXPECT_EQ(page.lists()[4].more, u"See 6 more");
    // f3 has 100 * (3 + 1) = 400 followers and blue has no count, so blue sorts last but is still
    // listed, with an empty detail instead of a made-up zero.
    EXPECT_EQ(usernames(5), (QStringList{u"f3"_s, u"blue"_s})) << "a missing count counts as none";
    EXPECT_EQ(page.lists()[5].items[1].detail, u"");
    EXPECT_EQ(page.lists()[5].items[0].detail, u"400 fol.");
}

TEST_P(RankedFollowers, ANewSnapshotKeepsTheRowsUntilTheNewOnesAreRanked)
{
    if (GetParam())
        page.setBackgroundFrom(0);
    start({snapshotOf(march(1), "ana bob cid", "")});
    for (const auto& [username, followers] : {std::pair(u"ana"_s, 300), {u"bob"_s, 200}, {u"cid"_s, 100}}) {
        IGProfile profile{.username = username, .followerCount = followers};
        profile.isVerified = username == u"cid";
        services().directory.upsert(profile);
    }
    // Read before the clock runs, while the worker's result is still out. A count of 0 or a text
    // for an empty list would be a false statement here, so both stay blank.
    if (GetParam()) {
        EXPECT_EQ(page.lists()[4].empty, u"") << "nothing is said of the rows before they are ranked";
        EXPECT_EQ(page.lists()[4].count, u"");
    }
    clock.runFor(5s);
    ASSERT_EQ(usernames(4), (QStringList{u"ana"_s, u"bob"_s, u"cid"_s}));

    // Every state that the page shows on the way is the one before or the one after.
    QList<QStringList> shown;
    // Connected only once the first ranking is in place, so that the record holds nothing but the
    // change to the second snapshot. The two ranked lists are joined into one state; rows cleared
    // while the worker is busy would match neither `before` nor `after`.
    QObject::connect(&page, &IGInsightsPageModel::changed, [&] { shown.append(usernames(4) + usernames(5)); });
    addSnapshots(clock, services().store, {snapshotOf(march(2), "bob cid", "")});
    clock.runFor(0s);
    // The last cid in both lists is the verified row: cid follows in both snapshots, so only the
    // ranking by size loses ana.
    const QStringList before{u"ana"_s, u"bob"_s, u"cid"_s, u"cid"_s};
    const QStringList after{u"bob"_s, u"cid"_s, u"cid"_s};
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.last(), after);
    for (const QStringList& state : std::as_const(shown))
        EXPECT_TRUE(state == before || state == after) << state.join(u' ').toStdString();
}

// Runs each RankedFollowers test twice, with false as "Here" and true as "OnAWorker".
INSTANTIATE_TEST_SUITE_P(OnEitherThread, RankedFollowers, testing::Bool(),
                         [](const auto& info) { return info.param ? "OnAWorker" : "Here"; });

TEST_F(InsightsPage, DrawsInEveryLook)
{
    start({snapshotOf(march(1), "ana bob cid", "ana"), snapshotOf(march(2), "ana dan eve fay", "ana"),
           snapshotOf(march(3), "ana", "ana"), snapshotOf(march(4), "ana bob", "ana")});
    // The page's width beside the sidebar in the smallest and the default window, and at its widest.
    for (const int width : {700, 976, 1100}) {
        eachLook([&](const QString& look) {
            // The page sits 24 from the left edge, and the window is 48 wider than the page, which
            // leaves the same margin on the right.
            QQuickItem* shown =
                show(u"import Quenlith.Insights\nItem { IGInsightsPage { x: 24; y: 24; width: %1 } }"_s.arg(width),
                     {width + 48, 1100});
            ASSERT_TRUE(shown);
            settle();
            shoot(u"insights-%1-"_s.arg(width) + look);
            // Every tile's name is whole, and no tile is left alone on a row.
            QList<QQuickItem*> titles;
            // A std::function, because the lambda calls itself and needs a name with a complete
            // type to do so. It walks the visual children, which is where items made by a repeater
            // or a layout are found.
            std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
                if (item->objectName() == u"kpiTitle")
                    titles.append(item);
                for (QQuickItem* child : item->childItems())
                    collect(child);
            };
            collect(shown);
            ASSERT_EQ(titles.size(), 4);
            // Tiles share a row when their titles have the same scene y. Equal counts on every row
            // accept 4 or 2 + 2 and refuse 3 + 1, which would leave one tile alone.
            QMap<qreal, int> tilesOnRow;
            for (QQuickItem* title : std::as_const(titles)) {
                EXPECT_FALSE(title->property("truncated").toBool()) << title->property("text").toString() << look;
                ++tilesOnRow[title->mapToScene({0, 0}).y()];
            }
            const QList<int> counts = tilesOnRow.values();
            EXPECT_EQ(counts.count(counts.first()), counts.size()) << width;
        });
    }
}

namespace {

struct AudienceCard : ViewTest {
    void start(const QList<IGSnapshot>& snapshots)
    {
        writeHistory(paths, snapshots);
        ::settle(clock, services().store);
    }

    // Builds a fresh profile for each call, so whatever `fill` leaves alone keeps its default and
    // counts as not known.
    void store(const QString& username, std::function<void(IGProfile&)> fill)
    {
        IGProfile profile;
        profile.username = username;
        fill(profile);
        services().directory.upsert(profile);
    }

    static QStringList names(const QList<IGPersonRemark>& rows)
    {
        QStringList names;
        for (const IGPersonRemark& row : rows)
            names.append(row.username);
        return names;
    }
};

} // namespace

namespace {

/// The card's counts, made here and on a worker.
struct AudienceCounts : AudienceCard, testing::WithParamInterface<bool> {
    // The threshold is set before attaching, since attaching starts the first count. Running the
    // clock for no time lets a worker's result come in, so that the caller finds the same state
    // either way.
    void attach(IGAudienceModel& model)
    {
        if (GetParam())
            model.setBackgroundFrom(0);
        model.attach(services());
        clock.runFor(0s);
    }
};

} // namespace

TEST_P(AudienceCounts, CountsKnownProfilesAndTheLargestOnEitherSide)
{
    // The newest list has nine followers. gone1, gone2 and big all leave on the second day, and
    // only big returns on the third.
    start({snapshotOf(march(1), "a b c d e f g gone1 gone2 big", ""), snapshotOf(march(2), "a b c d e f g h", ""),
           snapshotOf(march(3), "a b c d e f g h big", "")});
    const QStringList known{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s};
    for (int index = 0; index < known.size(); ++index)
        store(known[index], [&](IGProfile& p) {
            p.checkedAt = march(3);
            p.followerCount = 100 * (index + 1);
            p.isPrivate = index == 0;
            // b gets a category that is present but empty, which must still count as a business;
            // the other five have none.
            p.category = index == 1 ? std::optional(QString()) : std::nullopt;
        });
    // A count without a photo or a lookup does not make a known profile.
    store(u"g"_s, [](IGProfile& p) { p.followerCount = 99999; });
    store(u"gone1"_s, [](IGProfile& p) { p.unavailable = true; });
    store(u"gone2"_s, [](IGProfile& p) { p.followerCount = 5; });
    store(u"big"_s, [](IGProfile& p) { p.picURL = u"https://example.com/big.jpg"_s, p.followerCount = 1000; });

    IGAudienceModel model;
    attach(model);
    // Known are a to f, which were looked up, and big, which has a photo: 7. g has only a count
    // and h has no profile at all. 7 of 9 is 77.8, shown as 78%.
    EXPECT_EQ(model.subtitle(), u"7 of 9 followers with known profile");
    EXPECT_EQ(model.gaugeText(), u"78%");
    // Five rows at most, so b and a drop off the end. g stays out in spite of its 99999, because
    // only known profiles are ranked.
    EXPECT_EQ(names(model.top()), (QStringList{u"big"_s, u"f"_s, u"e"_s, u"d"_s, u"c"_s}));
    ASSERT_EQ(model.tiles().size(), 3);
    // One private account, a, among the seven known: 1/7 is 14.3%. The share is of known profiles,
    // not of all nine followers.
    EXPECT_EQ(model.tiles()[0].value, u"14%");
    EXPECT_EQ(model.tiles()[2].value, u"1") << "a category makes a business";
    // This ranking asks only for a count: gone2 was never looked up and is listed with 5, while
    // gone1 has no count and appears in the unavailable text instead.
    EXPECT_EQ(names(model.lostTop()), (QStringList{u"big"_s, u"gone2"_s}))
        << "big left and came back: still among who left";
    EXPECT_EQ(model.unavailableText(), u"1 unfollower no longer exists (deactivated, renamed, or blocked you)");
    EXPECT_EQ(model.hint(), u"");
    services().localization.setLanguage(IGLanguage::pt);
    EXPECT_TRUE(model.top()[0].detail.endsWith(u" seguidores")) << "a switch of language writes the rows anew";
}

TEST_P(AudienceCounts, WithoutProfilesItHintsAndWithoutFollowersItAsks)
{
    start({snapshotOf(march(1), "a b", "")});
    IGAudienceModel model;
    attach(model);
    EXPECT_EQ(model.subtitle(), u"0 of 2 followers with known profile");
    EXPECT_TRUE(model.tiles().isEmpty());
    EXPECT_NE(model.hint(), u"");

    // After these two the latest follower list is empty, so the card asks for an import rather
    // than saying 0 of 0, and the hint about profiles goes away.
    addSnapshots(clock, services().store, {followingOnly(march(2), "a")});
    addSnapshots(clock, services().store, {snapshotOf(march(3), "", "a")});
    clock.runFor(0s);
    EXPECT_EQ(model.subtitle(), u"Import your followers to view");
    EXPECT_EQ(model.hint(), u"");
}

TEST_P(AudienceCounts, ANewSnapshotOrProfileKeepsTheFiguresUntilTheNewOnesAreCounted)
{
    start({snapshotOf(march(1), "a b c", "")});
    store(u"a"_s, [](IGProfile& p) { p.checkedAt = march(1), p.followerCount = 50; });
    IGAudienceModel model;
    if (GetParam()) {
        // Written out instead of calling attach(), which runs the clock and would let the count
        // finish before the unfinished state could be looked at.
        model.setBackgroundFrom(0);
        model.attach(services());
        EXPECT_FALSE(model.ready());
        EXPECT_EQ(model.subtitle(), u"") << "no count is told before it is made";
        EXPECT_EQ(model.hint(), u"");
        clock.runFor(0s);
    } else {
        attach(model);
    }
    ASSERT_TRUE(model.ready());
    ASSERT_EQ(model.subtitle(), u"1 of 3 followers with known profile");

    QStringList shown;
    QObject::connect(&model, &IGAudienceModel::changed, [&] { shown.append(model.subtitle()); });
    addSnapshots(clock, services().store, {snapshotOf(march(2), "a b", "")});
    clock.runFor(0s);
    store(u"b"_s, [](IGProfile& p) { p.checkedAt = march(2), p.followerCount = 70; });
    clock.runFor(5s);
    // The only truthful steps: c leaves, then b is looked up. A subtitle mixing old and new, such
    // as 2 of 3, is in none of them.
    const QStringList states{u"1 of 3 followers with known profile"_s, u"1 of 2 followers with known profile"_s,
                             u"2 of 2 followers with known profile"_s};
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.last(), states.last());
    for (const QString& subtitle : std::as_const(shown))
        EXPECT_TRUE(states.contains(subtitle)) << subtitle.toStdString();
    EXPECT_EQ(names(model.top()), (QStringList{u"b"_s, u"a"_s}));
}

INSTANTIATE_TEST_SUITE_P(OnEitherThread, AudienceCounts, testing::Bool(),
                         [](const auto& info) { return info.param ? "OnAWorker" : "Here"; });

TEST_F(AudienceCard, DrawsInEveryLook)
{
    // dan leaves with a count and cid stays without a profile, so the drawing has both a lost
    // account to rank and a follower who is not known.
    start({snapshotOf(march(1), "ana bob cid dan", ""), snapshotOf(march(2), "ana bob cid", "")});
    store(u"ana"_s, [](IGProfile& p) { p.checkedAt = march(2), p.followerCount = 12000, p.isVerified = true; });
    store(u"bob"_s, [](IGProfile& p) { p.checkedAt = march(2), p.followerCount = 800, p.isPrivate = true; });
    store(u"dan"_s, [](IGProfile& p) { p.followerCount = 45000; });
    eachLook([&](const QString& look) {
        ASSERT_TRUE(
            show(u"import Quenlith.Insights\nItem { IGAudienceCard { x: 24; y: 24; width: 520 } }"_s, {568, 520}));
        settle();
        shoot(u"audience-"_s + look);
    });
}
