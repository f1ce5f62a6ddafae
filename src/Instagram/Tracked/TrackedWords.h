#pragma once

#include <QStringList>

#include <optional>

/// Recognises the words that earlier versions stored in place of what happened: a text is built, in either language,
/// with markers where its values go, and the stored words are matched against it.
namespace TrackedWords {

/// Stands for a number, in any grouping.
inline constexpr int number = 918273645;
/// Stands for a text.
QString text();

/// The values that `words` holds where `description` holds the markers, in their order; none when the words are not
/// the description with values in place.
std::optional<QStringList> match(const QString& description, const QString& words);

/// The digits of a number as the system's format wrote it.
int digitsOf(const QString& value);

} // namespace TrackedWords
