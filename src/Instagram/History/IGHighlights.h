#pragma once

#include "Platform/Time.h"

#include <QStringList>

struct IGInsights;

/// What stands out in the history of the followers. A figure is absent when the history is too short for it.
struct IGHighlights {
    /// One comparison of two follower lists.
    struct Period {
        Instant date;
        Instant fromDate;
        int gained = 0;
        int lost = 0;

        bool operator==(const Period&) const = default;
    };

    /// The last stay of someone who came and went.
    struct FollowAndLeave {
        QString username;
        Instant joined;
        Instant left;

        /// Whole days elapsed.
        int days() const;
        bool operator==(const FollowAndLeave&) const = default;
    };

    struct RepeatLeaver {
        QString username;
        int times = 0;

        bool operator==(const RepeatLeaver&) const = default;
    };

    struct Loyal {
        QString username;
        Instant since;

        bool operator==(const Loyal&) const = default;
    };

    /// The first recorded follower list: its date, its size, and how many of it follow now.
    struct RetentionBase {
        Instant date;
        int count = 0;
        int kept = 0;

        bool operator==(const RetentionBase&) const = default;
    };

    /// Oldest first.
    QList<Period> periods;
    /// Latest departure first, then shortest stay.
    QList<FollowAndLeave> followAndLeave;
    /// Left at least once and follow now; ascending.
    QStringList returned;
    /// Left at least twice; most often first.
    QList<RepeatLeaver> repeatLeavers;
    /// The twelve current followers with the oldest exact dates, oldest first.
    QList<Loyal> loyal;
    /// From 0 to 1.
    std::optional<double> retention;
    std::optional<RetentionBase> retentionBase;
    std::optional<int> netSinceStart;
    std::optional<Instant> startDate;
    std::optional<double> lostPer30Days;
    std::optional<double> gainedPer30Days;

    /// Reads everything in `insights` but its `highlights`.
    static IGHighlights of(const IGInsights& insights);

    /// The periods with the largest gain and the largest loss on balance; of equals, the earliest.
    std::optional<Period> best() const;
    std::optional<Period> worst() const;

    bool operator==(const IGHighlights&) const = default;
};
