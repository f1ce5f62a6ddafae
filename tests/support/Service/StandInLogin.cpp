/*
 * Logs in through a hidden page that shares the profile of `web`, then waits until `web` reports
 * the change, the time runs out or the caller stops it.
 */
#include "support/Service/StandInLogin.h"

#include "Instagram/Web/IGWeb.h"
#include "Platform/Clock.h"
#include "Platform/Web/HiddenPage.h"

QCoro::Task<Result<>> logInToStandIn(IGWeb& web, std::stop_token stop)
{
    HiddenPage page(web.profile());
    const Result<QUrl> loaded = co_await page.load(web.service().url(u"/sandbox/login"_s), stop);
    if (!loaded)
        co_return Failure(loaded.error());
    // The cookie may have been noticed while the page loaded. Its signal has then passed, and
    // waiting for another would end in the timeout.
    if (web.loggedUserID())
        co_return Nothing();

    const Completion<Result<>> noticed;
    const QObject listener;
    QObject::connect(
        &web, &IGWeb::loginChanged, &listener, [noticed] { noticed.resolve(); }, Qt::QueuedConnection);
    Alarm timeout(web.profile().clock());
    timeout.startTimeout(10s, [noticed] { noticed.resolve(Failure(u"The answer set no session cookie."_s)); });
    co_return co_await noticed.wait(stop);
}
