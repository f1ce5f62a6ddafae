#include "Instagram/Lookup/IGCountsWorker.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/Web/DownloadLog.h"
#include "support/App/OnlineApp.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Kind = IGCountsWorker::State::Kind;

struct CountsTest : OnlineAppTest {
    CountsTest()
    {
        // Follower counts that the log and directory checks repeat, and one account whose page is
        // missing.
        standIn.accounts[u"ana"_s].shownFollowers = 1234;
        standIn.accounts[u"bob"_s].shownFollowers = 20;
        standIn.accounts[u"gone"_s].isGone = true;
    }

    IGCountsWorker& counts() { return services().counts; }
    std::string logText() { return readFile(services().downloadLog.path()).toStdString(); }

    // recent() has the newest read first, so prepending gives the order in which the reads
    // happened.
    QStringList readOrder()
    {
        QStringList order;
        for (const auto& read : counts().recent())
            order.prepend(read.username);
        return order;
    }
};

TEST_F(CountsTest, ReadsEveryTargetWithoutTheSessionAtAPersonsPace)
{
    // An old count of 15 against the 20 now shown gives the delta of 5 below. As bob is the only
    // one with a date, never() is 2, and that date is too old to count as fresh.
    services().directory.upsert({.username = u"bob"_s, .followerCount = 15, .countsAt = at("2026-01-01T00:00:00Z")});
    counts().setTargets({u"ana"_s, u"bob"_s, u"gone"_s});
    EXPECT_EQ(counts().total(), 3);
    EXPECT_EQ(counts().never(), 2);
    EXPECT_EQ(counts().fresh(), 0);

    counts().restart();
    ASSERT_TRUE(clock.runUntil([&] { return counts().readsThisSession() == 3; }));
    // Never read before comes first, in the targets' order.
    EXPECT_THAT(readOrder(), ElementsAre(u"ana"_s, u"gone"_s, u"bob"_s));
    const auto& latest = counts().recent().first();
    EXPECT_EQ(latest.followers, 20);
    EXPECT_EQ(latest.delta, 5);
    EXPECT_EQ(counts().recent().last().followers, 1234);
    // A first read has no earlier count to compare with, so its delta is absent and not 0.
    EXPECT_FALSE(counts().recent().last().delta);
    const auto& first = counts().recent().last();
    EXPECT_EQ(first.id(), u"ana|%1"_s.arg(toDateTime(first.at).toSecsSinceEpoch()));

    // A missing page dates the read; only the lookup says that an account is gone.
    const IGProfile* gone = services().directory.profile(u"gone"_s);
    ASSERT_TRUE(gone);
    EXPECT_TRUE(gone->countsAt);
    EXPECT_NE(gone->unavailable, true);
    EXPECT_EQ(services().directory.profile(u"ana"_s)->followerCount, 1234);
    EXPECT_EQ(services().directory.profile(u"ana"_s)->blockedYou, std::nullopt);

    for (const auto& request : standIn.requests())
        EXPECT_TRUE(request.cookie("sessionid").isEmpty());
    const auto requests = standIn.requests("/bob/");
    const auto earlier = standIn.requests("/gone/");
    // The names gone and bob are read one after the other, so their first requests show the pause
    // between two reads.
    EXPECT_GE(requests.first().at - earlier.first().at, 20s);
    EXPECT_LE(requests.first().at - earlier.first().at, 42s);

    EXPECT_EQ(counts().never(), 0);
    EXPECT_EQ(counts().fresh(), 3);
    ASSERT_TRUE(clock.runUntil([&] { return counts().state().kind == Kind::idle; }));
    EXPECT_GE(*counts().state().until, clock.now() + std::chrono::days(30));
    EXPECT_THAT(logText(), HasSubstr("CONTAGEM @ana → 1234"));
    EXPECT_THAT(logText(), HasSubstr("CONTAGEM @gone → sem página"));
    // All three were just read and fall due after 30 days. That is 4 full weeks and 2 days, which
    // puts them in the fifth slot.
    EXPECT_THAT(counts().dueByWeek(6), ElementsAre(0, 0, 0, 0, 3, 0));
}

TEST_F(CountsTest, BacksOffWhenLimitedOrAfterThreeUnreadablePagesAndAGoodReadEndsIt)
{
    standIn.script("/ana/", {Reply::tooManyRequests()});
    counts().setTargets({u"ana"_s, u"bob"_s});
    counts().restart();
    ASSERT_TRUE(clock.runUntil([&] { return counts().state().kind == Kind::backoff; }));
    const Instant until = *counts().state().until;
    EXPECT_GE(until - standIn.requests("/ana/").first().at, 15min);
    EXPECT_THAT(logText(), HasSubstr("CONTAGEM em espera até"));

    // Neither a restart of the reader nor of the application shortens it.
    counts().restart();
    quit();
    // Clears the earlier requests, so that the first one left is the first made after the
    // application started again.
    standIn.forgetRequests();
    counts().setTargets({u"ana"_s, u"bob"_s});
    counts().restart();
    EXPECT_EQ(counts().state().kind, Kind::backoff);
    ASSERT_TRUE(clock.runUntil([&] { return counts().readsThisSession() == 1; }));
    ASSERT_FALSE(standIn.requests().isEmpty());
    EXPECT_GE(standIn.requests().first().at, until - 1s);

    // The failed name waits an hour; three failures in a row back off again.
    for (const char* name : {"c1", "c2", "c3"}) {
        // Naming an account creates it, so the page exists and only the scripted reply makes the
        // read fail.
        standIn.accounts[QString::fromLatin1(name)];
        standIn.script(QByteArray("/") + name + "/", {Reply::failure(500, u"down"_s)});
    }
    counts().setTargets({u"c1"_s, u"c2"_s, u"c3"_s});
    ASSERT_TRUE(clock.runUntil([&] { return counts().state().kind == Kind::backoff; }));
    // The third failure in a row brings the back-off at once, before any name is tried again.
    EXPECT_EQ(standIn.requests("/c3/").size(), 1);
    EXPECT_THAT(logText(), HasSubstr("CONTAGEM @c1 → HTTP 500"));
}

TEST_F(CountsTest, AnAccountOnScreenIsReadNextWhenItIsDue)
{
    counts().setTargets({u"ana"_s, u"bob"_s, u"c"_s});
    standIn.accounts[u"c"_s];
    counts().restart();
    ASSERT_TRUE(clock.runUntil([&] { return counts().readsThisSession() == 1; }));
    counts().prioritize(u"ana"_s); // Just read: not due.
    counts().prioritize(u"c"_s);
    ASSERT_TRUE(clock.runUntil([&] { return counts().readsThisSession() == 3; }));
    // Without the second prioritize the order would be ana, bob, c. Had ana been put forward too,
    // it would have been read twice.
    EXPECT_THAT(readOrder(), ElementsAre(u"ana"_s, u"c"_s, u"bob"_s));

    counts().setRefreshDays(0);
    // Zero is not kept: the value read back is 7 days.
    EXPECT_EQ(counts().refreshDays(), 7);
    counts().setPrioritizesVisible(false);
    EXPECT_FALSE(counts().prioritizesVisible());
    counts().setPaused(true);
    EXPECT_EQ(counts().state().kind, Kind::paused);
    // A restart does not lift a pause, so only setPaused can let the reader go on.
    counts().restart();
    EXPECT_EQ(counts().state().kind, Kind::paused);
}

TEST_F(CountsTest, ManyTargetsAreOrderedOnAWorkerAndTheLoopPicksUpTheOrderWhenItIsIn)
{
    // Only two names need a read: ana, which has no count, and bob, whose count is 90 days old.
    // The other 6000 were counted just now.
    QList<IGProfile> profiles{
        {.username = u"bob"_s, .followerCount = 15, .countsAt = clock.now() - std::chrono::days(90)}};
    QStringList targets{u"ana"_s, u"bob"_s};
    for (int n = 0; n < 6000; ++n) {
        profiles.append({.username = u"c%1"_s.arg(n), .followerCount = n, .countsAt = clock.now()});
        targets.append(profiles.last().username);
    }
    services().directory.ingest(profiles);

    // As the watcher does, the loop is told to go on before the order is in, and finds nothing to do yet.
    counts().setTargets(targets);
    counts().restart();
    // A total of 0 shows that the order is not worked out inside setTargets for a list this long.
    // The loop has to notice it later without a second restart.
    EXPECT_EQ(counts().total(), 0);
    ASSERT_TRUE(clock.runUntil([&] { return counts().readsThisSession() == 2; }));
    EXPECT_EQ(counts().total(), 6002);
    EXPECT_THAT(readOrder(), ElementsAre(u"ana"_s, u"bob"_s));
    EXPECT_EQ(counts().never(), 0);
    EXPECT_EQ(counts().fresh(), 6002);
    ASSERT_TRUE(clock.runUntil([&] { return counts().state().kind == Kind::idle; }));
    // Still 2 when the loop is idle, so none of the 6000 fresh accounts was read.
    EXPECT_EQ(counts().readsThisSession(), 2);
}

} // namespace
