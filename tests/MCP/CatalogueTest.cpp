/*
 * Checks the catalogue from two sides: the JSON descriptor that describes a tool to a client, and
 * the check that a call's arguments go through. Both are plain function calls here, with no tool
 * run and no request sent. Arguments start as JSON text, become an object and go to validate,
 * whose result is either good or carries a message for the caller. The fixture supplies the
 * localization that one test switches to another language.
 */
#include "MCP/IGMCPTool.h"
#include "support/MCP/McpTestSupport.h"
#include "support/TestHome.h"

#include <QJsonArray>

namespace {

QJsonObject object(const char* json)
{
    return parseJson(json).toObject();
}

QString messageOf(IGMCPTool tool, const char* arguments)
{
    // Accepted arguments give an empty string, so a test that expects a message also fails when
    // validate lets the arguments through.
    const auto checked = validate(tool, object(arguments));
    return checked ? QString() : checked.error().message;
}

struct CatalogueTest : TestHome {};

TEST_F(CatalogueTest, ListsTwelveToolsWithStrictSchemas)
{
    ASSERT_EQ(allCases<IGMCPTool>().size(), 12u);
    const QJsonObject summary = descriptorOf(IGMCPTool::getSummary);
    EXPECT_EQ(summary[u"name"_s], u"get_summary"_s);
    // Whole objects are compared, so a key too many fails as surely as one too few. The order of
    // keys does not matter in a QJsonObject, but the order within the "required" array does.
    EXPECT_EQ(summary[u"inputSchema"_s].toObject(),
              object(R"({"type":"object","properties":{},"required":[],"additionalProperties":false})"));
    EXPECT_EQ(summary[u"annotations"_s].toObject(), object(R"({"readOnlyHint":true})"));

    const QJsonObject queue = descriptorOf(IGMCPTool::queueAction);
    EXPECT_EQ(queue[u"annotations"_s].toObject(), object(R"({"readOnlyHint":false})"));
    const QJsonObject schema = queue[u"inputSchema"_s].toObject();
    EXPECT_EQ(schema[u"required"_s].toArray(), QJsonArray({u"action"_s, u"idempotency_key"_s, u"usernames"_s}));
    EXPECT_EQ(schema[u"properties"_s][u"usernames"_s].toObject(),
              object(R"({"type":"array","items":{"type":"string","minLength":1,"maxLength":256},)"
                     R"("minItems":1,"maxItems":20})"));
    // The maximum is the largest signed 64-bit integer. It must stay an integer on its way through
    // JSON, since a double would round it up to 2^63.
    EXPECT_EQ(descriptorOf(IGMCPTool::listChanges)[u"inputSchema"_s][u"properties"_s][u"offset"_s].toObject(),
              object(R"({"type":"integer","minimum":0,"maximum":9223372036854775807})"));
}

TEST_F(CatalogueTest, NamesTheFirstMissingRequiredFieldBeforeLookingAtValues)
{
    // A limit of 0 is itself out of range, yet the message is about the absent list.
    EXPECT_EQ(messageOf(IGMCPTool::listAccounts, R"({"limit":0})"), u"Provide list."_s);
    // Both action and usernames are absent; the one that comes first in the schema's "required"
    // array is named.
    EXPECT_EQ(messageOf(IGMCPTool::queueAction, R"({"idempotency_key":"k"})"), u"Provide action."_s);
    // Null is present, and then of the wrong kind.
    EXPECT_EQ(messageOf(IGMCPTool::getOperation, R"({"operation_id":null})"), u"Invalid argument."_s);
    // The message follows the language set at the time of the check, while the field's name stays
    // as the client has to write it.
    localization.setLanguage(IGLanguage::pt);
    EXPECT_EQ(messageOf(IGMCPTool::getOperation, "{}"), u"Informe operation_id."_s);
}

TEST_F(CatalogueTest, AcceptsOnlyValuesOfTheFieldKind)
{
    // Each "é" takes two bytes in UTF-8, so this is 512 bytes but 256 characters. It passes below
    // and fails with one more letter, which shows that the limit does not count bytes.
    const QString longest = QString(u"é"_s).repeated(256);
    struct Case {
        IGMCPTool tool;
        QString arguments;
        bool isValid;
    };
    // Limits are tried on both sides: 100 passes where 0 and 101 fail, and 16000 characters of
    // note pass where 16001 fail. Names of choices are case-sensitive, and each tool has its own
    // set: "newFollower" suits trackedActivity but not listChanges. A null or empty note is valid,
    // unlike an empty search.
    const QList<Case> cases{
        {IGMCPTool::getSummary, u"{}"_s, true},
        {IGMCPTool::getSummary, uR"({"x":1})"_s, false},
        {IGMCPTool::listAccounts, uR"({"list":"fans","limit":100,"offset":0})"_s, true},
        {IGMCPTool::listAccounts, uR"({"list":"fans","limit":0})"_s, false},
        {IGMCPTool::listAccounts, uR"({"list":"fans","limit":101})"_s, false},
        {IGMCPTool::listAccounts, uR"({"list":"fans","limit":10.5})"_s, false},
        {IGMCPTool::listAccounts, uR"({"list":"fans","offset":-1})"_s, false},
        {IGMCPTool::listAccounts, uR"({"list":"fans","offset":9223372036854775807})"_s, true},
        {IGMCPTool::listAccounts, uR"({"list":"Fans"})"_s, false},
        {IGMCPTool::listAccounts, uR"({"list":"fans","search":""})"_s, false},
        {IGMCPTool::listAccounts, uR"({"list":"fans","search":")"_s + longest + u"\"}"_s, true},
        {IGMCPTool::listAccounts, uR"({"list":"fans","search":")"_s + longest + u"e\"}"_s, false},
        {IGMCPTool::listAccounts, uR"({"list":"fans","include_notes":1})"_s, false},
        {IGMCPTool::updateWatchlist, uR"({"username":"a","note":null})"_s, true},
        {IGMCPTool::updateWatchlist, uR"({"username":"a","note":""})"_s, true},
        {IGMCPTool::updateWatchlist, uR"({"username":"a","note":")"_s + QString(16000, u'n') + u"\"}"_s, true},
        {IGMCPTool::updateWatchlist, uR"({"username":"a","note":")"_s + QString(16001, u'n') + u"\"}"_s, false},
        {IGMCPTool::queueAction, uR"({"action":"follow","idempotency_key":"k","usernames":[]})"_s, false},
        {IGMCPTool::queueAction, uR"({"action":"follow","idempotency_key":"k","usernames":["a",1]})"_s, false},
        {IGMCPTool::queueAction, uR"({"action":"follow","idempotency_key":"k","usernames":["a",""]})"_s, false},
        {IGMCPTool::startSync, uR"({"idempotency_key":"k","scope":"Both"})"_s, false},
        {IGMCPTool::startSync, uR"({"idempotency_key":"k","scope":"followers"})"_s, true},
        {IGMCPTool::trackedActivity, uR"({"account_id":"a","type":"newFollower"})"_s, true},
        {IGMCPTool::listChanges, uR"({"type":"newFollower"})"_s, false},
        {IGMCPTool::listChanges, uR"({"type":"renamed"})"_s, true},
    };
    for (const Case& each : cases) {
        const QJsonObject arguments = parseJson(each.arguments.toUtf8()).toObject();
        // Cut to 80 characters, so that a failing case with a long note does not flood the output.
        EXPECT_EQ(validate(each.tool, arguments).ok(), each.isValid) << each.arguments.left(80).toStdString();
    }
    // The names a0, a1 and so on are all different, so a refusal can only come from their number.
    // Twenty is the schema's maxItems.
    const auto twenty = [](int count) {
        QJsonArray names;
        for (int index = 0; index < count; ++index)
            names.append(u"a"_s + QString::number(index));
        return QJsonObject{{u"action"_s, u"follow"_s}, {u"idempotency_key"_s, u"k"_s}, {u"usernames"_s, names}};
    };
    EXPECT_TRUE(validate(IGMCPTool::queueAction, twenty(20)));
    EXPECT_FALSE(validate(IGMCPTool::queueAction, twenty(21)));
}

} // namespace
