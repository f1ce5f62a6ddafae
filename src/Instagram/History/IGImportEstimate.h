#pragma once

#include "Platform/Time.h"

struct IGImportOptions;

/// The expected cost of a download.
struct IGImportEstimate {
    struct Range {
        Duration lower{};
        Duration upper{};

        bool operator==(const Range&) const = default;
    };

    qint64 requests = 0;
    Range duration;

    /// None when a count that the scope needs is absent or negative.
    static std::optional<IGImportEstimate> of(const IGImportOptions& options, std::optional<qint64> followers,
                                              std::optional<qint64> following);

    /// "3–5 min"
    static QString label(Range range);

    QString remaining(Duration elapsed) const;
};
