#include "Views/QuickLook/IGProfilePreviewModel.h"

#include "Core/ServiceAddress.h"
#include "Instagram/Web/IGWeb.h"
#include "Platform/Desktop/Desktop.h"

#include <QQuickItem>
#include <QQuickWebEngineProfile>
#include <QWebEngineLoadingInfo>

namespace {

// The engine's code for a load that another one replaced or that was stopped.
constexpr int abortedCode = -3;

} // namespace

IGProfilePreviewModel::IGProfilePreviewModel() = default;

IGProfilePreviewModel::~IGProfilePreviewModel() = default;

void IGProfilePreviewModel::setUsername(const QString& username)
{
    if (setInput(m_username, username)) {
        emit usernameChanged();
        if (m_webView)
            load();
    }
}

void IGProfilePreviewModel::setWebView(QQuickItem* webView)
{
    if (m_webView == webView)
        return;
    m_webView = webView;
    emit webViewChanged();
    if (m_webView && !m_username.isEmpty())
        load();
}

void IGProfilePreviewModel::setCurrentUrl(const QUrl& url)
{
    if (setInput(m_currentUrl, url))
        emit currentUrlChanged();
}

void IGProfilePreviewModel::setIsLoading(bool loading)
{
    if (!setInput(m_isLoading, loading))
        return;
    emit isLoadingChanged();
    if (!loading && m_timeout)
        m_timeout->stop();
}

void IGProfilePreviewModel::setProgress(qreal progress)
{
    if (setInput(m_progress, progress))
        emit progressChanged();
}

void IGProfilePreviewModel::setCanGoBack(bool canGoBack)
{
    if (setInput(m_canGoBack, canGoBack))
        emit canGoBackChanged();
}

QObject* IGProfilePreviewModel::profile() const
{
    return services().web.profile().engineProfile();
}

QUrl IGProfilePreviewModel::profileUrl() const
{
    const std::optional<QString> path = ServiceAddress::profilePath(m_username);
    return path && isAttached() ? services().service.url(*path) : QUrl();
}

QString IGProfilePreviewModel::address() const
{
    if (!isAttached())
        return {};
    const ServiceAddress& service = services().service;
    // A page outside the service shows where it really is.
    if (m_currentUrl.isValid() && !m_currentUrl.host().isEmpty() && !service.owns(m_currentUrl.host()))
        return m_currentUrl.host(QUrl::FullyDecoded);
    QString domain = service.origin.host(QUrl::FullyDecoded);
    if (domain.startsWith(u"www."))
        domain = domain.mid(4);
    return domain + u'/' + m_username;
}

bool IGProfilePreviewModel::showsLock() const
{
    const QUrl shown = m_currentUrl.isValid() && !m_currentUrl.host().isEmpty()
                           ? m_currentUrl
                           : (isAttached() ? services().service.origin : QUrl());
    return shown.scheme() == u"https";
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
    setFailure(std::nullopt);
    const QUrl url = profileUrl();
    if (!m_webView || url.isEmpty())
        return;
    if (!m_timeout)
        m_timeout = std::make_unique<Alarm>(services().clock);
    m_timeout->startTimeout(loadTimeout, [this] {
        QMetaObject::invokeMethod(m_webView, "stop");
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
    QMetaObject::invokeMethod(m_webView, "reload");
}

void IGProfilePreviewModel::goBack()
{
    if (!m_webView || !m_canGoBack)
        return;
    setFailure(std::nullopt);
    QMetaObject::invokeMethod(m_webView, "goBack");
}

void IGProfilePreviewModel::openInBrowser()
{
    const QUrl url = profileUrl();
    if (!url.isEmpty())
        services().desktop.openWebPage(url);
}

void IGProfilePreviewModel::loadReported(int status, int domain, int code, const QString& text, bool hasBody)
{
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
    if (m_failure->timedOut)
        return localized(u"The page took too long to answer.", u"A página demorou demais para responder.");
    return failureText(m_failure->domain, m_failure->code, m_failure->text);
}

void IGProfilePreviewModel::setFailure(std::optional<Failure> failure)
{
    if (m_failure == failure)
        return;
    m_failure = std::move(failure);
    emit changed();
}
