#pragma once

#include "Instagram/Tracked/TrackedFailure.h"

class JsonValue;
class JsonWriter;

/// What went wrong at an account's last read, or at its removal. It is kept as what happened rather than in words,
/// so that it is told in the language of the moment, also after a switch.
struct IGTrackedProblem {
    /// The account's file could not be written or removed; the system's own words, which no language changes.
    struct NotSaved {
        QString reason;
        bool operator==(const NotSaved&) const = default;
    };
    struct NotRemoved {
        QString reason;
        bool operator==(const NotRemoved&) const = default;
    };
    /// Words that earlier versions stored and that name no known problem: shown as they are.
    struct Words {
        QString text;
        bool operator==(const Words&) const = default;
    };

    std::variant<IGTrackedError, IGDirectError, NotSaved, NotRemoved, Words> what;

    IGTrackedProblem()
        : what(Words{})
    {
    }

    IGTrackedProblem(IGTrackedError error)
        : what(error)
    {
    }
    IGTrackedProblem(IGDirectError error)
        : what(std::move(error))
    {
    }
    IGTrackedProblem(NotSaved notSaved)
        : what(std::move(notSaved))
    {
    }
    IGTrackedProblem(NotRemoved notRemoved)
        : what(std::move(notRemoved))
    {
    }
    IGTrackedProblem(Words words)
        : what(std::move(words))
    {
    }

    static IGTrackedProblem of(const TrackedFailure& failure);

    /// What earlier versions stored: the description in the language of that moment. A known problem is recognised
    /// in either language.
    static IGTrackedProblem fromWords(const QString& text);

    /// In the current language.
    QString description() const;

    bool operator==(const IGTrackedProblem&) const = default;
};

/// {"kind": "tooBig", "count": 8200}, {"kind": "http", "status": 503, "text": "…"}, {"kind": "notSaved", "text": "…"}
void toJson(JsonWriter& json, const IGTrackedProblem& problem);
/// Also reads the plain text that earlier versions wrote.
void fromJson(JsonValue json, IGTrackedProblem& problem);
