#include "Instagram/Lookup/IGAnonymousProfile.h"
#include "Instagram/Lookup/IGProfileFetcher.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/Web/DownloadLog.h"
#include "Instagram/Web/IGWeb.h"
#include "Platform/HttpClient.h"
#include "Platform/Settings.h"
#include "support/App/OnlineApp.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Outcome = IGProfileFetcher::Recent::Outcome;
using Kind = IGProfileFetcher::State::Kind;

struct LookupTest : OnlineAppTest {
    // One account for each ordinary outcome: ana.lima can be read, blocker has blocked the account
    // that logs in, and vanished is gone for everybody.
    LookupTest()
    {
        standIn.accounts[u"ana.lima"_s].fullName = u"Ana Lima"_s;
        standIn.accounts[u"ana.lima"_s].biography = u"Fotos & café"_s;
        standIn.accounts[u"ana.lima"_s].shownFollowers = 1234;
        StandInAccounts::block(standIn.accounts[u"blocker"_s], standIn.accounts.me());
        standIn.accounts[u"vanished"_s].isGone = true;
    }

    IGProfileFetcher& fetcher() { return services().profileFetcher; }
    const IGProfile* stored(const QString& username) { return services().directory.profile(username); }
    std::string logText() { return readFile(services().downloadLog.path()).toStdString(); }

    // The newest outcome comes first, so the lists expected in the tests read backwards in time.
    QList<Outcome> outcomes()
    {
        QList<Outcome> outcomes;
        for (const auto& recent : fetcher().recent())
            outcomes.append(recent.outcome);
        return outcomes;
    }

    // Both conditions are needed: while cooling or at the daily limit the fetcher is not running
    // either, but names are still left. False means that this point was not reached.
    bool runUntilIdle()
    {
        return clock.runUntil([this] { return fetcher().state().kind != Kind::running && fetcher().remaining() == 0; });
    }

    QList<Instant> pageRequestTimes(const QByteArray& path)
    {
        QList<Instant> times;
        for (const auto& request : standIn.requests(path))
            times.append(request.at);
        return times;
    }
};

TEST_F(LookupTest, ReadsProfilesInTheSessionAndTellsBlockersFromTheGone)
{
    logIn();
    // Blocker and vanished differ only in what a visitor sees. Blocker's page is there without the
    // session and vanished's is not, which is how blockedYou is told from unavailable.
    fetcher().setBackground({u"ana.lima"_s, u"blocker"_s, u"vanished"_s}, {});
    ASSERT_TRUE(runUntilIdle());

    const IGProfile* ana = stored(u"ana.lima"_s);
    ASSERT_TRUE(ana);
    EXPECT_EQ(ana->fullName, u"Ana Lima"_s);
    EXPECT_EQ(ana->biography, u"Fotos & café"_s);
    EXPECT_EQ(ana->followerCount, 1234);
    EXPECT_EQ(ana->blockedYou, false);
    // One lookup gives its status, its counts and the check as a whole the same moment.
    EXPECT_EQ(ana->checkedAt, ana->statusCheckedAt);
    EXPECT_EQ(ana->countsAt, ana->checkedAt);

    ASSERT_TRUE(stored(u"blocker"_s));
    EXPECT_EQ(stored(u"blocker"_s)->blockedYou, true);
    EXPECT_EQ(stored(u"blocker"_s)->unavailable, false);
    ASSERT_TRUE(stored(u"vanished"_s));
    EXPECT_EQ(stored(u"vanished"_s)->unavailable, true);

    EXPECT_THAT(outcomes(), ElementsAre(Outcome::unavailable, Outcome::blocked, Outcome::found));
    EXPECT_EQ(fetcher().doneToday(), 3);
    EXPECT_EQ(fetcher().state().kind, Kind::idle);
    EXPECT_THAT(logText(), HasSubstr("PERFIL @ana.lima → existe"));
    EXPECT_THAT(logText(), HasSubstr("PERFIL @blocker → bloqueou"));
    EXPECT_THAT(logText(), HasSubstr("PERFIL @vanished → sumiu"));

    // The visitor's reads go without the session; the lookups keep 10 to 18 s apart.
    for (const auto& request : standIn.requests("/blocker/"))
        EXPECT_EQ(request.viewer == nullptr, request.cookie("sessionid").isEmpty());
    const auto times = pageRequestTimes("/vanished/");
    const auto before = pageRequestTimes("/blocker/");
    ASSERT_FALSE(times.isEmpty());
    // A name can be requested more than once, so the first request for each of the two is
    // compared.
    EXPECT_GE(times.first() - before.first(), 10s);
}

TEST_F(LookupTest, AnOnScreenRequestGoesFirstAndItsCallerWaitsForIt)
{
    logIn();
    // A record that has only a date for its counts still needs a lookup, so ensure has something
    // to wait for.
    services().directory.upsert({.username = u"ana.lima"_s, .countsAt = clock.now()});
    fetcher().setBackground({u"blocker"_s, u"vanished"_s}, {});
    auto ensured = fetcher().ensure(u"ana.lima"_s, false, {});
    ASSERT_TRUE(clock.runUntil([&] { return ensured.isReady(); }));
    // Two background names were queued earlier, yet the only outcome at this point is the
    // requested one, so it went ahead of them.
    EXPECT_THAT(outcomes(), ElementsAre(Outcome::found));
    EXPECT_TRUE(stored(u"ana.lima"_s)->picURL);

    // A profile that needs nothing is not asked for.
    auto nothing = fetcher().ensure(u"ana.lima"_s, false, {});
    EXPECT_TRUE(nothing.isReady());
}

TEST_F(LookupTest, BeingToldToSlowDownCoolsForLongerEachTimeAndThenEndsTheDay)
{
    logIn();
    // Three refusals for the three coolings and a fourth that ends the day. After that the script
    // is used up and the page answers normally.
    standIn.script("/ana.lima/", {Reply::tooManyRequests(), Reply::tooManyRequests(), Reply::tooManyRequests(),
                                  Reply::tooManyRequests()});
    fetcher().setBackground({u"ana.lima"_s}, {});

    QList<Duration> coolings;
    for (int strike = 0; strike < 3; ++strike) {
        // Taken before the request is made, so each measured span also includes the wait before
        // it. That is why the limits below leave a minute: 15 to 16, 30 to 31 and 60 to 61.
        const Instant start = clock.now();
        ASSERT_TRUE(clock.runUntil([&] { return fetcher().state().kind == Kind::cooling; }));
        const Instant until = *fetcher().state().until;
        coolings.append(until - start);
        // Neither a kick nor starting the application again gets past it.
        fetcher().kick();
        quit();
        // The names are handed over again after quitting, but the cooling must come back with the
        // very same end.
        fetcher().setBackground({u"ana.lima"_s}, {});
        EXPECT_EQ(fetcher().state(), (IGProfileFetcher::State{Kind::cooling, until}));
        const qsizetype asked = standIn.requests("/ana.lima/").size();
        // Stops one second short of the end, so that a request made too early would raise the
        // count.
        clock.runFor(until - clock.now() - 1s);
        EXPECT_EQ(standIn.requests("/ana.lima/").size(), asked);
        ASSERT_TRUE(clock.runUntil([&] { return fetcher().state().kind != Kind::cooling; }));
    }
    EXPECT_THAT(coolings, ElementsAre(testing::Ge(15min), testing::Ge(30min), testing::Ge(60min)));
    EXPECT_THAT(coolings, ElementsAre(testing::Lt(16min), testing::Lt(31min), testing::Lt(61min)));

    ASSERT_TRUE(clock.runUntil([&] { return fetcher().state().kind == Kind::dailyLimit; }));
    // The clock starts at 15:00 on 10 March and the coolings add up to under two hours, so the day
    // ends at the coming midnight.
    EXPECT_EQ(fetcher().state().until, at("2026-03-11T00:00:00Z"));
    EXPECT_THAT(logText(), HasSubstr("PERFIL em espera até "));
    // The next day starts afresh.
    ASSERT_TRUE(runUntilIdle());
    // The refusals leave no outcome behind; the name stays queued until it can be read.
    EXPECT_THAT(outcomes(), ElementsAre(Outcome::found));
    EXPECT_GE(clock.now(), at("2026-03-11T00:00:00Z"));
}

TEST_F(LookupTest, StopsAtTheDailyLimitUntilItIsRaised)
{
    logIn();
    // Writes the day's count straight into the settings, dated with the clock's current day, so
    // that 25 lookups already count as done without running them.
    services().settings.setValue(u"igProfileFetchDay", u"2026-03-10"_s);
    services().settings.setValue(u"igProfileFetchCount", 25);
    fetcher().setDailyLimit(25);
    fetcher().setBackground({u"ana.lima"_s}, {});
    ASSERT_TRUE(clock.runUntil([&] { return fetcher().state().kind == Kind::dailyLimit; }));
    EXPECT_TRUE(standIn.requests("/ana.lima/").isEmpty());
    EXPECT_EQ(fetcher().dailyLimit(), 25);

    // Zero is turned down: the limit stays at 25 and the fetcher stays stopped.
    fetcher().setDailyLimit(0);
    EXPECT_EQ(fetcher().dailyLimit(), 25);
    EXPECT_EQ(fetcher().state().kind, Kind::dailyLimit);
    fetcher().setDailyLimit(50);
    ASSERT_TRUE(runUntilIdle());
    EXPECT_THAT(outcomes(), ElementsAre(Outcome::found));
    // Raising the limit keeps the count, so it is 25 + 1 and does not start again from 0.
    EXPECT_EQ(fetcher().doneToday(), 26);
}

TEST_F(LookupTest, ALostSessionWaitsForALoginAndKeepsTheName)
{
    logIn();
    // Ends the sessions at the service only; the fetcher finds out through its next request.
    standIn.endSessions();
    fetcher().setBackground({u"ana.lima"_s, u"blocker"_s}, {});
    ASSERT_TRUE(clock.runUntil([&] { return fetcher().state().kind == Kind::needsLogin; }));
    // Still 2, because the name whose lookup met the lost session goes back to the queue.
    EXPECT_EQ(fetcher().remaining(), 2);
    EXPECT_THAT(fetcher().statusText().toStdString(), HasSubstr("log in"));

    fetcher().kick();
    EXPECT_EQ(fetcher().state().kind, Kind::needsLogin);
    logIn();
    // Logging in is followed by this call, which sets the queue going again; a kick leaves
    // needsLogin as it is.
    fetcher().retryAfterLogin();
    ASSERT_TRUE(runUntilIdle());
    EXPECT_THAT(outcomes(), ElementsAre(Outcome::blocked, Outcome::found));
}

TEST_F(LookupTest, WaitsWhileADownloadHoldsTheSession)
{
    logIn();
    // Set before any names are queued, so that no lookup can start in between.
    fetcher().setDownloadActive(true);
    fetcher().setBackground({u"ana.lima"_s}, {});
    // A minute is well beyond the 10 to 18 s between lookups, so a fetcher that did not wait would
    // have made a request.
    clock.runFor(1min);
    EXPECT_EQ(fetcher().state().kind, Kind::waitingDownload);
    EXPECT_TRUE(standIn.requests("/ana.lima/").isEmpty());

    fetcher().setDownloadActive(false);
    ASSERT_TRUE(runUntilIdle());
    EXPECT_THAT(outcomes(), ElementsAre(Outcome::found));
}

TEST_F(LookupTest, PagesThatNoLongerReadStopTheLookupRatherThanMarkingAnyone)
{
    logIn();
    const Reply::Any changed = Reply::html(u"<meta property=\"og:title\" content=\"Instagram\">"_s);
    standIn.script("/a1/", {changed});
    standIn.script("/a2/", {changed});
    // Until some page has been read, an empty one says nothing about the account either.
    standIn.script("/ana.lima/", {Reply::html(u"<p>"_s)});
    // These accounts exist at the service, and a3 has no script, so it would read well if it were
    // asked for.
    for (const QString& name : {u"a1"_s, u"a2"_s, u"a3"_s})
        standIn.accounts[name];
    fetcher().setBackground({u"ana.lima"_s, u"a1"_s, u"a2"_s, u"a3"_s}, {});
    ASSERT_TRUE(clock.runUntil([&] { return fetcher().state().kind == Kind::broken; }));

    // Three failures in a row stop the lookup, and the fourth name is not requested. Nothing is
    // stored for a failed one, so a change in the pages cannot mark accounts as gone.
    EXPECT_THAT(outcomes(), ElementsAre(Outcome::failed, Outcome::failed, Outcome::failed));
    EXPECT_FALSE(stored(u"ana.lima"_s));
    EXPECT_TRUE(standIn.requests("/a3/").isEmpty());
    fetcher().kick();
    EXPECT_EQ(fetcher().state().kind, Kind::broken);

    // Only restart leaves the broken state. The scripted replies are spent by now, so the same
    // names can be read.
    fetcher().restart();
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(stored(u"a3"_s)->blockedYou, false);
}

TEST_F(LookupTest, CancellingStopsEverythingAndReleasesWhoeverWaits)
{
    logIn();
    services().directory.upsert({.username = u"ana.lima"_s, .countsAt = clock.now()});
    // A reply that does not come keeps this lookup under way, so that cancel has a request to
    // abort.
    standIn.route("GET", u"/blocker/"_s, [](const StandInRequest&) { return Reply::Hang(); });
    fetcher().setBackground({u"blocker"_s, u"vanished"_s}, {});
    ASSERT_TRUE(clock.runUntil([&] { return fetcher().current() == u"blocker"_s; }));
    // The name becomes current before the service has seen its request. Without this wait, the
    // later first() could be called on an empty list.
    ASSERT_TRUE(waitUntil([&] { return !standIn.requests("/blocker/").isEmpty(); }));
    auto ensured = fetcher().ensure(u"ana.lima"_s, false, {});
    EXPECT_FALSE(ensured.isReady());

    fetcher().cancel();
    // Cancelling completes the waiting caller although its profile was not looked up, so being
    // ready does not mean that there is a new result.
    EXPECT_TRUE(ensured.isReady());
    EXPECT_EQ(fetcher().state().kind, Kind::stopped);
    EXPECT_EQ(fetcher().remaining(), 0);
    EXPECT_FALSE(fetcher().current());
    // The service notices the broken connection a little later, hence a wait and not a direct
    // check.
    EXPECT_TRUE(waitUntil([&] { return standIn.requests("/blocker/").first().wasAborted; }));

    // Neither new work nor a kick starts it again; the user's restart does.
    fetcher().setBackground({u"vanished"_s}, {});
    fetcher().kick();
    clock.runFor(1min);
    EXPECT_TRUE(standIn.requests("/vanished/").isEmpty());
    fetcher().restart();
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(stored(u"vanished"_s)->unavailable, true);
}

TEST_F(LookupTest, ALongBackgroundOrderIsPlannedOffTheWindowAndOnlyWhatIsNeededIsQueued)
{
    logIn();
    QList<IGProfile> known;
    QStringList order{u"ana.lima"_s};
    // These records are complete and checked just now, so by themselves they need no lookup.
    for (int n = 0; n < 6000; ++n) {
        known.append({.username = u"k%1"_s.arg(n),
                      .picURL = u"https://example.com/k.jpg"_s,
                      .hasAnonymousPic = true,
                      .statusCheckedAt = clock.now(),
                      .checkedAt = clock.now()});
        order.append(known.last().username);
    }
    services().directory.ingest(known);
    standIn.accounts[u"k7"_s];
    // A known account whose check is due, an account never seen, and one whose lookup has only counts so far.
    order.append({u"vanished"_s, u"blocker"_s});
    services().directory.upsert({.username = u"ana.lima"_s, .countsAt = clock.now()});
    // The second argument makes k7 due: its check dates from now, which is before the moment given
    // here, an hour ahead.
    fetcher().setBackground(order, {{u"k7"_s, clock.now() + 1h}});

    ASSERT_TRUE(clock.runUntil([&] { return fetcher().recent().size() == 4; }));
    EXPECT_EQ(fetcher().pendingCount(), 2);
    // Read backwards, the lookups were ana.lima, k7, vanished and blocker. That is the order of
    // the list with the 5999 names that need nothing left out.
    EXPECT_THAT(outcomes(), ElementsAre(Outcome::blocked, Outcome::unavailable, Outcome::found, Outcome::found));
    EXPECT_EQ(fetcher().recent().last().username, u"ana.lima"_s);
    EXPECT_EQ(fetcher().recent()[2].username, u"k7"_s);
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(fetcher().doneToday(), 4);
}

TEST_F(LookupTest, AnAccountThatCameBackIsFoundAgainOnRequest)
{
    logIn();
    fetcher().setBackground({u"vanished"_s}, {});
    ASSERT_TRUE(runUntilIdle());
    ASSERT_EQ(stored(u"vanished"_s)->unavailable, true);

    standIn.accounts[u"vanished"_s].isGone = false;
    // Queues the unavailable names again by itself, without another call to setBackground.
    fetcher().retryUnavailable();
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(stored(u"vanished"_s)->unavailable, false);
    EXPECT_THAT(outcomes(), ElementsAre(Outcome::found, Outcome::unavailable));
}

TEST_F(LookupTest, TheVisitorsReadTellsAnAccountFromAMissingOrUnreadablePage)
{
    using ResultKind = IGAnonymousProfile::Result::Kind;
    // The visitor's reader gets its own client here, so its answers are checked without the
    // fetcher's queue or the session.
    HttpClient http(clock);
    const ServiceAddress address = standIn.address();
    IGAnonymousProfile anonymous(http, address, clock, random);
    const auto fetch = [&](const QString& name) { return clock.await(anonymous.fetch(name, {})); };

    const auto ana = fetch(u"ana.lima"_s);
    EXPECT_EQ(ana.kind, ResultKind::exists);
    EXPECT_EQ(ana.profile.followerCount, 1234);
    EXPECT_EQ(ana.profile.fullName, u"Ana Lima"_s);
    const auto request = standIn.requests("/ana.lima/").first();
    EXPECT_EQ(request.headers.first("Accept-Language"), "en-US");
    EXPECT_EQ(request.headers.first("User-Agent"), ServiceAddress::userAgent().toLatin1());
    // The clock starts at 15:00:00, so this shows a pause of at least 800 ms before even the first
    // request.
    EXPECT_GE(request.at - at("2026-03-10T15:00:00Z"), 800ms);

    // Blocked accounts show themselves to a visitor.
    EXPECT_EQ(fetch(u"blocker"_s).kind, ResultKind::exists);
    EXPECT_EQ(fetch(u"vanished"_s).kind, ResultKind::missing);

    // Routes rather than scripts, so that a request that the client repeats gets the same answer.
    standIn.route("GET", u"/empty/"_s, [](const StandInRequest&) { return Reply::html(u"<p>nothing</p>"_s); });
    standIn.route("GET", u"/walled/"_s, [](const StandInRequest&) { return Reply::redirect("/accounts/login/"); });
    standIn.route("GET", u"/down/"_s, [](const StandInRequest&) { return Reply::failure(500, u"oops"_s); });
    // A page without account data counts as missing here, while a redirect to the login is
    // unknown: it says nothing about the account.
    EXPECT_EQ(fetch(u"empty"_s).kind, ResultKind::missing);
    const auto wall = fetch(u"walled"_s);
    EXPECT_EQ(wall.kind, ResultKind::unknown);
    EXPECT_EQ(wall.reason(), u"og missing @"_s);
    services().localization.setLanguage(IGLanguage::pt);
    // The result was fetched in English, so its text has to be put together when reason() is
    // called and not when the page was read.
    EXPECT_EQ(wall.reason(), u"og sem o @"_s) << "told in the language of the moment";
    services().localization.setLanguage(IGLanguage::en);
    EXPECT_EQ(fetch(u"down"_s).reason(), u"HTTP 500"_s);

    // Cleared so that an empty list below proves that these names are refused before any request.
    // As path segments, "." and ".." would lead to another page.
    standIn.forgetRequests();
    for (const QString& name : {u""_s, u"."_s, u".."_s})
        EXPECT_EQ(fetch(name).reason(), u"invalid @"_s);
    EXPECT_TRUE(standIn.requests().isEmpty());

    // An export's odd name reaches the service as one path segment.
    EXPECT_EQ(fetch(u"a/b?c"_s).kind, ResultKind::missing);
    // The slash becomes %2F and the question mark %3F. Left as they are, the name would ask for b
    // under a, with c as the query.
    EXPECT_EQ(standIn.requests().last().target, "/a%2Fb%3Fc/");
}

} // namespace
