#pragma once

#include "Platform/Cancellation.h"
#include "Platform/Http.h"
#include "Platform/Result.h"

class Clock;
class QTcpServer;

/// An HTTP/1.1 server on 127.0.0.1, served by the event loop of the thread that makes it.
class HttpServer {
public:
    /// `stop` is requested when the connection goes. A handler that throws `Cancelled` has the connection reset.
    using Handler = std::function<QCoro::Task<HttpResponse>(HttpRequest, std::stop_token stop)>;

    struct Limits {
        qsizetype headBytes = 64 << 10;
        qsizetype bodyBytes = 1 << 20;
        int connections = 256;
        /// How long a client may take over one request, or stay silent between two.
        std::chrono::milliseconds patience = 30s;
        /// The clock that patience runs out on; real time when none is given.
        Clock* clock = nullptr;
    };

    struct ListenError {
        bool isPortTaken = false;
        QString text;
    };

    explicit HttpServer(Handler handler);
    HttpServer(Handler handler, Limits limits);
    ~HttpServer();

    /// Port 0 takes any free one.
    Result<Nothing, ListenError> listen(quint16 port = 0);
    quint16 port() const;

    /// Stops listening and drops every connection.
    void close();

private:
    void accept();

    Handler m_handler;
    Limits m_limits;
    std::unique_ptr<QTcpServer> m_listener;
};
