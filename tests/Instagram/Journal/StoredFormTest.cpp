/*
 * Pins the JSON text of the journal's records: operations, activity entries and the file that
 * holds both along with the requests. Every case gives expectStoredAs a value built field by field
 * and the bytes expected for it. Fields that a case leaves unset show either the default that is
 * written or that the key is left out.
 */
#include "support/StoredForm.h"
#include "Instagram/History/IGImportScope.h"
#include "Instagram/Journal/IGMCPRecords.h"
#include "support/TestClock.h"

#include <QJsonObject>

namespace {

// One fixed moment for all cases, because the times are part of the compared text.
const Instant created = at("2026-03-01T12:00:00Z");

TEST(StoredFormTest, AnOperationKeepsItsBytesWithAndWithoutItsOptionalParts)
{
    // The first case sets neither kind nor status, so its text pins the defaults actions and
    // queued. Unset accounts, result and scope have no key, but an unset target is still written
    // as "", as the third case shows. An admission without a status is stored as queued.
    const std::vector<std::pair<IGMCPOperation, std::string_view>> cases{
        {{.id = u"op-1"_s, .target = u"ana"_s, .createdAt = created, .updatedAt = created},
         R"({"createdAt":"2026-03-01T12:00:00Z","id":"op-1","kind":"actions","status":"queued","target":"ana","updatedAt":"2026-03-01T12:00:00Z"})"},
        {{.id = u"op-2"_s,
          .kind = IGMCPOperation::Kind::actions,
          .target = u"2 accounts"_s,
          .createdAt = created,
          .updatedAt = at("2026-03-01T12:00:01Z"),
          .status = IGMCPStatus::running,
          .result = u"1 of 2"_s,
          .accounts =
              QList<IGMCPAdmission>{
                  {.username = u"ana"_s, .admission = u"accepted"_s},
                  {.username = u"bob"_s, .admission = u"already_queued"_s, .status = IGMCPStatus::completed}}},
         R"({"accounts":[{"admission":"accepted","status":"queued","username":"ana"},{"admission":"already_queued","status":"completed","username":"bob"}],"createdAt":"2026-03-01T12:00:00Z","id":"op-2","kind":"actions","result":"1 of 2","status":"running","target":"2 accounts","updatedAt":"2026-03-01T12:00:01Z"})"},
        {{.id = u"op-3"_s,
          .kind = IGMCPOperation::Kind::sync,
          .createdAt = created,
          .updatedAt = created,
          .scope = IGImportScope::following},
         R"({"createdAt":"2026-03-01T12:00:00Z","id":"op-3","kind":"sync","scope":"following","status":"queued","target":"","updatedAt":"2026-03-01T12:00:00Z"})"},
    };
    for (const auto& [operation, json] : cases)
        expectStoredAs(operation, json);
}

TEST(StoredFormTest, AnActivityEntryKeepsItsBytes)
{
    // Given in lower case, while the stored text has it in upper case and without braces.
    const QUuid id = QUuid::fromString(u"6f9619ff-8b86-d011-b42d-00c04fc964ff");
    // The defaults seen here are the client Claude Code and the status completed. An empty result
    // is written as "", whereas target and operationID have no key until they are set; a reader
    // must accept both forms.
    const std::vector<std::pair<IGMCPActivity, std::string_view>> cases{
        {{.id = id, .at = created, .tool = u"get_summary"_s},
         R"({"at":"2026-03-01T12:00:00Z","client":"Claude Code","id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","result":"","status":"completed","tool":"get_summary"})"},
        {{.id = id,
          .at = created,
          .client = IGMCPClient::codex,
          .tool = u"follow"_s,
          .target = u"@ana"_s,
          .operationID = u"op-1"_s,
          .status = IGMCPStatus::queued,
          .result = u"Queued."_s},
         R"({"at":"2026-03-01T12:00:00Z","client":"Codex","id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","operationID":"op-1","result":"Queued.","status":"queued","target":"@ana","tool":"follow"})"},
    };
    for (const auto& [entry, json] : cases)
        expectStoredAs(entry, json);
}

TEST(StoredFormTest, AJournalFileKeepsItsBytes)
{
    IGMCPJournalFile file;
    // An empty file still has its three keys. The journal's own test treats a file without
    // "requests" as unreadable, so leaving out an empty part would lock the journal.
    expectStoredAs(file, R"({"activity":[],"operations":{},"requests":{}})");

    // The operation's id is stored twice, as the key in the map and inside the record, and the two
    // have to agree.
    file.operations.insert(u"op-1"_s, {.id = u"op-1"_s, .createdAt = created, .updatedAt = created});
    // The request's key is stored exactly as given. The arguments come out sorted: username is
    // inserted before n but written after it.
    file.requests.insert(u"claude:abc"_s,
                         {.arguments = QJsonObject{{u"username"_s, u"ana"_s}, {u"n"_s, 2}}, .operationID = u"op-1"_s});
    // A second key may point to the same operation, so requests and operations are not paired one
    // to one.
    file.requests.insert(u"codex:def"_s,
                         {.arguments = QJsonObject{{u"idempotency_key"_s, u"def"_s}}, .operationID = u"op-1"_s});
    // No status is set, so the entry is stored as completed although its operation is queued;
    // storing does not bring the two into line.
    file.activity.append({.id = QUuid::fromString(u"00000000-0000-0000-0000-000000000001"),
                          .at = created,
                          .tool = u"sync"_s,
                          .operationID = u"op-1"_s});
    expectStoredAs(
        file,
        R"({"activity":[{"at":"2026-03-01T12:00:00Z","client":"Claude Code","id":"00000000-0000-0000-0000-000000000001","operationID":"op-1","result":"","status":"completed","tool":"sync"}],"operations":{"op-1":{"createdAt":"2026-03-01T12:00:00Z","id":"op-1","kind":"actions","status":"queued","target":"","updatedAt":"2026-03-01T12:00:00Z"}},"requests":{"claude:abc":{"arguments":{"n":2,"username":"ana"},"operationID":"op-1"},"codex:def":{"arguments":{"idempotency_key":"def"},"operationID":"op-1"}}})");
}

} // namespace
