#pragma once

#include "Instagram/Web/IGDirectError.h"

#include <variant>

/// Why the last download ended without a snapshot. It is kept as what happened and told in the current language, so
/// that a failure seen in one language reads in the other after a switch.
struct IGDownloadProblem {
    enum class Kind {
        /// A page held an account without a username.
        accountWithoutUsername,
        /// The pages led back to one already read.
        repeatedPage,
        /// The finished snapshot could not be written.
        notSaved,
        /// Something other than the service ended the download.
        incomplete,
    };

    std::variant<IGDirectError, Kind> what;

    IGDownloadProblem(IGDirectError error)
        : what(std::move(error))
    {
    }
    IGDownloadProblem(Kind kind)
        : what(kind)
    {
    }

    /// The session is gone: the user must log in again.
    bool isLostSession() const;
    /// The answers were unusable, so that continuing from the checkpoint would meet them again.
    bool isBadResponse() const;

    /// For the user, in the current language.
    QString description() const;
    /// The short result of the failed sync, for the journal.
    QString mcpResult() const;

    bool operator==(const IGDownloadProblem&) const = default;
};
