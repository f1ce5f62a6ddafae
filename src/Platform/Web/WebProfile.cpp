#include "Platform/Web/WebProfile.h"

#include "Platform/Web/WebEngine.h"

#include "Platform/Files.h"
#include "Platform/Web/HiddenPage.h"
#include "Platform/Web/PageScript.h"

#include <QDir>
#include <QNetworkCookie>
#include <QQmlEngine>
#include <QQuickWebEngineProfile>
#include <QWebEngineCookieStore>

WebProfile::WebProfile(Clock& clock, Options options)
    : m_clock(clock)
    , m_options(std::move(options))
    , m_ledger(m_options.folder + u"/cookie-notes.json"_s)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(20ms);
    m_settle.callOnTimeout(this, [this] {
        m_ledger.save();
        emit cookiesChanged();
    });
}

WebProfile::~WebProfile()
{
    m_qmlEngine.reset();
    m_profile.reset();
    m_ledger.save();
}

QQuickWebEngineProfile* WebProfile::engineProfile()
{
    if (!m_profile)
        start();
    return m_profile.get();
}

QQmlEngine& WebProfile::qmlEngine()
{
    if (!m_qmlEngine)
        m_qmlEngine = std::make_unique<QQmlEngine>();
    return *m_qmlEngine;
}

void WebProfile::start()
{
    // The engine's pages draw through the context that they share with the windows.
    shareWebGraphics();
    QDir().mkpath(m_options.folder);
    QFile::setPermissions(m_options.folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (QFile::exists(cacheMarker())) {
        QDir(cacheFolder()).removeRecursively();
        QFile::remove(cacheMarker());
    }

    m_profile = std::make_unique<QQuickWebEngineProfile>();
    QQmlEngine::setObjectOwnership(m_profile.get(), QQmlEngine::CppOwnership);
    m_profile->setPersistentStoragePath(m_options.folder + u"/storage"_s);
    m_profile->setCachePath(cacheFolder());
    m_profile->setStorageName(u"session"_s);
    m_profile->setOffTheRecord(false);
    // Cookies without an expiry are kept as well, so that every note is still true after a restart.
    m_profile->setPersistentCookiesPolicy(QQuickWebEngineProfile::ForcePersistentCookies);
    m_profile->setHttpCacheType(QQuickWebEngineProfile::DiskHttpCache);
    m_profile->setHttpUserAgent(m_options.userAgent);

    const QWebEngineCookieStore* store = m_profile->cookieStore();
    connect(store, &QWebEngineCookieStore::cookieAdded, this, [this](const QNetworkCookie& cookie) {
        m_ledger.add(noteOf(cookie));
        m_settle.start();
    });
    connect(store, &QWebEngineCookieStore::cookieRemoved, this, [this](const QNetworkCookie& cookie) {
        m_ledger.remove(noteOf(cookie));
        m_settle.start();
    });
    emit started();
}

CookieNote WebProfile::noteOf(const QNetworkCookie& cookie) const
{
    CookieNote note{.name = QString::fromUtf8(cookie.name()),
                    .domain = cookie.domain(),
                    .path = cookie.path(),
                    .isEmpty = cookie.value().isEmpty()};
    if (m_options.publicCookies.contains(note.name))
        note.value = QString::fromUtf8(cookie.value());
    if (!cookie.isSessionCookie())
        note.expiresAt = toInstant(cookie.expirationDate());
    return note;
}

void WebProfile::removeCookie(const CookieNote& cookie)
{
    // The engine removes the cookies of that name which it would send to this address; https matches them all.
    QUrl address;
    address.setScheme(u"https"_s);
    address.setHost(cookie.host());
    address.setPath(cookie.path);
    engineProfile()->cookieStore()->deleteCookie(QNetworkCookie(cookie.name.toUtf8()), address);
    m_ledger.remove(cookie);
    m_settle.start();
}

QCoro::Task<> WebProfile::clearSiteData(QList<QUrl> origins, std::stop_token stop)
{
    // The engine offers no call for one site's storage, so a document of that site empties it.
    HiddenPage page(*this);
    const QString script = pageScript(u"clearSiteData.js"_s);
    for (const QUrl& origin : origins) {
        const Result<QUrl> loaded = co_await page.loadBlank(origin, stop);
        if (loaded)
            (void)co_await page.call(script, QJsonObject(), stop, 10s);
    }
    // Emptying the HTTP cache while the engine runs leaves the requests that follow hanging, or their cookies unset,
    // for a while. So it goes before the engine's next start.
    (void)Files::writeAtomically(cacheMarker(), "The HTTP cache is emptied at the next start.\n");
}

QString WebProfile::cacheFolder() const
{
    return m_options.folder + u"/cache"_s;
}

QString WebProfile::cacheMarker() const
{
    return m_options.folder + u"/clear-cache"_s;
}
