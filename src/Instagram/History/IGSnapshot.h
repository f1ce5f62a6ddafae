#pragma once

#include "Instagram/History/IGAccountList.h"
#include "Instagram/History/IGImportScope.h"

#include <QUuid>

/// One dated capture of one or both lists. It is cheap to copy.
struct IGSnapshot {
    QUuid id;
    /// The moment that the lists describe.
    Instant date;
    Instant importedAt;
    QString sourceName;
    IGAccountList followers;
    IGAccountList following;
    std::optional<IGImportScope> importedScope;
    /// When a list was collected. They count only for the list that a single-list capture carries from an earlier one.
    std::optional<Instant> followersCollectedAt;
    std::optional<Instant> followingCollectedAt;

    IGImportScope scope() const { return importedScope.value_or(IGImportScope::both); }

    /// None when nothing is known about that list.
    std::optional<Instant> followersDate() const;
    std::optional<Instant> followingDate() const;
    bool hasBothLists() const { return followersDate() && followingDate(); }

    /// Each of these walks the lists. `IGInsights` keeps them for the newest snapshot.
    QSet<QString> followerSet() const { return followers.usernameSet(); }
    QSet<QString> followingSet() const { return following.usernameSet(); }
    IGAccountList notFollowingBack() const;
    IGAccountList fans() const;

    bool operator==(const IGSnapshot&) const = default;
};

using IGListWriter = std::function<void(JsonWriter&, const IGAccountList&)>;

/// Leaves the two lists to `writeList`.
void toJson(JsonWriter& json, const IGSnapshot& snapshot, const IGListWriter& writeList);
void toJson(JsonWriter& json, const IGSnapshot& snapshot);
/// Reads the list under a key of the snapshot object.
using IGListReader = std::function<IGAccountList(JsonValue list, std::string_view key)>;

/// Leaves the two lists to `readList`.
void fromJson(JsonValue json, IGSnapshot& snapshot, const IGListReader& readList);
void fromJson(JsonValue json, IGSnapshot& snapshot);
