#pragma once

#include "Core/JsonReader.h"
#include "Instagram/Journal/IGMCPClient.h"
#include "Platform/HttpServer.h"

#include <QJsonObject>

/// The loopback endpoint at /mcp. Every request passes a fixed gate (authority, a single Host field, origin, bearer
/// token, method, body size, JSON-RPC shape) before one stateless exchange of the protocol answers it.
///
/// It is served by the event loop of the thread that makes it, and calls its two functions there.
class IGMCPHTTP {
public:
    /// The client whose token an Authorization value carries. It answers at once.
    using Authenticate = std::function<std::optional<IGMCPClient>(const QByteArray& authorization)>;
    /// The `tools/call` result for a tool's name and its arguments. `stop` is requested when the client goes.
    using Call = std::function<QCoro::Task<QJsonObject>(QString name, QJsonValue arguments, IGMCPClient client,
                                                        std::stop_token stop)>;

    static constexpr qsizetype maxBodyBytes = 128 << 10;

    /// A client that keeps a request unfinished, or stays silent, for 30 seconds on `clock` loses its connection;
    /// without a clock, 30 seconds of real time.
    IGMCPHTTP(Clock* clock, Authenticate authenticate, Call call);

    /// On 127.0.0.1 only. Port 0 takes any free one.
    Result<Nothing, HttpServer::ListenError> listen(quint16 port);
    quint16 port() const { return m_server.port(); }

    /// One request, gate and exchange.
    QCoro::Task<HttpResponse> handle(HttpRequest request, std::stop_token stop = {});

private:
    /// The answer to a request that passed the gate, with the client that its token names.
    QCoro::Task<HttpResponse> exchange(HttpRequest request, QJsonObject message, QByteArray authorization,
                                       IGMCPClient client, std::stop_token stop);
    /// The result of a request, or the error in its place.
    struct Answer {
        QJsonValue result;
        QJsonObject error;
    };
    QCoro::Task<Answer> answer(QJsonObject message, QByteArray authorization, IGMCPClient client, std::stop_token stop);

    Authenticate m_authenticate;
    Call m_call;
    JsonParser m_parser;
    HttpServer m_server;
};
