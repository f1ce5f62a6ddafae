#include "Instagram/Web/IGWeb.h"

#include "Core/IGPaths.h"

namespace {

const QString sessionCookie = u"sessionid"_s;
const QString userCookie = u"ds_user_id"_s;

/// The service's login also leaves data with its parent company's site.
bool isRelatedSite(const QString& host)
{
    return host.contains(u"instagram") || host.contains(u"facebook");
}

QUrl siteOf(const CookieNote& cookie)
{
    return QUrl((cookie.domain.startsWith(u'.') ? u"https://www"_s : u"https://"_s) + cookie.domain);
}

} // namespace

IGWeb::IGWeb(const IGPaths& paths, ServiceAddress service, Clock& clock)
    : m_service(std::move(service))
    , m_profile(clock, {paths.file(u"web"_s), ServiceAddress::userAgent(), {userCookie}})
    , m_announcedUserID(loggedUserID())
{
    connect(&m_profile, &WebProfile::cookiesChanged, this, &IGWeb::noticeLogin);
    connect(&m_profile, &WebProfile::started, this, &IGWeb::dropUnknownSession);
}

QUrl IGWeb::loginUrl() const
{
    return m_service.url(u"/accounts/login/"_s);
}

bool IGWeb::isLoginPage(const QUrl& url)
{
    return url.path().contains(u"/accounts/login");
}

std::optional<QString> IGWeb::loggedUserID() const
{
    bool hasSession = false;
    std::optional<QString> userID;
    for (const CookieNote& cookie : m_profile.cookies()) {
        if (!m_service.owns(cookie.host()))
            continue;
        if (cookie.name == sessionCookie && !cookie.isEmpty)
            hasSession = true;
        else if (cookie.name == userCookie && !userID)
            userID = cookie.value;
    }
    return hasSession ? userID : std::nullopt;
}

QCoro::Task<> IGWeb::logout(std::stop_token stop)
{
    QList<QUrl> sites{m_service.origin};
    for (const CookieNote& cookie : m_profile.cookies()) {
        const bool isOwn = m_service.owns(cookie.host());
        if (!isOwn && !isRelatedSite(cookie.host()))
            continue;
        m_profile.removeCookie(cookie);
        if (!isOwn && !sites.contains(siteOf(cookie)))
            sites.append(siteOf(cookie));
    }
    noticeLogin();
    co_await m_profile.clearSiteData(sites, stop);
}

void IGWeb::noticeLogin()
{
    const std::optional<QString> userID = loggedUserID();
    if (std::exchange(m_announcedUserID, userID) != userID)
        emit loginChanged();
}

/// The engine writes its cookies late, so after a crash it may still hold a session that was logged out of. The login
/// page would then lead straight to the feed, with no cookie announced and so no login ever noticed.
void IGWeb::dropUnknownSession()
{
    if (!loggedUserID())
        m_profile.removeCookie({.name = sessionCookie, .domain = m_service.origin.host(), .path = u"/"_s});
}
