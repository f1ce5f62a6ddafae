/*
 * Turns the snapshot series into what the growth card draws: two lists of points and the ticks of
 * both axes, all as fractions of the plot. update() rebuilds everything from the series, which
 * comes from the store unless setSeries() supplied one. domain() fixes the value scale first,
 * since the points and the value ticks both depend on it. With fewer than two snapshots the lists
 * stay empty.
 */
#include "Views/Overview/IGGrowthModel.h"

#include "Core/IGFmt.h"
#include "Core/Language.h"
#include "Instagram/History/InstagramStore.h"

#include <QLocale>

#include <cmath>

namespace {

/// 1, 2 or 5 times a power of ten: the step that cuts `span` into about `parts`.
double niceStep(double span, int parts)
{
    // A span of 52 in 4 parts gives 13, so the power is 10 and the step 20. `span` must be above
    // zero for the logarithm; domain() pads by at least 2 on each side, so update() passes at
    // least 4 and the step is never below 1.
    const double raw = span / parts;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= raw)
            return factor * power;
    }
    return 10 * power;
}

} // namespace

void IGGrowthModel::setSeries(QList<IGSeriesPoint> series)
{
    m_series = std::move(series);
    // Once set, the flag stays, and update() no longer replaces this series with the store's. It
    // has to be set before the refresh.
    m_ownSeries = true;
    refresh();
}

void IGGrowthModel::attached()
{
    refreshOn(*m_store, &InstagramStore::insightsChanged);
}

std::pair<double, double> IGGrowthModel::domain(const QList<IGSeriesPoint>& series)
{
    std::optional<int> low;
    std::optional<int> high;
    const auto take = [&](int value) {
        low = std::min(low.value_or(value), value);
        high = std::max(high.value_or(value), value);
    };
    for (const IGSeriesPoint& point : series) {
        if (point.hasFollowers)
            take(point.followers);
        if (point.hasFollowing)
            take(point.following);
    }
    const double lo = low.value_or(0);
    const double hi = high.value_or(1);
    // Values from 100 to 140 get a padding of 6 and a scale of 94 to 146. The minimum of 2 keeps a
    // flat series from a scale of zero height, by which update() would divide: 500 alone gives 498
    // to 502.
    const double pad = std::max((hi - lo) * 0.15, 2.0);
    return {lo - pad, hi + pad};
}

QString IGGrowthModel::subtitle() const
{
    if (hasChart())
        return localized(u"%1 snapshots", u"%1 listagens").arg(m_series.size());
    return localized(u"Appears from the second snapshot", u"Aparece a partir da segunda listagem");
}

void IGGrowthModel::update()
{
    if (!m_ownSeries)
        m_series = m_store->insights()->series;
    // Cleared before the early return, so that a series that shrinks below two snapshots leaves no
    // old points or ticks behind.
    m_followers.clear();
    m_following.clear();
    m_yTicks.clear();
    m_xTicks.clear();
    if (!hasChart())
        return;

    const auto [bottom, top] = domain(m_series);
    const Instant first = m_series.first().date;
    const Duration span = m_series.last().date - first;
    const auto xOf = [&](qsizetype index) {
        // Snapshots of one instant spread out evenly rather than pile up.
        if (span <= Duration::zero())
            return double(index) / double(m_series.size() - 1);
        return double((m_series[index].date - first).count()) / double(span.count());
    };
    // The y axis runs downwards, so the top of the scale maps to 0 and the bottom to 1.
    const auto yOf = [&](double value) { return (top - value) / (top - bottom); };
    for (qsizetype index = 0; index < m_series.size(); ++index) {
        const IGSeriesPoint& point = m_series[index];
        if (point.hasFollowers)
            m_followers.append({xOf(index), yOf(point.followers)});
        if (point.hasFollowing)
            m_following.append({xOf(index), yOf(point.following)});
    }

    const double step = niceStep(top - bottom, 4);
    const QLocale system = QLocale::system();
    // Starts at the first multiple of the step inside the scale: for 94 to 146 and a step of 20,
    // the lines are at 100, 120 and 140.
    for (double value = std::ceil(bottom / step) * step; value <= top; value += step)
        m_yTicks.append(
            QVariant::fromValue(ChartTick{.at = yOf(value), .label = system.toString(qint64(std::llround(value)))}));

    // About five whole days, the first and the last snapshot's included when the span allows.
    const auto day = std::chrono::duration_cast<Duration>(std::chrono::days(1));
    const qint64 days = span / day;
    // Without any time between the snapshots there is one label at the left edge; the loop below
    // would divide by zero.
    if (span <= Duration::zero()) {
        m_xTicks.append(QVariant::fromValue(ChartTick{.at = 0, .label = IGFmt::date(first, u"dMMM")}));
        return;
    }
    // Rounding a quarter of the days up allows at most five labels. 8 days give a stride of 2 and
    // labels at 0, 2, 4, 6 and 8; 30 days give 8, and the last label falls on day 24.
    const qint64 stride = std::max<qint64>(1, (days + 3) / 4);
    for (qint64 offset = 0; offset * day <= span; offset += stride) {
        const Instant at = first + offset * day;
        m_xTicks.append(QVariant::fromValue(
            ChartTick{.at = double((at - first).count()) / double(span.count()), .label = IGFmt::date(at, u"dMMM")}));
    }
}
