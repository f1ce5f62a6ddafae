/*
 * Pins the exact JSON text of a tracked account, from one that was just added to one with its
 * optional fields filled in. Both accounts go through expectStoredAs() with the text expected of
 * them, keys in alphabetical order whatever the order of the fields. The pair shows which values
 * are left out when unset and which are written even when they are zero, false or empty.
 */
#include "support/StoredForm.h"
#include "Instagram/Tracked/IGTrackedAccount.h"
#include "support/TestClock.h"

namespace {

using Kind = IGTrackedEvent::Kind;

const Instant added = at("2026-03-01T12:00:00Z");

TEST(StoredFormTest, ATrackedAccountKeepsItsBytesFromTheFirstReadToAFullOne)
{
    // Only the required fields are set. Optional ones leave no key, but trackFollowers, events and
    // profiles are written with their defaults.
    const IGTrackedAccount bare{.id = u"A"_s, .username = u"ana"_s, .addedAt = added};
    // Zero, false and empty are values here, not absences: automaticIntervalHours 0, followerCount
    // 0, isPrivate false and the empty followers list each keep their key, whereas the bare
    // account has none of them. A list read and found empty thus stays distinct from one not read
    // yet. The receipt sets no status and is stored as "completed", and the second event, without
    // a pk, omits that key.
    const IGTrackedAccount full{
        .id = u"B"_s,
        .username = u"star.one"_s,
        .pk = u"17841400000000000001"_s,
        .addedAt = added,
        .trackFollowers = true,
        .automaticIntervalHours = 0,
        .firstReadNotBefore = at("2026-03-02T00:00:00Z"),
        .fullName = u"Star \"One\""_s,
        .isPrivate = false,
        .followingCount = 2,
        .followerCount = 0,
        .following = QList<IGAccount>{{.username = u"ana"_s, .pk = u"1"_s}, {.username = u"bea"_s}},
        .followers = QList<IGAccount>{},
        .followingAt = at("2026-03-03T10:00:07Z"),
        .followersAt = at("2026-03-03T10:00:00Z"),
        .followingComplete = true,
        .followersComplete = false,
        .followingReads = 3,
        .followersReads = 1,
        .lastCheck = at("2026-03-03T10:00:00Z"),
        .lastAttempt = at("2026-03-03T11:00:00Z"),
        .lastError = IGTrackedProblem::fromWords(u"Oops"_s),
        .mcpReceipt = IGTrackedAccount::MCPReceipt{.operationID = u"op-1"_s, .result = u"Read."_s},
        .events = {{Kind::followed, u"ana"_s, u"1"_s, at("2026-03-03T10:00:00Z"), at("2026-03-02T10:00:00Z")},
                   {Kind::lostFollower, u"zoe"_s, {}, at("2026-03-03T10:00:00Z"), at("2026-03-02T10:00:00Z")}},
        .profiles = {{u"ana"_s, IGProfile{.username = u"ana"_s, .fullName = u"Ana"_s}}},
    };
    // Quotes in the full name are escaped, and followingAt keeps its 7 seconds, so the two lists
    // can carry different times.
    for (const auto& [account, json] : std::vector<std::
                                                       pair<IGTrackedAccount,
                                                            std::string_view>>{{bare,
                                                                                R"({"addedAt":"2026-03-01T12:00:00Z","events":[],"id":"A","profiles":{},"trackFollowers":false,"username":"ana"})"},
                                                                               {full, R"({"addedAt":"2026-03-01T12:00:00Z","automaticIntervalHours":0,"events":[{"date":"2026-03-03T10:00:00Z","fromDate":"2026-03-02T10:00:00Z","kind":"followed","pk":"1","username":"ana"},{"date":"2026-03-03T10:00:00Z","fromDate":"2026-03-02T10:00:00Z","kind":"lostFollower","username":"zoe"}],"firstReadNotBefore":"2026-03-02T00:00:00Z","followerCount":0,"followers":[],"followersAt":"2026-03-03T10:00:00Z","followersComplete":false,"followersReads":1,"following":[{"pk":"1","username":"ana"},{"username":"bea"}],"followingAt":"2026-03-03T10:00:07Z","followingComplete":true,"followingCount":2,"followingReads":3,"fullName":"Star \"One\"","id":"B","isPrivate":false,"lastAttempt":"2026-03-03T11:00:00Z","lastCheck":"2026-03-03T10:00:00Z","lastError":{"kind":"words","text":"Oops"},"mcpReceipt":{"operationID":"op-1","result":"Read.","status":"completed"},"pk":"17841400000000000001","profiles":{"ana":{"firstSeen":"1970-01-01T00:00:00Z","fullName":"Ana","lastSeen":"1970-01-01T00:00:00Z","username":"ana"}},"trackFollowers":true,"username":"star.one"})"}})
        expectStoredAs(account, json);
}

} // namespace
