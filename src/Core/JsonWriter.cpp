/*
 * Builds JSON text in one string, placing commas, line breaks and indentation itself. Every key,
 * value and opening bracket passes through beginValue, which takes the comma from the innermost
 * level and drains a grown string into the sink. Begin and end calls must pair up, since they push
 * and pop those levels. The toJson overloads reduce their values to these calls, and finish comes
 * last, because it hands over what is still held back.
 */
#include "Core/JsonWriter.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

namespace {

constexpr size_t pieceBytes = 1 << 20;

// Copies runs of plain bytes whole and breaks them only at a byte to escape, so "a/b" goes out as
// a, \/ and b.
void appendEscaped(std::string& output, std::string_view text)
{
    size_t plainFrom = 0;
    for (size_t index = 0; index < text.size(); ++index) {
        // Unsigned, so that the bytes of multi-byte characters count as 0x80 and up and stay
        // plain; as negative numbers they would fall below 0x20.
        const auto c = uchar(text[index]);
        if (c >= 0x20 && c != '"' && c != '\\' && c != '/')
            continue;
        output.append(text, plainFrom, index - plainFrom);
        plainFrom = index + 1;
        output += '\\';
        switch (c) {
        case '\b': output += 'b'; break;
        case '\f': output += 'f'; break;
        case '\n': output += 'n'; break;
        case '\r': output += 'r'; break;
        case '\t': output += 't'; break;
        default:
            // The backslash is already out: byte 0x1f becomes "1f", then "001f", then "u001f".
            if (c < 0x20)
                output += QByteArray::number(c, 16).rightJustified(4, '0').prepend('u').constData();
            else
                output += char(c);
        }
    }
    output.append(text, plainFrom);
}

} // namespace

JsonWriter::JsonWriter(JsonStyle style, Sink sink, int depth)
    : m_style(style)
    , m_sink(std::move(sink))
    , m_depth(depth)
{
}

void JsonWriter::beginObject()
{
    open('{');
}

void JsonWriter::endObject()
{
    close('}');
}

void JsonWriter::beginArray()
{
    open('[');
}

void JsonWriter::endArray()
{
    close(']');
}

void JsonWriter::key(std::string_view name)
{
    // A repeated key throws too, as it is not above the last one. The level keeps only a view of
    // the name, which must therefore outlive the object, as a literal does.
    if (name <= std::exchange(m_levels.back().lastKey, name))
        throw std::logic_error("JSON key out of order: " + std::string(name));
    utf8String(name);
    endKey();
}

void JsonWriter::mapKey(QStringView name)
{
    string(name);
    // Marks the value that follows, so that it gets no comma or line break of its own.
    endKey();
}

void JsonWriter::string(QStringView text)
{
    const QByteArray utf8 = text.toUtf8();
    utf8String({utf8.constData(), size_t(utf8.size())});
}

void JsonWriter::utf8String(std::string_view text)
{
    beginValue();
    m_output += '"';
    appendEscaped(m_output, text);
    m_output += '"';
}

void JsonWriter::raw(QByteArrayView json)
{
    // Counts as one value however many `json` holds, so the commas between them must already be in
    // it.
    beginValue();
    m_output.append(json.data(), size_t(json.size()));
}

QByteArray JsonWriter::finish()
{
    const std::string rest = std::exchange(m_output, {});
    if (!m_sink)
        return QByteArray::fromStdString(rest);
    m_sink(rest);
    return {};
}

void JsonWriter::beginValue()
{
    // The size is checked only between values, so a piece can be larger than pieceBytes when one
    // value is long.
    if (m_sink && m_output.size() >= pieceBytes) {
        m_sink(m_output);
        m_output.clear();
    }
    if (std::exchange(m_isAfterKey, false) || m_levels.empty())
        return;
    if (!std::exchange(m_levels.back().isEmpty, false))
        m_output += ',';
    newLine();
}

void JsonWriter::open(char bracket)
{
    beginValue();
    m_output += bracket;
    m_levels.emplace_back();
}

void JsonWriter::close(char bracket)
{
    // Read before the level goes, and the level goes before the line break, so that the bracket
    // lines up with the line that opened it. An empty level closes on the same line, as {} or [].
    const bool wasEmpty = m_levels.back().isEmpty;
    m_levels.pop_back();
    if (!wasEmpty)
        newLine();
    m_output += bracket;
}

void JsonWriter::endKey()
{
    m_output += m_style == JsonStyle::pretty ? " : " : ":";
    m_isAfterKey = true;
}

void JsonWriter::newLine()
{
    if (m_style != JsonStyle::pretty)
        return;
    m_output += '\n';
    // With a depth of 1 and two open levels, a line starts with six spaces.
    m_output.append(2 * (size_t(m_depth) + m_levels.size()), ' ');
}

void toJson(JsonWriter& json, int value)
{
    toJson(json, qint64(value));
}

void toJson(JsonWriter& json, qint64 value)
{
    json.raw(QByteArray::number(value));
}

void toJson(JsonWriter& json, double value)
{
    // JSON has no NaN or infinity. Whole values go out without a fraction or exponent, 3.0 as 3,
    // but only below 2^53; larger ones keep the shortest form that reads back the same.
    if (!std::isfinite(value))
        json.raw("null");
    else if (value == std::trunc(value) && std::abs(value) < 0x1p53)
        toJson(json, qint64(value));
    else
        json.raw(QByteArray::number(value, 'g', QLocale::FloatingPointShortest));
}

void toJson(JsonWriter& json, const QString& value)
{
    json.string(value);
}

void toJson(JsonWriter& json, Instant value)
{
    json.string(toIso8601(value));
}

void toJson(JsonWriter& json, const QUuid& value)
{
    json.string(uuidString(value));
}

void toJson(JsonWriter& json, const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined: json.raw("null"); break;
    case QJsonValue::Bool: toJson(json, value.toBool()); break;
    case QJsonValue::String: json.string(value.toString()); break;
    case QJsonValue::Double:
        // toInteger gives 0 for a number that is not whole, such as 2.5, so 0 is left to the
        // double branch, which writes a real zero as 0 as well.
        if (const qint64 whole = value.toInteger(); whole != 0)
            toJson(json, whole);
        else
            toJson(json, value.toDouble());
        break;
    case QJsonValue::Array:
        json.beginArray();
        for (const QJsonArray array = value.toArray(); const QJsonValue element : array)
            toJson(json, element);
        json.endArray();
        break;
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        json.beginObject();
        // QJsonObject iterates in key order, which gives mapKey the sorting it leaves to its
        // caller.
        for (auto member = object.begin(); member != object.end(); ++member) {
            json.mapKey(member.key());
            toJson(json, QJsonValue(member.value()));
        }
        json.endObject();
        break;
    }
    }
}

QString uuidString(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

Result<> Json::streamToFile(const QString& path, JsonStyle style, const std::function<void(JsonWriter&)>& write)
{
    AtomicFile file(path);
    JsonWriter json(style, [&file](QByteArrayView piece) { file.write(piece); });
    write(json);
    // Must precede the commit, or the last piece would be missing from the file. If `write`
    // throws, neither is reached.
    json.finish();
    return file.commit();
}
