#pragma once

#include "Instagram/History/IGAccount.h"
#include "Instagram/Journal/IGMCPStatus.h"
#include "Instagram/People/IGProfile.h"
#include "Instagram/Tracked/IGTrackedProblem.h"
#include "Instagram/Tracked/IGTrackedWarning.h"

#include <QHash>
#include <QList>

/// One change seen in the lists of a tracked account.
struct IGTrackedEvent {
    enum class Kind { followed, unfollowed, newFollower, lostFollower };

    Kind kind = Kind::followed;
    /// The other account, as the list named it.
    QString username;
    std::optional<QString> pk;
    /// The read that saw the change.
    Instant date;
    /// The read before it: the change happened in between. Equal to `date` when there was none.
    Instant fromDate;

    /// "followed|123|1717243200.0". Two events of one read about one account share it even when they differ.
    QString id() const;

    static QString title(Kind kind);

    bool operator==(const IGTrackedEvent&) const = default;

    static void storedFields(auto& self, auto& field)
    {
        field("date", self.date);
        field("fromDate", self.fromDate);
        field("kind", self.kind);
        field("pk", self.pk);
        field("username", self.username);
    }
};

constexpr auto rawValues(IGTrackedEvent::Kind)
{
    return std::array{u"followed", u"unfollowed", u"newFollower", u"lostFollower"};
}

size_t qHash(const IGTrackedEvent& event, size_t seed = 0);

/// Another account whose lists the user follows, with everything its reads found. Stored in "tracked/<id>.json".
struct IGTrackedAccount {
    /// The outcome of the last read that an assistant asked for, kept so that a lost journal update can be made good.
    struct MCPReceipt {
        QString operationID;
        IGMCPStatus status = IGMCPStatus::completed;
        QString result;

        static void storedFields(auto& self, auto& field)
        {
            field("operationID", self.operationID);
            field("result", self.result);
            field("status", self.status);
        }
    };

    /// An upper-case UUID, which is also the file's name. It never changes.
    QString id;
    /// As last known: each read follows a change of handle.
    QString username;
    std::optional<QString> pk;
    Instant addedAt;
    bool trackFollowers = false;
    /// None follows the engine's interval; below 1 reads only on request.
    std::optional<int> automaticIntervalHours;
    std::optional<Instant> firstReadNotBefore;
    std::optional<QString> fullName;
    std::optional<bool> isPrivate;
    std::optional<int> followingCount;
    std::optional<int> followerCount;
    /// The reconciled baselines; none until a complete read of the list was stored.
    std::optional<QList<IGAccount>> following;
    std::optional<QList<IGAccount>> followers;
    std::optional<Instant> followingAt;
    std::optional<Instant> followersAt;
    std::optional<bool> followingComplete;
    std::optional<bool> followersComplete;
    /// How many complete reads each baseline holds: its maturity.
    std::optional<int> followingReads;
    std::optional<int> followersReads;
    std::optional<Instant> lastCheck;
    std::optional<Instant> lastAttempt;
    std::optional<IGTrackedProblem> lastError;
    std::optional<IGTrackedWarning> lastWarning;
    std::optional<MCPReceipt> mcpReceipt;
    /// The newest read's events first, each read's own ordered by username. None is ever dropped.
    QList<IGTrackedEvent> events;
    /// For the rows that show this account: its own profile, those named by events and those of the last lists.
    QHash<QString, IGProfile> profiles;

    /// In stored order.
    QList<IGTrackedEvent> eventsSince(Instant since) const;

    /// When the next scheduled read is due; none means never by itself.
    std::optional<Instant> automaticCheckDate(int defaultIntervalHours) const;

    static void storedFields(auto& self, auto& field)
    {
        field("addedAt", self.addedAt);
        field("automaticIntervalHours", self.automaticIntervalHours);
        field("events", self.events);
        field("firstReadNotBefore", self.firstReadNotBefore);
        field("followerCount", self.followerCount);
        field("followers", self.followers);
        field("followersAt", self.followersAt);
        field("followersComplete", self.followersComplete);
        field("followersReads", self.followersReads);
        field("following", self.following);
        field("followingAt", self.followingAt);
        field("followingComplete", self.followingComplete);
        field("followingCount", self.followingCount);
        field("followingReads", self.followingReads);
        field("fullName", self.fullName);
        field("id", self.id);
        field("isPrivate", self.isPrivate);
        field("lastAttempt", self.lastAttempt);
        field("lastCheck", self.lastCheck);
        field("lastError", self.lastError);
        field("lastWarning", self.lastWarning);
        field("mcpReceipt", self.mcpReceipt);
        field("pk", self.pk);
        field("profiles", self.profiles);
        field("trackFollowers", self.trackFollowers);
        field("username", self.username);
    }
};
