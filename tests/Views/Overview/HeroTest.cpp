#include "Views/Harness/ViewTest.h"
#include "Views/Navigation/IGTab.h"
#include "Views/Overview/IGHeroModel.h"
#include "support/History/Histories.h"

namespace {

struct HeroTest : AppTest {
    IGHeroModel& hero(const QList<IGSnapshot>& snapshots)
    {
        model.attach(services());
        model.setInsights(insightsOf(snapshots));
        return model;
    }

    static QStringList texts(const QVariantList& items, const QString& field = u"text"_s)
    {
        QStringList texts;
        for (const QVariant& item : items)
            texts.append(item.toMap().value(field).toString());
        return texts;
    }

    IGHeroModel model;
};

} // namespace

TEST_F(HeroTest, OneSnapshotHasNothingToCompare)
{
    IGHeroModel& model = hero({snapshotOf(march(9), "ana bob cid", "ana bob")});
    EXPECT_EQ(model.updateText(), u"Collected yesterday") << "no comparison";
    EXPECT_FALSE(model.hasFollowersDelta());
    EXPECT_EQ(model.followersValue(), u"3");
    EXPECT_EQ(texts(model.stats(), u"value"_s), (QStringList{u"2"_s, u"2"_s, u"100%"_s}));
    EXPECT_EQ(model.stats()[2].toMap()[u"progress"_s].toDouble(), 1.0);
    EXPECT_EQ(texts(model.chips()), QStringList{u"First followers snapshot. Refresh later to compare"_s});
    EXPECT_TRUE(model.blips().isEmpty());
}

TEST_F(HeroTest, AComparisonShowsTheChangesAsChipsAndDots)
{
    IGHeroModel& model =
        hero({snapshotOf(march(1), "ana bob cid dan", "ana"), snapshotOf(march(9), "ana eve", "ana bob")});
    EXPECT_EQ(model.updateText(), u"Collected yesterday · compared to Mar 1");
    EXPECT_EQ(model.followersDelta(), -2);
    EXPECT_EQ(texts(model.chips()), (QStringList{u"3 unfollowed you"_s, u"1 new followers"_s}));
    EXPECT_EQ(model.chips()[0].toMap()[u"tab"_s].toInt(), int(IGTab::lost));
    EXPECT_EQ(model.chips()[1].toMap()[u"tab"_s].toInt(), int(IGTab::gained));
    EXPECT_EQ(texts(model.stats(), u"change"_s), (QStringList{u"+1"_s, u""_s, u""_s}));
    ASSERT_EQ(model.blips().size(), 4);
    EXPECT_TRUE(model.blips()[0].toMap()[u"lost"_s].toBool()) << "losses first";
    EXPECT_FALSE(model.blips()[3].toMap()[u"lost"_s].toBool());

    model.setInsights(insightsOf({snapshotOf(march(1), "ana", "ana"), snapshotOf(march(9), "ana", "ana")}));
    EXPECT_EQ(texts(model.chips()), QStringList{u"No one joined or left since the last snapshot"_s});
    EXPECT_EQ(model.chips()[0].toMap()[u"tab"_s].toInt(), -1);
}

TEST_F(HeroTest, PartialCapturesShowDashesAndExplain)
{
    // The newest took only the following list: its followers are those of the snapshot before.
    IGHeroModel& model = hero({snapshotOf(march(1), "ana bob", "ana"), followingOnly(march(9), "ana bob")});
    EXPECT_EQ(texts(model.chips()), QStringList{u"This snapshot updated only who you follow"_s});
    EXPECT_FALSE(model.hasFollowersDelta());
    EXPECT_EQ(model.stats()[0].toMap()[u"change"_s].toString(), u"+1");

    model.setInsights(insightsOf({followersOnly(march(9), "ana bob")}));
    EXPECT_EQ(texts(model.stats(), u"value"_s), (QStringList{u"—"_s, u"—"_s, u"—"_s}));
    EXPECT_LT(model.stats()[2].toMap()[u"progress"_s].toDouble(), 0) << "no bar";

    model.setInsights(insightsOf({followingOnly(march(9), "ana")}));
    EXPECT_EQ(model.updateText(), u"Followers not imported yet");
    EXPECT_EQ(model.followersValue(), u"—");

    model.setInsights(insightsOf({snapshotOf(march(9), "ana", "")}));
    EXPECT_EQ(model.stats()[2].toMap()[u"value"_s].toString(), u"0%") << "an empty following list";
}

TEST_F(HeroTest, ManyChangesPassOnlyTheDotsThatAreDrawn)
{
    std::string lost, gained;
    for (int index = 0; index < 40; ++index)
        lost += "l" + std::to_string(index) + " ";
    for (int index = 0; index < 10; ++index)
        gained += "g" + std::to_string(index) + " ";
    IGHeroModel& model = hero({snapshotOf(march(1), lost, "x"), snapshotOf(march(9), gained, "x")});
    EXPECT_EQ(model.blips().size(), 28);
    for (const QVariant& blip : model.blips())
        EXPECT_TRUE(blip.toMap()[u"lost"_s].toBool());
}

using HeroView = ViewTest;

TEST_F(HeroView, DrawsWideAndNarrowInEveryLook)
{
    writeHistory(paths, {snapshotOf(march(1), "ana bob cid dan", "ana"), snapshotOf(march(9), "ana eve", "ana bob")});
    ::settle(clock, services().store);
    for (const int width : {1052, 700}) {
        eachLook([&](const QString& look) {
            ASSERT_TRUE(show(u"import Quenlith.Overview\nIGHero { width: %1 }"_s.arg(width)));
            settle();
            shoot(u"hero-%1-"_s.arg(width) + look);
        });
    }
}
