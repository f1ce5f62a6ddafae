#pragma once

#include "Core/RawValue.h"

#include <variant>

class JsonValue;
class JsonWriter;

/// Why an attempt to follow or unfollow did not succeed. It is kept as what happened and told in the current
/// language, so that a failure recorded in one language reads in the other after a switch.
struct IGActionError {
    enum class Kind { profileNotOpened, buttonNotFound, notConfirmed, blocked, login };

    Kind kind{};

    /// In the current language.
    QString message() const;

    bool operator==(const IGActionError&) const = default;

    static IGActionError profileNotOpened() { return {Kind::profileNotOpened}; }
    static IGActionError buttonNotFound() { return {Kind::buttonNotFound}; }
    static IGActionError notConfirmed() { return {Kind::notConfirmed}; }
    static IGActionError blocked() { return {Kind::blocked}; }
    static IGActionError login() { return {Kind::login}; }
};

constexpr auto rawValues(IGActionError::Kind)
{
    return std::array{u"profileNotOpened", u"buttonNotFound", u"notConfirmed", u"blocked", u"login"};
}

/// What the queue keeps of a failed attempt: the error, or the words that earlier versions stored in its place.
struct IGActionProblem {
    /// Words that name no known error: shown as they are.
    struct Words {
        QString text;
        bool operator==(const Words&) const = default;
    };

    std::variant<IGActionError, Words> what;

    IGActionProblem()
        : what(Words{})
    {
    }
    IGActionProblem(IGActionError error)
        : what(error)
    {
    }
    IGActionProblem(Words words)
        : what(std::move(words))
    {
    }

    /// What earlier versions stored: the message in the language of that moment, recognised in either language.
    static IGActionProblem fromWords(const QString& text);

    /// In the current language.
    QString description() const;

    bool operator==(const IGActionProblem&) const = default;
};

/// {"kind": "buttonNotFound"}, or {"kind": "words", "text": "…"}
void toJson(JsonWriter& json, const IGActionProblem& problem);
/// Also reads the plain text that earlier versions wrote.
void fromJson(JsonValue json, IGActionProblem& problem);
