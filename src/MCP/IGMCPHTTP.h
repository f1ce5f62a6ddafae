#pragma once

#include "Core/JsonReader.h"
#include "Instagram/Journal/IGMCPClient.h"
#include "Platform/HttpServer.h"

#include <QJsonObject>

/// The loopback endpoint at /mcp. Every request passes a fixed gate (authority, a single Host field, origin, bearer
/// token, method, body size, JSON-RPC shape) before one stateless exchange of the protocol answers it.
class IGMCPHTTP {
public:
    /// The client whose token an Authorization value carries.
    using Authenticate = std::function<std::optional<IGMCPClient>(const QByteArray& authorization)>;
    /// The `tools/call` result for a tool's name and its arguments.
    using Call = std::function<QJsonObject(const QString& name, const QJsonValue& arguments, IGMCPClient client)>;
    /// Resumes when the tools can answer: a call that comes while the history still loads waits for it.
    using Ready = std::function<QCoro::Task<>(std::stop_token stop)>;

    static constexpr qsizetype maxBodyBytes = 128 << 10;

    /// A client that keeps a request unfinished, or stays silent, for 30 seconds on `clock` loses its connection.
    IGMCPHTTP(Clock& clock, Authenticate authenticate, Call call, Ready ready = {});

    /// On 127.0.0.1 only. Port 0 takes any free one.
    Result<Nothing, HttpServer::ListenError> listen(quint16 port);
    quint16 port() const { return m_server.port(); }

    /// One request, gate and exchange.
    QCoro::Task<HttpResponse> handle(HttpRequest request, std::stop_token stop = {});

private:
    /// The answer to a request that passed the gate, with the client that its token names.
    HttpResponse exchange(const HttpRequest& request, const QJsonObject& message, const QByteArray& authorization,
                          IGMCPClient client);
    QJsonValue answer(const QJsonObject& message, const QByteArray& authorization, IGMCPClient client,
                      QJsonObject& error);

    Authenticate m_authenticate;
    Call m_call;
    Ready m_ready;
    JsonParser m_parser;
    HttpServer m_server;
};
