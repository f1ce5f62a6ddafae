#pragma once

#include <functional>

/// What the tracked reads need to know of the engines that share the session with them. Until the application
/// connects them, there is no own download and the lookup's busy mark is the reads' own.
struct TrackedNeighbours {
    /// The user's own lists are being downloaded: no read starts, and a running one gives way.
    std::function<bool()> ownDownloadRunning;
    /// The profile lookup's mark that the session is busy with a list.
    std::function<bool()> lookupBusy;
    std::function<void(bool)> setLookupBusy;
    /// Lets the lookup go on after the mark was cleared.
    std::function<void()> kickLookup;
};
