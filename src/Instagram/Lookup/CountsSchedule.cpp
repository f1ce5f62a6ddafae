#include "Instagram/Lookup/CountsSchedule.h"

#include "Instagram/Lookup/StoredRecords.h"
#include "Instagram/People/IGProfileDirectory.h"

#include <ranges>

namespace {

/// Up to three days, always the same for an account, so that counts read together do not fall due together. FNV-1a.
Duration jitterOf(const QString& username)
{
    quint32 hash = 2166136261u;
    for (const char byte : username.toUtf8())
        hash = (hash ^ quint8(byte)) * 16777619u;
    return std::chrono::seconds(hash % 259'200);
}

} // namespace

CountsSchedule::CountsSchedule(const IGProfileDirectory& directory, int refreshDays)
    : m_directory(directory)
    , m_refreshDays(refreshDays)
{
}

void CountsSchedule::setTargets(QStringList targets)
{
    if (targets == m_targets)
        return;
    m_targets = std::move(targets);
    m_positions.clear();
    m_positions.reserve(m_targets.size());
    for (int position = 0; position < m_targets.size(); ++position)
        m_positions.insert(m_targets.at(position), position);
}

void CountsSchedule::rebuild()
{
    m_byPosition.clear();
    for (int position = 0; position < m_targets.size(); ++position)
        m_byPosition.push_back(entryOf(m_targets.at(position), position));
    m_sorted = m_byPosition;
    std::ranges::sort(m_sorted);
}

bool CountsSchedule::update(const QString& username)
{
    const int position = m_positions.value(username, -1);
    if (position < 0)
        return false;
    const Entry entry = entryOf(username, position);
    const Entry previous = std::exchange(m_byPosition[size_t(position)], entry);
    if (entry == previous)
        return false;
    m_sorted.erase(std::ranges::lower_bound(m_sorted, previous));
    m_sorted.insert(std::ranges::lower_bound(m_sorted, entry), entry);
    return true;
}

int CountsSchedule::neverRead() const
{
    return rankAfter(Instant::min());
}

int CountsSchedule::fresh(Instant now) const
{
    return rankAfter(Instant::max()) - rankAfter(now) + rankAfter(Instant::max(), true) - rankAfter(now, true);
}

QList<int> CountsSchedule::dueByWeek(int weeks, Instant now) const
{
    QList<int> counts;
    int before = neverRead();
    for (int week = 1; week <= weeks; ++week) {
        const int through = rankAfter(now + std::chrono::weeks(week) - 1ms);
        counts.append(through - std::exchange(before, through));
    }
    return counts;
}

bool CountsSchedule::isDue(const QString& username, Instant now) const
{
    const Entry entry = entryOf(username, 0);
    return !entry.isRetired && entry.due <= now;
}

std::optional<QString> CountsSchedule::firstDue(Instant now,
                                                const std::function<bool(const QString&)>& isAcceptable) const
{
    for (const Entry& entry : m_sorted | std::views::take(rankAfter(now))) {
        if (isAcceptable(m_targets[entry.position]))
            return m_targets[entry.position];
    }
    return std::nullopt;
}

std::optional<Instant> CountsSchedule::nextRefresh(Instant now) const
{
    const int rank = rankAfter(now);
    return rank < rankAfter(Instant::max()) ? std::optional(m_sorted[size_t(rank)].due) : std::nullopt;
}

CountsSchedule::Entry CountsSchedule::entryOf(const QString& username, int position) const
{
    const IGProfile* stored = m_directory.profile(username);
    Entry entry{.isRetired = isGone(stored) || isRenamed(stored), .position = position};
    if (stored && stored->countsAt)
        entry.due = *stored->countsAt + std::chrono::days(m_refreshDays) + jitterOf(username);
    return entry;
}

int CountsSchedule::rankAfter(Instant instant, bool isRetired) const
{
    const Entry last{isRetired, instant, std::numeric_limits<int>::max()};
    return int(std::ranges::upper_bound(m_sorted, last) - m_sorted.begin());
}
