#pragma once

#include "Instagram/Web/IGAnswer.h"
#include "Instagram/Web/IGDirectError.h"
#include "Platform/Web/HiddenPage.h"

class IGWeb;

/// An engine's own hidden page on the service, from which it makes requests as the site itself would.
/// Stopping a request's wait also aborts the request.
class IGSessionPage : public HiddenPage {
public:
    explicit IGSessionPage(IGWeb& web);

    /// Loads the root page. Fails with `pageLoad`, or with `sessionExpired` when it lands on the login page.
    QCoro::Task<Result<Nothing, IGDirectError>> loadOrigin(std::stop_token stop);

    /// One GET of a JSON endpoint, neither paced nor logged. `path` begins with "/" and is percent-encoded.
    /// Any answer is a success; only `webEngine` fails it.
    QCoro::Task<Result<IGAnswer, IGDirectError>> fetchApi(QString path, std::stop_token stop);

    /// The same for another fetch script, which returns `{status, body, url}` and keeps its `AbortController` in
    /// `window.__mireloImportAbort`.
    QCoro::Task<Result<IGAnswer, IGDirectError>> fetchWith(QString script, QJsonObject arguments, std::stop_token stop);

private:
    IGWeb& m_web;
};
