#pragma once

#include <QString>

#include <string>

/// The forms in which names are searched and ordered. Any thread may ask. Sort keys compare as unsigned bytes.
namespace TextKeys {

/// Without case and diacritics: "José" becomes "jose".
QString folded(const QString& text);

/// Orders as a file browser does in the user's locale: case is ignored and numbers compare by value.
std::string nameKey(const QString& name);

/// The same order for usernames, whose alphabet is small enough to do without the far slower collator.
void appendNaturalKey(std::string& keys, QStringView username);

/// Orders by the Unicode scalar values of the composed text.
void appendScalarKey(std::string& keys, const QString& text);

} // namespace TextKeys
