/*
 * Takes each HTTP request along one path: `serve` stamps it with the clock's time, finds its
 * viewer from the session cookie and records it, then answers with the first matching script or
 * else by the routes. Routes are asked newest first and may pass a request on; a 404 page ends the
 * line. Sessions are not stored anywhere: the cookie's value is computed from the account and an
 * epoch, and computed again to check it.
 */
#include "support/Service/StandInService.h"

#include "Platform/Clock.h"
#include "Platform/Completion.h"

#include <QScopeGuard>

void addAllRoutes(StandInService& service);

namespace {

constexpr auto csrfToken = "stand-in-csrf-token";

bool isUsual(const Reply::Any& reply)
{
    return std::holds_alternative<Reply::Usual>(reply);
}

// The token has to equal the one that `startSession` puts in the `csrftoken` cookie. The claim
// header merely has to be there; its value is not compared.
bool hasSiteHeaders(const StandInRequest& request)
{
    return request.headers.first("X-IG-App-ID") == "936619743392459"
           && request.headers.first("X-CSRFToken") == csrfToken
           && request.headers.first("X-Requested-With") == "XMLHttpRequest" && request.headers.first("X-IG-WWW-Claim");
}

HttpResponse notFound()
{
    return Reply::html(u"<!doctype html><title>Page not found • Instagram</title>"
                       "<main><h2>Sorry, this page isn't available.</h2></main>"_s,
                       404);
}

} // namespace

StandInService::StandInService(Clock& clock)
    : m_clock(clock)
    , m_server([this](HttpRequest request, std::stop_token stop) { return serve(std::move(request), stop); },
               {.patience = 10min})
{
    if (const auto listening = m_server.listen(); !listening)
        throw std::runtime_error(listening.error().text.toStdString());
    // Goes in before the others and so is asked last: the pattern fits any path of a single
    // segment, and routes added later must get their turn first.
    route("GET", u"/([^/]+)/"_s, [this](const StandInRequest& request) { return profilePage(request); });
    addAllRoutes(*this);
}

ServiceAddress StandInService::address() const
{
    return {QUrl(u"http://127.0.0.1:%1"_s.arg(m_server.port())), u"127.0.0.1"_s};
}

void StandInService::route(const QByteArray& method, const QString& pattern, Handler handler)
{
    // Anchoring makes the pattern cover the whole path, so "/a/" does not match "/a/b/".
    m_routes.prepend({method, QRegularExpression(QRegularExpression::anchoredPattern(pattern)), std::move(handler)});
}

void StandInService::apiRoute(const QByteArray& method, const QString& pattern, Handler handler)
{
    // The session check comes first and lets handlers dereference `request.viewer` without a test
    // of their own. A refusal counts as an answer, so older routes are not asked after it. Of the
    // handler's replies, only a plain response gets the claim header; a held one passes unchanged.
    route(method, pattern, [handler = std::move(handler)](const StandInRequest& request) -> Reply::Any {
        if (!request.viewer)
            return Reply::loginRequired();
        if (!hasSiteHeaders(request))
            return Reply::failure(400, u"useragent mismatch"_s);
        Reply::Any reply = handler(request);
        if (auto* response = std::get_if<HttpResponse>(&reply))
            response->headers.add("x-ig-set-www-claim", "hmac.stand-in");
        return reply;
    });
}

void StandInService::addToProfilePage(std::function<void(StandInProfilePage&)> part)
{
    m_profileParts.append(std::move(part));
}

void StandInService::script(const QByteArray& text, QList<Reply::Any> replies)
{
    // Two replies for one text become two entries, used up in this order; with nothing else
    // scripted, the third matching request goes to the routes.
    for (Reply::Any& reply : replies)
        m_scripts.append({text, std::move(reply)});
}

QList<StandInRequest> StandInService::requests(const QByteArray& text) const
{
    QList<StandInRequest> found;
    for (const auto& request : m_requests) {
        if (request->target.contains(text))
            found.append(*request);
    }
    return found;
}

void StandInService::forgetRequests()
{
    m_requests.clear();
}

// Scripts in a page can read the first two cookies, but not `sessionid`, which is HttpOnly. The
// lifetime is 365 days of 86400 seconds, which makes 31536000.
void StandInService::startSession(HttpResponse& response, const StandInAccount& account)
{
    const QByteArray attributes = "; Path=/; Max-Age=31536000";
    response.headers.add("Set-Cookie", "csrftoken="_ba + csrfToken + attributes);
    response.headers.add("Set-Cookie", "ds_user_id=" + account.id.toUtf8() + attributes);
    response.headers.add("Set-Cookie", "sessionid=" + sessionOf(account) + attributes + "; HttpOnly");
}

QString StandInService::photoUrl(const StandInAccount& account, int size) const
{
    const QString name = account.hasPhoto ? account.id : u"anonymous_profile_pic"_s;
    return address().url(u"/photos/s%1x%1/%2.jpg"_s.arg(size).arg(name)).toString();
}

QJsonObject StandInService::userRow(const StandInAccount& account) const
{
    return {{u"pk"_s, account.id},
            {u"pk_id"_s, account.id},
            {u"id"_s, account.id},
            {u"username"_s, account.username},
            {u"full_name"_s, account.fullName},
            {u"is_private"_s, account.isPrivate},
            {u"is_verified"_s, account.isVerified},
            {u"has_anonymous_profile_picture"_s, !account.hasPhoto},
            {u"profile_pic_url"_s, photoUrl(account)}};
}

QCoro::Task<HttpResponse> StandInService::serve(HttpRequest received, std::stop_token stop)
{
    // Shared with the record, so that the request outlives `forgetRequests` while its answer is
    // pending. It is recorded before any wait, so a test can find it while it still hangs.
    const auto request = std::make_shared<StandInRequest>();
    static_cast<HttpRequest&>(*request) = std::move(received);
    request->at = m_clock.now();
    request->viewer = viewerOf(*request);
    m_requests.append(request);

    Reply::Any reply = takeScripted(*request);
    if (isUsual(reply))
        reply = routed(*request);
    if (const auto* response = std::get_if<HttpResponse>(&reply))
        co_return *response;
    if (const auto* held = std::get_if<Reply::Held>(&reply)) {
        const Reply::Held answer = *held;
        co_await answer.release.wait(stop);
        co_return answer.response;
    }

    if (std::holds_alternative<Reply::Hang>(reply)) {
        // Nothing resolves `never`, so leaving this scope means that the wait was cut short. The
        // guard notes that even when the wait ends by an exception.
        const auto noteAbort = qScopeGuard([request] { request->wasAborted = true; });
        const Completion<> never;
        co_await never.wait(stop);
    }
    // A reset gets here at once, a hang after its wait; neither yields a response.
    throw Cancelled();
}

Reply::Any StandInService::takeScripted(const StandInRequest& request)
{
    for (qsizetype index = 0; index < m_scripts.size(); ++index) {
        if (request.target.contains(m_scripts[index].text))
            return m_scripts.takeAt(index).reply;
    }
    return Reply::Usual();
}

Reply::Any StandInService::routed(StandInRequest request) const
{
    const QString path = QString::fromLatin1(request.path());
    // Loops over a copy, so that a handler which adds a route does not disturb the loop.
    for (const Route& route : QList(m_routes)) {
        const QRegularExpressionMatch match = route.pattern.match(path);
        if (route.method != request.method || !match.hasMatch())
            continue;
        // An earlier route may have left its captures before it passed the request on. The whole
        // match comes first in the list, and `mid(1)` drops it.
        request.captures.clear();
        for (const QString& capture : match.capturedTexts().mid(1))
            request.captures.append(QUrl::fromPercentEncoding(capture.toLatin1()));
        if (Reply::Any reply = route.handler(request); !isUsual(reply))
            return reply;
    }
    return notFound();
}

HttpResponse StandInService::profilePage(const StandInRequest& request)
{
    StandInAccount* account = accounts.named(request.captures[0]);
    if (!account || !account->isVisibleTo(request.viewer))
        return notFound();

    StandInProfilePage page{request, *account};
    for (const auto& part : m_profileParts)
        part(page);
    // Both parts go in by one `arg` call, so a "%2" inside the head is not taken for the body's
    // place.
    return Reply::html(u"<!doctype html><html><head><meta charset=\"utf-8\">%1</head><body>%2</body></html>"_s.arg(
        page.head, page.body));
}

// For "42-secret-0" the id is "42", and the whole value must equal what `sessionOf` gives now.
// After one `endSessions` that is "42-secret-1", so the old cookie yields null. A missing cookie
// splits into one empty piece, which keeps `first` valid.
StandInAccount* StandInService::viewerOf(const StandInRequest& request) const
{
    const QByteArray session = request.cookie("sessionid");
    StandInAccount* account = accounts.withId(QString::fromLatin1(session.split('-').first()));
    return account && session == sessionOf(*account) ? account : nullptr;
}

QByteArray StandInService::sessionOf(const StandInAccount& account) const
{
    return account.id.toLatin1() + "-secret-" + QByteArray::number(m_sessionEpoch);
}
