#include "Instagram/Lookup/IGAnonymousProfile.h"

#include "Core/Language.h"
#include "Core/ServiceAddress.h"
#include "Instagram/Lookup/ProfilePage.h"
#include "Platform/HttpClient.h"
#include "Platform/Random.h"

#include <QStringDecoder>

namespace {

using Why = IGAnonymousProfile::Result::Why;

IGAnonymousProfile::Result unknown(Why why)
{
    return {.why = why};
}

} // namespace

QString IGAnonymousProfile::Result::reason() const
{
    switch (why) {
    case Why::http: return u"HTTP %1"_s.arg(status);
    case Why::network: return localized(u"network", u"rede");
    case Why::invalidName: return localized(u"invalid @", u"@ inválido");
    case Why::unreadable: return localized(u"og missing @", u"og sem o @");
    }
    return {};
}

IGAnonymousProfile::IGAnonymousProfile(HttpClient& http, const ServiceAddress& service, Clock& clock, Random& random)
    : m_http(http)
    , m_service(service)
    , m_clock(clock)
    , m_random(random)
{
}

QCoro::Task<IGAnonymousProfile::Result> IGAnonymousProfile::fetch(QString username, std::stop_token stop)
{
    co_await m_clock.sleep(m_random.between(800ms, 1800ms), stop);
    const auto path = ServiceAddress::profilePath(username);
    if (!path)
        co_return unknown(Why::invalidName);

    HttpClient::Request request{.url = m_service.url(*path), .timeout = 20s};
    request.headers.add("User-Agent", ServiceAddress::userAgent().toLatin1());
    request.headers.add("Accept-Language", "en-US");
    const auto response = co_await m_http.get(request, stop);
    if (!response)
        co_return unknown(Why::network);
    co_return interpret(*response, username);
}

IGAnonymousProfile::Result IGAnonymousProfile::interpret(const HttpResponse& response, const QString& username) const
{
    const Result httpError{.why = Why::http, .status = response.status, .isRateLimited = response.status == 429};
    if (response.status != 200 && response.status != 404)
        return httpError;
    // A login wall has no tags either, and says nothing about the account.
    if (ProfilePage::isLoginWall(response.url, username))
        return unknown(Why::unreadable);
    if (response.status == 404)
        return {.kind = Result::Kind::missing};

    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const ProfilePage page(utf8(response.body), username, m_clock.now());
    if (utf8.hasError())
        return httpError;
    if (!page.hasOpenGraph())
        return {.kind = Result::Kind::missing};
    if (auto profile = page.openGraphProfile())
        return {.kind = Result::Kind::exists, .profile = std::move(*profile)};
    return unknown(Why::unreadable);
}
