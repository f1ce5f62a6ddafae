/*
 * Opens a profile in the hidden page and polls a finder script there until it gives an answer or
 * the time runs out. hdURL() lets one run in at a time, probe() loads and polls, and finish()
 * turns an answer of the form "kind|address" into a URL and a log line. An answer of kind "cap" is
 * taken at once; any other but "wait" gives the page 1500 ms to come up with a "cap" first.
 */
#include "Instagram/Photos/IGPhotoProbe.h"

#include "Core/ServiceAddress.h"
#include "Instagram/Web/DownloadLog.h"
#include "Instagram/Web/IGWeb.h"
#include "Platform/Clock.h"
#include "Platform/Http.h"
#include "Platform/Web/PageScript.h"

#include <QScopeGuard>

namespace {

constexpr Duration finderTimeout = 5s;

} // namespace

IGPhotoProbe::IGPhotoProbe(IGWeb& web, Clock& clock, DownloadLog& log)
    : m_web(web)
    , m_clock(clock)
    , m_log(log)
    , m_page(web.profile())
    , m_nav(m_page)
{
    m_page.setSize({1100, 850});
    m_page.addStartScript(pageScript(u"photoHook.js"_s));
}

QCoro::Task<std::optional<QUrl>> IGPhotoProbe::hdURL(QString username, std::stop_token stop)
{
    if (m_busy)
        co_return std::nullopt;
    const auto path = ServiceAddress::profilePath(username);
    if (!path)
        co_return std::nullopt;
    // Nothing suspends between the test above and this line, so a second call on the same thread
    // cannot slip in. The guard clears the flag on every way out, a cancellation included.
    m_busy = true;
    const auto free = qScopeGuard([this] { m_busy = false; });
    const QUrl profile = m_web.service().url(*path);
    co_return co_await probe(username, profile, stop);
}

QCoro::Task<std::optional<QUrl>> IGPhotoProbe::probe(QString username, QUrl profile, std::stop_token stop)
{
    const auto loaded = co_await m_nav.load(profile, stop);
    if (!loaded)
        co_return std::nullopt;
    // The scripts read only the person's own page: a load that ended on the login form or anywhere else found nothing.
    const QString landed = loaded->path(QUrl::FullyEncoded);
    // A path that differs only in case still counts as the same profile.
    if (loaded->host() != profile.host() || landed.compare(profile.path(QUrl::FullyEncoded), Qt::CaseInsensitive) != 0)
        co_return std::nullopt;

    const Instant deadline = m_clock.now() + pollFor;
    // The deadline is checked between rounds only: a finder call begun just before it, with its 5
    // s timeout, and the grace period can run past the 12 s.
    while (m_clock.now() < deadline) {
        const std::optional<QString> answer = co_await find(username, stop);
        // A call that failed or timed out counts as "wait", since the page may still be loading.
        if (!answer || *answer == u"wait") {
            co_await m_clock.sleep(pollEvery, stop);
            continue;
        }
        if (answer->startsWith(u"cap|"))
            co_return finish(username, *answer);
        // The header's picture is small; the site's answer with the full-size one may be a moment away.
        co_await m_clock.sleep(graceForAnswer, stop);
        const std::optional<QString> second = co_await find(username, stop);
        // The second answer replaces the first only if it is a "cap"; if it failed or says
        // anything else, the first stands.
        co_return finish(username, second && second->startsWith(u"cap|") ? *second : *answer);
    }
    logNotFound(username);
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> IGPhotoProbe::find(QString username, std::stop_token stop)
{
    // The username travels as an argument and not inside the script's text, so it needs no
    // escaping.
    const QJsonObject arguments{{u"user"_s, username}};
    const QString finder = pageScript(u"photoFinder.js"_s);
    const auto answer = co_await m_page.call(finder, arguments, stop, finderTimeout);
    if (!answer || !answer->isString())
        co_return std::nullopt;
    co_return answer->toString();
}

std::optional<QUrl> IGPhotoProbe::finish(const QString& username, const QString& answer) const
{
    const qsizetype bar = answer.indexOf(u'|');
    if (bar < 0) {
        logNotFound(username);
        return std::nullopt;
    }
    const QStringView kind = QStringView(answer).left(bar);
    // The address is as the answer's text wrote it; only the two escapes that such addresses hold are undone.
    QString address = answer.mid(bar + 1);
    address.replace(u"\\u0026"_s, u"&"_s).replace(u"\\/"_s, u"/"_s);
    const QUrl url(address, QUrl::StrictMode);
    if (!isWebAddress(url)) {
        logNotFound(username);
        return std::nullopt;
    }
    const QString source = kind == u"cap" ? u"resposta do site"_s : u"imagem do cabeçalho"_s;
    m_log.write(u"FOTO HD @%1 → ok (%2)"_s.arg(username, source));
    return url;
}

void IGPhotoProbe::logNotFound(const QString& username) const
{
    m_log.write(u"FOTO HD @%1 → não achei na página"_s.arg(username));
}
