#include "Core/Language.h"
#include "Core/SettingsKeys.h"
#include "Instagram/Sync/IGSyncSchedule.h"
#include "Instagram/Sync/OwnListsTest.h"
#include "Platform/Settings.h"

namespace {

using enum IGImportScope;

struct ScheduleTest : OwnListsTest {
    IGSyncSchedule& schedule() { return services().syncSchedule; }
    Settings& settings() { return services().settings; }

    // A negative `ago` dates the snapshot ahead of the clock. The followers hold one name whatever
    // the scope, so importedScope alone tells which lists the capture counts for.
    void addSnapshot(IGImportScope scope, Duration ago)
    {
        const Instant at = clock.now() - ago;
        IGSnapshot snapshot{.id = QUuid::createUuid(),
                            .date = at,
                            .importedAt = at,
                            .followers = {{.username = u"ana"_s}},
                            .importedScope = scope};
        ASSERT_EQ(clock.await(store().add({snapshot}, false, {})), 1);
    }

    /// Leaves the first page of a download in its checkpoint, as a restart finds it.
    void interrupt()
    {
        // The second request is sent only after the first page is dealt with, so its arrival, left
        // hanging, marks the moment to quit.
        hangAfter(1);
        start();
        ASSERT_TRUE(clock.runUntil([&] { return pages().size() == 2; }));
        restart();
        ASSERT_TRUE(downloader().pendingResume());
        // From here on pages() counts only what is requested after the restart.
        standIn.forgetRequests();
    }
};

TEST_F(ScheduleTest, IsDueOnceTheIntervalHasPassedSinceTheLastCaptureOfTheScopeOrTheLastAttempt)
{
    // An interval of 0 is not due even with an empty history, while 24 hours without a capture is
    // due at once.
    EXPECT_FALSE(schedule().isDue(0, both));
    EXPECT_TRUE(schedule().isDue(24, both));

    addSnapshot(following, 10min);
    EXPECT_TRUE(schedule().isDue(24, followers));
    EXPECT_FALSE(schedule().isDue(24, following));
    addSnapshot(both, 23h);
    EXPECT_FALSE(schedule().isDue(24, followers));
    // The capture of both lists is now 24 hours old, which is enough. The capture of `following`,
    // 1 h 10 min old, does not hold back a sync of both.
    clock.advance(1h);
    EXPECT_TRUE(schedule().isDue(24, both));
    EXPECT_TRUE(schedule().isDue(1, following));

    // A failed attempt counts as much as a capture.
    settings().setValue(u"igAutoSyncLastAttempt", toIso8601(clock.now() - 1h));
    EXPECT_FALSE(schedule().isDue(24, both));
    // A date that cannot be read counts as no attempt.
    settings().setValue(u"igAutoSyncLastAttempt", u"yesterday"_s);
    EXPECT_TRUE(schedule().isDue(24, both));

    bool isSheetShown = true;
    bool isTrackedReading = false;
    schedule().setHolds({.trackedCheckRunning = [&] { return isTrackedReading; }});
    // Setting a second hold leaves the first in place: after the swap below, only the tracked
    // check holds the sync.
    schedule().setHolds({.importSheetShown = [&] { return isSheetShown; }});
    EXPECT_FALSE(schedule().isDue(24, both));
    std::swap(isSheetShown, isTrackedReading);
    EXPECT_FALSE(schedule().isDue(24, both));
    isTrackedReading = false;
    EXPECT_TRUE(schedule().isDue(24, both));
    start();
    EXPECT_FALSE(schedule().isDue(24, both));
    finish();
}

TEST_F(ScheduleTest, ADateAheadOfTheClockHoldsTheSyncForAtMostTwoIntervals)
{
    // Taken in while the clock ran three days fast: that cannot be when it happened.
    addSnapshot(both, -72h);
    EXPECT_TRUE(schedule().isDue(24, both));
    settings().setValue(u"igAutoSyncLastAttempt", toIso8601(clock.now() + 240h));
    EXPECT_TRUE(schedule().isDue(24, both));

    // A little ahead, as a clock set back by two hours leaves it: the interval counts from that date.
    settings().setValue(u"igAutoSyncLastAttempt", toIso8601(clock.now() + 2h));
    // The date lies 2 hours ahead, so 25 hours later only 23 have passed since it; the 26th hour
    // completes the 24.
    EXPECT_FALSE(schedule().isDue(24, both));
    clock.advance(25h);
    EXPECT_FALSE(schedule().isDue(24, both));
    clock.advance(1h);
    EXPECT_TRUE(schedule().isDue(24, both));
}

TEST_F(ScheduleTest, StartsTheDownloadWhenDueWithTheSavedOptionsAndOnlyForAScopeThatExists)
{
    settings().set(Keys::igAutoSyncHours, 24);
    settings().set(Keys::igAutoSyncScope, u"sideways"_s);
    schedule().start();
    clock.runFor(2min);
    EXPECT_TRUE(pages().isEmpty());

    // The schedule is already running and notices the corrected scope without another start().
    settings().set(Keys::igAutoSyncScope, u"following"_s);
    ASSERT_TRUE(clock.runUntil([&] { return downloader().isRunning(); }, 46s));
    // The attempt is stamped when the download starts, not when it ends.
    EXPECT_EQ(settings().value(u"igAutoSyncLastAttempt").toString(), toIso8601(clock.now()));
    // The saved page size, 48 unless chosen.
    ASSERT_TRUE(clock.runUntil([&] { return !pages().isEmpty(); }));
    EXPECT_TRUE(pages().first().target.endsWith("following/?count=48")) << pages().first().target.toStdString();
    ASSERT_TRUE(clock.runUntil([&] { return !downloader().isRunning(); }));
    EXPECT_EQ(store().snapshots().last().importedScope, following);

    standIn.forgetRequests();
    clock.runFor(3h);
    EXPECT_TRUE(pages().isEmpty());
    schedule().stop();
    EXPECT_FALSE(schedule().isRunning());
}

TEST_F(ScheduleTest, ResumesAnInterruptedDownloadAtLaunchUnlessTurnedOff)
{
    interrupt();
    settings().set(Keys::igSyncResumeOnLaunch, false);
    schedule().start();
    clock.runFor(1min);
    EXPECT_TRUE(pages().isEmpty());

    settings().set(Keys::igSyncResumeOnLaunch, true);
    // Starting again looks at the checkpoint anew; the download resumes between 3 and 5 seconds
    // later.
    schedule().start();
    clock.runFor(3s);
    EXPECT_FALSE(downloader().isRunning());
    ASSERT_TRUE(clock.runUntil([&] { return downloader().isRunning(); }, 2s));
    finish();
    expectCompleteSnapshot();
    // Of the 5 pages, the first came from the checkpoint.
    EXPECT_EQ(pages().size(), 4);
}

TEST_F(ScheduleTest, NamesIntervalsInBothLanguages)
{
    const struct {
        int hours;
        const char16_t* english;
        const char16_t* portuguese;
    } cases[] = {
        {0, u"Only when I ask", u"Só quando eu pedir"},
        {12, u"Every 12h", u"A cada 12 h"},
        {24, u"Every day", u"Todo dia"},
        {36, u"Every 1 day", u"A cada 1 dia"},
        {72, u"Every 3 days", u"A cada 3 dias"},
        {168, u"Every week", u"Toda semana"},
    };
    // Whole days are rounded down, so 36 hours reads as 1 day, yet 24 and 168 have wordings of
    // their own.
    for (const auto& [hours, english, portuguese] : cases) {
        services().localization.setLanguage(IGLanguage::en);
        EXPECT_EQ(IGSyncSchedule::intervalLabel(hours), QStringView(english));
        services().localization.setLanguage(IGLanguage::pt);
        EXPECT_EQ(IGSyncSchedule::intervalLabel(hours), QStringView(portuguese));
    }
}

} // namespace
