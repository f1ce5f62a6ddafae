#include "MCP/IGMCPHTTP.h"

#include "Core/JsonWriter.h"
#include "Core/Language.h"
#include "MCP/IGMCPTool.h"

namespace {

constexpr std::array supportedVersions{u"2024-11-05", u"2025-03-26", u"2025-06-18", u"2025-11-25"};
constexpr auto latestVersion = u"2025-11-25";

/// The gate's answers carry no body.
HttpResponse refusal(int status, QByteArray reason = {})
{
    HttpResponse response{.status = status, .reason = std::move(reason)};
    if (status == 401)
        response.headers.add("WWW-Authenticate", "Bearer");
    if (status == 405)
        response.headers.add("Allow", "POST");
    return response;
}

HttpResponse jsonResponse(int status, const QJsonObject& body)
{
    return HttpResponse::make(status, "application/json", Json::encode(QJsonValue(body)));
}

/// The transport's refusal of a request, as a JSON-RPC error without an id.
HttpResponse transportError(int status, const QString& message)
{
    return jsonResponse(status, {{u"jsonrpc"_s, u"2.0"_s},
                                 {u"error"_s, QJsonObject{{u"code"_s, -32000}, {u"message"_s, message}}},
                                 {u"id"_s, QJsonValue::Null}});
}

bool isRequestID(const QJsonValue& id)
{
    return id.isString() || isInteger(id);
}

/// The shape of one JSON-RPC request or notification. A batch is refused.
bool isMessage(const QJsonObject& message)
{
    return message.value(u"jsonrpc"_s) == u"2.0"_s && message.value(u"method"_s).isString()
           && !message.contains(u"result"_s) && !message.contains(u"error"_s)
           && (!message.contains(u"id"_s) || isRequestID(message.value(u"id"_s)));
}

bool acceptsJson(const QByteArrayList& accept)
{
    for (const QByteArray& field : accept) {
        for (const QByteArray& entry : field.split(',')) {
            if (entry.trimmed().startsWith("application/json"))
                return true;
        }
    }
    return false;
}

QString versionList()
{
    QStringList versions;
    for (const auto version : supportedVersions)
        versions.append(QString::fromUtf16(version));
    versions.sort();
    return versions.join(u", ");
}

bool isSupported(const QString& version)
{
    return std::ranges::find(supportedVersions, QStringView(version)) != supportedVersions.end();
}

QJsonObject rpcError(int code, const QString& message)
{
    return {{u"code"_s, code}, {u"message"_s, message}};
}

QJsonArray toolList()
{
    QJsonArray tools;
    for (const IGMCPTool tool : allCases<IGMCPTool>())
        tools.append(descriptorOf(tool));
    return tools;
}

} // namespace

IGMCPHTTP::IGMCPHTTP(Clock* clock, Authenticate authenticate, Call call)
    : m_authenticate(std::move(authenticate))
    , m_call(std::move(call))
    , m_server([this](HttpRequest request, std::stop_token stop) { return handle(std::move(request), stop); },
               HttpServer::Limits{.bodyBytes = maxBodyBytes, .clock = clock})
{
}

Result<Nothing, HttpServer::ListenError> IGMCPHTTP::listen(quint16 port)
{
    return m_server.listen(port);
}

QCoro::Task<HttpResponse> IGMCPHTTP::handle(HttpRequest request, std::stop_token stop)
{
    if (request.path() != "/mcp"
        || !(request.method == "POST" || request.method == "GET" || request.method == "DELETE"))
        co_return HttpResponse::make(404);

    // In HTTP/1.1 the authority is the Host field, and a second one is refused.
    const QByteArray authority = "127.0.0.1:" + QByteArray::number(m_server.port());
    const QByteArrayList hosts = request.headers.values("Host");
    if (hosts.size() != 1 || hosts.first() != authority)
        co_return refusal(403);
    const QByteArrayList origins = request.headers.values("Origin");
    if (!origins.isEmpty() && (origins.size() != 1 || origins.first() != "http://" + authority))
        co_return refusal(403);

    const QByteArrayList authorizations = request.headers.values("Authorization");
    const std::optional<IGMCPClient> client =
        authorizations.size() == 1 ? m_authenticate(authorizations.first()) : std::nullopt;
    if (!client)
        co_return refusal(401);

    if (request.method != "POST")
        co_return refusal(405);
    if (request.isBodyTooLarge)
        co_return refusal(413, "Content Too Large");

    QJsonValue message;
    const Result<> parsed =
        m_parser.parse(request.body, [&message](JsonValue json) { message = json.as<QJsonValue>(); });
    if (!parsed || !message.isObject() || !isMessage(message.toObject()))
        co_return refusal(400);

    const QByteArray authorization = authorizations.first();
    co_return co_await exchange(std::move(request), message.toObject(), authorization, *client, stop);
}

QCoro::Task<HttpResponse> IGMCPHTTP::exchange(HttpRequest request, QJsonObject message, QByteArray authorization,
                                              IGMCPClient client, std::stop_token stop)
{
    if (!acceptsJson(request.headers.values("Accept")))
        co_return transportError(406, u"Not Acceptable: Client must accept application/json"_s);
    const QByteArray contentType = request.headers.first("Content-Type").value_or(QByteArray());
    if (contentType.split(';').first().trimmed() != "application/json")
        co_return transportError(415, u"Unsupported Media Type: Content-Type must be application/json"_s);
    const QString method = message.value(u"method"_s).toString();
    if (const auto version = request.headers.first("MCP-Protocol-Version");
        version && method != u"initialize" && !isSupported(QString::fromUtf8(*version))) {
        co_return transportError(400, u"Bad Request: Unsupported protocol version: "_s + QString::fromUtf8(*version)
                                          + u". Supported: "_s + versionList());
    }

    // A notification is taken and not answered.
    if (!message.contains(u"id"_s))
        co_return HttpResponse::make(202);

    const Answer answered = co_await answer(message, authorization, client, stop);
    QJsonObject response{{u"jsonrpc"_s, u"2.0"_s}, {u"id"_s, message.value(u"id"_s)}};
    if (answered.error.isEmpty())
        response.insert(u"result"_s, answered.result);
    else
        response.insert(u"error"_s, answered.error);
    co_return jsonResponse(200, response);
}

QCoro::Task<IGMCPHTTP::Answer> IGMCPHTTP::answer(QJsonObject message, QByteArray authorization, IGMCPClient client,
                                                 std::stop_token stop)
{
    const QString method = message.value(u"method"_s).toString();
    const QJsonValue params = message.value(u"params"_s);
    if (method == u"initialize") {
        const QString asked = params.toObject().value(u"protocolVersion"_s).toString();
        co_return Answer{.result = QJsonObject{
                             {u"protocolVersion"_s, isSupported(asked) ? asked : QString::fromUtf16(latestVersion)},
                             {u"capabilities"_s, QJsonObject{{u"tools"_s, QJsonObject{{u"listChanged"_s, false}}}}},
                             {u"serverInfo"_s, QJsonObject{{u"name"_s, u"Quenlith"_s}, {u"version"_s, u"1.0.0"_s}}},
                         }};
    }
    if (method == u"ping")
        co_return Answer{.result = QJsonObject()};
    if (method == u"tools/list")
        co_return Answer{.result = QJsonObject{{u"tools"_s, toolList()}}};
    if (method != u"tools/call")
        co_return Answer{.error = rpcError(-32601, u"Method not found"_s)};

    const QJsonObject call = params.toObject();
    const QJsonValue arguments = call.value(u"arguments"_s);
    if (!params.isObject() || !call.value(u"name"_s).isString()
        || !(arguments.isUndefined() || arguments.isNull() || arguments.isObject()))
        co_return Answer{.error = rpcError(-32602, u"Invalid params"_s)};
    // The token may have been revoked or replaced since the gate.
    if (m_authenticate(authorization) != client) {
        const QString text = localized(u"Token revoked.", u"Token revogado.");
        co_return Answer{
            .result = QJsonObject{{u"content"_s, QJsonArray{QJsonObject{{u"type"_s, u"text"_s}, {u"text"_s, text}}}},
                                  {u"isError"_s, true}}};
    }
    QJsonObject result = co_await m_call(call.value(u"name"_s).toString(), arguments, client, stop);
    co_return Answer{.result = std::move(result)};
}
