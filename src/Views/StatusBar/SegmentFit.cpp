/*
 * Shares out a bar's width greedily: it starts from the natural widths and takes the excess over
 * the room from one segment after another.
 */
#include "Views/StatusBar/SegmentFit.h"

#include <algorithm>
#include <numeric>

QList<qreal> fitSegments(const QList<SegmentNeed>& needs, qreal room, qreal floor)
{
    QList<qreal> widths;
    widths.reserve(needs.size());
    for (const SegmentNeed& need : needs)
        widths.append(need.natural);
    qreal excess = std::accumulate(widths.cbegin(), widths.cend(), qreal(0)) - room;
    if (excess <= 0)
        return widths;

    QList<qsizetype> order(needs.size());
    std::iota(order.begin(), order.end(), 0);
    // False sorts before true, so kept segments come last. Equal ranks stay in their given order.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return std::pair(needs[a].isKept, needs[a].rank) < std::pair(needs[b].isKept, needs[b].rank);
    });
    for (const qsizetype index : order) {
        // Texts of 100 and 80 in a room of 150 with a floor of 40 exceed it by 30: the first in
        // order drops to 70 and the loop ends.
        const qreal cut = std::min(excess, widths[index] - std::min(floor, needs[index].natural));
        widths[index] -= cut;
        excess -= cut;
        if (excess <= 0)
            break;
    }
    return widths;
}
