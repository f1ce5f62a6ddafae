#pragma once

#include "Platform/Clock.h"
#include "Views/Base/ViewModel.h"

#include <QPointer>
#include <QUrl>

class QQuickItem;

/// A small browser of one account's page on the service, in the shared session, so that the user sees what a
/// logged-in visitor sees. The page itself is a web view that QML makes (`IGWebHost`); this drives it and decides
/// what the toolbar and the error card say.
class IGProfilePreviewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY usernameChanged)
    /// The web view, which loads the profile as soon as it is given.
    Q_PROPERTY(QQuickItem* webView READ webView WRITE setWebView NOTIFY webViewChanged)
    /// Mirrors of the web view's address, loading flag, progress (0 to 1) and back history.
    Q_PROPERTY(QUrl currentUrl READ currentUrl WRITE setCurrentUrl NOTIFY currentUrlChanged)
    Q_PROPERTY(bool isLoading READ isLoading WRITE setIsLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(qreal progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack WRITE setCanGoBack NOTIFY canGoBackChanged)

    Q_PROPERTY(QObject* profile READ profile CONSTANT)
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
    QQuickItem* webView() const { return m_webView; }
    void setWebView(QQuickItem* webView);
    QUrl currentUrl() const { return m_currentUrl; }
    void setCurrentUrl(const QUrl& url);
    bool isLoading() const { return m_isLoading; }
    void setIsLoading(bool loading);
    qreal progress() const { return m_progress; }
    void setProgress(qreal progress);
    bool canGoBack() const { return m_canGoBack; }
    void setCanGoBack(bool canGoBack);

    QObject* profile() const;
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

    /// The web view's report of a load, with the engine's status, error domain, code and text. For a failure with
    /// an HTTP status, `hasBody` tells whether the page that came with it has something to show.
    Q_INVOKABLE void loadReported(int status, int domain, int code, const QString& text, bool hasBody);

    /// Whether a load ended with an HTTP error status, whose page may have something to show.
    Q_INVOKABLE static bool isServerError(int status, int domain);

    /// Whether a failure of `domain` and `code` shows the error card: not for an HTTP error whose page has
    /// something to show, nor for a load that another one replaced.
    static bool isFailure(int domain, int code, bool hasBody);
    /// The card's text for such a failure, with the engine's `text`.
    static QString failureText(int domain, int code, const QString& text);

signals:
    void usernameChanged();
    void webViewChanged();
    void currentUrlChanged();
    void isLoadingChanged();
    void progressChanged();
    void canGoBackChanged();

private:
    struct Failure {
        int domain = 0;
        int code = 0;
        QString text;
        bool timedOut = false;

        bool operator==(const Failure&) const = default;
    };

    /// Kept as the engine told it, so that the card follows a switch of language.
    void setFailure(std::optional<Failure> failure);

    QString m_username;
    QPointer<QQuickItem> m_webView;
    QUrl m_currentUrl;
    bool m_isLoading = true;
    qreal m_progress = 0;
    bool m_canGoBack = false;
    std::optional<Failure> m_failure;
    std::unique_ptr<Alarm> m_timeout;
};
