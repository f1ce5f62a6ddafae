/*
 * Loads one address at a time in a hidden page, ending any earlier wait, and reports a failed load
 * as `profileNotOpened`.
 */
#include "Instagram/Actions/IGNavWaiter.h"

#include "Platform/Web/HiddenPage.h"

IGNavWaiter::IGNavWaiter(HiddenPage& web)
    : web(web)
{
}

QCoro::Task<Result<QUrl, IGActionError>> IGNavWaiter::load(QUrl url, std::stop_token stop)
{
    if (m_cont)
        m_cont->request_stop();
    const auto cont = std::make_shared<std::stop_source>();
    m_cont = cont;
    const std::stop_callback forward(stop, [cont] { cont->request_stop(); });

    std::optional<Result<QUrl>> loaded;
    try {
        loaded = co_await web.load(url, cont->get_token(), 60s);
    } catch (const Cancelled&) {
        // When a newer load has overtaken this one, `m_cont` already belongs to it and must stay.
        if (m_cont == cont)
            m_cont.reset();
        throw;
    }
    m_cont.reset();
    if (!*loaded)
        co_return Failure(IGActionError::profileNotOpened());
    co_return **loaded;
}
