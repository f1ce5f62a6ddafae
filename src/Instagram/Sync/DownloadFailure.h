#pragma once

#include "Instagram/Sync/IGDownloadProblem.h"
#include "Platform/Time.h"

#include <exception>

// What the parts of the downloader share, and nothing outside it uses.

/// An answer that ends the download.
struct DownloadFailure : std::exception {
    explicit DownloadFailure(IGDownloadProblem reason)
        : problem(std::move(reason))
    {
    }
    const char* what() const noexcept override { return "download failed"; }

    IGDownloadProblem problem;
};

inline const QString followersKind = u"followers"_s;
inline const QString followingKind = u"following"_s;

/// Dates in the checkpoint files keep whole seconds.
inline Instant wholeSeconds(Instant instant)
{
    return std::chrono::floor<std::chrono::seconds>(instant);
}
