#pragma once

#include "Instagram/History/IGImportOptions.h"
#include "Instagram/People/IGProfile.h"
#include "Instagram/Sync/IGEncodedEntries.h"

/// What a download of the user's own lists has read so far, and where the current list stands: enough to continue with
/// the next page after any interruption. There is one file of it per scope, "sync-progress-<scope>.json".
struct IGSyncPage;

struct IGSyncCheckpoint {
    using Accounts = IGEncodedEntries<IGAccount>;
    using Profiles = IGEncodedEntries<IGProfile>;

    Instant startedAt;
    /// Decides which checkpoint is offered for resuming, and when one expires.
    Instant updatedAt;
    /// The user whose lists these are.
    QString uid;
    IGImportOptions options;
    Accounts followers;
    Accounts following;
    Profiles profiles;
    /// "followers" or "following"; empty before the first list has begun.
    QString phase;
    /// The cursor of the next page of the current list; none before its first page and after its last.
    std::optional<QString> maxID;
    /// Pages of the current list already read.
    int page = 0;
    /// Every cursor handed out so far in the current list.
    QStringList cursors;
    /// The assistant's operation that this download reports to.
    std::optional<QString> operationID;
    bool followersDone = false;
    bool followingDone = false;

    IGImportScope scope() const { return options.scope; }
    Accounts& list(QStringView kind) { return kind == u"followers" ? followers : following; }

    /// Takes in page `number` of the list `kind`, which `next` continues; `cursors` are all that the list has given.
    void addPage(QStringView kind, IGSyncPage read, std::optional<QString> next, int number, QStringList allCursors,
                 Instant now);

    static void storedFields(auto& self, auto& field)
    {
        field("cursors", self.cursors);
        field("followers", self.followers);
        field("followersDone", self.followersDone);
        field("following", self.following);
        field("followingDone", self.followingDone);
        field("maxID", self.maxID);
        field("operationID", self.operationID);
        field("options", self.options);
        field("page", self.page);
        field("phase", self.phase);
        field("profiles", self.profiles);
        field("startedAt", self.startedAt);
        field("uid", self.uid);
        field("updatedAt", self.updatedAt);
    }
};

/// The rows of one list page, each account and profile encoded once, as a checkpoint takes them in.
struct IGSyncPage {
    QList<IGSyncCheckpoint::Accounts::Entry> accounts;
    QList<IGSyncCheckpoint::Profiles::Entry> profiles;

    /// None when a row has no username: the page cannot be used.
    static std::optional<IGSyncPage> fromRows(const QJsonArray& rows, Instant seen);
};

/// A list's accounts are stored as an array, in the order they were read; the profiles as an object by username.
void toJson(JsonWriter& json, const IGSyncCheckpoint::Accounts& accounts);
void fromJson(JsonValue json, IGSyncCheckpoint::Accounts& accounts);
void toJson(JsonWriter& json, const IGSyncCheckpoint::Profiles& profiles);
void fromJson(JsonValue json, IGSyncCheckpoint::Profiles& profiles);
