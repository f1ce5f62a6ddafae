#pragma once

#include "Platform/Time.h"

#include <QStringList>

class JsonValue;
class JsonWriter;

/// One account in a list.
struct IGAccount {
    /// Without an at sign, and case-sensitive.
    QString username;
    /// When the relation began, if the source says.
    std::optional<Instant> since;
    /// The service's stable id, which only a download knows.
    std::optional<QString> pk;

    bool operator==(const IGAccount&) const = default;

    static void storedFields(auto& self, auto& field)
    {
        field("pk", self.pk);
        field("since", self.since);
        field("username", self.username);
    }
};

size_t qHash(const IGAccount& account, size_t seed = 0);

/// The order of every sorted list of names: by code point, after canonical composition.
bool isNameBefore(const QString& a, const QString& b);

QStringList sortedNames(QStringList names);
