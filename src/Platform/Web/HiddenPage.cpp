/*
 * Drives at most one web view through loads and script calls, and replaces it when it cannot take
 * a fresh load. Each wait ends on the outcome, the time limit or a stop request, whichever comes
 * first. A load that does not succeed discards its view, so later calls do not run in a
 * half-loaded page.
 */
#include "Platform/Web/HiddenPage.h"

#include "Platform/Clock.h"
#include "Platform/Web/WebProfile.h"
#include "Platform/Web/WebView.h"

#include <QPointer>
#include <QScopeGuard>

namespace {

template <typename T>
QCoro::Task<Result<T>> waitWithin(Completion<Result<T>> outcome, Clock* clock, Duration limit, std::stop_token stop)
{
    Alarm timeout(*clock);
    // The alarm and the waiter hold the same completion, so a time-out ends the wait as an
    // ordinary failure.
    timeout.startTimeout(limit, [outcome] { outcome.resolve(Failure(qt_error_string(ETIMEDOUT))); });
    co_return co_await outcome.wait(stop);
}

} // namespace

HiddenPage::HiddenPage(WebProfile& profile)
    : m_profile(profile)
{
}

HiddenPage::~HiddenPage() = default;

void HiddenPage::setSize(QSize size)
{
    m_size = size;
    if (m_view)
        m_view->setSize(size);
}

void HiddenPage::addStartScript(const QString& source)
{
    m_startScripts.append(source);
}

QCoro::Task<Result<QUrl>> HiddenPage::load(QUrl url, std::stop_token stop, Duration timeout)
{
    // Checked before a view is chosen, so a load that is already cancelled leaves the current
    // document alone.
    throwIfCancelled(stop);
    const WebView::Load load = viewForLoad().load(url);
    co_return co_await finishLoad(load, stop, timeout);
}

QCoro::Task<Result<QUrl>> HiddenPage::loadBlank(QUrl origin, std::stop_token stop)
{
    throwIfCancelled(stop);
    const WebView::Load load = viewForLoad().loadBlank(origin);
    co_return co_await finishLoad(load, stop, defaultTimeout);
}

QUrl HiddenPage::url() const
{
    return m_view ? m_view->url() : QUrl();
}

QCoro::Task<Result<QJsonValue>> HiddenPage::call(QString body, QJsonObject arguments, std::stop_token stop,
                                                 Duration timeout)
{
    throwIfCancelled(stop);
    // The address must be taken from the dead view before the reload replaces that view. It stays
    // set if the reload fails, so the next call tries again. The reload has its own limit of 60 s:
    // a call given 10 s can take about 70.
    if (m_view && m_view->isDead())
        m_lostUrl = m_view->url();
    if (!m_lostUrl.isEmpty()) {
        const Result<QUrl> reloaded = co_await load(m_lostUrl, stop);
        if (!reloaded)
            co_return Failure(reloaded.error());
    }
    if (!m_view)
        co_return Failure(u"No page is loaded."_s);

    const WebView::Call call = m_view->call(body, arguments);
    co_return co_await waitWithin(call, &m_profile.clock(), timeout, stop);
}

void HiddenPage::run(const QString& script)
{
    if (m_view)
        m_view->run(script);
}

void HiddenPage::close()
{
    // Forgetting the lost address as well keeps a later call from reloading a page that was
    // closed.
    m_view.reset();
    m_lostUrl.clear();
}

qint64 HiddenPage::rendererProcessId() const
{
    return m_view ? m_view->rendererProcessId() : 0;
}

WebView& HiddenPage::viewForLoad()
{
    // The engine's reports do not say which load they are about, so a view never has two.
    if (!m_view || !m_view->isReadyToLoad()) {
        m_view.reset();
        // Start scripts and size are kept here because each new view has to be given them again.
        m_view = std::make_unique<WebView>(m_profile, m_startScripts);
        m_view->setSize(m_size);
    }
    return *m_view;
}

QCoro::Task<Result<QUrl>> HiddenPage::finishLoad(WebView::Load load, std::stop_token stop, Duration timeout)
{
    // The pointer becomes null when another load or a close destroys this view, and the guard then
    // leaves any successor alone. The guard also runs when the wait throws on cancellation.
    const QPointer<WebView> view = m_view.get();
    auto abandon = qScopeGuard([this, view] {
        if (view)
            m_view.reset();
    });
    const Result<QUrl> outcome = co_await waitWithin(load, &m_profile.clock(), timeout, stop);
    if (outcome && view) {
        abandon.dismiss();
        m_lostUrl.clear();
    }
    co_return outcome;
}
