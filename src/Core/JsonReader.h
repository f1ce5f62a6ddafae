#pragma once

#include "Core/RawValue.h"
#include "Platform/Files.h"
#include "Platform/Time.h"

#include <QHash>
#include <QJsonValue>
#include <QMap>
#include <QUuid>

#include <functional>
#include <span>
#include <stdexcept>

/// A value of the wrong type, a missing key or a text that is not JSON. It fails the whole record.
struct JsonError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A view of one value in a parsed document, valid while `JsonParser::parse` calls back. Reading is strict and throws
/// `JsonError`. A record is read by a function `void fromJson(JsonValue, Record&)` beside it.
class JsonValue {
public:
    enum class Type { null, boolean, number, string, array, object };

    Type type() const;

    bool boolean() const;
    qint64 integer() const;
    double number() const;
    std::string_view utf8() const;
    QString string() const;

    void forEachElement(const std::function<void(JsonValue)>& visit) const;
    void forEachMember(const std::function<void(std::string_view key, JsonValue)>& visit) const;

    /// None when the key is missing or holds null.
    std::optional<JsonValue> member(std::string_view key) const;
    /// The members of `keys` in one walk over the object, each none when missing or null: one search for each would
    /// compare every key again. Where a key comes twice, its last value that is not null counts.
    void members(std::span<const std::string_view> keys, std::span<std::optional<JsonValue>> found) const;

    template <typename T>
    T as() const
    {
        T value{};
        fromJson(*this, value);
        return value;
    }

    /// Reads a member into a field. It is required unless the field is a `std::optional`.
    template <typename T>
    void read(std::string_view key, T& field) const
    {
        fromJson(requiredMember(key), field);
    }

    template <typename T>
    void read(std::string_view key, std::optional<T>& field) const
    {
        const auto value = member(key);
        field = value ? std::optional(value->as<T>()) : std::nullopt;
    }

    /// Leaves the field as it is when the member is absent.
    template <typename T>
    void readIfPresent(std::string_view key, T& field) const
    {
        if (const auto value = member(key))
            field = value->as<T>();
    }

private:
    friend struct JsonValueAccess;

    JsonValue requiredMember(std::string_view key) const;

    // The parser's own handle, kept opaque so that its large header stays out of this one.
    alignas(void*) std::array<std::byte, 2 * sizeof(void*)> m_handle;
};

/// Parses documents one after another, reusing its buffers. One thread at a time.
class JsonParser {
public:
    JsonParser();
    ~JsonParser();

    /// Fails when the text is not JSON or `visit` throws `JsonError`.
    Result<> parse(QByteArrayView text, const std::function<void(JsonValue)>& visit);

private:
    struct Buffers;
    std::unique_ptr<Buffers> m_buffers;
};

namespace Json {

/// What a record's `storedFields` is handed for reading (see `StoredRecord` in `JsonWriter.h`).
class FieldReader {
public:
    explicit FieldReader(JsonValue json)
        : m_json(json)
    {
    }

    template <typename T>
    void operator()(std::string_view key, T&& value) const
    {
        m_json.read(key, value);
    }

    template <typename T>
    void orDefault(std::string_view key, T&& value) const
    {
        if (const auto member = m_json.member(key))
            fromJson(*member, value);
    }

private:
    JsonValue m_json;
};

} // namespace Json

template <typename Record>
concept ReadableRecord = requires(Record& record, const Json::FieldReader& field)
{
    Record::storedFields(record, field);
};

template <ReadableRecord Record>
void fromJson(JsonValue json, Record& record)
{
    const Json::FieldReader field(json);
    Record::storedFields(record, field);
}

void fromJson(JsonValue json, bool& value);
void fromJson(JsonValue json, int& value);
void fromJson(JsonValue json, qint64& value);
void fromJson(JsonValue json, double& value);
void fromJson(JsonValue json, QString& value);
void fromJson(JsonValue json, Instant& value);
void fromJson(JsonValue json, QUuid& value);
void fromJson(JsonValue json, QJsonValue& value);

template <RawValued E>
void fromJson(JsonValue json, E& value)
{
    const auto found = fromRawValue<E>(json.string());
    if (!found)
        throw JsonError("unknown case");
    value = *found;
}

template <typename List>
requires requires(List list)
{
    list.emplace_back();
}
void fromJson(JsonValue json, List& list)
{
    list.clear();
    json.forEachElement([&list](JsonValue element) { fromJson(element, list.emplace_back()); });
}

template <typename Map>
requires std::same_as<typename Map::key_type, QString> && requires
{
    typename Map::mapped_type;
}
void fromJson(JsonValue json, Map& map)
{
    map.clear();
    json.forEachMember([&map](std::string_view key, JsonValue member) {
        map[QString::fromUtf8(key.data(), qsizetype(key.size()))] = member.as<typename Map::mapped_type>();
    });
}

namespace Json {

template <typename T>
Result<T> decode(QByteArrayView text)
{
    T value{};
    const auto parsed = JsonParser().parse(text, [&value](JsonValue json) { fromJson(json, value); });
    if (!parsed)
        return Failure(parsed.error());
    return value;
}

/// None when there is no such file. After a failure the file must be set aside (`Files::setAside`) or left alone,
/// never overwritten.
template <typename T>
Result<std::optional<T>> readFile(const QString& path)
{
    const auto bytes = Files::read(path);
    if (!bytes)
        return Failure(bytes.error());
    if (!*bytes)
        return std::nullopt;
    auto value = decode<T>(**bytes);
    if (!value)
        return Failure(value.error());
    return std::move(*value);
}

} // namespace Json
