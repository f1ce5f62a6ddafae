#pragma once

#include "Instagram/History/IGChange.h"
#include "Instagram/History/IGEvent.h"
#include "Instagram/History/IGEventsByUser.h"
#include "Instagram/History/IGHighlights.h"
#include "Instagram/History/IGRelationStarts.h"

#include <QHash>
#include <QMap>

#include <future>

class IGAccountPool;

/// The numbers of distinct usernames in one completed snapshot. Two points can have one date.
struct IGSeriesPoint {
    Instant date;
    int followers = 0;
    int following = 0;
    int mutual = 0;
    bool hasFollowers = false;
    bool hasFollowing = false;

    bool operator==(const IGSeriesPoint&) const = default;
};

/// What the history knows about one username.
struct IGPersonDetail {
    QString username;
    bool followsYou = false;
    bool youFollow = false;
    std::optional<IGSince> followerSince;
    std::optional<IGSince> followingSince;
    /// Oldest first, with those of its earlier usernames.
    QList<IGEvent> events;
    /// Whether that list was ever captured.
    bool followersKnown = false;
    bool followingKnown = false;
    QStringList previousUsernames;
};

/// Each snapshot of a history compared with the one before it, oldest first, as found while the history was read, and
/// what follows from those comparisons in that order.
struct IGComparisons {
    std::vector<IGChange> changes;
    std::vector<IGSeriesPoint> series;
    /// The changes' events, oldest first: all of them, each username's own, and those of each kind.
    QList<IGEvent> events;
    IGEventsByUser ownEventsByUser;
    QMap<IGEventKind, QList<IGEvent>> eventsByKind;
    IGRelationStarts followerStarts;
    IGRelationStarts followingStarts;
};

/// Everything that is derived from the history. It is computed once and travels as an `IGInsightsPtr`, which any thread
/// may read. Every member is implicitly shared, so copying one out costs nothing (keep the copy const to iterate it).
struct IGInsights {
    /// Of an empty history.
    IGInsights() = default;
    /// The snapshots may come in any order. It is quicker when `pool` holds their accounts already.
    IGInsights(QList<IGSnapshot> snapshots, IGAccountPool& pool);
    /// The same, taking the comparisons of the snapshots in the order given where that is their order.
    IGInsights(QList<IGSnapshot> snapshots, IGAccountPool& pool, IGComparisons compared);
    /// The same, with comparisons that may still be under way: what needs none of them begins meanwhile.
    IGInsights(QList<IGSnapshot> snapshots, IGAccountPool& pool, std::future<IGComparisons> comparing);
    explicit IGInsights(QList<IGSnapshot> snapshots);

    /// Oldest first, and completed: a single-list capture carries the other list of the one before it, with its date.
    QList<IGSnapshot> ordered;
    /// One for each snapshot, newest first.
    QList<IGChange> changes;
    /// Newest first.
    QList<IGEvent> events;
    /// One for each snapshot, oldest first.
    QList<IGSeriesPoint> series;

    QSet<QString> currentFollowers;
    QSet<QString> currentFollowing;
    /// The same usernames, ascending.
    QStringList sortedFollowers;
    QStringList sortedFollowing;
    /// The current lists and the username of every event.
    QSet<QString> everyone;

    /// In the order of the list that they come from, and empty unless both lists are known.
    IGAccountList notFollowingBack;
    IGAccountList fans;
    IGAccountList mutualAccounts;

    /// Of everyone who was ever in the list.
    QHash<QString, IGSince> followerSince;
    QHash<QString, IGSince> followingSince;
    /// A username's own events, oldest first, followed by those of its earlier usernames.
    IGEventsByUser eventsByUser;
    /// Newest first. A kind without events has no entry.
    QMap<IGEventKind, QList<IGEvent>> eventsByKind;
    /// The earlier usernames of each username that an account changed to.
    QHash<QString, QStringList> aliases;
    IGHighlights highlights;

    /// The last of `ordered`; null for an empty history.
    const IGSnapshot* latest() const { return ordered.isEmpty() ? nullptr : &ordered.last(); }

    /// The newest snapshot's change; null when there is none or it is a baseline.
    const IGChange* latestChange() const;

    IGPersonDetail person(const QString& username) const;
};

using IGInsightsPtr = std::shared_ptr<const IGInsights>;

/// Shares `insights` so that whoever lets go of them last does not wait while they are freed: those of a long history
/// take longer than a frame, and the last holder is often a view on the main thread, so they are freed on a thread of
/// their own.
IGInsightsPtr shareInsights(std::unique_ptr<const IGInsights> insights);
