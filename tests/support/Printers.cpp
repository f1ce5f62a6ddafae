/*
 * Writes Qt values as text for test output, with JSON objects and arrays going through the printer
 * for QJsonValue.
 */
#include "support/Printers.h"

#include "Core/JsonWriter.h"

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text << '"';
}

// Going through std::string lets GoogleTest quote the bytes and escape unprintable ones, instead
// of listing them as a container's elements.
void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

void PrintTo(const QUrl& url, std::ostream* out)
{
    *out << url.toString();
}

void PrintTo(const QJsonValue& value, std::ostream* out)
{
    *out << Json::encode(value).toStdString();
}

void PrintTo(const QJsonObject& object, std::ostream* out)
{
    PrintTo(QJsonValue(object), out);
}

void PrintTo(const QJsonArray& array, std::ostream* out)
{
    PrintTo(QJsonValue(array), out);
}

std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}
