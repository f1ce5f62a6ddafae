#pragma once

#include "Platform/Cancellation.h"
#include "Platform/Web/CookieLedger.h"

#include <QObject>
#include <QTimer>
#include <QUrl>

class Clock;
class QNetworkCookie;
class QQmlEngine;
class QQuickWebEngineProfile;

/// The persistent cookies and site data that all pages share. Nothing is started or created before a page needs it.
/// It must outlive every page and view that uses it.
class WebProfile : public QObject {
    Q_OBJECT

public:
    struct Options {
        QString folder;
        QString userAgent;
        /// The cookies whose values may be noted on disk.
        QStringList publicCookies;
    };

    WebProfile(Clock& clock, Options options);
    ~WebProfile() override;

    Clock& clock() const { return m_clock; }

    /// For a `WebEngineView`. The first call starts the web engine.
    QQuickWebEngineProfile* engineProfile();
    bool isStarted() const { return m_profile != nullptr; }

    /// Where hidden pages are made.
    QQmlEngine& qmlEngine();
    bool hasQmlEngine() const { return m_qmlEngine != nullptr; }

    /// Cheap, and right after a restart too.
    QList<CookieNote> cookies() const { return m_ledger.notes(); }

    void removeCookie(const CookieNote& cookie);

    /// Empties the local storage, databases, caches and service workers of `origins` now, and the HTTP cache before
    /// the engine next starts.
    QCoro::Task<> clearSiteData(QList<QUrl> origins, std::stop_token stop);

signals:
    /// The engine's profile has been made, and no page has used it yet.
    void started();
    void cookiesChanged();

private:
    void start();
    QString cacheFolder() const;
    QString cacheMarker() const;
    CookieNote noteOf(const QNetworkCookie& cookie) const;

    Clock& m_clock;
    Options m_options;
    CookieLedger m_ledger;
    /// Replacing a cookie is announced as a removal and an addition, which should count as one change.
    QTimer m_settle;
    std::unique_ptr<QQuickWebEngineProfile> m_profile;
    std::unique_ptr<QQmlEngine> m_qmlEngine;
};
