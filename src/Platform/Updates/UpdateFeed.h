#pragma once

#include "Platform/Cancellation.h"
#include "Platform/Result.h"

#include <QUrl>

class HttpClient;

/// What the feed announces: `{"version": "1.2.0", "url": "https://…"}`.
struct Release {
    QString version;
    /// Its web page. Nothing is ever downloaded from there.
    QUrl page;

    /// Compares the numbers one by one: 1.10 is newer than 1.9, and 1.0 is 1.0.0.
    bool isNewerThan(const QString& otherVersion) const;
};

struct UpdateError {
    enum class Kind { insecureFeed, unreachable, malformedFeed };

    Kind kind;
    /// For `unreachable`: the system's text, or the HTTP status.
    QString detail{};
};

/// Reads the feed over https, or over plain http from this computer.
QCoro::Task<Result<Release, UpdateError>> readUpdateFeed(HttpClient& http, QUrl feed, std::stop_token stop);
