/*
 * Fetches a small JSON document over HTTP and turns it into a release or one of three kinds of
 * error. The address is checked before the request, and the address in the response is checked
 * again before its status or body counts. Comparing the release with the running version is left
 * to the caller.
 */
#include "Platform/Updates/UpdateFeed.h"

#include "Platform/HttpClient.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QVersionNumber>

namespace {

bool isTrustworthy(const QUrl& url)
{
    const bool isLoopback = url.host() == u"localhost" || QHostAddress(url.host()).isLoopback();
    return isWebAddress(url) && (url.scheme() == u"https" || isLoopback);
}

Result<Release, UpdateError> releaseIn(const HttpResponse& response)
{
    using enum UpdateError::Kind;
    if (!isTrustworthy(response.url))
        return Failure(UpdateError{insecureFeed});
    if (response.status != 200)
        return Failure(UpdateError{unreachable, u"HTTP %1"_s.arg(response.status)});

    // Allows 1 to 40 characters and wants a digit first: "1.2.0-rc1" passes, "v1.2.0" does not.
    // Broken JSON or a missing version reads as an empty string, which fails here too.
    static const QRegularExpression versionShape(uR"(\A[0-9][0-9A-Za-z.+-]{0,39}\z)"_s);
    const QJsonObject feed = QJsonDocument::fromJson(response.body).object();
    const Release release{feed[u"version"].toString(), QUrl(feed[u"url"].toString())};
    if (!versionShape.match(release.version).hasMatch() || !isWebAddress(release.page))
        return Failure(UpdateError{malformedFeed});
    return release;
}

} // namespace

bool Release::isNewerThan(const QString& otherVersion) const
{
    // Normalizing drops trailing zeros, so 1.0.0 equals 1. Text after the numbers is not compared:
    // 1.2.0-rc1 equals 1.2.0.
    return QVersionNumber::fromString(version).normalized() > QVersionNumber::fromString(otherVersion).normalized();
}

QCoro::Task<Result<Release, UpdateError>> readUpdateFeed(HttpClient& http, QUrl feed, std::stop_token stop)
{
    if (!isTrustworthy(feed))
        co_return Failure(UpdateError{UpdateError::Kind::insecureFeed});

    const HttpClient::Request request{.url = feed, .headers = {}, .timeout = 30s, .maxBytes = 64 << 10};
    const Result<HttpResponse> response = co_await http.get(request, stop);
    if (response)
        co_return releaseIn(*response);
    const UpdateError error{UpdateError::Kind::unreachable, response.error()};
    co_return Failure(error);
}
