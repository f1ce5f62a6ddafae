#include "Instagram/Lookup/IGCountsWorker.h"
#include "Instagram/Lookup/IGProfileFetcher.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/Watcher/IGWatcher.h"
#include "Instagram/Web/DownloadLog.h"
#include "Platform/Settings.h"
#include "support/App/OnlineApp.h"

using testing::HasSubstr;

namespace {

struct WatcherTest : OnlineAppTest {
    // Asked of services() at each use, so a test can go on after quit() without a reference from
    // before it.
    IGWatcher& watcher() { return services().watcher; }

    /// Runs a check by hand and waits for its end.
    void check()
    {
        watcher().checkNow(false);
        // A failed ASSERT leaves only this helper: the test that called it records the failure and
        // runs on.
        ASSERT_TRUE(clock.runUntil([this] { return !watcher().checking(); }));
    }

    void setFollowers(int count) { standIn.accounts.me().shownFollowers = count; }
};

TEST_F(WatcherTest, MeasuresTheOwnCountsAgainstTheFirstCheckAfterASync)
{
    setFollowers(100);
    watcher().setOwnUsername(u" @me.myself "_s);
    watcher().update(at("2026-03-09T12:00:00Z"), {u"ana"_s}, {});
    ASSERT_TRUE(clock.runUntil([this] { return watcher().lastCheck().has_value() && !watcher().checking(); }));
    // The first check is its own baseline, so there is nothing to compare it with and no delta
    // yet.
    EXPECT_EQ(watcher().baseline(), watcher().lastCheck());
    EXPECT_EQ(watcher().baseline()->followers, 100);
    EXPECT_EQ(watcher().baseline()->syncDate, at("2026-03-09T12:00:00Z"));
    EXPECT_FALSE(watcher().followersDelta());
    // The work for the background engines went on with the update.
    EXPECT_EQ(services().counts.targets(), QStringList{u"ana"_s});

    setFollowers(103);
    check();
    // 103 now less 100 in the baseline. Nothing touched the following count, so that one reports
    // no delta.
    EXPECT_EQ(watcher().followersDelta(), 3);
    EXPECT_FALSE(watcher().followingDelta());
    EXPECT_EQ(watcher().history().size(), 2);

    // The same capture again resets nothing; a newer one clears the baseline and checks at once.
    watcher().update(at("2026-03-09T12:00:00Z"), {}, {});
    EXPECT_EQ(watcher().followersDelta(), 3);
    clock.advance(1h);
    watcher().update(clock.now(), {}, {});
    EXPECT_FALSE(watcher().baseline());
    EXPECT_FALSE(watcher().lastCheck());
    ASSERT_TRUE(clock.runUntil([this] { return watcher().baseline().has_value() && !watcher().checking(); }));
    EXPECT_EQ(watcher().baseline()->followers, 103);

    // Both records survive a restart; the latest check does not.
    quit();
    EXPECT_EQ(watcher().baseline()->followers, 103);
    // Three checks were made, with 100, 103 and 103 followers; clearing the baseline took none of
    // them out of the history.
    EXPECT_EQ(watcher().history().size(), 3);
    EXPECT_FALSE(watcher().lastCheck());
}

TEST_F(WatcherTest, ACheckWithoutCountsDoesNotStayTheBaseline)
{
    standIn.script("/me.myself/", {Reply::html(u"<meta property=\"og:title\" content=\"Me (@me.myself) • x\">"_s)});
    watcher().setOwnUsername(u"me.myself"_s);
    watcher().update(at("2026-03-09T12:00:00Z"), {}, {});
    ASSERT_TRUE(clock.runUntil([this] { return watcher().lastCheck().has_value() && !watcher().checking(); }));
    EXPECT_FALSE(watcher().baseline()->followers);

    setFollowers(50);
    check();
    // A baseline without a follower count gives way to the next check that has one. From then on
    // it stays, so 48 followers give 48 - 50 = -2.
    EXPECT_EQ(watcher().baseline()->followers, 50);
    setFollowers(48);
    check();
    EXPECT_EQ(watcher().followersDelta(), -2);
}

TEST_F(WatcherTest, AFailedCheckKeepsWhatWasKnownAndSaysWhy)
{
    watcher().update(at("2026-03-09T12:00:00Z"), {}, {});
    // A lone @ holds no name, so the check ends by asking for the handle.
    watcher().setOwnUsername(u"@"_s);
    check();
    EXPECT_EQ(watcher().problem(), u"Enter your @handle for quick checks."_s);

    watcher().setOwnUsername(u"nobody.here"_s);
    check();
    EXPECT_EQ(watcher().problem(), u"Could not find profile @nobody.here. Check your @handle."_s);
    EXPECT_FALSE(watcher().lastCheck());

    standIn.script("/me.myself/", {Reply::failure(500, u"down"_s)});
    watcher().setOwnUsername(u"me.myself"_s);
    // A new handle drops the problem of the old one at once, before any check has run.
    EXPECT_FALSE(watcher().problem());
    check();
    EXPECT_EQ(watcher().problem(), u"Quick check failed (HTTP 500). Will try again later."_s);
    EXPECT_TRUE(watcher().history().isEmpty());
    // Told anew in the language of the moment.
    services().localization.setLanguage(IGLanguage::pt);
    // No check ran since the language changed, so the text has to be made from the kept cause when
    // it is asked for.
    EXPECT_EQ(watcher().problem(), u"Verificação rápida falhou (HTTP 500). Tento de novo mais tarde."_s);
    services().localization.setLanguage(IGLanguage::en);
    check();
    // The single scripted failure is used up, so this check succeeds and clears the problem.
    EXPECT_FALSE(watcher().problem());
}

TEST_F(WatcherTest, PlansAutomaticChecksFromTheLastAttempt)
{
    watcher().setOwnUsername(u"me.myself"_s);
    // Ten minutes of the interval are already gone. The 35 left over below put the whole interval
    // at 45 minutes.
    services().settings.setValue(u"igWatcherLastAttempt", toIso8601(clock.now() - 10min));
    // Otherwise the update could start a check of its own, and that attempt would move the plan.
    watcher().setCheckAfterSync(false);
    watcher().update(std::nullopt, {}, {});
    EXPECT_EQ(watcher().nextCheckAt(), clock.now() + 35min);

    watcher().setQuickCheckMinutes(0);
    // Zero minutes turns automatic checks off: nothing is planned, and two hours pass without a
    // request.
    EXPECT_FALSE(watcher().nextCheckAt());
    clock.runFor(2h);
    EXPECT_TRUE(standIn.requests("/me.myself/").isEmpty());

    watcher().setQuickCheckMinutes(30);
    const Instant due = *watcher().nextCheckAt();
    // The last attempt is more than two hours old, so a check is overdue by the 30-minute
    // interval. It is set 20 seconds ahead instead of starting at once.
    EXPECT_EQ(due, clock.now() + 20s);
    ASSERT_TRUE(clock.runUntil([this] { return watcher().lastCheck().has_value(); }));
    EXPECT_GE(standIn.requests("/me.myself/").first().at, due);
    EXPECT_EQ(watcher().nextCheckAt(), watcher().lastCheck()->at + 30min);
}

TEST_F(WatcherTest, FindsTheOwnHandleByTheSessionsIdAndNotByARenamedRecord)
{
    logIn();
    // The record that the rename left behind was seen last.
    services().directory.upsert({.username = u"me.now"_s, .pk = u"1000"_s, .lastSeen = at("2026-03-01T00:00:00Z")});
    // Both records carry the session's id, and this one has the later lastSeen. Choosing by date
    // alone would give me.before; renamedTo is what rules it out.
    services().directory.upsert({.username = u"me.before"_s,
                                 .pk = u"1000"_s,
                                 .renamedTo = u"me.now"_s,
                                 .lastSeen = at("2026-03-05T00:00:00Z")});
    check();
    EXPECT_EQ(watcher().ownUsername(), u"me.now"_s);
    EXPECT_TRUE(standIn.requests("/api/").isEmpty());
}

TEST_F(WatcherTest, AsksTheSessionForTheHandleWhenNoRecordHasTheId)
{
    logIn();
    check();
    EXPECT_EQ(watcher().ownUsername(), u"me.myself"_s);
    // With no record to go by, the handle costs exactly one request to the service.
    EXPECT_EQ(standIn.requests("/api/v1/accounts/edit/web_form_data/").size(), 1);
    EXPECT_THAT(readFile(services().downloadLog.path()).toStdString(), HasSubstr("Seu @ detectado: me.myself"));
    EXPECT_TRUE(watcher().lastCheck());
}

} // namespace
