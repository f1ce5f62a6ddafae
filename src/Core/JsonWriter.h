#pragma once

#include "Core/RawValue.h"
#include "Platform/Files.h"
#include "Platform/Time.h"

#include <QHash>
#include <QJsonValue>
#include <QMap>
#include <QUuid>

#include <functional>
#include <vector>

enum class JsonStyle { compact, pretty };

/// Streams the JSON form of every data file: sorted keys, "\/", whole-second UTC dates, upper-case UUIDs, and absent
/// fields left out. A record is written by a function `void toJson(JsonWriter&, const Record&)` beside it.
class JsonWriter {
public:
    using Sink = std::function<void(QByteArrayView)>;

    /// With a sink the output is handed over in pieces; without one it gathers for `finish()`. `depth` is the
    /// indentation of a fragment that will be placed inside another document with `raw`.
    explicit JsonWriter(JsonStyle style = JsonStyle::compact, Sink sink = {}, int depth = 0);

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();

    /// A record's key, as a literal. Keys come in ascending order; any other is a programming error and throws.
    void key(std::string_view name);

    /// A map's key. The caller sorts.
    void mapKey(QStringView name);

    void string(QStringView text);
    void utf8String(std::string_view text);

    /// One or more values that are already JSON.
    void raw(QByteArrayView json);

    template <typename T>
    void field(std::string_view name, const T& value)
    {
        key(name);
        toJson(*this, value);
    }

    template <typename T>
    void field(std::string_view name, const std::optional<T>& value)
    {
        if (value)
            field(name, *value);
    }

    /// Hands the rest to the sink, or returns everything when there is none.
    QByteArray finish();

private:
    struct Level {
        bool isEmpty = true;
        std::string_view lastKey;
    };

    void beginValue();
    void open(char bracket);
    void close(char bracket);
    void endKey();
    void newLine();

    JsonStyle m_style;
    Sink m_sink;
    int m_depth;
    std::string m_output;
    std::vector<Level> m_levels;
    bool m_isAfterKey = false;
};

void toJson(JsonWriter& json, std::same_as<bool> auto value)
{
    json.raw(value ? "true" : "false");
}

void toJson(JsonWriter& json, int value);
void toJson(JsonWriter& json, qint64 value);
void toJson(JsonWriter& json, double value);
void toJson(JsonWriter& json, const QString& value);
void toJson(JsonWriter& json, Instant value);
void toJson(JsonWriter& json, const QUuid& value);
void toJson(JsonWriter& json, const QJsonValue& value);

/// "6F9619FF-8B86-D011-B42D-00C04FC964FF"
QString uuidString(const QUuid& id);

namespace Json {

/// What a record's `storedFields` is handed for writing: each field goes out under its key.
class FieldWriter {
public:
    explicit FieldWriter(JsonWriter& json)
        : m_json(json)
    {
    }

    template <typename T>
    void operator()(std::string_view key, const T& value)
    {
        m_json.field(key, value);
    }

    template <typename T>
    void orDefault(std::string_view key, const T& value)
    {
        m_json.field(key, value);
    }

private:
    JsonWriter& m_json;
};

} // namespace Json

/// A stored record names its fields once, in the order of their keys, in a static member beside them:
///
///     static void storedFields(auto& self, auto& field)
///     {
///         field("pk", self.pk);
///         field("username", self.username);
///     }
///
/// and the one writer below and the one reader (`JsonReader.h`) take that list both ways, so that no field can be
/// saved and then lost on loading. A `std::optional` field is left out when absent; any other is required when read,
/// unless it is named with `field.orDefault(…)`, which keeps its default where a file written before it has no such
/// key. A field stored in another form than its type's has a `toJson` and a `fromJson` of its own.
template <typename Record>
concept StoredRecord = requires(const Record& record, Json::FieldWriter& field)
{
    Record::storedFields(record, field);
};

template <StoredRecord Record>
void toJson(JsonWriter& json, const Record& record)
{
    json.beginObject();
    Json::FieldWriter field(json);
    Record::storedFields(record, field);
    json.endObject();
}

template <RawValued E>
void toJson(JsonWriter& json, E value)
{
    json.string(rawValue(value));
}

template <typename List>
requires requires(List list)
{
    list.emplace_back();
}
void toJson(JsonWriter& json, const List& list)
{
    json.beginArray();
    for (const auto& element : list)
        toJson(json, element);
    json.endArray();
}

/// A `QHash` or `QMap` with text keys.
template <typename Map>
requires std::same_as<typename Map::key_type, QString> && requires(Map map)
{
    map.keyValueBegin();
}
void toJson(JsonWriter& json, const Map& map)
{
    std::vector<typename Map::const_iterator> entries;
    entries.reserve(size_t(map.size()));
    for (auto entry = map.begin(); entry != map.end(); ++entry)
        entries.push_back(entry);
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.key() < b.key(); });

    json.beginObject();
    for (const auto& entry : entries) {
        json.mapKey(entry.key());
        toJson(json, entry.value());
    }
    json.endObject();
}

namespace Json {

template <typename T>
QByteArray encode(const T& value, JsonStyle style = JsonStyle::compact)
{
    JsonWriter json(style);
    toJson(json, value);
    return json.finish();
}

/// Streams what `write` produces into the file, atomically.
Result<> streamToFile(const QString& path, JsonStyle style, const std::function<void(JsonWriter&)>& write);

} // namespace Json

/// The direct writer: it writes on the caller's thread and reports a failure, which leaves the previous file whole.
namespace IGMCPDisk {

template <typename T>
Result<> write(const T& value, const QString& path, JsonStyle style = JsonStyle::compact)
{
    return Json::streamToFile(path, style, [&value](JsonWriter& json) { toJson(json, value); });
}

} // namespace IGMCPDisk
