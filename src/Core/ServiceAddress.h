#pragma once

#include <QUrl>

#include <optional>

/// Where the service is. Tests and the sandbox point it at a stand-in.
struct ServiceAddress {
    /// Scheme and host, with no path.
    QUrl origin;
    /// The registrable domain, whose cookies are the session.
    QString domain;

    static ServiceAddress instagram();

    /// The desktop browser that every request announces.
    static QString userAgent();

    /// `path` begins with "/", is already percent-encoded and may carry a query.
    QUrl url(const QString& path) const;

    /// "/name/", with the username as one path segment whatever it holds. None for "", "." and "..".
    static std::optional<QString> profilePath(const QString& username);

    /// Whether a host or a cookie's domain is the service's own, and not one that merely ends in the same letters.
    bool owns(QStringView host) const;
};
