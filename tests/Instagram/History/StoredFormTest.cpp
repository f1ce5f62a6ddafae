/*
 * Pins the exact JSON text in which accounts, import options and snapshots are stored. Each test
 * sets values beside their expected text and hands the pairs to expectStoredAs. The cases range
 * from values with few optional parts to ones with many, so a renamed key, a changed default or
 * another key order shows up as a differing byte.
 */
#include "support/StoredForm.h"
#include "Instagram/History/IGImportOptions.h"
#include "Instagram/History/IGSnapshot.h"
#include "support/History/Histories.h"
#include "support/TestClock.h"

namespace {

// A pk beyond what a double holds exactly, so that a reader that went through a number would change it.
const QString largePk = u"17841400000000000001"_s;

TEST(StoredFormTest, AnAccountKeepsItsBytes)
{
    // An unset pk or since leaves its key out, while a pk set to an empty string is stored as "".
    // Slashes are escaped as \/ and letters such as é stay as they are.
    const std::vector<std::pair<IGAccount, std::string_view>> cases{
        {{.username = u"ana"_s}, R"({"username":"ana"})"},
        {{.username = u"zé.ção"_s, .since = at("2026-03-01T12:00:59Z"), .pk = largePk},
         R"({"pk":"17841400000000000001","since":"2026-03-01T12:00:59Z","username":"zé.ção"})"},
        {{.username = u"a\"b\\/c"_s, .pk = u""_s}, R"({"pk":"","username":"a\"b\\\/c"})"},
    };
    for (const auto& [account, json] : cases)
        expectStoredAs(account, json);
}

TEST(StoredFormTest, ImportOptionsKeepTheirBytes)
{
    // With nothing set, the defaults are written out and only customDate has no key, so changing a
    // default changes the first text. Zeros and false in the second case must be stored as values,
    // not dropped.
    const std::vector<std::pair<IGImportOptions, std::string_view>> cases{
        {{},
         R"({"longPauseEvery":10,"maxRetries":3,"name":"","pace":"standard","pageSize":12,"scope":"both","skipDuplicates":true})"},
        {{.scope = IGImportScope::followers,
          .pace = IGImportPace::relaxed,
          .pageSize = 50,
          .longPauseEvery = 0,
          .maxRetries = 0,
          .skipDuplicates = false,
          .customDate = at("1999-12-31T23:59:59Z"),
          .name = u"  March  "_s},
         R"({"customDate":"1999-12-31T23:59:59Z","longPauseEvery":0,"maxRetries":0,"name":"  March  ","pace":"relaxed","pageSize":50,"scope":"followers","skipDuplicates":false})"},
    };
    for (const auto& [options, json] : cases)
        expectStoredAs(options, json);
}

TEST(StoredFormTest, ASnapshotKeepsItsBytes)
{
    IGSnapshot bare = snapshotOf(march(1), "", "");
    bare.id = QUuid::fromString(u"6f9619ff-8b86-d011-b42d-00c04fc964ff");
    // Without a scope the key is absent, whereas the empty account lists are still stored as [].
    bare.importedScope.reset();
    IGSnapshot full = snapshotOf(march(2), "ana bob", "cid");
    full.id = QUuid::fromString(u"00000000-0000-0000-0000-000000000001");
    full.importedScope = IGImportScope::following;
    full.followersCollectedAt = march(1);
    full.followingCollectedAt = at("2026-03-02T00:00:00Z");
    // Replaces the names given to snapshotOf, so that one account has both optional fields and the
    // other has neither.
    full.followers = IGAccountList{IGAccount{.username = u"ana"_s, .since = march(1), .pk = largePk},
                                   IGAccount{.username = u"bob"_s}};
    for (
        const auto& [snapshot, json] : std::vector<std::pair<IGSnapshot, std::string_view>>{
            {bare,
             R"({"date":"2026-03-01T12:00:00Z","followers":[],"following":[],"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","importedAt":"2026-03-01T12:00:00Z","sourceName":"export-2026-03-01"})"},
            {full,
             R"({"date":"2026-03-02T12:00:00Z","followers":[{"pk":"17841400000000000001","since":"2026-03-01T12:00:00Z","username":"ana"},{"username":"bob"}],"followersCollectedAt":"2026-03-01T12:00:00Z","following":[{"username":"cid"}],"followingCollectedAt":"2026-03-02T00:00:00Z","id":"00000000-0000-0000-0000-000000000001","importedAt":"2026-03-02T12:00:00Z","importedScope":"following","sourceName":"export-2026-03-02"})"}})
        expectStoredAs(snapshot, json);
}

} // namespace
