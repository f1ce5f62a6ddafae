/*
 * Checks the JSON layer from text to typed values and back. A sample struct goes through its own
 * toJson and fromJson pair, raw service answers go through ServiceJson, which keeps long integers
 * as digits, and a disk writer encodes values on its own thread. The round trip and the edit cases
 * share one stored text, so a change to the struct's members or their order has to be made in that
 * text too.
 */
#include "Core/IGDiskWriter.h"
#include "Core/JsonReader.h"
#include "Core/ServiceJson.h"
#include "support/TestHome.h"

#include <QSemaphore>

namespace {

// The language starts as English while the stored text says Portuguese, so a reader that left the
// member untouched would fail the comparison.
struct Record {
    Instant at;
    std::optional<int> count;
    QUuid id;
    IGLanguage language = IGLanguage::en;
    QHash<QString, QStringList> names;

    bool operator==(const Record&) const = default;
};

// The order of these calls is the order of the keys in the text, which the comparison with the
// stored bytes depends on. An empty count leaves no key behind.
void toJson(JsonWriter& json, const Record& record)
{
    json.beginObject();
    json.field("at", record.at);
    json.field("count", record.count);
    json.field("id", record.id);
    json.field("language", record.language);
    json.field("names", record.names);
    json.endObject();
}

// The calls report nothing here; a value that cannot be read shows up in the result of decode. An
// empty optional accepts a missing key, while language has to be present even though it has a
// default.
void fromJson(JsonValue json, Record& record)
{
    json.read("at", record.at);
    json.read("count", record.count);
    json.read("id", record.id);
    json.read("language", record.language);
    json.read("names", record.names);
}

// A raw string, so the backslashes belong to the JSON. It pins the written form: uppercase id,
// escaped slash, ç as plain UTF-8, and the keys of names sorted although a QHash has no order.
const QByteArray stored = R"({"at":"2026-03-01T12:00:00Z","id":"6F9619FF-8B86-D011-B42D-00C04FC964FF",)"
                          R"("language":"pt","names":{"a":["\/\"ç\n\u0001"],"b":[]}})";

/// Holds up the writer's thread, or counts that it was encoded.
struct Probe {
    std::function<void()> onEncode;
    int value = 0;
};

// The callback comes first, so one that blocks stops the writer before the value is encoded. The
// result is the bare number.
void toJson(JsonWriter& json, const Probe& probe)
{
    probe.onEncode();
    toJson(json, probe.value);
}

TEST(ServiceJsonTest, NumbersTooLongForAnIntegerArriveAsTheirDigits)
{
    // The limit is the signed 64-bit range: 9223372036854775807 still fits and stays a number,
    // while the twenty nines become a string that keeps its minus sign.
    const QList<std::pair<QByteArray, QByteArray>> cases{
        {R"({"a":1234567890123456789012345})", R"({"a":"1234567890123456789012345"})"},
        {R"([-99999999999999999999,9223372036854775807])", R"(["-99999999999999999999",9223372036854775807])"},
        // Fractions, exponents and digits inside strings stay as they are, also after an escaped quote.
        {R"({"b":12345678901234567890.5,"c":1e400,"d":"x\"12345678901234567890"})",
         R"({"b":12345678901234567890.5,"c":1e400,"d":"x\"12345678901234567890"})"},
    };
    for (const auto& [json, expected] : cases)
        EXPECT_EQ(ServiceJson::withLongNumbersAsText(json), expected) << json.toStdString();

    const std::optional<QJsonObject> answer =
        ServiceJson::object(R"({"long":1234567890123456789012345,"wide":12345678901234567,"text":"abc","half":1.5})");
    ASSERT_TRUE(answer);
    const auto text = [&](const char* key) { return ServiceJson::decimalText(answer->value(QLatin1String(key))); };
    EXPECT_EQ(text("long"), u"1234567890123456789012345"_s);
    // This number lies above 2 to the power of 53, so a detour through a double would change its
    // last digit.
    EXPECT_EQ(text("wide"), u"12345678901234567"_s);
    EXPECT_EQ(text("text"), u"abc"_s);
    EXPECT_EQ(text("half"), u"1.5"_s);
    EXPECT_EQ(text("missing"), std::nullopt);
    EXPECT_FALSE(ServiceJson::object("[1]"));
}

} // namespace

using JsonTest = TestHome;

TEST_F(JsonTest, WritesTheStoredFormAndReadsItBack)
{
    // The count stays empty and b is named before a, which the stored text has the other way
    // round.
    Record record{
        .at = at("2026-03-01T12:00:00Z"),
        .id = QUuid::fromString(u"6f9619ff-8b86-d011-b42d-00c04fc964ff"),
        .language = IGLanguage::pt,
        .names = {{u"b"_s, {}}, {u"a"_s, {u"/\"ç\n\x01"_s}}},
    };
    EXPECT_EQ(*Json::decode<Record>(stored), record);
    EXPECT_EQ(*Json::decode<Record>(Json::encode(record, JsonStyle::pretty)), record);
    // Written times have whole seconds and are cut, not rounded: 12:00:00.999 is still written as
    // 12:00:00Z.
    record.at += 999ms;
    EXPECT_EQ(Json::encode(record), stored);
}

TEST_F(JsonTest, AWrongValueFailsTheRecordButNullsAndUnknownKeysDoNot)
{
    // Each row replaces a piece of the stored text and says whether the result still decodes.
    // 09:00 at an offset of -03:00 is the same instant as 12:00 UTC, so that row must even give an
    // equal record.
    const std::tuple<const char*, const char*, bool> edits[] = {
        {R"("language")", R"("count":null,"other":[1],"language")", true},
        {"12:00:00Z", "09:00:00-03:00", true},
        {R"("language")", R"("count":"1","language")", false},
        {R"("language")", R"("count":1.5,"language")", false},
        {R"("language":"pt",)", "", false},
        {R"("pt")", R"("PT")", false},
        {"12:00:00Z", "12:00:00", false},
        {"12:00:00Z", "12:00:00.5Z", false},
        {"03-01T", "02-30T", false},
        {"6F9619FF-", "6F9619F-", false},
        {"[]}}", "[]}", false},
    };
    for (const auto& [from, to, isValid] : edits) {
        // Replacing works in place, so each row edits its own copy.
        const auto record = Json::decode<Record>(QByteArray(stored).replace(from, to));
        ASSERT_EQ(record.ok(), isValid) << to;
        EXPECT_TRUE(!isValid || *record == *Json::decode<Record>(stored)) << to;
    }
}

TEST_F(JsonTest, MembersFindsEachKeyOnceWithNullsAsMissingAndTheLastOfARepeat)
{
    static constexpr std::array<std::string_view, 3> keys{"a", "b", "c"};
    // Results stand in the order of the wanted keys, not of the text. In the third case the null
    // does not erase the earlier value, so a is "2".
    const std::pair<const char*, std::array<const char*, 3>> cases[] = {
        {R"({"c":"3","x":"9","a":"1"})", {"1", nullptr, "3"}},
        {R"({"a":null,"b":"2","c":null})", {nullptr, "2", nullptr}},
        {R"({"a":"1","a":"2","a":null})", {"2", nullptr, nullptr}},
        {R"({})", {nullptr, nullptr, nullptr}},
    };
    for (const auto& [text, expected] : cases) {
        JsonParser parser;
        ASSERT_TRUE(parser.parse(QByteArrayView(text), [&](JsonValue json) {
            std::array<std::optional<JsonValue>, keys.size()> found;
            json.members(keys, found);
            for (size_t place = 0; place < keys.size(); ++place) {
                ASSERT_EQ(found[place].has_value(), expected[place] != nullptr) << text << " " << keys[place];
                if (expected[place]) {
                    EXPECT_EQ(found[place]->utf8(), expected[place]) << text;
                }
            }
        }));
    }
}

TEST_F(JsonTest, TheDiskWriterWritesOnlyTheNewestOfABurstAndFinishesBeforeItGoes)
{
    // The gate and the counter are declared outside the block because the writer's thread uses
    // them until the writer is destroyed.
    QSemaphore gate;
    int encodings = 0;
    {
        IGDiskWriter writer;
        // This write blocks in its encoding, so the three that follow pile up for one path and 3
        // replaces 1 and 2.
        writer.write(Probe{[&] { gate.acquire(); }, 7}, paths.file(u"other.json"_s));
        for (const int value : {1, 2, 3})
            writer.write(Probe{[&] { ++encodings; }, value}, paths.file(u"burst.json"_s));
        // Has to come before the block ends: the writer's destructor waits for pending writes, and
        // the first of them waits for this gate.
        gate.release();
    }
    EXPECT_EQ(encodings, 1);
    EXPECT_EQ(readFile(paths.file(u"burst.json"_s)), "3");
    EXPECT_EQ(readFile(paths.file(u"other.json"_s)), "7");
}
