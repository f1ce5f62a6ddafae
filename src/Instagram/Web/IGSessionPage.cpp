#include "Instagram/Web/IGSessionPage.h"

#include "Instagram/Web/IGWeb.h"
#include "Platform/Web/PageScript.h"

#include <QScopeGuard>

namespace {

const QString webApplicationID = u"936619743392459"_s;

} // namespace

IGSessionPage::IGSessionPage(IGWeb& web)
    : HiddenPage(web.profile())
    , m_web(web)
{
}

QCoro::Task<Result<Nothing, IGDirectError>> IGSessionPage::loadOrigin(std::stop_token stop)
{
    const Result<QUrl> loaded = co_await load(m_web.service().url(u"/"_s), stop);
    if (!loaded)
        co_return Failure(IGDirectError::pageLoad(m_web.service().domain));
    if (IGWeb::isLoginPage(*loaded))
        co_return Failure(IGDirectError::sessionExpired());
    co_return Nothing();
}

QCoro::Task<Result<IGAnswer, IGDirectError>> IGSessionPage::fetchApi(QString path, std::stop_token stop)
{
    // Joined as text, because QUrl would decode some of the escapes in a cursor.
    const QString url = m_web.service().origin.toString(QUrl::StripTrailingSlash) + path;
    return fetchWith(pageScript(u"apiFetch.js"_s), {{u"url"_s, url}, {u"appID"_s, webApplicationID}}, std::move(stop));
}

QCoro::Task<Result<IGAnswer, IGDirectError>> IGSessionPage::fetchWith(QString script, QJsonObject arguments,
                                                                      std::stop_token stop)
{
    throwIfCancelled(stop);
    auto abortRequest = qScopeGuard([this] { run(pageScript(u"abortFetch.js"_s)); });
    const Result<QJsonValue> value = co_await call(script, arguments, stop);
    if (!value)
        co_return Failure(IGDirectError::webEngine(value.error()));
    abortRequest.dismiss();
    co_return IGAnswer::fromScript(*value);
}
