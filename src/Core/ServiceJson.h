#pragma once

#include <QJsonObject>

#include <optional>

/// The service's answers, read so that ids and cursors keep the digits that the service wrote.
namespace ServiceJson {

/// The text with every whole number that a 64-bit integer cannot hold turned into a string of the same digits. Such a
/// number would otherwise reach a reader as a double, rounded to about 16 digits.
QByteArray withLongNumbersAsText(QByteArrayView json);

/// The object that `json` holds, none when it holds anything else.
std::optional<QJsonObject> object(QByteArrayView json);

/// An id or a cursor as decimal text: a string as it stands, a whole number in its own digits. None for anything else.
std::optional<QString> decimalText(const QJsonValue& value);

} // namespace ServiceJson
