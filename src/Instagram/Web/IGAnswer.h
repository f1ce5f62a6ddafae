#pragma once

#include <QJsonObject>

#include <optional>

/// The service's answer to an in-page request. Test `isAccepted`, `isSessionLost` and `asksToWait` in that order.
struct IGAnswer {
    int status = 0;
    QString body;
    /// After redirects.
    QString url;
    /// The body, when it is a JSON object.
    std::optional<QJsonObject> json;

    /// Reads what a fetch script returns: `{status, body, url}`.
    static IGAnswer fromScript(const QJsonValue& value);

    /// The JSON "message", or else the start of the body.
    QString message() const;
    bool messageContains(QStringView text) const;

    bool isAccepted() const;
    bool isSessionLost() const;
    bool asksToWait() const;

    /// The status, a blank and the message: the text of `IGDirectError::rateLimited`.
    QString summary() const;

    /// "GET /path → 200 " and the body's first `bodyCharacters`.
    QString logLine(const QString& path, int bodyCharacters) const;
};

/// Cuts between characters as a reader sees them, never inside one.
QString firstCharacters(const QString& text, int count);
