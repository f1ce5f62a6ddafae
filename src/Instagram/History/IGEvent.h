#pragma once

#include "Core/RawValue.h"
#include "Platform/Time.h"

enum class IGEventKind { gainedFollower, lostFollower, startedFollowing, stoppedFollowing, renamed };

/// A kind is identified by its Portuguese title.
constexpr auto rawValues(IGEventKind)
{
    return std::array{u"Começou a te seguir", u"Deixou de te seguir", u"Você começou a seguir",
                      u"Você deixou de seguir", u"Mudou de @"};
}

/// "Started following you"
QString titleOf(IGEventKind kind);

/// One thing that happened to one username between two snapshots.
struct IGEvent {
    /// For a rename, the new username.
    QString username;
    IGEventKind kind = IGEventKind::gainedFollower;
    /// The date of the snapshot that showed it.
    Instant date;
    /// When the list that it was compared with was collected.
    Instant fromDate;
    std::optional<QString> oldUsername;

    /// Kind, username and date. Two snapshots of one date can repeat it, so key no model on it.
    QString id() const;

    bool operator==(const IGEvent&) const = default;
};

/// Since when a relation exists.
struct IGSince {
    Instant date;
    /// Whether the source reported the date. Otherwise it is that of the first snapshot that showed the relation.
    bool exact = false;

    bool operator==(const IGSince&) const = default;
};
