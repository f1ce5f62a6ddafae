#pragma once

#include "Instagram/People/IGProfile.h"

#include <set>

/// The orders whose first few the panels show, kept up to date with every change so that showing them never takes a
/// pass over the profiles: who blocked the user and who is gone, the latest check first, and whose follower count moved
/// the most.
class ProfileRankings {
public:
    struct Checked {
        Instant at;
        QString username;

        /// The latest check first, then by username.
        bool operator<(const Checked& other) const
        {
            return at != other.at ? at > other.at : username < other.username;
        }
    };

    struct Mover {
        /// Against the count before its last change; never 0.
        qint64 delta = 0;
        qint64 count = 0;
        QString username;

        /// The biggest change first, up or down, then by username.
        bool operator<(const Mover& other) const
        {
            const qint64 size = std::abs(delta), otherSize = std::abs(other.delta);
            return size != otherSize ? size > otherSize : username < other.username;
        }
    };

    /// To be told of every change: `stored` is the record being replaced and `profile` its replacement, either null.
    void replace(const IGProfile* stored, const IGProfile* profile);

    const std::set<Checked>& blocked() const { return m_blocked; }
    const std::set<Checked>& gone() const { return m_gone; }
    const std::set<Mover>& movers() const { return m_movers; }

private:
    std::set<Checked> m_blocked;
    std::set<Checked> m_gone;
    std::set<Mover> m_movers;
};
