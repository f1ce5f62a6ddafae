#pragma once

#include "Platform/Clock.h"
#include "Views/Base/ViewModel.h"

#include <QPointer>
#include <QUrl>

class QQuickItem;
struct ServiceAddress;

/// A small browser of one account's page on the service, in the shared session, so that the user sees what a
/// logged-in visitor sees. It owns the page's web view, which `IGWebHost` puts into the view tree, drives it, and
/// decides what the toolbar and the error card say. The view goes with the model.
class IGProfilePreviewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY usernameChanged)
    /// Where the page shows, filled by it. The page is made, and loads the profile, once the window has drawn the host.
    Q_PROPERTY(QQuickItem* host READ host WRITE setHost NOTIFY hostChanged)
    /// Mirrors of the web view's address, loading flag, progress (0 to 1) and back history.
    Q_PROPERTY(QUrl currentUrl READ currentUrl NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(qreal progress READ progress NOTIFY changed)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY changed)

    Q_PROPERTY(QUrl profileUrl READ profileUrl NOTIFY changed)
    Q_PROPERTY(bool showsProgress READ showsProgress NOTIFY changed)
    /// Empty while the last load did not fail.
    Q_PROPERTY(QString failed READ failed NOTIFY changed)
    Q_PROPERTY(QString address READ address NOTIFY changed)
    Q_PROPERTY(bool showsLock READ showsLock NOTIFY changed)
    Q_PROPERTY(QString backTip READ backTip NOTIFY changed)
    Q_PROPERTY(QString reloadTip READ reloadTip NOTIFY changed)
    Q_PROPERTY(QString openTip READ openTip NOTIFY changed)
    Q_PROPERTY(QString errorTitle READ errorTitle NOTIFY changed)
    Q_PROPERTY(QString retryText READ retryText NOTIFY changed)

public:
    /// How long the profile page may take before the load counts as failed.
    static constexpr Duration loadTimeout = 60s;

    IGProfilePreviewModel();
    ~IGProfilePreviewModel() override;

    QString username() const { return m_username; }
    void setUsername(const QString& username);
    QQuickItem* host() const { return m_host; }
    void setHost(QQuickItem* host);
    /// The page; null until the window has drawn the host.
    QQuickItem* webView() const { return m_webView.get(); }
    QUrl currentUrl() const { return m_currentUrl; }
    bool isLoading() const { return m_isLoading; }
    qreal progress() const { return m_progress; }
    bool canGoBack() const { return m_canGoBack; }

    /// The origin, "/", the username as one path segment, "/". Empty for a username that cannot be one.
    QUrl profileUrl() const;
    bool showsProgress() const { return m_isLoading && m_progress < 1; }
    QString failed() const;
    QString address() const;
    bool showsLock() const;
    QString backTip() const;
    QString reloadTip() const;
    QString openTip() const;
    QString errorTitle() const;
    QString retryText() const;

    /// Starts again at the profile page, and takes the error card away.
    Q_INVOKABLE void load();
    /// Reloads the page on screen, or loads the profile when nothing has been shown yet.
    Q_INVOKABLE void reload();
    Q_INVOKABLE void goBack();
    /// The profile, not the page on screen, in the user's browser.
    Q_INVOKABLE void openInBrowser();

    /// For the web view: the end of a load, with the engine's status, error domain, code and text. For a failure
    /// with an HTTP status, `hasBody` tells whether the page that came with it has something to show.
    Q_INVOKABLE void loadReported(int status, int domain, int code, const QString& text, bool hasBody);
    /// For the web view: its address, loading flag, progress or history changed.
    Q_INVOKABLE void viewChanged();

    /// The short address of the page `shown` in a browser of `username`: the service's bare domain and the
    /// username, or the real host of a page outside the service.
    static QString addressOf(const ServiceAddress& service, const QUrl& shown, const QString& username);
    /// Whether the page `shown`, or the service before any page shows, came over TLS.
    static bool isSecure(const ServiceAddress& service, const QUrl& shown);

    /// The QML of the page, made in the web session's own QML engine.
    static QUrl pageUrl();

    /// Whether a load ended with an HTTP error status, whose page may have something to show.
    Q_INVOKABLE static bool isServerError(int status, int domain);

    /// Whether a failure of `domain` and `code` shows the error card: not for an HTTP error whose page has
    /// something to show, nor for a load that another one replaced.
    static bool isFailure(int domain, int code, bool hasBody);
    /// The card's text for such a failure, with the engine's `text`.
    static QString failureText(int domain, int code, const QString& text);

signals:
    void usernameChanged();
    void hostChanged();

private:
    Use<const ServiceAddress> m_service{this};
    Use<Clock> m_clock{this};
    Use<Desktop> m_desktop{this};
    Use<IGWeb> m_web{this};

    struct Failure {
        int domain = 0;
        int code = 0;
        QString text;
        bool timedOut = false;

        bool operator==(const Failure&) const = default;
    };

    /// Kept as the engine told it, so that the card follows a switch of language.
    void setFailure(std::optional<Failure> failure);

    void makeViewAfterFrame();
    void makeDueView();
    /// Puts the page into the host and loads the profile.
    void showView();
    void makeView();
    void fitView();

    QString m_username;
    QPointer<QQuickItem> m_host;
    std::unique_ptr<QQuickItem> m_webView;
    /// Set from when the host is given until the frame after which the page is made.
    QMetaObject::Connection m_viewDue;
    QUrl m_currentUrl;
    bool m_isLoading = true;
    qreal m_progress = 0;
    bool m_canGoBack = false;
    std::optional<Failure> m_failure;
    std::unique_ptr<Alarm> m_timeout;
};
