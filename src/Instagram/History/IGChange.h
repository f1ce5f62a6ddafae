#pragma once

#include "Instagram/History/IGEvent.h"
#include "Instagram/History/IGSnapshot.h"

/// One account seen under another username.
struct IGRename {
    QString from;
    QString to;

    bool operator==(const IGRename&) const = default;
};

/// A snapshot compared with the one before it. The usernames are ascending, the renames ascending by new username.
struct IGChange {
    IGSnapshot snapshot;
    std::optional<IGSnapshot> previous;
    QStringList gainedFollowers;
    QStringList lostFollowers;
    QStringList startedFollowing;
    QStringList stoppedFollowing;
    QList<IGRename> renames;

    QUuid id() const { return snapshot.id; }

    /// A list is compared only when this snapshot captured it and the previous one has a date for it.
    bool comparesFollowers() const;
    bool comparesFollowing() const;

    /// Whether nothing was compared.
    bool isBaseline() const { return !comparesFollowers() && !comparesFollowing(); }
    bool hasChanges() const;
};

/// Appends the events that `change` shows: the departures and arrivals of each list, then the renames.
void appendEvents(QList<IGEvent>& events, const IGChange& change);
