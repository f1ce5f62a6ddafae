/*
 * Keeps the target accounts sorted by when their counts fall due, so that questions about the
 * schedule become binary searches. The owner passes targets to setTargets and then awaits rebuild,
 * which computes an Order, on a worker if it is large, and installs it. After that, update moves a
 * single account when its stored profile has changed. The queries read the installed order through
 * rankAfter and subtract ranks; isDue alone asks the directory directly.
 */
#include "Instagram/Lookup/CountsSchedule.h"

#include "Instagram/Lookup/StoredRecords.h"
#include "Instagram/People/IGProfileDirectory.h"

#include <QScopeGuard>

#include <ranges>

namespace {

/// Up to this many targets are put in order at once.
constexpr qsizetype mostOrderedAtOnce = 5000;

/// Up to three days, always the same for an account, so that counts read together do not fall due together. FNV-1a
/// over the UTF-8 bytes.
Duration jitterOf(const QString& username)
{
    quint32 hash = 2166136261u;
    const auto add = [&hash](quint8 byte) { hash = (hash ^ byte) * 16777619u; };
    // Usernames are nearly always ASCII, whose UTF-16 units are its UTF-8 bytes.
    if (std::ranges::all_of(username, [](QChar c) { return c.unicode() < 0x80; })) {
        for (const QChar c : username)
            add(quint8(c.unicode()));
    } else {
        for (const char byte : username.toUtf8())
            add(quint8(byte));
    }
    // The remainder stays below 259,200 seconds, which is three days. The username "a" hashes to
    // 3826002220 and gets 210,220 seconds, about 2.4 days.
    return std::chrono::seconds(hash % 259'200);
}

} // namespace

CountsSchedule::CountsSchedule(const IGProfileDirectory& directory, int refreshDays)
    : m_directory(directory)
    , m_refreshDays(refreshDays)
{
}

bool CountsSchedule::setTargets(QStringList targets)
{
    // The sequence counts too, since it decides between accounts due at the same instant. The
    // installed order keeps its own targets until the next rebuild.
    if (targets == m_targets)
        return false;
    m_targets = std::move(targets);
    return true;
}

QCoro::Task<> CountsSchedule::rebuild(std::stop_token stop)
{
    // Counted before the size is tested, so that a small rebuild also supersedes a large one still
    // under way.
    const int rebuild = ++m_rebuilds;
    if (m_targets.size() <= mostOrderedAtOnce) {
        install(orderOf(m_targets, m_directory.profiles(), m_refreshDays));
        co_return;
    }
    // The job owns copies of all it needs and never touches the members from the worker.
    const auto build = [targets = m_targets, profiles = m_directory.profiles(), days = m_refreshDays] {
        return std::make_shared<Order>(orderOf(targets, profiles, days));
    };
    ++m_buildsUnderWay;
    // Runs on every way out, a stop included. The touched names stay until the last build ends,
    // because a newer one may still need them.
    const auto done = qScopeGuard([this] {
        if (--m_buildsUnderWay == 0)
            m_touched.clear();
    });
    const std::shared_ptr<Order> order = co_await m_worker.run(build, stop);
    // A later rebuild has started meanwhile, and this result must not replace its order.
    if (rebuild != m_rebuilds)
        co_return;
    install(std::move(*order));
    for (const QString& username : std::as_const(m_touched))
        update(username);
}

bool CountsSchedule::update(const QString& username)
{
    // The build works from an older copy of the profiles, so the name is noted and updated again
    // after the install.
    if (m_buildsUnderWay > 0)
        m_touched.insert(username);
    const int position = m_order.positions.value(username, -1);
    if (position < 0)
        return false;
    const Entry entry = entryOf(username, position);
    const Entry previous = std::exchange(m_order.byPosition[size_t(position)], entry);
    if (entry == previous)
        return false;
    // The position makes entries distinct, so the search finds exactly the old one. It needs the
    // value as it was sorted, hence the exchange above.
    m_order.sorted.erase(std::ranges::lower_bound(m_order.sorted, previous));
    m_order.sorted.insert(std::ranges::lower_bound(m_order.sorted, entry), entry);
    return true;
}

int CountsSchedule::neverRead() const
{
    return rankAfter(Instant::min());
}

int CountsSchedule::fresh(Instant now) const
{
    // Adds the active and the retired accounts due after now. With active ones due on days 1, 5
    // and 9, retired ones on days 3 and 12, and now on day 6, this is 3 - 2 + 5 - 4 = 2.
    return rankAfter(Instant::max()) - rankAfter(now) + rankAfter(Instant::max(), true) - rankAfter(now, true);
}

QList<int> CountsSchedule::dueByWeek(int weeks, Instant now) const
{
    QList<int> counts;
    int before = neverRead();
    for (int week = 1; week <= weeks; ++week) {
        // The millisecond puts an account due exactly seven days from now into the second week.
        // Overdue accounts fall into the first, while those never read are left out.
        const int through = rankAfter(now + std::chrono::weeks(week) - 1ms);
        counts.append(through - std::exchange(before, through));
    }
    return counts;
}

bool CountsSchedule::isDue(const QString& username, Instant now) const
{
    // The position plays no part in the answer, so 0 serves even for an account that is not a
    // target.
    const Entry entry = entryOf(username, 0);
    return !entry.isRetired && entry.due <= now;
}

std::optional<QString> CountsSchedule::firstDue(Instant now,
                                                const std::function<bool(const QString&)>& isAcceptable) const
{
    // The range ends before the retired accounts. Never read ones come first, then the longest
    // overdue.
    for (const Entry& entry : m_order.sorted | std::views::take(rankAfter(now))) {
        if (isAcceptable(m_order.targets[entry.position]))
            return m_order.targets[entry.position];
    }
    return std::nullopt;
}

std::optional<Instant> CountsSchedule::nextRefresh(Instant now) const
{
    const int rank = rankAfter(now);
    // The rank is also the index of the first active entry due after now. If it equals the number
    // of active entries, what follows is retired or the end.
    return rank < rankAfter(Instant::max()) ? std::optional(m_order.sorted[size_t(rank)].due) : std::nullopt;
}

CountsSchedule::Order CountsSchedule::orderOf(QStringList targets, const IGProfileTable& profiles, int refreshDays)
{
    Order order{.targets = std::move(targets), .positions = {}, .byPosition = {}, .sorted = {}};
    order.positions.reserve(order.targets.size());
    order.byPosition.reserve(size_t(order.targets.size()));
    for (int position = 0; position < order.targets.size(); ++position) {
        const QString& username = order.targets.at(position);
        order.positions.insert(username, position);
        // The entry at each index carries that index as its position, which update relies on.
        order.byPosition.push_back(entryOf(profiles.find(username), username, position, refreshDays));
    }
    order.sorted = order.byPosition;
    std::ranges::sort(order.sorted);
    return order;
}

CountsSchedule::Entry CountsSchedule::entryOf(const IGProfile* stored, const QString& username, int position,
                                              int refreshDays)
{
    Entry entry{.isRetired = isGone(stored) || isRenamed(stored), .position = position};
    // With 30 refresh days, counts read on day 0 fall due from day 30 to just before day 33.
    // Without counts the default due stays, which neverRead looks for.
    if (stored && stored->countsAt)
        entry.due = *stored->countsAt + std::chrono::days(refreshDays) + jitterOf(username);
    return entry;
}

CountsSchedule::Entry CountsSchedule::entryOf(const QString& username, int position) const
{
    return entryOf(m_directory.profile(username), username, position, m_refreshDays);
}

void CountsSchedule::install(Order order)
{
    Order previous = std::exchange(m_order, std::move(order));
    // Freeing a large order takes a while too.
    if (previous.targets.size() > mostOrderedAtOnce)
        m_worker.post([dropped = std::make_shared<Order>(std::move(previous))]() mutable { dropped.reset(); });
}

int CountsSchedule::rankAfter(Instant instant, bool isRetired) const
{
    // The highest position sorts after every entry of the same instant, so those are counted too.
    // For a retired rank, all active entries come before and are included.
    const Entry last{isRetired, instant, std::numeric_limits<int>::max()};
    return int(std::ranges::upper_bound(m_order.sorted, last) - m_order.sorted.begin());
}
