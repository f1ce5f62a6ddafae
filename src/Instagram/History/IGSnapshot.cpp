/*
 * Works out what a snapshot knows about its two lists and converts it to and from JSON. The dates
 * decide whether both lists are known, and the comparisons between the lists depend on that. The
 * JSON functions take a callback for the lists, so a caller can store them in another form while
 * the remaining fields keep one layout.
 */
#include "Instagram/History/IGSnapshot.h"

#include "Core/JsonReader.h"
#include "Core/JsonWriter.h"

namespace {

IGAccountList without(const IGAccountList& list, const QSet<QString>& usernames)
{
    return list.filtered([&usernames](const IGAccount& account) { return !usernames.contains(account.username); });
}

// A missing list is an error and not an empty list, which would read as if every account had gone.
JsonValue requiredList(JsonValue json, std::string_view key)
{
    const auto list = json.member(key);
    if (!list)
        throw JsonError("missing \"" + std::string(key) + '"');
    return *list;
}

} // namespace

// A list that this capture covers has the capture's own date, and followersCollectedAt is then
// ignored. For a following-only capture it is the carried date, or none if no followers were ever
// carried.
std::optional<Instant> IGSnapshot::followersDate() const
{
    return coversFollowers(scope()) ? date : followersCollectedAt;
}

std::optional<Instant> IGSnapshot::followingDate() const
{
    return coversFollowing(scope()) ? date : followingCollectedAt;
}

// With one list unknown the result is empty; otherwise everyone in the known list would seem not
// to follow back.
IGAccountList IGSnapshot::notFollowingBack() const
{
    return hasBothLists() ? without(following, followerSet()) : IGAccountList();
}

IGAccountList IGSnapshot::fans() const
{
    return hasBothLists() ? without(followers, followingSet()) : IGAccountList();
}

// The field names here must match those in fromJson, or saved snapshots no longer load.
void toJson(JsonWriter& json, const IGSnapshot& snapshot, const IGListWriter& writeList)
{
    json.beginObject();
    json.field("date", snapshot.date);
    json.key("followers");
    writeList(json, snapshot.followers);
    json.field("followersCollectedAt", snapshot.followersCollectedAt);
    json.key("following");
    writeList(json, snapshot.following);
    json.field("followingCollectedAt", snapshot.followingCollectedAt);
    json.field("id", snapshot.id);
    json.field("importedAt", snapshot.importedAt);
    json.field("importedScope", snapshot.importedScope);
    json.field("sourceName", snapshot.sourceName);
    json.endObject();
}

void toJson(JsonWriter& json, const IGSnapshot& snapshot)
{
    toJson(json, snapshot, [](JsonWriter& writer, const IGAccountList& list) { toJson(writer, list); });
}

// A missing list throws after the date has been set, so the snapshot is only partly filled then
// and must not be used.
void fromJson(JsonValue json, IGSnapshot& snapshot, const IGListReader& readList)
{
    json.read("date", snapshot.date);
    snapshot.followers = readList(requiredList(json, "followers"), "followers");
    json.read("followersCollectedAt", snapshot.followersCollectedAt);
    snapshot.following = readList(requiredList(json, "following"), "following");
    json.read("followingCollectedAt", snapshot.followingCollectedAt);
    json.read("id", snapshot.id);
    json.read("importedAt", snapshot.importedAt);
    json.read("importedScope", snapshot.importedScope);
    json.read("sourceName", snapshot.sourceName);
}

// The key is of no use here, as each list is stored in place and converts directly.
void fromJson(JsonValue json, IGSnapshot& snapshot)
{
    fromJson(json, snapshot, [](JsonValue list, std::string_view) { return list.as<IGAccountList>(); });
}
