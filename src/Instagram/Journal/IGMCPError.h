#pragma once

#include <QString>

/// Why an assistant's request failed.
struct IGMCPError {
    /// In snake case, such as "idempotency_conflict".
    QString code;
    /// In the language that was current when it arose.
    QString message;

    /// What an assistant is told of a failure that has no code of its own.
    static IGMCPError operationFailed();

    bool operator==(const IGMCPError&) const = default;
};
