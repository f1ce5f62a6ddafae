/*
 * Reads JSON without losing the digits of long numbers. `object` rewrites the raw text before it
 * parses, because the digits would already be rounded afterwards. The same id may thus arrive as a
 * string or as a number, and `decimalText` brings both to text.
 */
#include "Core/ServiceJson.h"

#include <QJsonDocument>

#include <charconv>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// Whether the number token holds only an optional minus and digits, and more of them than an int64 takes.
bool isLongWholeNumber(std::string_view token)
{
    if (token.find_first_of(".eE") != std::string_view::npos)
        return false;
    qint64 value = 0;
    // 9223372036854775807 still fits; 9223372036854775808 is out of range and counts as long. A
    // malformed token such as a lone "-" gives a different error, so it is passed on unchanged for
    // the parser to judge.
    return std::from_chars(token.data(), token.data() + token.size(), value).ec == std::errc::result_out_of_range;
}

} // namespace

QByteArray ServiceJson::withLongNumbersAsText(QByteArrayView json)
{
    QByteArray text;
    text.reserve(json.size() + 16);
    bool inString = false;
    for (qsizetype index = 0; index < json.size();) {
        const char c = json[index];
        if (inString) {
            text.append(c);
            // An escape is copied as a pair, so an escaped quote does not end the string, and an
            // escaped backslash does not hide the real closing quote after it.
            if (c == '\\' && index + 1 < json.size()) {
                text.append(json[index + 1]);
                index += 2;
                continue;
            }
            inString = c != '"';
            ++index;
            continue;
        }
        if (c == '-' || isDigit(c)) {
            qsizetype end = index + 1;
            // Takes in signs, points and exponents as well, so 1.5e+20 is judged as one token and
            // its parts are not taken for numbers of their own.
            while (end < json.size()
                   && (isDigit(json[end]) || std::string_view(".eE+-").find(json[end]) != std::string_view::npos))
                ++end;
            const std::string_view token(json.data() + index, size_t(end - index));
            if (isLongWholeNumber(token))
                text.append('"').append(token.data(), qsizetype(token.size())).append('"');
            else
                text.append(token.data(), qsizetype(token.size()));
            index = end;
            continue;
        }
        inString = c == '"';
        text.append(c);
        ++index;
    }
    return text;
}

std::optional<QJsonObject> ServiceJson::object(QByteArrayView json)
{
    const QJsonDocument document = QJsonDocument::fromJson(withLongNumbersAsText(json));
    return document.isObject() ? std::optional(document.object()) : std::nullopt;
}

std::optional<QString> ServiceJson::decimalText(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (!value.isDouble())
        return std::nullopt;
    // A whole number that fits 64 bits is held as an integer, exactly.
    if (value.toVariant().typeId() == QMetaType::LongLong)
        return QString::number(value.toInteger());
    const double number = value.toDouble();
    // Format 'f' writes a whole double without an exponent: 1e20 becomes a 1 followed by 20 zeros.
    return number == std::trunc(number) ? QString::number(number, 'f', 0)
                                        : QString::number(number, 'g', QLocale::FloatingPointShortest);
}
