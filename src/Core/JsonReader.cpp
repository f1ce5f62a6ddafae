/*
 * Reads JSON through simdjson's DOM and turns mismatches into exceptions, so that nested readers
 * need not check results. A parse yields a root handle, which the visitor passes to the fromJson
 * overloads; the first JsonError unwinds to the parse call and becomes its Failure. Handles and
 * the views that utf8 returns point into the parser's buffers, which its next parse reuses.
 */
#include "Core/JsonReader.h"

#include <QJsonArray>
#include <QJsonObject>

#include <bit>
#include <cmath>
#include <simdjson.h>

namespace dom = simdjson::dom;

// The casts compile only while both types have the same size and are trivially copyable, so a
// changed simdjson handle breaks the build instead of the memory.
struct JsonValueAccess {
    static JsonValue wrap(dom::element element) { return std::bit_cast<JsonValue>(element); }
    static dom::element unwrap(JsonValue value) { return std::bit_cast<dom::element>(value.m_handle); }
};

namespace {

template <typename T>
T get(JsonValue value, const char* expected)
{
    T result{};
    if (JsonValueAccess::unwrap(value).get(result) != simdjson::SUCCESS)
        throw JsonError(std::string("expected ") + expected);
    return result;
}

} // namespace

JsonValue::Type JsonValue::type() const
{
    switch (JsonValueAccess::unwrap(*this).type()) {
    case dom::element_type::NULL_VALUE: return Type::null;
    case dom::element_type::BOOL: return Type::boolean;
    case dom::element_type::STRING: return Type::string;
    case dom::element_type::ARRAY: return Type::array;
    case dom::element_type::OBJECT: return Type::object;
    // Signed, unsigned and floating numbers, which simdjson tells apart, are one type here.
    default: return Type::number;
    }
}

bool JsonValue::boolean() const
{
    return get<bool>(*this, "true or false");
}

qint64 JsonValue::integer() const
{
    // A number written as 1e3 is held as a double and still reads as 1000, while 1.5 throws. The
    // bound is the first double above the range of qint64, where the cast would be undefined;
    // whole numbers from there up, which simdjson holds as unsigned, are refused by it too.
    if (!JsonValueAccess::unwrap(*this).is<int64_t>()) {
        const double value = number();
        if (value != std::trunc(value) || std::abs(value) >= 0x1p63)
            throw JsonError("expected a whole number");
        return qint64(value);
    }
    return get<int64_t>(*this, "a whole number");
}

double JsonValue::number() const
{
    return get<double>(*this, "a number");
}

std::string_view JsonValue::utf8() const
{
    return get<std::string_view>(*this, "a text");
}

QString JsonValue::string() const
{
    const std::string_view text = utf8();
    // fromUtf8 drops a leading byte-order mark, which inside a string is content.
    if (text.starts_with("\xEF\xBB\xBF"))
        return QChar(QChar::ByteOrderMark) + QString::fromUtf8(text.data(), qsizetype(text.size()));
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

void JsonValue::forEachElement(const std::function<void(JsonValue)>& visit) const
{
    for (const dom::element element : get<dom::array>(*this, "an array"))
        visit(JsonValueAccess::wrap(element));
}

void JsonValue::forEachMember(const std::function<void(std::string_view, JsonValue)>& visit) const
{
    for (const dom::key_value_pair member : get<dom::object>(*this, "an object"))
        visit(member.key, JsonValueAccess::wrap(member.value));
}

std::optional<JsonValue> JsonValue::member(std::string_view key) const
{
    dom::element element;
    // The search stops at the first match, so of a repeated key the first value counts here.
    if (get<dom::object>(*this, "an object").at_key(key).get(element) != simdjson::SUCCESS || element.is_null())
        return std::nullopt;
    return JsonValueAccess::wrap(element);
}

// Places without a match are not written, so `found` must come in empty and at least as long as
// `keys`.
void JsonValue::members(std::span<const std::string_view> keys, std::span<std::optional<JsonValue>> found) const
{
    for (const dom::key_value_pair member : get<dom::object>(*this, "an object")) {
        // Skipped before the comparison, so that {"a":1,"a":null} still yields 1.
        if (member.value.is_null())
            continue;
        for (size_t place = 0; place < keys.size(); ++place) {
            if (member.key == keys[place]) {
                found[place] = JsonValueAccess::wrap(member.value);
                break;
            }
        }
    }
}

JsonValue JsonValue::requiredMember(std::string_view key) const
{
    if (const auto value = member(key))
        return *value;
    throw JsonError("missing \"" + std::string(key) + '"');
}

struct JsonParser::Buffers {
    dom::parser parser;
};

JsonParser::JsonParser()
    : m_buffers(std::make_unique<Buffers>())
{
}

// Defined here because the unique_ptr can delete Buffers only where that type is complete.
JsonParser::~JsonParser() = default;

Result<> JsonParser::parse(QByteArrayView text, const std::function<void(JsonValue)>& visit)
{
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    dom::element root;
    // A text of nothing but a byte-order mark is empty by now and fails like an empty one. Callers
    // need not pad the text: simdjson copies it where it needs room after the end.
    const auto error =
        text.isEmpty() ? simdjson::EMPTY : m_buffers->parser.parse(text.data(), size_t(text.size())).get(root);
    if (error != simdjson::SUCCESS)
        return Failure(QString::fromUtf8(simdjson::error_message(error)));
    // Only JsonError becomes a Failure; whatever else the visitor throws passes through to the
    // caller.
    try {
        visit(JsonValueAccess::wrap(root));
    } catch (const JsonError& mismatch) {
        return Failure(QString::fromUtf8(mismatch.what()));
    }
    return {};
}

void fromJson(JsonValue json, bool& value)
{
    value = json.boolean();
}

void fromJson(JsonValue json, int& value)
{
    const qint64 wide = json.integer();
    // 3000000000 fits qint64 but not int, and throws here instead of wrapping.
    if (!std::in_range<int>(wide))
        throw JsonError("number out of range");
    value = int(wide);
}

void fromJson(JsonValue json, qint64& value)
{
    value = json.integer();
}

void fromJson(JsonValue json, double& value)
{
    value = json.number();
}

void fromJson(JsonValue json, QString& value)
{
    value = json.string();
}

void fromJson(JsonValue json, Instant& value)
{
    const auto instant = fromIso8601(json.utf8());
    if (!instant)
        throw JsonError("expected an ISO 8601 date");
    value = *instant;
}

void fromJson(JsonValue json, QUuid& value)
{
    const QString text = json.string();
    // Malformed text gives a null UUID, not an error, so the result is written out again and
    // compared. "abc" comes back as zeros and throws, as does a UUID in braces, while a genuine
    // all-zero one passes.
    value = QUuid::fromString(text);
    if (value.toString(QUuid::WithoutBraces).compare(text, Qt::CaseInsensitive) != 0)
        throw JsonError("expected a UUID");
}

void fromJson(JsonValue json, QJsonValue& value)
{
    switch (json.type()) {
    case JsonValue::Type::null: value = QJsonValue::Null; break;
    case JsonValue::Type::boolean: value = json.boolean(); break;
    case JsonValue::Type::string: value = json.string(); break;
    case JsonValue::Type::number:
        // A double holds every whole number only up to 2^53: 9007199254740993 would turn into
        // 9007199254740992.
        value = JsonValueAccess::unwrap(json).is<int64_t>() ? QJsonValue(json.integer()) : QJsonValue(json.number());
        break;
    case JsonValue::Type::array: {
        QJsonArray array;
        json.forEachElement([&array](JsonValue element) { array.append(element.as<QJsonValue>()); });
        value = array;
        break;
    }
    case JsonValue::Type::object: {
        QJsonObject object; // Filled in key order, which is many times faster.
        // The map also settles repeated keys before the object sees them: the last value wins,
        // even a null.
        const auto members = json.as<QMap<QString, QJsonValue>>();
        for (const auto [key, member] : members.asKeyValueRange())
            object.insert(key, member);
        value = object;
        break;
    }
    }
}
