/*
 * Fetches one address per call as a coroutine. `get` turns the request into a Qt one, starts it
 * and waits on a single completion that three events can resolve: the reply finishing, its size
 * passing the limit, or the alarm running out. Calls share one network manager, made at the first
 * valid request.
 */
#include "Platform/HttpClient.h"

#include "Platform/Completion.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QScopeGuard>

namespace {

QNetworkRequest anonymousRequest(const HttpClient::Request& request)
{
    QNetworkRequest result(request.url);
    // The manager outlives the request, so without these attributes cookies and credentials could
    // pass from one call to the next.
    result.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    result.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    result.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    for (const auto& [name, value] : request.headers.fields)
        result.setRawHeader(name, value);
    return result;
}

Result<HttpResponse> outcomeOf(QNetworkReply& reply)
{
    // Without an HTTP answer the attribute is empty and reads as 0. So a refused connection is a
    // failure, a 404 is a response, and a 200 cut off midway is a failure.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Qt also reports an error status as an error; below 400, an error means that the transfer broke.
    if (reply.error() != QNetworkReply::NoError && status < 400)
        return Failure(reply.errorString());
    return HttpResponse{status, {reply.rawHeaderPairs()}, reply.readAll(), reply.url()};
}

} // namespace

HttpClient::HttpClient(Clock& clock)
    : m_clock(clock)
{
}

HttpClient::~HttpClient() = default;

QCoro::Task<Result<HttpResponse>> HttpClient::get(Request request, std::stop_token stop)
{
    throwIfCancelled(stop);
    if (!isWebAddress(request.url))
        co_return Failure(qt_error_string(EPROTONOSUPPORT));
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();

    const QPointer<QNetworkReply> reply = m_network->get(anonymousRequest(request));
    // Runs on every way out, including the exception of a cancelled wait. The manager owns the
    // reply, so the reply may already be gone.
    const auto release = qScopeGuard([reply] {
        if (!reply)
            return;
        reply->abort();
        reply->deleteLater();
    });

    // Queued, so that the caller never resumes inside Qt's handling of the reply.
    const Completion<Result<HttpResponse>> outcome;
    QObject::connect(
        reply, &QNetworkReply::finished, reply,
        [reply, outcome] {
            // `abort()` closes the reply and may itself emit `finished`; a closed reply has
            // nothing left to read.
            if (reply->isOpen())
                outcome.resolve(outcomeOf(*reply));
        },
        Qt::QueuedConnection);
    QObject::connect(
        reply, &QNetworkReply::downloadProgress, reply,
        [outcome, limit = request.maxBytes](qint64 received, qint64 total) {
            // `total` is -1 while the length is unknown, and then `received` decides. A declared
            // length over the limit fails at the first progress report, without waiting for the
            // bytes.
            if (std::max(received, total) > limit)
                outcome.resolve(Failure(qt_error_string(EFBIG)));
        },
        Qt::QueuedConnection);
    Alarm timeout(m_clock);
    timeout.startTimeout(request.timeout, [outcome] { outcome.resolve(Failure(qt_error_string(ETIMEDOUT))); });

    co_return co_await outcome.wait(stop);
}
