#pragma once

#include "Platform/Completion.h"
#include "Platform/Http.h"
#include "Platform/Time.h"

#include <QJsonObject>

#include <variant>

struct StandInAccount;

/// A request that reached the stand-in service.
struct StandInRequest : HttpRequest {
    /// On the injected clock.
    Instant at;
    /// Whose valid session cookie came with it; null without one.
    StandInAccount* viewer = nullptr;
    /// What the route's pattern captured, percent-decoded; the first group is at 0.
    QStringList captures;
    /// The client went away while its answer hung.
    bool wasAborted = false;

    /// Decoded; empty when missing.
    QString query(const QString& name) const;
    QByteArray cookie(const QByteArray& name) const;
};

/// What the stand-in service does with a request.
namespace Reply {

/// Never answers. The test clock holds still meanwhile; `advance` it to reach the client's time-out.
struct Hang {};
/// Breaks the connection. A browser repeats the request when that was one that it had used before.
struct Reset {};
/// Lets the routes answer as usual, to place a scripted answer after some normal ones.
struct Usual {};
/// Answers `response` once the test resolves `release`.
struct Held {
    Completion<> release;
    HttpResponse response;
};

using Any = std::variant<HttpResponse, Hang, Reset, Usual, Held>;

HttpResponse json(const QJsonObject& object, int status = 200);
/// JSON as written out, for numbers that a `QJsonObject` cannot hold.
HttpResponse jsonText(const QByteArray& text, int status = 200);
HttpResponse html(const QString& document, int status = 200);
HttpResponse redirect(const QByteArray& location);

/// `{"message": …, "status": "fail"}`
HttpResponse failure(int status, const QString& message);
HttpResponse tooManyRequests();
HttpResponse loginRequired();

} // namespace Reply
