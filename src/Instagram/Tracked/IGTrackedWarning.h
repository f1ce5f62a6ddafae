#pragma once

#include <QList>
#include <QString>

#include <optional>

class JsonValue;
class JsonWriter;

/// The lists that the last read could not read whole. It is kept as what happened rather than in words, so that it
/// is told in the language of the moment, also after a switch.
struct IGTrackedWarning {
    struct Gap {
        bool isFollowers = false;
        /// None for a followers list above the read limit, which is not read at all.
        std::optional<int> read;
        int expected = 0;

        static Gap incomplete(bool isFollowers, int read, int expected) { return {isFollowers, read, expected}; }
        static Gap aboveLimit() { return {true, std::nullopt, 0}; }

        /// "following: 850 of 900"
        QString description() const;

        bool operator==(const Gap&) const = default;
    };

    QList<Gap> gaps;
    /// Words that earlier versions stored and that name no known gap: shown as they are.
    std::optional<QString> words;

    /// What earlier versions stored: the description in the language of that moment, recognised in either language.
    static IGTrackedWarning fromWords(const QString& text);

    /// "Incomplete read (following: 850 of 900)." in the current language.
    QString description() const;

    bool operator==(const IGTrackedWarning&) const = default;
};

/// {"gaps": [{"expected": 900, "list": "following", "read": 850}, {"list": "followers"}]}, or {"words": "…"}
void toJson(JsonWriter& json, const IGTrackedWarning& warning);
/// Also reads the plain text that earlier versions wrote.
void fromJson(JsonValue json, IGTrackedWarning& warning);
