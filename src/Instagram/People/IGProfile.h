#pragma once

#include "Platform/Time.h"

#include <QStringList>

class JsonValue;
class JsonWriter;
class QJsonObject;

/// What is known about one account apart from the history. Flags have three values: compare them with `== true`.
struct IGProfile {
    QString username{};
    /// The service's id of the account, which survives a rename.
    std::optional<QString> pk{};
    std::optional<QString> fullName{};
    std::optional<bool> isPrivate{};
    std::optional<bool> isVerified{};
    std::optional<QString> picURL{};
    std::optional<QString> picID{};
    std::optional<bool> hasAnonymousPic{};
    /// Newest first.
    std::optional<QStringList> previousUsernames{};
    /// Set on the record that an account left behind.
    std::optional<QString> renamedTo{};
    /// The `picKey` of the saved photo.
    std::optional<QString> cachedPicID{};
    std::optional<QString> biography{};
    std::optional<qint64> followerCount{};
    std::optional<qint64> followingCount{};
    std::optional<qint64> postCount{};
    /// Deactivated, deleted or moved away.
    std::optional<bool> unavailable{};
    std::optional<QString> externalURL{};
    std::optional<QString> category{};
    std::optional<bool> isBusiness{};
    /// Visible only without the session.
    std::optional<bool> blockedYou{};
    /// The last check for a block or a disappearance.
    std::optional<Instant> statusCheckedAt{};
    /// The last read of the follower count.
    std::optional<Instant> countsAt{};
    /// The follower count before its last change.
    std::optional<qint64> prevFollowerCount{};
    /// The last full lookup.
    std::optional<Instant> checkedAt{};
    Instant firstSeen{};
    Instant lastSeen{};

    /// From a user object of the private API; none without a username.
    static std::optional<IGProfile> fromAPI(const QJsonObject& user, Instant seen);

    /// From the user object of the web profile information; none without a username.
    static std::optional<IGProfile> fromWebProfile(const QJsonObject& user, Instant checked);

    /// This stored record brought up to date with a newer one of the same account.
    IGProfile merged(IGProfile newer) const;

    /// The trimmed full name; none when nothing is left of it.
    std::optional<QString> displayName() const;

    /// The identity of the current photo, which outlasts its expiring address.
    std::optional<QString> picKey() const;

    bool hasDownloadablePhoto() const { return picURL && hasAnonymousPic != true && !renamedTo; }

    /// Whether there is a photo to download and the saved one is missing or outdated.
    bool needsPhoto() const;

    /// Whether the ids prove that the two records are of different people.
    bool isOtherAccountThan(const IGProfile& other) const;

    bool operator==(const IGProfile&) const = default;
};

size_t qHash(const IGProfile& profile, size_t seed = 0);

void fromJson(JsonValue json, IGProfile& profile);
void toJson(JsonWriter& json, const IGProfile& profile);
