#pragma once

#include "Instagram/History/IGChange.h"

struct IGSeriesPoint;

/// A snapshot with its two lists as sets of name numbers, which makes comparing it a matter of bit tests.
class IGIndexedSnapshot {
public:
    /// The snapshot's lists come from a pool that holds `nameCount` usernames.
    IGIndexedSnapshot(IGSnapshot snapshot, size_t nameCount);

    /// `previous` is null for the first snapshot, and otherwise of the same pool, with a count of its own.
    IGChange changeSince(const IGIndexedSnapshot* previous) const;

    IGSeriesPoint counts() const;

    /// The name numbers of a list, in its order.
    using NameNumbers = std::vector<quint32>;

private:
    IGSnapshot m_snapshot;
    // Read once: a list's entries lie all over memory, and a comparison walks each list twice more.
    NameNumbers m_followerNames;
    NameNumbers m_followingNames;
    std::vector<bool> m_followers;
    std::vector<bool> m_following;
    int m_followerCount = 0;
    int m_followingCount = 0;
    int m_mutualCount = 0;
};
