#pragma once

#include "Platform/Time.h"

#include <QHash>

#include <functional>
#include <vector>

class IGProfileDirectory;

/// When each target's counts are to be read. Kept in order, so that no question costs a pass over the targets.
class CountsSchedule {
public:
    CountsSchedule(const IGProfileDirectory& directory, int refreshDays);

    /// `targets` holds no repeats. Call `rebuild()` after either.
    void setTargets(QStringList targets);
    void setRefreshDays(int days) { m_refreshDays = days; }
    void rebuild();

    /// Takes in a change of one account's record. False when that moves nothing.
    bool update(const QString& username);

    const QStringList& targets() const { return m_targets; }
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

    Entry entryOf(const QString& username, int position) const;

    /// How many entries sort before the first one that is due after `instant`.
    int rankAfter(Instant instant, bool isRetired = false) const;

    const IGProfileDirectory& m_directory;
    int m_refreshDays;
    QStringList m_targets;
    QHash<QString, int> m_positions;
    std::vector<Entry> m_byPosition;
    std::vector<Entry> m_sorted;
};
