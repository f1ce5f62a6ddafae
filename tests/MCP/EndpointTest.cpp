/*
 * Sends hand-written HTTP to the MCP endpoint and checks what comes back from the gate, the
 * JSON-RPC layer, the tools and the connection handling. The fixture generates a token through a
 * fake keyring and builds well-formed requests around it, which the tests then bend in one place
 * or another. The service's endpoint runs on its own thread: reading tools answer there, while
 * changing ones queue for the main thread, and callsWaiting shows that queue. Tests hold the main
 * thread in a busy loop to keep the queue standing, then release it with clock.runUntil. Two tests
 * build an IGMCPHTTP of their own on the test clock.
 */
#include "Core/SettingsKeys.h"
#include "Instagram/Journal/IGMCPJournal.h"
#include "Instagram/People/IGWatchlist.h"
#include "MCP/IGMCPService.h"
#include "support/App/TestApp.h"
#include "support/History/Histories.h"
#include "support/MCP/McpTestSupport.h"

#include <QJsonArray>

#include <thread>

namespace {

/// A client for a thread without an event loop, while the main thread is held busy.
class BlockingClient {
public:
    // Returns once the request is sent, without waiting for an answer, so a call can be left
    // pending. If the connection fails nothing is sent, and answer then comes back empty.
    BlockingClient(quint16 port, QByteArrayView request)
    {
        m_socket.connectToHost(QHostAddress::LocalHost, port);
        if (m_socket.waitForConnected(10000)) {
            m_socket.write(request.data(), request.size());
            m_socket.waitForBytesWritten(10000);
        }
    }

    /// The whole answer, or what came of it within ten seconds.
    QByteArray answer()
    {
        QByteArray input;
        const auto isWhole = [&input] {
            const qsizetype headEnd = input.indexOf("\r\n\r\n");
            if (headEnd < 0)
                return false;
            const qsizetype lengthAt = input.indexOf("Content-Length: ");
            // The 16 skips the field's name, colon and space: from "Content-Length: 5\r\n" the
            // text up to the carriage return is "5". An answer without the field counts as having
            // no body and is whole when its head ends.
            const qsizetype length = lengthAt < 0 ? 0 : input.mid(lengthAt + 16).split('\r').first().toLongLong();
            return input.size() >= headEnd + 4 + length;
        };
        // The ten seconds start anew with each piece that arrives. A connection closed by the
        // server ends the loop too, and the part received so far is returned.
        while (!isWhole() && m_socket.waitForReadyRead(10000))
            input += m_socket.readAll();
        return input;
    }

private:
    // A socket belongs to the thread that creates it, so a BlockingClient has to be built, used
    // and destroyed on one and the same thread.
    QTcpSocket m_socket;
};

/// Runs `work` on a thread of its own while this thread stays busy, without its event loop, until `work` ends or
/// `limit` passes. Whether `work` ended meanwhile.
bool endsWhileBusy(const std::function<void()>& work, Duration limit = 20s)
{
    std::atomic<bool> ended = false;
    std::thread thread([&] {
        work();
        ended = true;
    });
    const auto start = std::chrono::steady_clock::now();
    // Spinning, rather than running an event loop, is the point: nothing queued for this thread
    // can run meanwhile.
    while (!ended && std::chrono::steady_clock::now() - start < limit) {}
    // Read before the join, because the join waits for the work however long it takes, and the
    // flag would be true after it in any case.
    const bool endedWhileBusy = ended;
    thread.join();
    return endedWhileBusy;
}

QByteArray toolCall(int id, QByteArrayView name, QByteArrayView arguments = "{}")
{
    // The name and arguments go in as they are, without escaping, so the arguments must already be
    // a valid JSON object.
    return R"({"jsonrpc":"2.0","id":)" + QByteArray::number(id) + R"(,"method":"tools/call","params":{"name":")"
           + name.toByteArray() + R"(","arguments":)" + arguments.toByteArray() + "}}";
}

constexpr QByteArrayView listTools = R"({"jsonrpc":"2.0","id":1,"method":"tools/list"})";

struct EndpointTest : AppTest {
    EndpointTest()
    {
        // The fake is set here because SetUp is the first to use the service, which then stores
        // its token where the tests can read it.
        keyring = &fakeKeyring;
        writeHistory(paths, {snapshotOf(march(1), "ana bruno", "ana"), snapshotOf(march(8), "ana carla", "ana")});
        Settings(paths.settingsFile).set(Keys::igMCPEnabled, true);
    }

    void SetUp() override
    {
        // This is in SetUp and not in the constructor because the ASSERT macros need a function
        // that returns void. A failure here also keeps the test body from running.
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
        // Every line ends with its own line break, and so must each line in `extra`, or it would
        // run into what follows.
        return "Host: " + authority + "\r\nAuthorization: Bearer " + token
               + "\r\nAccept: application/json, text/event-stream\r\nContent-Type: application/json\r\n"
               + extra.toByteArray();
    }

    QByteArray exchange(QByteArrayView request)
    {
        // Each request gets a connection of its own, so one that the server closes cannot disturb
        // the next.
        RawClient client(port);
        client.send(request);
        return client.answer();
    }

    /// The JSON-RPC answer to one message.
    QJsonObject rpc(QByteArrayView message)
    {
        const QByteArray answer = exchange(post(fields(), message));
        // An EXPECT, since ASSERT cannot be used in a function that returns a value. It also means
        // that refusals inside JSON-RPC are expected to come with status 200.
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
    // Kept apart so that a case can leave out, repeat or alter a single field. For example,
    // fields(bearer) sends the Authorization field twice, which is refused with 401 although both
    // copies are right.
    const QByteArray bearer = "Authorization: Bearer " + token + "\r\n";
    const QByteArray host = "Host: " + authority + "\r\n";
    const QByteArray rest = "Accept: application/json\r\nContent-Type: application/json\r\n";
    struct Case {
        QByteArray request;
        int status;
    };
    // Requests with two things wrong fix the order: GET with a wrong host gives 403, and with the
    // right host but no token 401, so the host is checked before the token and the token before
    // the 405. The host must be given once, as the address with its port; "localhost" does not do.
    // The word "Bearer" may be in any case, but exactly one space follows it. An id is a string or
    // a whole number, and a message without one is a notification, answered with 202.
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
        // The other refusals are left out of this check because they may have a body: an
        // unsupported protocol version, for one, gets a 400 with a JSON-RPC error.
        if (QList{401, 403, 404, 405}.contains(each.status)) {
            EXPECT_TRUE(bodyOf(answer).isEmpty()) << answer.toStdString();
        }
    }
}

TEST_F(EndpointTest, RefusalsSayWhatTheClientNeeds)
{
    const QByteArray unauthorized = exchange(post("Host: " + authority + "\r\n", listTools));
    EXPECT_TRUE(unauthorized.startsWith("HTTP/1.1 401 Unauthorized\r\n")) << unauthorized.toStdString();
    // The leading line break makes sure that this is a field of its own and not the tail of
    // another.
    EXPECT_TRUE(unauthorized.contains("\r\nWWW-Authenticate: Bearer\r\n"));
    const QByteArray notAllowed = exchange("GET /mcp HTTP/1.1\r\n" + fields() + "\r\n");
    EXPECT_TRUE(notAllowed.contains("\r\nAllow: POST\r\n"));

    const QByteArray version = exchange(post(fields("MCP-Protocol-Version: 1999-01-01\r\n"), listTools));
    // The text is compared in full, so a change to the supported versions has to be made here too,
    // and in the next test if the newest one changes.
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
    // An unknown version in the parameters is no error: the answer offers the newest supported
    // one. The same kind of mismatch in the header field is refused with 400.
    EXPECT_EQ(rpc(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"protocolVersion":"2030-01-01"}})")
                  [u"result"_s][u"protocolVersion"_s],
              u"2025-11-25"_s);
    EXPECT_EQ(rpc(R"({"jsonrpc":"2.0","id":"p","method":"ping"})"),
              parseJson(R"({"jsonrpc":"2.0","id":"p","result":{}})").toObject());
    // An unknown method gives -32601. A known one with unusable parameters, here no tool name or
    // arguments that are not an object, gives -32602.
    EXPECT_EQ(rpc(R"({"jsonrpc":"2.0","id":2,"method":"resources/list"})")[u"error"_s][u"code"_s], -32601);
    EXPECT_EQ(rpc(R"({"jsonrpc":"2.0","id":3,"method":"tools/call","params":{"arguments":{}}})")[u"error"_s][u"code"_s],
              -32602);
    EXPECT_EQ(rpc(R"({"jsonrpc":"2.0","id":4,"method":"tools/call","params":{"name":"get_summary","arguments":[]}})")
                  [u"error"_s][u"code"_s],
              -32602);

    const QJsonArray tools = rpc(listTools)[u"result"_s][u"tools"_s].toArray();
    ASSERT_EQ(tools.size(), 12);
    // The first and last names stand for the order in which the catalogue lists its tools.
    EXPECT_EQ(tools.first()[u"name"_s], u"get_summary"_s);
    EXPECT_EQ(tools.last()[u"name"_s], u"check_tracked_account"_s);

    // Arguments may be left out altogether, although an array in their place is refused above.
    const QJsonObject called =
        rpc(R"({"jsonrpc":"2.0","id":5,"method":"tools/call","params":{"name":"get_summary"}})")[u"result"_s]
            .toObject();
    EXPECT_EQ(called[u"isError"_s], false);
    EXPECT_EQ(called[u"structuredContent"_s][u"state"_s], u"available"_s);
}

TEST_F(EndpointTest, AToolCallWithARevokedTokenIsRefusedInsideTheAnswer)
{
    // The token changes between the gate and the call when the user revokes it meanwhile, so a stand-in
    // authenticator tells the two checks apart.
    int checks = 0;
    IGMCPHTTP endpoint(
        &clock,
        [&checks](const QByteArray&) { return ++checks == 1 ? std::optional(IGMCPClient::codex) : std::nullopt; },
        [](QString, QJsonValue, IGMCPClient, std::stop_token) -> QCoro::Task<QJsonObject> {
            ADD_FAILURE() << "the tool ran";
            co_return QJsonObject();
        });
    // Port 0 lets the system choose a free one. The request goes straight to handle without a
    // socket, but its Host field must still name the port that the endpoint listens on.
    ASSERT_TRUE(endpoint.listen(0));
    HttpRequest request{.method = "POST", .target = "/mcp"};
    request.headers.add("Host", "127.0.0.1:" + QByteArray::number(endpoint.port()));
    request.headers.add("Authorization", "Bearer x");
    request.headers.add("Accept", "application/json");
    request.headers.add("Content-Type", "application/json");
    request.body = R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"get_summary"}})";
    const HttpResponse response = clock.await(endpoint.handle(request));
    // The refusal is a tool result with isError set, not a 401, since the gate has already let the
    // request through.
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(parseJson(response.body)[u"result"_s].toObject(),
              parseJson(R"({"content":[{"type":"text","text":"Token revoked."}],"isError":true})").toObject());
}

TEST_F(EndpointTest, ABodyIsReadUpToItsLimitAndALongerOneGets413BeforeTheClose)
{
    const auto padded = [](qsizetype size) {
        QByteArray body = R"({"jsonrpc":"2.0","id":1,"method":"tools/list","pad":")";
        // The 2 leaves room for the closing quote and brace. For 131072 the opening takes 53
        // bytes, the filler 131017 and the end 2, so the body has exactly the size asked for.
        body += QByteArray(size - body.size() - 2, 'x') + "\"}";
        return body;
    };
    EXPECT_EQ(statusOf(exchange(post(fields(), padded(131072)))), 200);

    // One byte over the limit. The client is kept in a variable so that the close can be seen
    // after the answer.
    RawClient client(port);
    client.send(post(fields(), padded(131073)));
    const QByteArray answer = client.answer();
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 413 Content Too Large\r\n")) << answer.toStdString();
    EXPECT_TRUE(answer.contains("Content-Length: 0\r\n"));
    EXPECT_TRUE(client.isClosedBy());

    // A chunked body counts toward the limit as well, and a client that waits to be told to go on is told.
    RawClient chunked(port);
    chunked.send("POST /mcp HTTP/1.1\r\n" + fields("Transfer-Encoding: chunked\r\nExpect: 100-continue\r\n") + "\r\n");
    // The interim answer has to be read before the body goes out, so that the next call to answer
    // gives the final status.
    EXPECT_TRUE(chunked.answer().startsWith("HTTP/1.1 100 Continue"));
    const QByteArray chunk(100000, 'x');
    // Chunk sizes are written in hexadecimal, 186a0 for 100000. Each chunk alone is below the
    // limit of 131072 and only their sum of 200000 is over it, so the count has to run across
    // chunks.
    chunked.send(QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n" + QByteArray::number(chunk.size(), 16)
                 + "\r\n" + chunk + "\r\n0\r\n\r\n");
    EXPECT_EQ(statusOf(chunked.answer()), 413);

    // A refused body costs its sender the connection, but not the next client.
    EXPECT_EQ(statusOf(exchange(post(fields(), listTools))), 200);
}

TEST_F(EndpointTest, KeepsTheConnectionAndAnswersPipelinedRequestsInOrder)
{
    RawClient client(port);
    // Both requests go out in one write, so the second can reach the server before the first is
    // answered. Each call to answer takes one answer off the stream, and the ids show their order.
    client.send(post(fields(), R"({"jsonrpc":"2.0","id":1,"method":"ping"})")
                + post(fields(), R"({"jsonrpc":"2.0","id":2,"method":"ping"})"));
    EXPECT_EQ(parseJson(bodyOf(client.answer()))[u"id"_s], 1);
    EXPECT_EQ(parseJson(bodyOf(client.answer()))[u"id"_s], 2);
    client.send(post(fields(), R"({"jsonrpc":"2.0","id":3,"method":"ping"})"));
    EXPECT_EQ(parseJson(bodyOf(client.answer()))[u"id"_s], 3);
}

TEST_F(EndpointTest, BrokenRequestsWriteNothingAndTheNextClientIsServed)
{
    // The journal's file is compared before and after, since a request that never became a whole
    // call must leave no entry there.
    const QByteArray before = readFile(paths.file(u"mcp-activity.json"_s));
    const QByteArray call =
        post(fields(), R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"get_summary"}})");
    {
        RawClient malformed(port);
        // This request has no token either, yet gets 400 and not 401: the head must be readable
        // before the gate is asked.
        malformed.send("POST /mcp HTTP/1.1\r\nHost: " + authority + "\r\nContent-Length: x\r\n\r\n");
        EXPECT_EQ(statusOf(malformed.answer()), 400);
    }
    {
        RawClient huge(port);
        huge.send("POST /mcp HTTP/1.1\r\n" + fields("X-Padding: " + QByteArray(70000, 'x') + "\r\n") + "\r\n");
        EXPECT_EQ(statusOf(huge.answer()), 431);
    }
    {
        // Half a request, and then nothing more from the client.
        RawClient halfClosed(port);
        // The body is ten bytes short and the closed direction means that they will never come, so
        // the server ends the connection without running the tool.
        halfClosed.send(call.left(call.size() - 10));
        halfClosed.halfClose();
        EXPECT_TRUE(halfClosed.isClosedBy());
    }
    EXPECT_EQ(readFile(paths.file(u"mcp-activity.json"_s)), before);
    EXPECT_EQ(statusOf(exchange(call)), 200);
    // Only the one whole call is in the journal.
    EXPECT_EQ(services().journal.activity().size(), 1);
}

TEST_F(EndpointTest, ReadingToolsAndTheGateAnswerWhileTheMainThreadIsBusy)
{
    // Once a call has been answered the history has loaded, and reads no longer need the main thread.
    ASSERT_EQ(rpc(toolCall(1, "get_summary"))[u"result"_s][u"isError"_s], false);

    // These are filled on the worker thread and read after endsWhileBusy has joined it, so they
    // need no lock.
    QByteArray summary;
    QByteArray accounts;
    QByteArray refused;
    const bool answered = endsWhileBusy([&] {
        // A change waits for the main thread, and the reads do not wait behind it.
        BlockingClient change(port,
                              post(fields(), toolCall(2, "update_watchlist", R"({"username":"ana","watched":true})")));
        // The reads must start with the change already in the queue, or they would prove nothing
        // about overtaking it. The count is read from the worker thread here, so callsWaiting has
        // to stay usable off the main thread.
        while (mcp().callsWaiting() == 0) {}
        summary = BlockingClient(port, post(fields(), toolCall(3, "get_summary"))).answer();
        accounts =
            BlockingClient(port, post(fields(), toolCall(4, "list_accounts", R"({"list":"followers"})"))).answer();
        refused = BlockingClient(
                      port, post("Host: " + authority + "\r\nAuthorization: Bearer " + QByteArray(64, '0') + "\r\n",
                                 listTools))
                      .answer();
    });
    ASSERT_TRUE(answered);
    // The change's client was destroyed at the end of the work without reading an answer. Its call
    // stays in the queue all the same and is carried out below.
    EXPECT_EQ(mcp().callsWaiting(), 1);

    const QJsonObject read = parseJson(bodyOf(summary))[u"result"_s][u"structuredContent"_s].toObject();
    // The numbers come from the newer snapshot, whose followers are ana and carla; bruno was only
    // in the older one. Nothing is watched yet because the change has not run.
    EXPECT_EQ(read[u"followers"_s], 2) << summary.toStdString();
    EXPECT_EQ(read[u"watched"_s], 0);
    const QJsonArray followers = parseJson(bodyOf(accounts))[u"result"_s][u"structuredContent"_s][u"items"_s].toArray();
    ASSERT_EQ(followers.size(), 2) << accounts.toStdString();
    EXPECT_EQ(followers[0][u"username"_s], u"ana"_s);
    EXPECT_EQ(followers[1][u"username"_s], u"carla"_s);
    EXPECT_EQ(statusOf(refused), 401);

    // The change runs when the main thread is free again, and the next read sees it.
    ASSERT_TRUE(clock.runUntil([this] { return mcp().callsWaiting() == 0; }));
    EXPECT_TRUE(services().watchlist.isStarred(u"ana"_s));
    EXPECT_EQ(rpc(toolCall(5, "get_summary"))[u"result"_s][u"structuredContent"_s][u"watched"_s], 1);
    const QList<IGMCPActivity> activity = services().journal.activity();
    ASSERT_EQ(activity.size(), 5);
    // Entries stand in the order in which the calls ran, not arrived: calls 1, 3 and 4 come first,
    // then the delayed change at index 3, then call 5. The refused request has no entry, which
    // makes five.
    EXPECT_EQ(activity[3].tool, u"update_watchlist"_s);
}

TEST_F(EndpointTest, ChangingToolsRunOnTheMainThreadInTheOrderInWhichTheyCame)
{
    ASSERT_EQ(rpc(toolCall(1, "get_summary"))[u"result"_s][u"isError"_s], false);

    const QStringList names{u"ana"_s, u"bruno"_s, u"carla"_s, u"dora"_s};
    std::atomic<bool> sent = false;
    QList<int> statuses;
    std::thread client([&] {
        // Sockets can be neither copied nor moved, hence the pointers. All four connections stay
        // open together, each with its answer outstanding.
        std::vector<std::unique_ptr<BlockingClient>> calls;
        for (const QString& name : names) {
            const QByteArray arguments = R"({"username":")" + name.toUtf8() + R"(","note":"seen"})";
            calls.push_back(std::make_unique<BlockingClient>(
                port, post(fields(), toolCall(int(calls.size()) + 2, "update_watchlist", arguments))));
            // The next is sent only once this one has been handed over.
            while (mcp().callsWaiting() < int(calls.size())) {}
        }
        sent = true;
        for (const auto& call : calls)
            statuses.append(statusOf(call->answer()));
    });
    // Held busy until all four wait for it.
    const auto start = std::chrono::steady_clock::now();
    while (!sent && std::chrono::steady_clock::now() - start < 20s) {}
    EXPECT_TRUE(sent);

    // The changes have to run before the join, because the client thread is waiting for their
    // answers and this thread alone can produce them.
    ASSERT_TRUE(clock.runUntil([this] { return mcp().callsWaiting() == 0; }));
    // The statuses are written on the client thread, so they may be read only after this.
    client.join();
    EXPECT_EQ(statuses, QList({200, 200, 200, 200}));
    QStringList order;
    for (const IGMCPActivity& entry : services().journal.activity()) {
        // Passes over the entry that the first get_summary left.
        if (entry.tool == u"update_watchlist")
            order.append(entry.target.value_or(QString()));
    }
    EXPECT_EQ(order, QStringList({u"@ana"_s, u"@bruno"_s, u"@carla"_s, u"@dora"_s}));
    // The name dora is in neither snapshot, and its note is kept all the same.
    EXPECT_EQ(services().watchlist.notes().size(), 4);
}

TEST_F(EndpointTest, AClientThatStaysSilentForItsPatienceLosesTheConnection)
{
    // The service's endpoint runs on its own thread in real time; one on this thread runs on the test clock.
    IGMCPHTTP endpoint(
        &clock, [](const QByteArray&) { return std::optional(IGMCPClient::codex); },
        [](QString, QJsonValue, IGMCPClient, std::stop_token) -> QCoro::Task<QJsonObject> { co_return QJsonObject(); });
    ASSERT_TRUE(endpoint.listen(0));
    // Built by hand because fields names the port of the service's endpoint, and this one has its
    // own. Its authenticator accepts any token, so "x" will do.
    const QByteArray list = post("Host: 127.0.0.1:" + QByteArray::number(endpoint.port())
                                     + "\r\nAuthorization: Bearer x\r\nAccept: application/json\r\n"
                                       "Content-Type: application/json\r\n",
                                 listTools);
    // Half a request, and then silence.
    RawClient slow(endpoint.port());
    slow.send(list.left(list.size() - 10));
    // The test clock moves on without a real wait. After 29 seconds of silence the request can
    // still be completed and is answered.
    clock.advance(29s);
    slow.send(list.right(10));
    EXPECT_EQ(statusOf(slow.answer()), 200);
    // The start of another request on the same connection, which shows that the wait counts afresh
    // after an answer. This time 31 seconds pass, so the limit lies between the two values.
    slow.send(list.left(40));
    clock.advance(31s);
    EXPECT_TRUE(slow.isClosedBy());
}

} // namespace
