/*
 * Presents the counts reader's tallies, due refreshes and latest reads, and the directory's
 * biggest movers. The movers are the one list kept in the model: update() rebuilds it and
 * announces it by a signal of its own, while the other getters compute their value from the reader
 * at each call. The subtitle comes from IGCountsRowModel, so the panel and the one-line row use
 * the same words.
 */
#include "Views/Activity/IGCountsPanelModel.h"

#include "Core/IGFmt.h"
#include "Instagram/Lookup/IGCountsWorker.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Views/Activity/IGCountsRowModel.h"
#include "Views/Activity/PanelFigures.h"

#include <ranges>

using namespace std::chrono_literals;
using namespace PanelFigures;

void IGCountsPanelModel::attached()
{
    refreshOn(*m_counts, &IGCountsWorker::changed);
    refreshOn(*m_directory, &IGProfileDirectory::changed);
    // "resumes in 3 minutes"
    refreshEvery(60s);
}

void IGCountsPanelModel::update()
{
    QList<IGPanelRow> top;
    // The first five in the ranking's own order; fewer movers give fewer rows.
    for (const ProfileRankings::Mover& mover : m_directory->rankings().movers() | std::views::take(5)) {
        top.append(row(mover.username,
                       (mover.delta >= 1 ? u"+"_s : QString()) + IGNum::compact(mover.delta) + u" · "_s
                           + IGNum::compact(mover.count),
                       mover.delta < 0 ? u"lost"_s : u"gained"_s));
    }
    // Comparing first keeps listsChanged() quiet when a refresh leaves the rows as they were.
    if (top != m_topGrowers) {
        m_topGrowers = std::move(top);
        emit listsChanged();
    }
}

QString IGCountsPanelModel::subtitle() const
{
    return IGCountsRowModel::statusOf(*m_counts, now());
}

QString IGCountsPanelModel::freshText() const
{
    return grouped(m_counts->fresh());
}

QString IGCountsPanelModel::neverText() const
{
    return grouped(m_counts->never());
}

QString IGCountsPanelModel::readNowText() const
{
    return grouped(m_counts->readsThisSession());
}

double IGCountsPanelModel::progress() const
{
    return fraction(m_counts->fresh(), m_counts->total());
}

QList<IGDueWeek> IGCountsPanelModel::dueWeeks() const
{
    const QList<int> weeks = m_counts->dueByWeek(5);
    int sum = 0;
    int highest = 0;
    for (int count : weeks) {
        sum += count;
        highest = std::max(highest, count);
    }
    QList<IGDueWeek> list;
    // Weeks with nothing due give no bars at all, instead of a row of empty ones.
    if (sum < 1)
        return list;
    // With five weeks the labels run "this", "+1" and so on to "+4"; each bar is measured against
    // the fullest week.
    for (qsizetype i = 0; i < weeks.size(); ++i) {
        list.append({.label = i == 0 ? localized(u"this", u"esta") : u"+"_s + QString::number(i),
                     .figure = grouped(weeks[i]),
                     .share = fraction(weeks[i], highest)});
    }
    return list;
}

QList<IGPanelRow> IGCountsPanelModel::recentReads() const
{
    QList<IGPanelRow> list;
    for (const IGCountsWorker::Read& read : m_counts->recent().mid(0, 6)) {
        QStringList parts;
        if (read.followers)
            parts.append(localized(u"%1 fol.", u"%1 seg.").arg(IGNum::compact(*read.followers)));
        // A delta that is missing or zero adds no text, and the row then takes the neutral tone
        // below.
        if (read.delta && *read.delta != 0)
            parts.append(signedDelta(read.delta));
        const qint64 delta = read.delta.value_or(0);
        list.append(row(read.username, parts.join(u" · "_s),
                        delta < 0   ? u"lost"_s
                        : delta > 0 ? u"gained"_s
                                    : u"secondary"_s));
    }
    return list;
}

bool IGCountsPanelModel::isPaused() const
{
    return m_counts->isPaused();
}

void IGCountsPanelModel::togglePause()
{
    m_counts->setPaused(!m_counts->isPaused());
}
