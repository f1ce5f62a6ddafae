/*
 * Checks the records of the history on their own, without a store: how IGSnapshot and IGAccount
 * are written to JSON and read back, which dates and relations a snapshot gives when one list was
 * not collected, and how an IGEvent is identified. Most expectations are exact text or exact
 * equality, so a change to the stored form or to the rule for identity shows up here first.
 */
#include "Core/JsonReader.h"
#include "Core/JsonWriter.h"
#include "Core/Language.h"
#include "Core/SettingsKeys.h"
#include "Instagram/History/IGEvent.h"
#include "Instagram/History/IGSnapshot.h"
#include "support/History/Histories.h"
#include "support/TestHome.h"

namespace {

using testing::ElementsAre;

QStringList namesOf(const IGAccountList& accounts)
{
    return accounts.usernames();
}

struct RecordsTest : TestHome {};

TEST_F(RecordsTest, WritesOnlyTheFieldsThatArePresent)
{
    // Starts with the optional fields unset: importedScope, the collection dates, and since and pk
    // of the account must be left out, not written as null. Keys come in alphabetical order and
    // the id in capitals without braces.
    IGSnapshot snapshot = snapshotOf(march(1), "ana", "");
    snapshot.id = QUuid::fromString(u"6f9619ff-8b86-d011-b42d-00c04fc964ff");
    snapshot.importedScope.reset();
    EXPECT_EQ(Json::encode(snapshot),
              R"({"date":"2026-03-01T12:00:00Z","followers":[{"username":"ana"}],"following":[],)"
              R"("id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","importedAt":"2026-03-01T12:00:00Z",)"
              R"("sourceName":"export-2026-03-01"})");

    const IGAccount full{.username = u"bob"_s, .since = march(2), .pk = u"7"_s};
    EXPECT_EQ(Json::encode(full), R"({"pk":"7","since":"2026-03-02T12:00:00Z","username":"bob"})");

    snapshot.importedScope = IGImportScope::following;
    snapshot.followersCollectedAt = march(1);
    snapshot.followers = IGAccountList{full};
    EXPECT_EQ(Json::decode<IGSnapshot>(Json::encode(snapshot)).operator*(), snapshot);
}

TEST_F(RecordsTest, ReadingFailsForAMissingOrMistypedValue)
{
    const QByteArray valid =
        R"({"date":"2026-03-01T12:00:00Z","followers":[{"username":"ana","pk":"1"}],"following":[],)"
        R"("id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","importedAt":"2026-03-01T12:00:00Z","sourceName":"x"})";
    ASSERT_TRUE(Json::decode<IGSnapshot>(valid));

    const auto withoutOptionals = *Json::decode<IGSnapshot>(valid);
    EXPECT_FALSE(withoutOptionals.importedScope);
    // With neither a scope nor collection dates, both lists count as collected on the date of the
    // snapshot.
    EXPECT_EQ(withoutOptionals.followersDate(), march(1));
    EXPECT_EQ(withoutOptionals.followingDate(), march(1));
    EXPECT_TRUE(withoutOptionals.hasBothLists());

    // Each pair replaces one fragment of the valid text. The first half must match that text to
    // the letter, or nothing is replaced and the decoding succeeds. Covered are a required field
    // that is absent or null, values of the wrong type, a date without a time and a scope in the
    // wrong case.
    const std::vector<std::pair<QByteArray, QByteArray>> broken{
        {R"(,"sourceName":"x")", ""},
        {R"(,"sourceName":"x")", R"(,"sourceName":null)"},
        {R"("pk":"1")", R"("pk":1)"},
        {R"("followers":[{"username":"ana","pk":"1"}])", R"("followers":{})"},
        {R"("date":"2026-03-01T12:00:00Z")", R"("date":1772366400)"},
        {R"("date":"2026-03-01T12:00:00Z")", R"("date":"2026-03-01")"},
        {R"(,"sourceName":"x")", R"(,"sourceName":"x","importedScope":"Both")"},
    };
    for (const auto& [from, to] : broken) {
        const QByteArray text = QByteArray(valid).replace(from, to);
        EXPECT_FALSE(Json::decode<IGSnapshot>(text)) << text.toStdString();
    }

    // Unknown keys are passed over, and null in an optional field reads as absent.
    const QByteArray extra = QByteArray(valid).replace(R"(,"sourceName":"x")", R"(,"sourceName":"x","note":[1])");
    EXPECT_TRUE(Json::decode<IGSnapshot>(extra));
    const QByteArray nulls = QByteArray(valid).replace(
        R"(,"sourceName":"x")", R"(,"sourceName":"x","importedScope":null,"followersCollectedAt":null)");
    EXPECT_TRUE(Json::decode<IGSnapshot>(nulls));
}

TEST_F(RecordsTest, AListHasADateOnlyWhenItWasCollected)
{
    // The scope decides, not the content: the followers "a b" have no date, so no relation is
    // drawn from them. Once followersCollectedAt is set they count, and the fans are a and b
    // without the followed a, which leaves b.
    IGSnapshot following = followingOnly(march(2), "a");
    following.followers = accountsOf("a b");
    EXPECT_FALSE(following.followersDate());
    EXPECT_EQ(following.followingDate(), march(2));
    EXPECT_FALSE(following.hasBothLists());
    EXPECT_TRUE(following.notFollowingBack().isEmpty());
    EXPECT_TRUE(following.fans().isEmpty());

    following.followersCollectedAt = march(1);
    EXPECT_EQ(following.followersDate(), march(1));
    EXPECT_THAT(namesOf(following.fans()), ElementsAre(u"b"));

    IGSnapshot followers = followersOnly(march(2), "a");
    followers.following = accountsOf("a c");
    EXPECT_FALSE(followers.hasBothLists());
    followers.followingCollectedAt = march(1);
    EXPECT_EQ(followers.followingDate(), march(1));
    EXPECT_EQ(followers.followersDate(), march(2));
    EXPECT_THAT(namesOf(followers.notFollowingBack()), ElementsAre(u"c"));
}

TEST_F(RecordsTest, RelationListsKeepOrderAndRepetitionAndCase)
{
    // Each entry of the following list is tested by itself: "a b c b" without the follower c
    // leaves a, b, b. Names differing in case are different accounts.
    const IGSnapshot snapshot = snapshotOf(march(1), "c", "a b c b");
    EXPECT_THAT(namesOf(snapshot.notFollowingBack()), ElementsAre(u"a", u"b", u"b"));
    EXPECT_THAT(namesOf(snapshotOf(march(1), "x y", "y").fans()), ElementsAre(u"x"));
    EXPECT_THAT(namesOf(snapshotOf(march(1), "Alice", "alice").fans()), ElementsAre(u"Alice"));
}

TEST_F(RecordsTest, EqualityTakesEveryField)
{
    const IGSnapshot one = snapshotOf(march(1), "a", "b");
    IGSnapshot other = one;
    EXPECT_EQ(one, other);
    other.id = QUuid::createUuid();
    EXPECT_NE(one, other);

    const IGAccount plain{.username = u"a"_s};
    IGAccount withId = plain;
    withId.pk = u"1"_s;
    EXPECT_NE(plain, withId);
    EXPECT_NE(qHash(plain), qHash(withId));
}

TEST_F(RecordsTest, AnEventIsIdentifiedByKindNameAndDate)
{
    // The id joins the Portuguese title, the name and the seconds since 1970 with at least one
    // decimal, whatever language is shown. Were it translated, one event would have a different id
    // in each language.
    const IGEvent event{u"ana"_s, IGEventKind::lostFollower, Instant(1'700'000'000s), march(1)};
    settings.set(Keys::igLanguage, u"en"_s);
    EXPECT_EQ(event.id(), u"Deixou de te seguir|ana|1700000000.0");
    settings.set(Keys::igLanguage, u"pt"_s);
    EXPECT_EQ(event.id(), u"Deixou de te seguir|ana|1700000000.0");

    IGEvent fractional = event;
    fractional.date += 250ms;
    EXPECT_EQ(fractional.id(), u"Deixou de te seguir|ana|1700000000.25");

    // The start of the period takes part in equality but not in the id.
    IGEvent otherStart = event;
    otherStart.fromDate = march(2);
    EXPECT_NE(otherStart, event);
    EXPECT_EQ(otherStart.id(), event.id());
}

TEST_F(RecordsTest, KindsAreKnownByTheirPortugueseTitle)
{
    settings.set(Keys::igLanguage, u"en"_s);
    EXPECT_EQ(titleOf(IGEventKind::renamed), u"Changed username");
    EXPECT_EQ(titleOf(IGEventKind::lostFollower), u"Unfollowed you");
    settings.set(Keys::igLanguage, u"pt"_s);
    EXPECT_EQ(titleOf(IGEventKind::renamed), u"Mudou de @");
    // Reading accepts the Portuguese title while the settings are in either language; the English
    // one is for display and is not read back.
    EXPECT_EQ(fromRawValue<IGEventKind>(u"Deixou de te seguir"), IGEventKind::lostFollower);
    EXPECT_FALSE(fromRawValue<IGEventKind>(u"Unfollowed you"));
}

} // namespace
