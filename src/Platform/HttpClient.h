#pragma once

#include "Platform/Clock.h"
#include "Platform/Http.h"
#include "Platform/Result.h"

class QNetworkAccessManager;

/// Reads web addresses without cookies, cache or credentials.
class HttpClient {
public:
    struct Request {
        QUrl url;
        HttpHeaders headers;
        Duration timeout = 60s;
        qint64 maxBytes = 32 << 20;
    };

    explicit HttpClient(Clock& clock);
    ~HttpClient();

    /// Any HTTP status is a response; a failure is the system's text for why there was none. Only http and https are
    /// read, and no redirect leads from https to http.
    QCoro::Task<Result<HttpResponse>> get(Request request, std::stop_token stop);

private:
    Clock& m_clock;
    std::unique_ptr<QNetworkAccessManager> m_network;
};
