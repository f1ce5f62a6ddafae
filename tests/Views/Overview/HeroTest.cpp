/*
 * Checks the two summary cards of the overview page: the hero with its figures, chips and dots,
 * and the card listing what changed since the last snapshot. Model tests turn hand-written
 * snapshots into insights and pass them straight to a model. View tests write the same kind of
 * history to disk and wait for the store before showing the QML, so the cards read it as they
 * would in use. Many cases leave one list out, since an unknown list must not be shown as an empty
 * one.
 */
#include "Views/Harness/ViewTest.h"
#include "Views/Navigation/IGTab.h"
#include "Views/Overview/IGHeroModel.h"
#include "Views/Overview/IGSinceLastModel.h"
#include "support/History/Histories.h"

namespace {

// The model is a member of the fixture, so a test can call setInsights again and check that
// nothing of the earlier history remains.
struct HeroTest : AppTest {
    IGHeroModel& hero(const QList<IGSnapshot>& snapshots)
    {
        // Services are attached before the insights arrive. Later histories in the same test go
        // through setInsights alone, without attaching again.
        model.attach(services());
        model.setInsights(insightsOf(snapshots));
        return model;
    }

    // Picks the member to read by name: "value" gives the figure itself, and any other name gives
    // its change.
    static QString IGHeroFigure::*figure(const QString& field)
    {
        return field == u"value" ? &IGHeroFigure::value : &IGHeroFigure::change;
    }

    // With the default field the items are read as notes, otherwise as figures. The field must
    // suit the list, because QVariant returns a default-constructed object for a type it cannot
    // convert, and the result would be blank strings rather than an error.
    static QStringList texts(const QVariantList& items, const QString& field = u"text"_s)
    {
        QStringList texts;
        for (const QVariant& item : items)
            texts.append(field == u"text" ? item.value<IGHeroNote>().text : item.value<IGHeroFigure>().*figure(field));
        return texts;
    }

    IGHeroModel model;
};

} // namespace

TEST_F(HeroTest, OneSnapshotHasNothingToCompare)
{
    // Two accounts are followed and both follow back, so the figures read 2, 2 and 100%, and the
    // progress is exactly 1.
    IGHeroModel& model = hero({snapshotOf(march(9), "ana bob cid", "ana bob")});
    EXPECT_EQ(model.updateText(), u"Collected yesterday") << "no comparison";
    EXPECT_FALSE(model.hasFollowersDelta());
    EXPECT_EQ(model.followersValue(), u"3");
    EXPECT_EQ(texts(model.stats(), u"value"_s), (QStringList{u"2"_s, u"2"_s, u"100%"_s}));
    EXPECT_EQ(model.stats()[2].value<IGHeroFigure>().progress, 1.0);
    EXPECT_EQ(texts(model.chips()), QStringList{u"First followers snapshot. Refresh later to compare"_s});
    EXPECT_TRUE(model.lostBlips().isEmpty());
    EXPECT_TRUE(model.gainedBlips().isEmpty());
}

TEST_F(HeroTest, AComparisonShowsTheChangesAsChipsAndDots)
{
    // Followers go from four to two: bob, cid and dan leave and eve joins, so the delta is 1 − 3 =
    // −2 while the chips keep both sides apart.
    IGHeroModel& model =
        hero({snapshotOf(march(1), "ana bob cid dan", "ana"), snapshotOf(march(9), "ana eve", "ana bob")});
    EXPECT_EQ(model.updateText(), u"Collected yesterday · compared to Mar 1");
    EXPECT_EQ(model.followersDelta(), -2);
    EXPECT_EQ(texts(model.chips()), (QStringList{u"3 unfollowed you"_s, u"1 new follower"_s}));
    EXPECT_EQ(model.chips()[0].value<IGHeroNote>().tab, int(IGTab::lost));
    EXPECT_EQ(model.chips()[1].value<IGHeroNote>().tab, int(IGTab::gained));
    // Only the following list grew, from one to two. Figures without a change give an empty
    // string, not "+0".
    EXPECT_EQ(texts(model.stats(), u"change"_s), (QStringList{u"+1"_s, u""_s, u""_s}));
    EXPECT_EQ(model.lostBlips().size(), 3);
    EXPECT_EQ(model.gainedBlips(), QStringList{u"eve"_s});

    model.setInsights(insightsOf({snapshotOf(march(1), "ana", "ana"), snapshotOf(march(9), "ana", "ana")}));
    EXPECT_EQ(texts(model.chips()), QStringList{u"No one joined or left since the last snapshot"_s});
    // The chip for an unchanged list carries -1 in place of a page number.
    EXPECT_EQ(model.chips()[0].value<IGHeroNote>().tab, -1);
}

TEST_F(HeroTest, PartialCapturesShowDashesAndExplain)
{
    // The newest took only the following list: its followers are those of the snapshot before.
    IGHeroModel& model = hero({snapshotOf(march(1), "ana bob", "ana"), followingOnly(march(9), "ana bob")});
    EXPECT_EQ(texts(model.chips()), QStringList{u"This snapshot updated only who you follow"_s});
    EXPECT_FALSE(model.hasFollowersDelta());
    // Both snapshots hold the following list, so its change from one to two is still shown
    // although the followers have no delta.
    EXPECT_EQ(model.stats()[0].value<IGHeroFigure>().change, u"+1");

    // Without the following list none of the three figures can be known, so each is a dash. A
    // negative progress tells this apart from a real 0%.
    model.setInsights(insightsOf({followersOnly(march(9), "ana bob")}));
    EXPECT_EQ(texts(model.stats(), u"value"_s), (QStringList{u"—"_s, u"—"_s, u"—"_s}));
    EXPECT_LT(model.stats()[2].value<IGHeroFigure>().progress, 0) << "no bar";

    model.setInsights(insightsOf({followingOnly(march(9), "ana")}));
    EXPECT_EQ(model.updateText(), u"Followers not imported yet");
    EXPECT_EQ(model.followersValue(), u"—");

    // Nobody is followed, so the share would be 0 of 0. The list was captured, though, and the
    // result is 0% rather than a dash.
    model.setInsights(insightsOf({snapshotOf(march(9), "ana", "")}));
    EXPECT_EQ(model.stats()[2].value<IGHeroFigure>().value, u"0%") << "an empty following list";
}

TEST_F(HeroTest, ManyChangesPassOnlyTheDotsThatAreDrawn)
{
    // Fifty changes meet a limit of 28 dots. The 40 losses are taken first and use up the limit,
    // which leaves none for the 10 gains.
    std::string lost, gained;
    for (int index = 0; index < 40; ++index)
        lost += "l" + std::to_string(index) + " ";
    for (int index = 0; index < 10; ++index)
        gained += "g" + std::to_string(index) + " ";
    IGHeroModel& model = hero({snapshotOf(march(1), lost, "x"), snapshotOf(march(9), gained, "x")});
    EXPECT_EQ(model.lostBlips().size(), 28) << "losses first";
    EXPECT_TRUE(model.gainedBlips().isEmpty());
}

using HeroView = ViewTest;

TEST_F(HeroView, DrawsWideAndNarrowInEveryLook)
{
    // The history must be on disk before the store is waited for, and the store ready before the
    // card is shown. The wait is written with a leading :: because the fixture's own settle()
    // hides the free function that takes the clock and the store.
    writeHistory(paths, {snapshotOf(march(1), "ana bob cid dan", "ana"), snapshotOf(march(9), "ana eve", "ana bob")});
    ::settle(clock, services().store);
    for (const int width : {1052, 700}) {
        eachLook([&](const QString& look) {
            ASSERT_TRUE(show(u"import Quenlith.Overview\nIGHero { width: %1 }"_s.arg(width)));
            settle();
            // Looks whose name ends in "pt" are drawn in Portuguese, so the expected words are
            // chosen per look. The 50% is the same in both: of ana and bob, only ana follows back.
            const bool pt = look.endsWith(u"pt");
            expectShows(shoot(u"hero-%1-"_s.arg(width) + look),
                        {pt ? u"3 pararam de te seguir"_s : u"3 unfollowed you"_s,
                         pt ? u"Reciprocidade"_s : u"Reciprocity"_s, u"50%"_s,
                         pt ? u"Atualizar agora"_s : u"Refresh now"_s});
        });
    }
}

namespace {

struct SinceLastTest : AppTest {
    // Loads a history into the fixture's model. Callers may ignore the returned reference, since
    // titles() and details() read that same model.
    IGSinceLastModel& card(const QList<IGSnapshot>& snapshots)
    {
        model.attach(services());
        model.setInsights(insightsOf(snapshots));
        return model;
    }

    QStringList titles()
    {
        QStringList titles;
        for (const QVariant& column : model.columns())
            titles.append(column.value<IGSinceLastColumn>().title);
        return titles;
    }

    // The index is not checked, so the column must exist. With both lists compared, 0 and 1 are
    // the followers lost and gained, 2 and 3 the accounts unfollowed and followed.
    QStringList details(int column)
    {
        QStringList details;
        for (const QVariant& row : model.columns()[column].value<IGSinceLastColumn>().rows)
            details.append(row.value<IGPersonRemark>().detail);
        return details;
    }

    IGSinceLastModel model;
};

} // namespace

TEST_F(SinceLastTest, OneSnapshotShowsTheBaseline)
{
    card({snapshotOf(march(9), "ana", "ana")});
    EXPECT_FALSE(model.hasChange());
    EXPECT_EQ(model.subtitle(), u"Changes appear starting from the second snapshot");
    EXPECT_TRUE(model.columns().isEmpty());
    EXPECT_EQ(model.renamesText(), u"");
}

TEST_F(SinceLastTest, ColumnsFollowTheListsThatWereCompared)
{
    // Six followers leave, so five rows are shown and the button gives the full six. Hal joins and
    // is also followed, hence "mutual". Of the two newly followed, hal follows back and ivy does
    // not, which leaves her detail blank.
    card({snapshotOf(march(1), "ana bob cid dan eve fay gus", "ana bob"),
          snapshotOf(march(9), "ana hal", "ana hal ivy")});
    EXPECT_EQ(model.subtitle(), u"Mar 1 → Mar 9 · 8 days");
    EXPECT_EQ(titles(), (QStringList{u"Unfollowed you"_s, u"New followers"_s, u"You unfollowed"_s, u"You followed"_s}));
    const auto lost = model.columns()[0].value<IGSinceLastColumn>();
    EXPECT_EQ(lost.count, u"6");
    EXPECT_EQ(lost.rows.size(), 5);
    EXPECT_EQ(lost.seeAll, u"See all (6)");
    EXPECT_EQ(details(1), QStringList{u"mutual"_s});
    EXPECT_EQ(details(3), (QStringList{u"follows you"_s, u""_s}));
    EXPECT_EQ(model.columns()[2].value<IGSinceLastColumn>().seeAll, u"") << "exactly five or fewer show all";

    // Only a list held by both snapshots can be compared, so a partial capture drops the two
    // columns of the other list instead of showing everyone as gone.
    card({snapshotOf(march(1), "ana", "ana"), followersOnly(march(9), "bob")});
    EXPECT_EQ(titles(), (QStringList{u"Unfollowed you"_s, u"New followers"_s}));
    card({snapshotOf(march(1), "ana", "ana"), followingOnly(march(9), "bob")});
    EXPECT_EQ(titles(), (QStringList{u"You unfollowed"_s, u"You followed"_s}));

    // A column's count and its see-all button write the number in plain digits, as the sidebar's badges do not.
    std::string many;
    for (int n = 0; n < 1234; ++n)
        many += "p" + std::to_string(n) + " ";
    card({snapshotOf(march(1), many, "ana"), snapshotOf(march(9), "ana", "ana")});
    const auto left = model.columns()[0].value<IGSinceLastColumn>();
    EXPECT_EQ(left.count, u"1234");
    EXPECT_EQ(left.seeAll, u"See all (1234)");
}

TEST_F(SinceLastTest, ASpanUnderADayIsTheSameDay)
{
    // The first capture is 11 hours past march(8) and the second 24 + 1 − 12 = 13 hours past it,
    // so they lie two hours apart although their base days differ. Despite its name, early is the
    // later one and is passed last.
    IGSnapshot late = snapshotOf(march(8), "ana", "ana");
    late.date = march(8) + std::chrono::hours(11);
    IGSnapshot early = snapshotOf(march(9), "bob", "ana");
    early.date = march(9) + std::chrono::hours(1) - std::chrono::hours(12);
    card({late, early});
    EXPECT_TRUE(model.subtitle().endsWith(u" · same day"_s)) << model.subtitle().toStdString();
}

TEST_F(SinceLastTest, RenamesAreCountedAndListedUpToThree)
{
    // The number after the colon is the account's id. It stays 1 while the handle changes from a
    // to b, so this is one rename and not a loss plus a gain.
    card({snapshotOf(march(1), "a:1", ""), snapshotOf(march(9), "b:1", "")});
    EXPECT_EQ(model.renamesText(), u"1 account changed @handle (don't count as unfollows): @a → @b");
    card({snapshotOf(march(1), "a:1 c:2 e:3 g:4", ""), snapshotOf(march(9), "b:1 d:2 f:3 h:4", "")});
    EXPECT_EQ(model.renamesText(),
              u"4 accounts changed @handle (don't count as unfollows): @a → @b, @c → @d, @e → @f…");
}

TEST_F(HeroView, DrawsTheSinceLastCardInEveryLook)
{
    // The followers also include a rename, from a to b under id 1, so the drawn card has its
    // rename line as well as all four columns.
    writeHistory(paths, {snapshotOf(march(1), "ana bob cid dan eve fay gus a:1", "ana bob"),
                         snapshotOf(march(9), "ana hal b:1", "ana hal ivy")});
    ::settle(clock, services().store);
    // Four kinds of change: two by two where three would fit, four across where four do.
    for (const auto& [width, columns] : {std::pair(700, 2), std::pair(976, 2), std::pair(1052, 4)}) {
        eachLook([&](const QString& look) {
            QQuickItem* shown =
                show(u"import Quenlith.Overview\nItem { IGSinceLastCard { x: 24; y: 24; width: %1 } }"_s.arg(width),
                     {width + 48, 620});
            ASSERT_TRUE(shown);
            settle();
            // The card is the wrapper's first child. The wrapper is 48 wider than the card, which
            // leaves 24 on either side.
            EXPECT_EQ(shown->childItems().first()->property("columns").toInt(), columns) << width;
            shoot(u"since-last-%1-"_s.arg(width) + look);
        });
    }
}

TEST_F(HeroView, TheSinceLastCardOffersARefreshUntilThereAreTwoSnapshots)
{
    // A single snapshot is the baseline case: there is nothing to compare, so the card must offer
    // the refresh button.
    writeHistory(paths, {snapshotOf(march(1), "ana bob", "ana")});
    ::settle(clock, services().store);
    QQuickItem* card =
        show(u"import Quenlith.Overview\nItem { IGSinceLastCard { x: 24; y: 24; width: 700 } }"_s, {748, 400});
    ASSERT_TRUE(card);
    settle();
    QQuickItem* refresh = find(card, u"since-last-refresh"_s);
    ASSERT_TRUE(refresh);
    EXPECT_TRUE(refresh->isVisible());
    shoot(u"since-last-baseline"_s);
}
