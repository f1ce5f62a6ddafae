#pragma once

#include "Instagram/Tracked/IGTrackedError.h"
#include "Instagram/Web/IGDirectError.h"

#include <variant>

/// Why a read ended early: the service, the account, or a file that could not be written. Being stopped is not a
/// failure: it throws `Cancelled`.
struct TrackedFailure {
    std::variant<IGDirectError, IGTrackedError, QString> reason;

    TrackedFailure(IGDirectError error)
        : reason(std::move(error))
    {
    }
    TrackedFailure(IGTrackedError error)
        : reason(error)
    {
    }
    /// A file that could not be written, with the system's text.
    static TrackedFailure writeError(QString text)
    {
        TrackedFailure failure(IGTrackedError{});
        failure.reason = std::move(text);
        return failure;
    }

    const IGDirectError* direct() const { return std::get_if<IGDirectError>(&reason); }
    const IGTrackedError* tracked() const { return std::get_if<IGTrackedError>(&reason); }

    bool is(IGDirectError::Kind kind) const { return direct() && direct()->kind == kind; }
    bool is(IGTrackedError::Kind kind) const { return tracked() && tracked()->kind == kind; }

    /// In the current language.
    QString description() const;

    bool operator==(const TrackedFailure&) const = default;
};
