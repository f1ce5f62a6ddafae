/*
 * Runs the HTTP client against a local server whose answers depend on the requested path, with
 * time under the test clock. The server records each request before it answers, so tests can check
 * what was sent and wait for its arrival.
 */
#include "Platform/HttpClient.h"
#include "Platform/HttpServer.h"
#include "support/TestHome.h"

struct HttpClientTest : TestHome {
    HttpClientTest() { EXPECT_TRUE(server.listen()); }

    // Paths other than /hang and /reset get the same body, Location and Set-Cookie; only /moved
    // has status 302, so the Location is followed once and /end gives 404.
    QCoro::Task<HttpResponse> answer(HttpRequest request, std::stop_token stop)
    {
        requests.append(request);
        if (request.path() == "/hang")
            co_await clock.sleep(24h, stop);
        if (request.path() == "/reset")
            throw Cancelled();
        HttpResponse response = HttpResponse::make(request.path() == "/moved" ? 302 : 404, "text/plain", "not here");
        response.headers.add("Location", "/end");
        response.headers.add("Set-Cookie", "visitor=1");
        co_return response;
    }

    QUrl url(const char* path) const { return QUrl(u"http://127.0.0.1:%1%2"_s.arg(server.port()).arg(path)); }

    // Declared before the server, so it outlives the handler that appends to it.
    QList<HttpRequest> requests;
    HttpServer server{std::bind_front(&HttpClientTest::answer, this)};
    HttpClient client{clock};
};

TEST_F(HttpClientTest, FollowsRedirectsWithoutCookiesAndReturnsAnyStatus)
{
    const auto response = clock.await(client.get({url("/moved")}, {}));

    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 404);
    EXPECT_EQ(response->body, "not here");
    EXPECT_EQ(response->url, url("/end"));
    EXPECT_EQ(requests.last().headers.first("cookie"), std::nullopt);
}

TEST_F(HttpClientTest, FailsOnOtherSchemesResetsLargeBodiesAndSilence)
{
    // The file exists, so the failure comes from its scheme and not from a missing file.
    writeFile(paths.file(u"secret"_s), "secret");
    EXPECT_FALSE(clock.await(client.get({QUrl::fromLocalFile(paths.file(u"secret"_s))}, {})));
    EXPECT_FALSE(clock.await(client.get({url("/reset")}, {})));
    // The body, "not here", has 8 bytes.
    EXPECT_FALSE(clock.await(client.get({.url = url("/end"), .maxBytes = 3}, {})));

    auto silent = client.get({.url = url("/hang"), .timeout = 20s}, {});
    ASSERT_TRUE(waitUntil([&] { return requests.last().path() == "/hang"; }));
    clock.advance(20s);
    EXPECT_FALSE(clock.await(std::move(silent)));
}
