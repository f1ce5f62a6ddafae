#pragma once

#include <QUrl>

/// Which version is running, and where newer ones are announced.
struct UpdateSource {
    QString version;
    /// Empty when there are no update checks.
    QUrl feed;

    /// The project's version and the CMake setting QUENLITH_UPDATE_FEED.
    static UpdateSource ofThisBuild();
};
