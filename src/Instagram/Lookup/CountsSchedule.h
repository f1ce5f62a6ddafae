#pragma once

#include "Platform/Time.h"
#include "Platform/Worker.h"

#include <QHash>
#include <QSet>

#include <functional>
#include <vector>

struct IGProfile;
class IGProfileDirectory;
class IGProfileTable;

/// When each target's counts are to be read. Kept in order, so that no question costs a pass over the targets.
class CountsSchedule {
public:
    CountsSchedule(const IGProfileDirectory& directory, int refreshDays);

    /// `targets` holds no repeats. False when they are those set already. Call `rebuild()` after either.
    bool setTargets(QStringList targets);
    void setRefreshDays(int days) { m_refreshDays = days; }

    /// Puts the targets in order: a few at once, many on a worker, so that the window never waits for them. Until
    /// the new order is in, every answer comes from the previous one.
    QCoro::Task<> rebuild(std::stop_token stop);

    /// Takes in a change of one account's record. False when that moves nothing.
    bool update(const QString& username);

    /// Those of the order in use.
    const QStringList& targets() const { return m_order.targets; }
    int refreshDays() const { return m_refreshDays; }

    int neverRead() const;
    int fresh(Instant now) const;
    QList<int> dueByWeek(int weeks, Instant now) const;

    /// For any account, target or not.
    bool isDue(const QString& username, Instant now) const;

    /// The first acceptable target that was never read, else the most overdue one.
    std::optional<QString> firstDue(Instant now, const std::function<bool(const QString&)>& isAcceptable) const;
    std::optional<Instant> nextRefresh(Instant now) const;

private:
    struct Entry {
        /// Gone or renamed, and so not read any more. These sort last.
        bool isRetired = false;
        /// The earliest instant for an account that was never read.
        Instant due = Instant::min();
        int position = 0;

        auto operator<=>(const Entry&) const = default;
    };

    struct Order {
        QStringList targets;
        QHash<QString, int> positions;
        std::vector<Entry> byPosition;
        std::vector<Entry> sorted;
    };

    static Order orderOf(QStringList targets, const IGProfileTable& profiles, int refreshDays);
    static Entry entryOf(const IGProfile* stored, const QString& username, int position, int refreshDays);
    Entry entryOf(const QString& username, int position) const;
    void install(Order order);

    /// How many entries sort before the first one that is due after `instant`.
    int rankAfter(Instant instant, bool isRetired = false) const;

    const IGProfileDirectory& m_directory;
    int m_refreshDays;
    /// As set; the order may still be of earlier ones.
    QStringList m_targets;
    Order m_order;
    /// Whose records changed while an order was being built from a copy of the profiles, and so are read again once
    /// it is in.
    QSet<QString> m_touched;
    int m_buildsUnderWay = 0;
    /// Of the latest rebuild: an order that arrives after a later one began is of no use.
    int m_rebuilds = 0;
    Worker m_worker;
};
