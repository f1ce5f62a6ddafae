/*
 * Pins the exact JSON text of a download checkpoint, once before its first page and once partway
 * through the second list. Each checkpoint is built in memory and handed to expectStoredAs() with
 * the text expected of it, so a renamed key, another order or a changed default shows up as a
 * failure.
 */
#include "support/StoredForm.h"
#include "Instagram/Sync/IGSyncCheckpoint.h"
#include "support/TestClock.h"

namespace {

TEST(StoredFormTest, ACheckpointKeepsItsBytesBeforeItsFirstPageAndInTheMiddleOfAList)
{
    const Instant started = at("2026-03-10T14:00:00Z");
    // Unset optional values such as maxID and operationID leave no key, while empty lists, false
    // flags and the default options are written out.
    const IGSyncCheckpoint fresh{.startedAt = started, .updatedAt = started, .uid = u"1000"_s};

    using Accounts = IGSyncCheckpoint::Accounts;
    using Profiles = IGSyncCheckpoint::Profiles;
    // The uid has 20 digits, more than a signed 64-bit integer holds, and is stored as quoted
    // text. The slash in maxID and in the cursors is stored escaped.
    IGSyncCheckpoint midway{.startedAt = started,
                            .updatedAt = at("2026-03-10T14:05:00Z"),
                            .uid = u"17841400000000000001"_s,
                            .phase = u"following"_s,
                            .maxID = u"QVFE+/="_s,
                            .page = 2,
                            .cursors = {u"a"_s, u"QVFE+/="_s},
                            .operationID = u"op-1"_s,
                            .followersDone = true};
    midway.options.scope = IGImportScope::both;
    midway.options.customDate = at("2026-03-01T00:00:00Z");
    // Accounts are stored as an array in the order of the page, so bea stays ahead of ana; ana has
    // no pk and gets no such key.
    midway.followers.putPage({Accounts::entry(u"bea"_s, {.username = u"bea"_s, .pk = u"17841400000000000002"_s}),
                              Accounts::entry(u"ana"_s, {.username = u"ana"_s})});
    midway.following.putPage({Accounts::entry(u"cid"_s, {.username = u"cid"_s})});
    // Profiles become an object sorted by username: zed goes in first but is written after bea.
    // Dates that were not set appear as the start of 1970.
    midway.profiles.putPage({Profiles::entry(u"zed"_s, {.username = u"zed"_s, .isPrivate = true}),
                             Profiles::entry(u"bea"_s, {.username = u"bea"_s, .pk = u"17841400000000000002"_s})});

    for (
        const auto& [checkpoint, json] : std::vector<std::pair<IGSyncCheckpoint, std::string_view>>{
            {fresh,
             R"({"cursors":[],"followers":[],"followersDone":false,"following":[],"followingDone":false,"options":{"longPauseEvery":10,"maxRetries":3,"name":"","pace":"standard","pageSize":12,"scope":"both","skipDuplicates":true},"page":0,"phase":"","profiles":{},"startedAt":"2026-03-10T14:00:00Z","uid":"1000","updatedAt":"2026-03-10T14:00:00Z"})"},
            {midway,
             R"({"cursors":["a","QVFE+\/="],"followers":[{"pk":"17841400000000000002","username":"bea"},{"username":"ana"}],"followersDone":true,"following":[{"username":"cid"}],"followingDone":false,"maxID":"QVFE+\/=","operationID":"op-1","options":{"customDate":"2026-03-01T00:00:00Z","longPauseEvery":10,"maxRetries":3,"name":"","pace":"standard","pageSize":12,"scope":"both","skipDuplicates":true},"page":2,"phase":"following","profiles":{"bea":{"firstSeen":"1970-01-01T00:00:00Z","lastSeen":"1970-01-01T00:00:00Z","pk":"17841400000000000002","username":"bea"},"zed":{"firstSeen":"1970-01-01T00:00:00Z","isPrivate":true,"lastSeen":"1970-01-01T00:00:00Z","username":"zed"}},"startedAt":"2026-03-10T14:00:00Z","uid":"17841400000000000001","updatedAt":"2026-03-10T14:05:00Z"})"}})
        expectStoredAs(checkpoint, json);
}

} // namespace
