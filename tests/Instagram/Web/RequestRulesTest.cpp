/*
 * Pins the rules around a request to the service: how an answer is judged, how it is logged, how
 * long to wait before the next one and which hosts belong to the service. The tests share only the
 * folders, clock and random source of TestHome.
 */
#include "Core/ServiceAddress.h"
#include "Instagram/Web/DownloadLog.h"
#include "Instagram/Web/IGAnswer.h"
#include "Instagram/Web/Pacer.h"
#include "Platform/Web/CookieLedger.h"
#include "support/TestHome.h"

using testing::ElementsAre;

namespace {

using RequestRulesTest = TestHome;

TEST_F(RequestRulesTest, AnswersAreToldApart)
{
    const struct {
        int status;
        const char* body;
        const char* url;
        std::string_view verdict;
    } cases[] = {
        {200, "{}", "", "accepted"},
        {200, R"({"require_login":true})", "", "accepted"},
        {200, "<html>", "", "lost"},
        {200, "[]", "", "lost"},
        {429, R"({"require_login":true})", "", "lost"},
        {403, R"({"message":"LOGIN_REQUIRED"})", "", "lost"},
        {404, "", "https://x/accounts/login/?next=/", "lost"},
        {429, "", "", "wait"},
        {200, R"({"status":"fail","message":"Wait A Few Minutes"})", "", "wait"},
        {503, "Please wait", "", "wait"},
        {200, R"({"status":"fail"})", "", "error"},
        {400, R"({"require_login":1,"message":"no"})", "", "error"},
    };
    for (const auto& [status, body, url, verdict] : cases) {
        const auto answer = IGAnswer::fromScript(QJsonObject{{"status", status}, {"body", body}, {"url", url}});
        // The order matters: a lost session is asked about before a wait, so a 429 with
        // require_login true counts as lost, while an empty 429 means wait.
        const char* rest = answer.isSessionLost() ? "lost" : answer.asksToWait() ? "wait" : "error";
        EXPECT_EQ(answer.isAccepted() ? "accepted" : rest, verdict) << status << ' ' << body;
    }
}

TEST_F(RequestRulesTest, TheLogAppendsStampedLinesAndCutsBodiesBetweenCharacters)
{
    const DownloadLog log(paths, clock);
    log.write(u"início"_s);
    clock.advance(1500ms);
    log.write(IGAnswer{.status = 500, .body = u"a🇧🇷bc"_s}.logLine(u"/p%2B"_s, 2));

    // The stamp drops the half second. The limit of 2 counts the flag as one character, though it
    // takes four UTF-16 units. The %2B must come through untouched, although QString::arg would
    // take %2 for a placeholder.
    EXPECT_EQ(readFile(log.path()), "[2026-03-10T15:00:00Z] início\n[2026-03-10T15:00:01Z] GET /p%2B → 500 a🇧🇷\n");
}

TEST_F(RequestRulesTest, TimeAlreadyPassedShortensAGapButNotALongPause)
{
    Pacer pacer(clock, random, {{5s, 5s}, {20s, 20s}, 3});
    QList<Duration> waits;
    // Both ranges have equal ends, so chance plays no part. Two idle seconds leave 3 of the
    // 5-second gap and sixty leave none, but the fourth request, after three others, waits the
    // full 20 despite its idle minute.
    for (const Duration idle : {0s, 2s, 60s, 60s, 0s}) {
        clock.advance(idle);
        const Duration before = clock.uptime();
        clock.await(pacer.throttle({}));
        waits.append(clock.uptime() - before);
    }
    EXPECT_THAT(waits, ElementsAre(0s, 3s, 0s, 20s, 5s));

    std::stop_source source;
    const auto cancelled = pacer.throttle(source.get_token());
    source.request_stop();
    // The stop ends the wait without the clock moving, and the cancelled request is not added to
    // the five made above.
    EXPECT_TRUE(cancelled.isReady());
    EXPECT_EQ(pacer.requestCount(), 5);
}

TEST_F(RequestRulesTest, OnlyTheServicesOwnDomainsCarryItsSession)
{
    const ServiceAddress service = ServiceAddress::instagram();
    for (const QString& host : {u"instagram.com"_s, u"www.instagram.com"_s, u"i.Instagram.COM"_s})
        EXPECT_TRUE(service.owns(host)) << host;
    // Sharing the ending or the beginning of the name is not enough: a subdomain has to be set off
    // by a dot, and nothing may follow the domain.
    for (const QString& host :
         {u"notinstagram.com"_s, u"evilinstagram.com"_s, u"instagram.com.evil.net"_s, u"instagram.co"_s, u""_s})
        EXPECT_FALSE(service.owns(host)) << host;
    EXPECT_EQ((CookieNote{.domain = u".instagram.com"_s}).host(), u"instagram.com");
}

} // namespace
