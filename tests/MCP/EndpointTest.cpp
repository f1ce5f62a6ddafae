#include "Core/SettingsKeys.h"
#include "Instagram/Journal/IGMCPJournal.h"
#include "MCP/IGMCPService.h"
#include "support/App/TestApp.h"
#include "support/History/Histories.h"
#include "support/MCP/McpTestSupport.h"

#include <QJsonArray>

namespace {

constexpr QByteArrayView listTools = R"({"jsonrpc":"2.0","id":1,"method":"tools/list"})";

struct EndpointTest : AppTest {
    EndpointTest()
    {
        keyring = &fakeKeyring;
        writeHistory(paths, {snapshotOf(march(1), "ana bruno", "ana"), snapshotOf(march(8), "ana carla", "ana")});
        Settings(paths.settingsFile).set(Keys::igMCPEnabled, true);
    }

    void SetUp() override
    {
        mcp().generate(IGMCPClient::claude);
        ASSERT_TRUE(clock.runUntil([this] { return !mcp().isBusy(); }));
        token = fakeKeyring.secrets.value(u"com.halvenor.quenlith.mcp/Claude Code"_s);
        ASSERT_EQ(token.size(), 64);
        port = quint16(mcp().url().section(u':', 2).section(u'/', 0, 0).toUInt());
        authority = "127.0.0.1:" + QByteArray::number(port);
    }

    IGMCPService& mcp() { return services().mcp; }

    /// The usual fields of a well-behaved client.
    QByteArray fields(QByteArrayView extra = {}) const
    {
        return "Host: " + authority + "\r\nAuthorization: Bearer " + token
               + "\r\nAccept: application/json, text/event-stream\r\nContent-Type: application/json\r\n"
               + extra.toByteArray();
    }

    QByteArray exchange(QByteArrayView request)
    {
        RawClient client(port);
        client.send(request);
        return client.answer();
    }

    /// The JSON-RPC answer to one message.
    QJsonObject rpc(QByteArrayView message)
    {
        const QByteArray answer = exchange(post(fields(), message));
        EXPECT_EQ(statusOf(answer), 200) << answer.toStdString();
        return parseJson(bodyOf(answer)).toObject();
    }

    FakeKeyring fakeKeyring;
    QByteArray token;
    quint16 port = 0;
    QByteArray authority;
};

TEST_F(EndpointTest, TheGateAnswersInItsOrder)
{
    const QByteArray bearer = "Authorization: Bearer " + token + "\r\n";
    const QByteArray host = "Host: " + authority + "\r\n";
    const QByteArray rest = "Accept: application/json\r\nContent-Type: application/json\r\n";
    struct Case {
        QByteArray request;
        int status;
    };
    const QList<Case> cases{
        {post(fields(), listTools), 200},
        {post("Host: localhost:" + QByteArray::number(port) + "\r\n" + bearer + rest, listTools), 403},
        {post("Host: 127.0.0.1\r\n" + bearer + rest, listTools), 403},
        {post(host + host + bearer + rest, listTools), 403},
        {post(bearer + rest, listTools), 403},
        {post(fields("Origin: http://" + authority + "\r\n"), listTools), 200},
        {post(fields("Origin: https://" + authority + "\r\n"), listTools), 403},
        {post(fields("Origin: http://127.0.0.1:1\r\n"), listTools), 403},
        {post(fields("Origin: http://" + authority + "\r\nOrigin: http://" + authority + "\r\n"), listTools), 403},
        {post(host + rest, listTools), 401},
        {post(fields(bearer), listTools), 401},
        {post(host + "Authorization: bearer " + token + "\r\n" + rest, listTools), 200},
        {post(host + "Authorization: BEARER " + token + "\r\n" + rest, listTools), 200},
        {post(host + "Authorization: Bearer  " + token + "\r\n" + rest, listTools), 401},
        {post(host + "Authorization: Bearer\t" + token + "\r\n" + rest, listTools), 401},
        {post(host + "Authorization: " + token + "\r\n" + rest, listTools), 401},
        {post(host + "Authorization: Bearer " + token.left(63) + "\r\n" + rest, listTools), 401},
        {"GET /mcp HTTP/1.1\r\n" + fields() + "\r\n", 405},
        {"DELETE /mcp HTTP/1.1\r\n" + fields() + "\r\n", 405},
        {"GET /mcp HTTP/1.1\r\nHost: localhost\r\n" + bearer + "\r\n", 403},
        {"GET /mcp HTTP/1.1\r\n" + host + "\r\n", 401},
        {"GET /other HTTP/1.1\r\n" + fields() + "\r\n", 404},
        {"PUT /mcp HTTP/1.1\r\n" + fields() + "Content-Length: 0\r\n\r\n", 404},
        {post(fields(), R"({"jsonrpc":"2.0","id":"a","method":"tools/list"})"), 200},
        {post(fields(), R"({"jsonrpc":"2.0","method":"notifications/initialized"})"), 202},
        {post(fields(), R"({"jsonrpc":"2.0","id":1.5,"method":"tools/list"})"), 400},
        {post(fields(), R"({"jsonrpc":"2.0","id":null,"method":"tools/list"})"), 400},
        {post(fields(), R"({"jsonrpc":"2.0","id":true,"method":"tools/list"})"), 400},
        {post(fields(), R"({"jsonrpc":"2.0","id":1,"method":"tools/list","result":null})"), 400},
        {post(fields(), R"({"jsonrpc":"2.0","id":1,"method":"tools/list","error":{}})"), 400},
        {post(fields(), R"({"jsonrpc":"2","id":1,"method":"tools/list"})"), 400},
        {post(fields(), R"({"jsonrpc":2.0,"id":1,"method":"tools/list"})"), 400},
        {post(fields(), R"([{"jsonrpc":"2.0","id":1,"method":"tools/list"}])"), 400},
        {post(fields(), ""), 400},
        {post(fields(), "{"), 400},
        {post(host + bearer + "Content-Type: application/json\r\n", listTools), 406},
        {post(host + bearer + "Accept: */*\r\nContent-Type: application/json\r\n", listTools), 406},
        {post(host + bearer + "Accept: application/json\r\nContent-Type: text/plain\r\n", listTools), 415},
        {post(host + bearer + "Accept: application/json\r\nContent-Type: application/json; charset=utf-8\r\n",
              listTools),
         200},
        {post(fields("MCP-Protocol-Version: 2025-06-18\r\n"), listTools), 200},
        {post(fields("MCP-Protocol-Version: 1999-01-01\r\n"), listTools), 400},
    };
    for (const Case& each : cases) {
        const QByteArray answer = exchange(each.request);
        EXPECT_EQ(statusOf(answer), each.status) << each.request.toStdString();
        if (QList{401, 403, 404, 405}.contains(each.status)) {
            EXPECT_TRUE(bodyOf(answer).isEmpty()) << answer.toStdString();
        }
    }
}

TEST_F(EndpointTest, RefusalsSayWhatTheClientNeeds)
{
    const QByteArray unauthorized = exchange(post("Host: " + authority + "\r\n", listTools));
    EXPECT_TRUE(unauthorized.startsWith("HTTP/1.1 401 Unauthorized\r\n")) << unauthorized.toStdString();
    EXPECT_TRUE(unauthorized.contains("\r\nWWW-Authenticate: Bearer\r\n"));
    const QByteArray notAllowed = exchange("GET /mcp HTTP/1.1\r\n" + fields() + "\r\n");
    EXPECT_TRUE(notAllowed.contains("\r\nAllow: POST\r\n"));

    const QByteArray version = exchange(post(fields("MCP-Protocol-Version: 1999-01-01\r\n"), listTools));
    EXPECT_EQ(parseJson(bodyOf(version))[u"error"_s][u"message"_s].toString(),
              u"Bad Request: Unsupported protocol version: 1999-01-01. Supported: 2024-11-05, 2025-03-26, "
              u"2025-06-18, 2025-11-25"_s);
    // The version is not checked on the exchange that negotiates it.
    const QByteArray initialize = post(fields("MCP-Protocol-Version: 1999-01-01\r\n"),
                                       R"({"jsonrpc":"2.0","id":0,"method":"initialize","params":{}})");
    EXPECT_EQ(statusOf(exchange(initialize)), 200);
}

TEST_F(EndpointTest, AnswersTheProtocolsOwnMethods)
{
    const QJsonObject initialized =
        rpc(R"({"jsonrpc":"2.0","id":0,"method":"initialize","params":{"protocolVersion":"2025-03-26"}})");
    EXPECT_EQ(initialized[u"id"_s], 0);
    EXPECT_EQ(initialized[u"result"_s].toObject(),
              parseJson(R"({"protocolVersion":"2025-03-26","capabilities":{"tools":{"listChanged":false}},)"
                        R"("serverInfo":{"name":"Quenlith","version":"1.0.0"}})")
                  .toObject());
    EXPECT_EQ(rpc(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"protocolVersion":"2030-01-01"}})")
                  [u"result"_s][u"protocolVersion"_s],
              u"2025-11-25"_s);
    EXPECT_EQ(rpc(R"({"jsonrpc":"2.0","id":"p","method":"ping"})"),
              parseJson(R"({"jsonrpc":"2.0","id":"p","result":{}})").toObject());
    EXPECT_EQ(rpc(R"({"jsonrpc":"2.0","id":2,"method":"resources/list"})")[u"error"_s][u"code"_s], -32601);
    EXPECT_EQ(rpc(R"({"jsonrpc":"2.0","id":3,"method":"tools/call","params":{"arguments":{}}})")[u"error"_s][u"code"_s],
              -32602);
    EXPECT_EQ(rpc(R"({"jsonrpc":"2.0","id":4,"method":"tools/call","params":{"name":"get_summary","arguments":[]}})")
                  [u"error"_s][u"code"_s],
              -32602);

    const QJsonArray tools = rpc(listTools)[u"result"_s][u"tools"_s].toArray();
    ASSERT_EQ(tools.size(), 12);
    EXPECT_EQ(tools.first()[u"name"_s], u"get_summary"_s);
    EXPECT_EQ(tools.last()[u"name"_s], u"check_tracked_account"_s);

    const QJsonObject called =
        rpc(R"({"jsonrpc":"2.0","id":5,"method":"tools/call","params":{"name":"get_summary"}})")[u"result"_s]
            .toObject();
    EXPECT_EQ(called[u"isError"_s], false);
    EXPECT_EQ(called[u"structuredContent"_s][u"state"_s], u"available"_s);
}

TEST_F(EndpointTest, AToolCallWithARevokedTokenIsRefusedInsideTheAnswer)
{
    // The token changes between the gate and the call when both wait on the main thread, so a stand-in
    // authenticator tells the two checks apart.
    int checks = 0;
    IGMCPHTTP endpoint(
        clock,
        [&checks](const QByteArray&) { return ++checks == 1 ? std::optional(IGMCPClient::codex) : std::nullopt; },
        [](const QString&, const QJsonValue&, IGMCPClient) -> QJsonObject {
            ADD_FAILURE() << "the tool ran";
            return {};
        });
    ASSERT_TRUE(endpoint.listen(0));
    HttpRequest request{.method = "POST", .target = "/mcp"};
    request.headers.add("Host", "127.0.0.1:" + QByteArray::number(endpoint.port()));
    request.headers.add("Authorization", "Bearer x");
    request.headers.add("Accept", "application/json");
    request.headers.add("Content-Type", "application/json");
    request.body = R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"get_summary"}})";
    const HttpResponse response = clock.await(endpoint.handle(request));
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(parseJson(response.body)[u"result"_s].toObject(),
              parseJson(R"({"content":[{"type":"text","text":"Token revoked."}],"isError":true})").toObject());
}

TEST_F(EndpointTest, ABodyIsReadUpToItsLimitAndALongerOneGets413BeforeTheClose)
{
    const auto padded = [](qsizetype size) {
        QByteArray body = R"({"jsonrpc":"2.0","id":1,"method":"tools/list","pad":")";
        body += QByteArray(size - body.size() - 2, 'x') + "\"}";
        return body;
    };
    EXPECT_EQ(statusOf(exchange(post(fields(), padded(131072)))), 200);

    RawClient client(port);
    client.send(post(fields(), padded(131073)));
    const QByteArray answer = client.answer();
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 413 Content Too Large\r\n")) << answer.toStdString();
    EXPECT_TRUE(answer.contains("Content-Length: 0\r\n"));
    EXPECT_TRUE(client.isClosedBy());

    // A chunked body counts toward the limit as well, and a client that waits to be told to go on is told.
    RawClient chunked(port);
    chunked.send("POST /mcp HTTP/1.1\r\n" + fields("Transfer-Encoding: chunked\r\nExpect: 100-continue\r\n") + "\r\n");
    EXPECT_TRUE(chunked.answer().startsWith("HTTP/1.1 100 Continue"));
    const QByteArray chunk(100000, 'x');
    chunked.send(QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n" + QByteArray::number(chunk.size(), 16)
                 + "\r\n" + chunk + "\r\n0\r\n\r\n");
    EXPECT_EQ(statusOf(chunked.answer()), 413);

    EXPECT_EQ(statusOf(exchange(post(fields(), listTools))), 200);
}

TEST_F(EndpointTest, KeepsTheConnectionAndAnswersPipelinedRequestsInOrder)
{
    RawClient client(port);
    client.send(post(fields(), R"({"jsonrpc":"2.0","id":1,"method":"ping"})")
                + post(fields(), R"({"jsonrpc":"2.0","id":2,"method":"ping"})"));
    EXPECT_EQ(parseJson(bodyOf(client.answer()))[u"id"_s], 1);
    EXPECT_EQ(parseJson(bodyOf(client.answer()))[u"id"_s], 2);
    client.send(post(fields(), R"({"jsonrpc":"2.0","id":3,"method":"ping"})"));
    EXPECT_EQ(parseJson(bodyOf(client.answer()))[u"id"_s], 3);
}

TEST_F(EndpointTest, BrokenRequestsWriteNothingAndTheNextClientIsServed)
{
    const QByteArray before = readFile(paths.file(u"mcp-activity.json"_s));
    const QByteArray call =
        post(fields(), R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"get_summary"}})");
    {
        RawClient malformed(port);
        malformed.send("POST /mcp HTTP/1.1\r\nHost: " + authority + "\r\nContent-Length: x\r\n\r\n");
        EXPECT_EQ(statusOf(malformed.answer()), 400);
    }
    {
        RawClient huge(port);
        huge.send("POST /mcp HTTP/1.1\r\n" + fields("X-Padding: " + QByteArray(70000, 'x') + "\r\n") + "\r\n");
        EXPECT_EQ(statusOf(huge.answer()), 431);
    }
    {
        // Half a request, and then silence.
        const QByteArray list = post(fields(), listTools);
        RawClient slow(port);
        slow.send(list.left(list.size() - 10));
        clock.advance(29s);
        slow.send(list.right(10));
        EXPECT_EQ(statusOf(slow.answer()), 200);
        slow.send(list.left(40));
        clock.advance(31s);
        EXPECT_TRUE(slow.isClosedBy());
    }
    {
        // Half a request, and then nothing more from the client.
        RawClient halfClosed(port);
        halfClosed.send(call.left(call.size() - 10));
        halfClosed.halfClose();
        EXPECT_TRUE(halfClosed.isClosedBy());
    }
    EXPECT_EQ(readFile(paths.file(u"mcp-activity.json"_s)), before);
    EXPECT_EQ(statusOf(exchange(call)), 200);
    EXPECT_EQ(services().journal.activity().size(), 1);
}

} // namespace
