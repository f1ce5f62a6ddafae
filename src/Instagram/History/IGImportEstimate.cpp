/*
 * Predicts how long a download will take and words that prediction for display. `of` turns the
 * list sizes into a number of requests, then adds the waits of the chosen pace and a time per
 * request, per download and per change of list, once for a lower and once for an upper bound.
 * `label` turns such a range into text, and `remaining` passes it the same range less the time
 * already spent.
 */
#include "Instagram/History/IGImportEstimate.h"

#include "Core/Language.h"
#include "Instagram/History/IGSyncDefaults.h"

#include <limits>

namespace {

struct Waits {
    IGImportEstimate::Range gap;
    IGImportEstimate::Range longPause;
};

// The gaps appear again as text in `detailOf(IGImportPace)`, so a change to either needs the same
// change in the other.
Waits waitsAt(IGImportPace pace)
{
    switch (pace) {
    case IGImportPace::fast: return {{2s, 4s}, {8s, 15s}};
    case IGImportPace::standard: return {{5s, 10s}, {15s, 25s}};
    case IGImportPace::relaxed: return {{10s, 18s}, {30s, 45s}};
    }
    Q_UNREACHABLE();
}

// A count as large as a 64-bit integer holds is still a count that someone can type: the arithmetic stops at the
// largest value rather than wrapping round to a small estimate.
qint64 sum(qint64 a, qint64 b)
{
    qint64 result = 0;
    return __builtin_add_overflow(a, b, &result) ? std::numeric_limits<qint64>::max() : result;
}

// Stopping at the largest value suits only a positive overflow; the counts and waits passed here
// are not negative.
qint64 product(qint64 a, qint64 b)
{
    qint64 result = 0;
    return __builtin_mul_overflow(a, b, &result) ? std::numeric_limits<qint64>::max() : result;
}

Duration durationOf(qint64 seconds)
{
    return Duration(product(seconds, std::chrono::duration_cast<Duration>(1s).count()));
}

qint64 secondsOf(Duration duration)
{
    return std::chrono::duration_cast<std::chrono::seconds>(duration).count();
}

// At least 1, so that a lower bound of zero does not read "0 min"; 61 s gives 2.
qint64 minutesUp(Duration duration)
{
    return std::max<qint64>(1, std::chrono::ceil<std::chrono::minutes>(duration).count());
}

QString minutesText(qint64 minutes)
{
    if (minutes < 60)
        return u"%1 min"_s.arg(minutes);
    if (minutes % 60 == 0)
        return u"%1 h"_s.arg(minutes / 60);
    return u"%1 h %2 min"_s.arg(minutes / 60).arg(minutes % 60);
}

} // namespace

std::optional<IGImportEstimate> IGImportEstimate::of(const IGImportOptions& options, std::optional<qint64> followers,
                                                     std::optional<qint64> following)
{
    QList<qint64> counts;
    if (coversFollowers(options.scope))
        counts.append(followers.value_or(-1));
    if (coversFollowing(options.scope))
        counts.append(following.value_or(-1));

    const int pageSize = IGSyncDefaults::isPageSize(options.pageSize) ? options.pageSize : 12;
    qint64 requests = 0;
    for (const qint64 count : std::as_const(counts)) {
        if (count < 0)
            return std::nullopt;
        // An empty list still costs one request. The remainder decides on a last partial page,
        // because adding `pageSize - 1` to the count first could overflow. At 12 a page, 1,000
        // accounts make 83 full pages and one of 4, so 84 requests.
        requests = sum(requests, std::max<qint64>(1, count / pageSize + (count % pageSize != 0 ? 1 : 0)));
    }

    // A long pause takes the place of an ordinary gap.
    const qint64 pauses = (requests - 1) / std::max(options.longPauseEvery, 1);
    // Waits fall between requests: 84 requests have 83, which a long pause every 10 splits into 8
    // pauses and 75 gaps.
    const qint64 gaps = requests - 1 - pauses;
    const qint64 listChanges = counts.size() - 1;
    const auto [gap, pause] = waitsAt(options.pace);
    const auto seconds = [&](qint64 perRequest, qint64 fixed, Duration gapWait, Duration pauseWait, qint64 change) {
        return durationOf(sum(sum(sum(product(requests, perRequest), fixed), product(gaps, secondsOf(gapWait))),
                              sum(product(pauses, secondsOf(pauseWait)), product(listChanges, change))));
    };
    // For those 84 requests of a single list at the standard pace, the lower bound is 84 + 6 + 75
    // × 5 + 8 × 15 = 585 s, and the upper is 252 + 16 + 75 × 10 + 8 × 25 = 1,218 s.
    return IGImportEstimate{
        .requests = requests,
        .duration = {seconds(1, 6, gap.lower, pause.lower, 15), seconds(3, 16, gap.upper, pause.upper, 25)},
    };
}

QString IGImportEstimate::label(Range range)
{
    if (range.upper < 1min)
        return localized(u"Less than 1 min", u"Menos de 1 min");

    const qint64 from = minutesUp(range.lower);
    const qint64 to = minutesUp(range.upper);
    // Rounding up to "30 min" would contradict the advice that a download suits imports under half an hour.
    if (range.upper < 30min && to == 30) {
        const qint64 seconds = std::chrono::ceil<std::chrono::seconds>(range.upper).count();
        return localized(u"Up to %1 min %2 s", u"Até %1 min %2 s").arg(seconds / 60).arg(seconds % 60);
    }
    if (from == to)
        return localized(u"About %1", u"Cerca de %1").arg(minutesText(from));
    if (to < 60)
        return u"%1–%2 min"_s.arg(from).arg(to);
    return localized(u"%1 to %2", u"%1 a %2").arg(minutesText(from), minutesText(to));
}

QString IGImportEstimate::remaining(Duration elapsed) const
{
    if (elapsed >= duration.upper)
        return localized(u"Taking longer than expected", u"Levando mais tempo que o previsto");
    // The check above keeps the upper bound positive, while the lower stops at zero once it has
    // passed. After 600 s, 585–1,218 s becomes 0–618 s, shown as "1–11 min".
    return label({std::max(duration.lower - elapsed, 0ms), duration.upper - elapsed});
}
