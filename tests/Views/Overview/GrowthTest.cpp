/*
 * Checks how a series of daily counts becomes a padded scale, two lines in 0 to 1 coordinates and
 * labelled ticks, first on the model alone and then in the drawn card. A missing list travels as a
 * false flag beside a zero count, so most cases mix full and partial captures to show that the
 * zero is never plotted.
 */
#include "Views/Harness/ViewTest.h"
#include "Views/Overview/IGGrowthModel.h"
#include "support/History/Histories.h"

namespace {

// An absent count is stored as 0 with its flag false, so a real 0 and a list that was not captured
// stay distinct.
IGSeriesPoint point(int day, std::optional<int> followers, std::optional<int> following)
{
    return {.date = march(day),
            .followers = followers.value_or(0),
            .following = following.value_or(0),
            .hasFollowers = followers.has_value(),
            .hasFollowing = following.has_value()};
}

struct GrowthTest : ViewTest {
    std::unique_ptr<IGGrowthModel> growth(QList<IGSeriesPoint> series)
    {
        auto model = std::make_unique<IGGrowthModel>();
        model->attach(services());
        model->setSeries(std::move(series));
        return model;
    }
};

} // namespace

TEST(GrowthScale, PadsTheExtentOfTheListsThatWereCaptured)
{
    using Domain = std::pair<double, double>;
    // A flat series still gets 2 on either side, which keeps the scale from having no height. In
    // the next case the extent is 1000 and the padding 150 each way, giving 850 to 2150.
    EXPECT_EQ(IGGrowthModel::domain({point(1, 100, {}), point(2, 100, {})}), Domain(98, 102));
    EXPECT_EQ(IGGrowthModel::domain({point(1, 1000, {}), point(2, 2000, {})}), Domain(850, 2150));
    // A following-only capture's empty followers count does not pull the scale down.
    EXPECT_EQ(IGGrowthModel::domain({point(1, 1000, 1100), point(2, {}, 1200), point(3, 2000, 1500)}),
              Domain(850, 2150));
    // No points at all give the same result as 0 to 1 widened by 2, so later divisions by the
    // extent stay finite.
    EXPECT_EQ(IGGrowthModel::domain({}), Domain(-2, 3));
}

TEST_F(GrowthTest, LinesJoinOnlyTheSnapshotsThatHeldTheirList)
{
    // Day 3 lacks followers: that line keeps two points and joins day 1 to day 5 directly, while
    // the following line keeps three.
    const auto model = growth({point(1, 1000, 1100), point(3, {}, 1200), point(5, 2000, 1500)});
    EXPECT_TRUE(model->hasChart());
    EXPECT_EQ(model->subtitle(), u"3 snapshots");
    ASSERT_EQ(model->followers().size(), 2);
    ASSERT_EQ(model->following().size(), 3);
    // On the time axis: the 3rd is half way between the 1st and the 5th.
    EXPECT_DOUBLE_EQ(model->following()[1].x(), 0.5);
    EXPECT_DOUBLE_EQ(model->followers()[0].x(), 0);
    EXPECT_DOUBLE_EQ(model->followers()[1].x(), 1);
    // 2000 sits 150 below the top of 850 … 2150.
    EXPECT_DOUBLE_EQ(model->followers()[1].y(), 150.0 / 1300);

    // Grid lines fall on round values inside the scale, and the days are labelled.
    ASSERT_FALSE(model->yTicks().isEmpty());
    // Ticks use the same 0 to 1 range as the points, with 0 at the top.
    for (const QVariant& tick : model->yTicks()) {
        const double y = tick.value<ChartTick>().at;
        EXPECT_GE(y, 0);
        EXPECT_LE(y, 1);
    }
    EXPECT_EQ(model->yTicks().first().value<ChartTick>().label, u"1,000");
    const QVariantList days = model->xTicks();
    ASSERT_EQ(days.size(), 5);
    EXPECT_EQ(days.first().value<ChartTick>().label, u"Mar 1");
    EXPECT_EQ(days.last().value<ChartTick>().label, u"Mar 5");

    for (const auto& few : {QList<IGSeriesPoint>{}, QList<IGSeriesPoint>{point(1, 10, 10)}}) {
        const auto placeholder = growth(few);
        EXPECT_FALSE(placeholder->hasChart());
        EXPECT_EQ(placeholder->subtitle(), u"Appears from the second snapshot");
        EXPECT_TRUE(placeholder->followers().isEmpty());
    }
    // The language is switched before the last model is built, so its subtitle is made in
    // Portuguese.
    setPortuguese(true);
    EXPECT_EQ(growth({point(1, 1, 1), point(2, 2, 2)})->subtitle(), u"2 listagens");
}

TEST_F(GrowthTest, DrawsTheChartAndThePlaceholderInEveryLook)
{
    // The first history has a gap in followers on day 2 and uneven days; the second has one
    // snapshot, too few for a chart.
    const QList<QList<IGSeriesPoint>> histories = {
        {point(1, 1200, 800), point(2, {}, 830), point(4, 1260, 845), point(8, 1190, 900), point(9, 1320, 910)},
        {point(1, 10, 10)},
    };
    eachLook([&](const QString& look) {
        for (qsizetype i = 0; i < histories.size(); ++i) {
            QQuickItem* card = show(u"import Quenlith.Overview\nIGEvolutionCard { width: 720 }"_s);
            ASSERT_TRUE(card);
            // The card creates its own model, so the test looks it up and replaces the series
            // after the card is shown.
            auto* model = card->findChild<IGGrowthModel*>();
            ASSERT_TRUE(model);
            model->setSeries(histories[i]);
            settle();
            EXPECT_EQ(find(card, u"growthChart"_s)->isVisible(), i == 0);
            EXPECT_EQ(find(card, u"growthPlaceholder"_s)->isVisible(), i == 1);
            shoot(u"growth-%1-"_s.arg(i) + look);
        }
    });
}
