/*
 * Shows one account's page in a web view that is made late and then driven through its properties
 * and by invoking its methods. A host starts a chain of queued frame steps: the engine starts, the
 * page is made, and the profile loads. The page reports back in two ways: `viewChanged` copies its
 * state for the toolbar, and `loadReported` ends the timeout and may set the failure behind the
 * error card. Page and host can each be null while the other exists, so the steps that join them
 * check both.
 */
#include "Views/QuickLook/IGProfilePreviewModel.h"

#include "Core/ServiceAddress.h"
#include "Instagram/Web/IGWeb.h"
#include "Platform/Desktop/Desktop.h"
#include "Views/Kit/IGAccountMenuModel.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWebEngineProfile>
#include <QQuickWindow>
#include <QWebEngineLoadingInfo>

namespace {

// The engine's code for a load that another one replaced or that was stopped.
constexpr int abortedCode = -3;

} // namespace

IGProfilePreviewModel::IGProfilePreviewModel() = default;

IGProfilePreviewModel::~IGProfilePreviewModel()
{
    // Before the fields that its last reports would touch.
    m_webView.reset();
}

void IGProfilePreviewModel::setUsername(const QString& username)
{
    if (setInput(m_username, username)) {
        emit usernameChanged();
        // Without a page there is nothing to load yet; `showView` picks up the stored name once
        // the page is made.
        if (m_webView)
            load();
    }
}

void IGProfilePreviewModel::setHost(QQuickItem* host)
{
    if (m_host == host)
        return;
    // Cuts the size and window signals of the old host, which could otherwise still resize the
    // page or ask for one.
    if (m_host)
        disconnect(m_host, nullptr, this, nullptr);
    // A pending step belongs to the old host's window. The field must be empty again, or
    // `makeViewAfterFrame` would return early for the new host.
    disconnect(std::exchange(m_viewDue, {}));
    m_host = host;
    emit hostChanged();
    if (!m_host)
        return;
    connect(m_host, &QQuickItem::widthChanged, this, &IGProfilePreviewModel::fitView);
    connect(m_host, &QQuickItem::heightChanged, this, &IGProfilePreviewModel::fitView);
    // A page that exists already moves to the new host and loads the profile again there.
    if (m_webView)
        showView();
    else
        makeViewAfterFrame();
}

void IGProfilePreviewModel::makeViewAfterFrame()
{
    if (!m_host || m_viewDue)
        return;
    QQuickWindow* window = m_host->window();
    if (!window) {
        // No window means no frame to wait for, so this method runs again when the host enters
        // one. The unique connection keeps repeated calls from adding up.
        connect(m_host, &QQuickItem::windowChanged, this, &IGProfilePreviewModel::makeViewAfterFrame,
                Qt::UniqueConnection);
        return;
    }
    // Queued, so that the page is made once the frame's items have been handed over to be drawn: what comes with
    // the host shows at once, rather than after the web engine has started.
    m_viewDue =
        connect(window, &QQuickWindow::afterAnimating, this, &IGProfilePreviewModel::makeDueView, Qt::QueuedConnection);
    // Asks for a frame, since an idle window may draw none and the signal would not come.
    window->update();
}

void IGProfilePreviewModel::makeDueView()
{
    // A call that was queued before the disconnect still arrives; the empty field turns it away.
    if (!m_viewDue)
        return;
    WebProfile& profile = m_web->profile();
    // The engine's start is a long enough stretch on its own: the page follows after the next frame.
    if (!profile.isStarted()) {
        // The connection is kept on this path, so the frame requested below leads back here for
        // another look at `isStarted`.
        profile.engineProfile();
        if (m_host && m_host->window())
            m_host->window()->update();
        return;
    }
    // The signal comes with every frame, so it is cut before the page is made, and no later frame
    // makes a second one.
    disconnect(std::exchange(m_viewDue, {}));
    makeView();
    showView();
}

void IGProfilePreviewModel::showView()
{
    if (!m_webView || !m_host)
        return;
    // Sets only the visual parent. `m_webView` still owns the page, which therefore survives the
    // loss of its host.
    m_webView->setParentItem(m_host);
    fitView();
    if (!m_username.isEmpty())
        load();
}

void IGProfilePreviewModel::makeView()
{
    // Made in the session's own engine, which outlives every view: the page may still report while the view that
    // showed it is being taken down.
    WebProfile& profile = m_web->profile();
    // Passed as initial properties, so the page has both before its creation completes. Its `host`
    // is this model, not the item in `m_host`.
    const QVariantMap properties{{u"host"_s, QVariant::fromValue<QObject*>(this)},
                                 {u"profile"_s, QVariant::fromValue<QObject*>(profile.engineProfile())}};
    QQmlComponent component(&profile.qmlEngine(), pageUrl());
    m_webView.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
    if (!m_webView)
        qWarning("The profile browser's page could not be made: %s", qPrintable(component.errorString()));
}

QUrl IGProfilePreviewModel::pageUrl()
{
    return QUrl(u"qrc:/qml/Quenlith/QuickLook/IGProfilePage.qml"_s);
}

void IGProfilePreviewModel::fitView()
{
    if (m_webView && m_host)
        m_webView->setSize(m_host->size());
}

void IGProfilePreviewModel::viewChanged()
{
    if (!m_webView)
        return;
    // The state is copied, so the getters have an answer even while there is no page.
    m_currentUrl = m_webView->property("url").toUrl();
    m_isLoading = m_webView->property("loading").toBool();
    // The page counts in whole percent: 45 becomes 0.45, and 100 becomes the 1 at which
    // `showsProgress` turns false.
    m_progress = m_webView->property("loadProgress").toInt() / 100.0;
    m_canGoBack = m_webView->property("canGoBack").toBool();
    emit changed();
}

QUrl IGProfilePreviewModel::profileUrl() const
{
    const std::optional<QString> path = ServiceAddress::profilePath(m_username);
    // Empty as well while the model is not attached; `load` then starts nothing.
    return path && isAttached() ? m_service->url(*path) : QUrl();
}

QString IGProfilePreviewModel::address() const
{
    return isAttached() ? addressOf(*m_service, m_currentUrl, m_username) : QString();
}

bool IGProfilePreviewModel::showsLock() const
{
    return isAttached() && isSecure(*m_service, m_currentUrl);
}

QString IGProfilePreviewModel::addressOf(const ServiceAddress& service, const QUrl& shown, const QString& username)
{
    // A page outside the service shows where it really is.
    if (shown.isValid() && !shown.host().isEmpty() && !service.owns(shown.host()))
        return shown.host(QUrl::FullyDecoded);
    QString domain = service.origin.host(QUrl::FullyDecoded);
    if (domain.startsWith(u"www."))
        domain = domain.mid(4);
    // The name is the model's own, even while another page of the service is on screen.
    return domain + u'/' + username;
}

bool IGProfilePreviewModel::isSecure(const ServiceAddress& service, const QUrl& shown)
{
    // A page without a host, such as a blank one, says nothing about the connection, so the
    // service's origin decides instead.
    return (shown.isValid() && !shown.host().isEmpty() ? shown : service.origin).scheme() == u"https";
}

QString IGProfilePreviewModel::backTip() const
{
    return localized(u"Back", u"Voltar");
}

QString IGProfilePreviewModel::reloadTip() const
{
    return localized(u"Reload", u"Recarregar");
}

QString IGProfilePreviewModel::openTip() const
{
    return localized(u"Open in browser", u"Abrir no navegador");
}

QString IGProfilePreviewModel::errorTitle() const
{
    return localized(u"Could not load profile", u"Não deu para carregar o perfil");
}

QString IGProfilePreviewModel::retryText() const
{
    return localized(u"Try again", u"Tentar de novo");
}

void IGProfilePreviewModel::load()
{
    // Comes before the checks, so the card goes away even when no load can start.
    setFailure(std::nullopt);
    const QUrl url = profileUrl();
    if (!m_webView || url.isEmpty())
        return;
    if (!m_timeout)
        m_timeout = std::make_unique<Alarm>(*m_clock);
    // The stop comes before the failure is set. If the engine reports it as stopped, or as failed
    // with `abortedCode`, `loadReported` sets no failure and the time-out text stays.
    m_timeout->startTimeout(loadTimeout, [this] {
        QMetaObject::invokeMethod(m_webView.get(), "stop");
        setFailure(Failure{.timedOut = true});
    });
    m_webView->setProperty("url", url);
}

void IGProfilePreviewModel::reload()
{
    if (!m_webView)
        return;
    const QUrl shown = m_webView->property("url").toUrl();
    if (shown.isEmpty() || shown == QUrl(u"about:blank"_s))
        return load();
    // A reload that succeeds must not stay hidden under the card of the failure before it.
    setFailure(std::nullopt);
    // Called by name, since the page is known here only as a `QQuickItem`. The page's QML must
    // therefore offer `stop`, `reload` and `goBack`.
    QMetaObject::invokeMethod(m_webView.get(), "reload");
}

void IGProfilePreviewModel::goBack()
{
    if (!m_webView || !m_canGoBack)
        return;
    setFailure(std::nullopt);
    QMetaObject::invokeMethod(m_webView.get(), "goBack");
}

void IGProfilePreviewModel::openInBrowser()
{
    if (const auto url = IGAccountMenuModel::profileUrl(m_service->origin, m_username))
        m_desktop->openWebPage(*url);
}

void IGProfilePreviewModel::loadReported(int status, int domain, int code, const QString& text, bool hasBody)
{
    // A start is not an end, so the timeout keeps running.
    if (status == QWebEngineLoadingInfo::LoadStartedStatus)
        return;
    if (m_timeout)
        m_timeout->stop();
    if (status != QWebEngineLoadingInfo::LoadFailedStatus)
        return; // done, or stopped because another load replaced it
    if (isFailure(domain, code, hasBody))
        setFailure(Failure{.domain = domain, .code = code, .text = text});
}

bool IGProfilePreviewModel::isServerError(int status, int domain)
{
    return status == QWebEngineLoadingInfo::LoadFailedStatus && domain == QWebEngineLoadingInfo::HttpStatusCodeDomain;
}

// A 404 that came with a page gives false, and that page stays in view; the same 404 without one
// gives true, and the card shows.
bool IGProfilePreviewModel::isFailure(int domain, int code, bool hasBody)
{
    // The service's own page for a missing or a refused profile says more than a card would.
    if (domain == QWebEngineLoadingInfo::HttpStatusCodeDomain)
        return !hasBody;
    return code != abortedCode;
}

QString IGProfilePreviewModel::failureText(int domain, int code, const QString& text)
{
    switch (domain) {
    case QWebEngineLoadingInfo::HttpStatusCodeDomain:
        // Takes the number, as in "error 503", where the other cases take the engine's text.
        return localized(u"The server answered with error %1.", u"O servidor respondeu com o erro %1.").arg(code);
    case QWebEngineLoadingInfo::ConnectionErrorDomain:
    case QWebEngineLoadingInfo::DnsErrorDomain:
    case QWebEngineLoadingInfo::HttpErrorDomain:
        return localized(u"Could not reach the server (%1).", u"Não consegui falar com o servidor (%1).").arg(text);
    case QWebEngineLoadingInfo::CertificateErrorDomain:
        return localized(u"The server's certificate is not valid (%1).", u"O certificado do servidor não vale (%1).")
            .arg(text);
    default:
        return localized(u"The page could not be loaded (%1).", u"A página não pôde ser carregada (%1).").arg(text);
    }
}

QString IGProfilePreviewModel::failed() const
{
    if (!m_failure)
        return {};
    // Tested first, because a time-out leaves domain and code at 0 and has no engine text to show.
    if (m_failure->timedOut)
        return localized(u"The page took too long to answer.", u"A página demorou demais para responder.");
    return failureText(m_failure->domain, m_failure->code, m_failure->text);
}

void IGProfilePreviewModel::setFailure(std::optional<Failure> failure)
{
    // Compares all fields, so clearing an absent failure or repeating the same one emits nothing.
    if (m_failure == failure)
        return;
    m_failure = std::move(failure);
    emit changed();
}
