#pragma once

#include "Instagram/Journal/IGMCPError.h"

/// Why an account that the user or an assistant named was not registered. It is kept as what happened and told in
/// the current language, so that the page that shows it follows a later switch of language.
struct IGTrackedRefusal {
    enum class Kind {
        noHandle,
        invalidHandle,
        ownAccount,
        alreadyTracked,
        /// The account's file could not be written.
        notSaved,
    };

    Kind kind{};
    /// The account already tracked, or the system's words for the write that failed.
    QString detail;

    /// For the user, in the current language.
    QString description() const;
    /// For an assistant.
    IGMCPError mcpError() const;

    bool operator==(const IGTrackedRefusal&) const = default;
};
