/*
 * Checks the profile record by itself: reading it from two kinds of Instagram JSON, merging a
 * newer record into a stored one, deriving a name and a photo key, and writing it to the saved
 * table and back. Throughout, an absent value means "not known" and is kept apart from false, zero
 * and the empty string. The merge depends on that difference, since an unknown value in the newer
 * record mostly leaves the stored one alone. Reading from Instagram forgives odd values, while
 * reading the saved table does not.
 */
#include "Core/JsonReader.h"
#include "Core/JsonWriter.h"
#include "Instagram/People/IGProfile.h"
#include "Instagram/People/IGProfileTable.h"
#include "support/TestClock.h"

#include <QJsonDocument>

namespace {

// Text that is not valid JSON gives an empty object and no error, so a typing mistake in a test
// shows up as missing fields.
QJsonObject object(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

// The least a record may hold: a name and both times. Equal times make it easy to see which of
// them a merge has moved.
IGProfile record(const QString& username = u"ana"_s)
{
    return {.username = username, .firstSeen = at("2026-03-01T10:00:00Z"), .lastSeen = at("2026-03-01T10:00:00Z")};
}

QByteArray encoded(const IGProfile& profile)
{
    JsonWriter json(JsonStyle::compact);
    toJson(json, profile);
    return json.finish();
}

TEST(ProfileRecord, ReadsAPrivateAPIUser)
{
    const Instant seen = at("2026-03-02T08:00:00Z");
    const auto profile = IGProfile::fromAPI(
        object(
            R"({"username":"ana","pk_id":"","pk":42,"id":"9","full_name":"Ana","is_private":true,)"
            R"("profile_pic_url":"https://cdn.test/a.jpg","profile_pic_id":"77_1","has_anonymous_profile_picture":false})"),
        seen);
    ASSERT_TRUE(profile);
    // "pk_id" is empty and gets passed over, then the number in "pk" is taken as text. "id" would
    // have given "9".
    EXPECT_EQ(profile->pk, u"42"_s);
    EXPECT_EQ(profile->fullName, u"Ana"_s);
    EXPECT_EQ(profile->isPrivate, true);
    // The input has no such field, so the answer stays open instead of becoming false.
    EXPECT_EQ(profile->isVerified, std::nullopt);
    EXPECT_EQ(profile->picID, u"77_1"_s);
    EXPECT_EQ(profile->hasAnonymousPic, false);
    // No field says this either: that the private API returned the user at all is taken as proof
    // that the account has not blocked you. It says nothing about "unavailable", which stays open.
    EXPECT_EQ(profile->blockedYou, false);
    EXPECT_EQ(profile->unavailable, std::nullopt);
    EXPECT_EQ(profile->firstSeen, seen);
    EXPECT_EQ(profile->lastSeen, seen);

    // Without a username that is a string with text in it there is no record at all.
    EXPECT_FALSE(IGProfile::fromAPI(object(R"({"username":"","pk":1})"), seen));
    EXPECT_FALSE(IGProfile::fromAPI(object(R"({"username":7,"pk":1})"), seen));
}

TEST(ProfileRecord, ReadsAWebProfile)
{
    const Instant checked = at("2026-03-02T08:00:00Z");
    // Takes the value out unchecked, so it may only be used on input that has a username.
    const auto read = [checked](const char* json) { return *IGProfile::fromWebProfile(object(json), checked); };

    const IGProfile full =
        read(R"({"username":"ana","id":"5","biography":"","edge_followed_by":{"count":350.7},)"
             R"("edge_follow":{"count":12},"edge_owner_to_timeline_media":{},"external_url":"",)"
             R"("category_name":"Artist","is_business_account":false,"is_professional_account":true})");
    EXPECT_EQ(full.pk, u"5"_s);
    // An empty biography is a known value and is kept, whereas the empty external address further
    // down counts as none.
    EXPECT_EQ(full.biography, u""_s);
    // A fraction is cut off, not rounded: 350.7 gives 350.
    EXPECT_EQ(full.followerCount, 350);
    EXPECT_EQ(full.followingCount, 12);
    // The object is there but has no count in it, which leaves the number unknown rather than 0.
    EXPECT_EQ(full.postCount, std::nullopt);
    EXPECT_EQ(full.externalURL, std::nullopt);
    EXPECT_EQ(full.category, u"Artist"_s);
    // Either flag is enough; here only "is_professional_account" is true.
    EXPECT_EQ(full.isBusiness, true);
    // The reverse of the private API: a web profile proves that the account exists but does not
    // tell whether it has blocked you.
    EXPECT_EQ(full.unavailable, false);
    EXPECT_EQ(full.blockedYou, std::nullopt);
    EXPECT_EQ(full.checkedAt, checked);

    const IGProfile bare = read(R"({"username":"bo","id":77,"edge_followed_by":5})");
    EXPECT_EQ(bare.pk, u"77"_s);
    // The input has a plain 5 where an object with a count belongs, so it is ignored.
    EXPECT_EQ(bare.followerCount, std::nullopt);
    // Without either flag the answer is false, not open, unlike most fields that are missing.
    EXPECT_EQ(bare.isBusiness, false);
    EXPECT_FALSE(IGProfile::fromWebProfile(object(R"({"id":"5"})"), checked));
}

TEST(ProfileRecord, MergeTakesTheNewerValuesFieldByField)
{
    // Shared by all cases. merged() must return a new record and leave this one as it is, or one
    // case would change the next.
    IGProfile stored = record();
    stored.followerCount = 100;
    stored.prevFollowerCount = 90;
    stored.picURL = u"https://cdn.test/A.jpg"_s;
    stored.picID = u"X"_s;
    stored.cachedPicID = u"X"_s;
    stored.previousUsernames = QStringList{u"old"_s};
    stored.unavailable = true;
    stored.renamedTo = u"elsewhere"_s;
    stored.blockedYou = true;
    stored.biography = u"bio"_s;

    struct Case {
        const char* name;
        std::function<void(IGProfile&)> newer;
        std::function<void(const IGProfile&)> check;
    };
    const std::vector<Case> cases{
        {"a changed count keeps the old one", [](IGProfile& p) { p.followerCount = 120; },
         [](const IGProfile& m) {
             // The change from 100 to 120 moves 100 into the previous count and pushes out the 90.
             EXPECT_EQ(m.followerCount, 120);
             EXPECT_EQ(m.prevFollowerCount, 100);
         }},
        {"the same count keeps the previous one",
         [](IGProfile& p) {
             p.followerCount = 100;
             // The previous count of the newer record must not be taken over; the 90 that is
             // stored wins.
             p.prevFollowerCount = 1;
         },
         [](const IGProfile& m) {
             EXPECT_EQ(m.followerCount, 100);
             EXPECT_EQ(m.prevFollowerCount, 90);
         }},
        {"no count", [](IGProfile&) {},
         [](const IGProfile& m) {
             EXPECT_EQ(m.followerCount, 100);
             EXPECT_EQ(m.prevFollowerCount, 90);
             // Unlike the fields around it, the new name of a renamed account goes away when the
             // newer record does not repeat it.
             EXPECT_EQ(m.renamedTo, std::nullopt);
             EXPECT_EQ(m.unavailable, true);
             EXPECT_EQ(m.biography, u"bio"_s);
             EXPECT_EQ(m.cachedPicID, u"X"_s);
             EXPECT_EQ(m.previousUsernames, QStringList{u"old"_s});
         }},
        {"a new address without an id", [](IGProfile& p) { p.picURL = u"https://cdn.test/B.jpg"_s; },
         [](const IGProfile& m) {
             EXPECT_EQ(m.picURL, u"https://cdn.test/B.jpg"_s);
             // The id X belonged to the old address. Keeping it would leave the photo key
             // unchanged, and the new picture would look as if it were already saved.
             EXPECT_EQ(m.picID, std::nullopt);
             // A new photo address counts as a sign of life, so the mark that the account is gone
             // is lifted.
             EXPECT_EQ(m.unavailable, std::nullopt);
         }},
        {"an id without an address", [](IGProfile& p) { p.picID = u"Y"_s; },
         [](const IGProfile& m) {
             EXPECT_EQ(m.picURL, u"https://cdn.test/A.jpg"_s);
             // Address and id change as a pair that the address leads, so an id that comes alone
             // is dropped.
             EXPECT_EQ(m.picID, u"X"_s);
         }},
        {"a name shows the account is back", [](IGProfile& p) { p.fullName = u"Ana"_s; },
         [](const IGProfile& m) { EXPECT_EQ(m.unavailable, std::nullopt); }},
        {"an older capture", [](IGProfile& p) { p.firstSeen = p.lastSeen = at("2026-02-01T00:00:00Z"); },
         [](const IGProfile& m) {
             // The times widen in both directions: the earlier first sighting is taken, and the
             // later last sighting stays.
             EXPECT_EQ(m.firstSeen, at("2026-02-01T00:00:00Z"));
             EXPECT_EQ(m.lastSeen, at("2026-03-01T10:00:00Z"));
         }},
        {"the private API's record",
         [](IGProfile& p) { p = *IGProfile::fromAPI(object(R"({"username":"ana"})"), at("2026-03-05T00:00:00Z")); },
         [](const IGProfile& m) {
             // A known false replaces true, which a merge that only looked for set flags would
             // miss.
             EXPECT_EQ(m.blockedYou, false);
             EXPECT_EQ(m.lastSeen, at("2026-03-05T00:00:00Z"));
         }},
        {"the web profile's record",
         [](IGProfile& p) {
             p = *IGProfile::fromWebProfile(object(R"({"username":"ana"})"), at("2026-03-05T00:00:00Z"));
         },
         [](const IGProfile& m) {
             EXPECT_EQ(m.unavailable, false);
             // The web record leaves this open, so the stored true remains.
             EXPECT_EQ(m.blockedYou, true);
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        IGProfile newer = record();
        test.newer(newer);
        test.check(stored.merged(newer));
    }
}

TEST(ProfileRecord, DerivesTheDisplayNameAndThePhotoKey)
{
    IGProfile profile = record();
    // Only white space counts as having no name.
    profile.fullName = u"   "_s;
    EXPECT_EQ(profile.displayName(), std::nullopt);
    profile.fullName = u"  Ana \n"_s;
    EXPECT_EQ(profile.displayName(), u"Ana"_s);

    EXPECT_EQ(profile.picKey(), std::nullopt);
    // An empty id counts as none, so the key falls back to the path of the address, without host
    // or query: "/v/t51/123_n.jpg". As soon as an id is set, it wins over the address.
    profile.picID = u""_s;
    profile.picURL = u"https://cdn.test/v/t51/123_n.jpg?stp=dst&oh=1"_s;
    EXPECT_EQ(profile.picKey(), u"/v/t51/123_n.jpg"_s);
    profile.picID = u"123_9"_s;
    EXPECT_EQ(profile.picKey(), u"123_9"_s);
}

TEST(ProfileRecord, WritesOnlyWhatIsPresentAndReadsItBack)
{
    // The keys come out in alphabetical order, and fields that are not known are left out instead
    // of being written as null.
    EXPECT_EQ(encoded(record()),
              R"({"firstSeen":"2026-03-01T10:00:00Z","lastSeen":"2026-03-01T10:00:00Z","username":"ana"})");

    IGProfile full = record();
    full.pk = u"7"_s;
    full.fullName = u"Ana / Lima"_s;
    // False is a known value and has to be written. Were it left out, the record read back would
    // differ from this one.
    full.isPrivate = false;
    full.previousUsernames = QStringList{u"a"_s, u"b"_s};
    // 1,099,511,627,776, too large for 32 bits, so a narrower count would fail the comparison
    // below.
    full.followerCount = 1LL << 40;
    full.countsAt = at("2026-03-03T00:00:00Z");
    const QByteArray bytes = encoded(full);
    EXPECT_TRUE(bytes.contains(R"("fullName":"Ana \/ Lima")")) << bytes.toStdString();
    EXPECT_EQ(*Json::decode<IGProfile>(bytes), full);
}

TEST(ProfileRecord, AnyBrokenRecordMakesTheWholeFileUnreadable)
{
    // The first record is sound but has a null and a key that nobody knows, both of which are
    // accepted. Only the second record varies, so a failure comes from that one.
    const auto table = [](const char* second) {
        return QByteArray(
                   R"({"a":{"firstSeen":"2026-03-01T10:00:00Z","lastSeen":"2026-03-01T10:00:00Z","username":"a",)"
                   R"("pk":null,"unknownKey":[1]},"b":)")
               + second + "}";
    };
    const auto ok = Json::decode<IGProfileTable>(table(R"({"firstSeen":"2026-03-01T10:00:00Z",)"
                                                       R"("lastSeen":"2026-03-01T10:00:00Z","username":"b"})"));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->size(), 2);
    EXPECT_EQ(ok->find(u"a"_s)->pk, std::nullopt);

    // In turn: a fraction of a second, a time without its zone, a missing time, a number for "pk",
    // a number for a yes or no, and a count with a fraction. The web reader accepts a numeric id
    // and cuts a fraction off; here both are errors.
    for (
        const char* broken : {
            R"({"firstSeen":"2026-03-01T10:00:00.5Z","lastSeen":"2026-03-01T10:00:00Z","username":"b"})",
            R"({"firstSeen":"2026-03-01T10:00:00","lastSeen":"2026-03-01T10:00:00Z","username":"b"})",
            R"({"firstSeen":"2026-03-01T10:00:00Z","username":"b"})",
            R"({"firstSeen":"2026-03-01T10:00:00Z","lastSeen":"2026-03-01T10:00:00Z","username":"b","pk":7})",
            R"({"firstSeen":"2026-03-01T10:00:00Z","lastSeen":"2026-03-01T10:00:00Z","username":"b","isPrivate":1})",
            R"({"firstSeen":"2026-03-01T10:00:00Z","lastSeen":"2026-03-01T10:00:00Z","username":"b","followerCount":1.5})",
        }) {
        SCOPED_TRACE(broken);
        // The sound first record does not save the file: the result is nothing, not a table with
        // one entry.
        EXPECT_FALSE(Json::decode<IGProfileTable>(table(broken)));
    }
}

} // namespace
