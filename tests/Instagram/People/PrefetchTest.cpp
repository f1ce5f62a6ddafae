#include "Instagram/People/PeopleHome.h"

namespace {

struct PrefetchTest : PeopleHome {
    /// After the pass that follows the launch, which finds the prefetch switched off.
    PrefetchTest()
    {
        clock.advance(3s);
        observe();
    }

    // The connection belongs to the prefetch object of this moment, so a test that calls start()
    // has to call this again afterwards.
    void observe()
    {
        QObject::connect(&directory->prefetch(), &IGAvatarPrefetch::progressChanged, [this] {
            const IGAvatarPrefetch& prefetch = directory->prefetch();
            ++tellings;
            // A download reports itself too, so a pass begins where the count starts again.
            passes += prefetch.total() > 0 && prefetch.done() == 0 && (lastTotal == 0 || lastDone > 0) ? 1 : 0;
            // These hold the figures of the previous signal, so they may change only after the
            // pass count above has used them.
            lastTotal = prefetch.total();
            lastDone = prefetch.done();
            mostDone = std::max(mostDone, prefetch.done());
        });
    }

    /// Profiles with photos, the first seen most recently.
    QStringList addPhotos(int count, const QString& prefix = u"user"_s,
                          const QString& path = u"/photos/s150x150/%1.jpg"_s)
    {
        QStringList usernames;
        for (int n = 0; n < count; ++n) {
            const QString username = prefix + QString::number(n);
            IGProfile record = withPhoto(username, standIn.address().url(path.arg(n + 1)).toString());
            // A higher n was seen longer ago: user0 now, user3 three minutes back. The number in
            // the path is n + 1, so user0 has photo 1.
            record.firstSeen = record.lastSeen = clock.now() - std::chrono::minutes(n);
            directory->upsert(record);
            usernames << username;
        }
        return usernames;
    }

    // Gives the paths of all requests in the order in which the server lists them, not usernames.
    QStringList requestedNames() const
    {
        QStringList names;
        for (const StandInRequest& request : standIn.requests())
            names << QString::fromLatin1(request.path());
        return names;
    }

    // The total is also zero while a new pass still puts its list together. Tests therefore ask
    // for the expected number of photos as well, or they could stop before the pass has begun.
    bool isIdle() const { return directory->prefetch().total() == 0; }

    // With signals of total and done 6/0, 6/2, 6/6, 0/0, 4/0 this ends at 2: the first and the
    // last start from zero. A repeated 6/0 adds nothing, because the total was already set and
    // nothing was done yet.
    int passes = 0;
    int tellings = 0;
    int lastTotal = 0;
    int lastDone = 0;
    // done() falls back once a pass is over, so the highest figure is kept here for checks made
    // afterwards.
    int mostDone = 0;
};

TEST_F(PrefetchTest, FetchesTheAccountsSeenLastFirst)
{
    const QStringList usernames = addPhotos(6);
    // Has no photo address, so it must not raise the total above 6.
    directory->upsert(profile(u"nothing"_s));
    EXPECT_TRUE(standIn.requests().isEmpty()) << "switched off";

    const Duration switchedOn = clock.uptime();
    directory->prefetch().setEnabled(true);
    ASSERT_TRUE(clock.runUntil([this] { return directory->prefetch().total() == 6; }));
    EXPECT_EQ(clock.uptime(), switchedOn) << "switching it on starts a pass at once";
    // The sixth photo can be saved a little before the pass ends, so both conditions are needed.
    ASSERT_TRUE(clock.runUntil([this] { return directory->cachedAvatarCount() == 6 && isIdle(); }, 1min));

    // Two workers: each photo is asked for at most one place away from its rank.
    const QStringList requested = requestedNames();
    ASSERT_EQ(requested.size(), 6);
    // The account of rank 2 has photo 3, and its request may come in place 1, 2 or 3, since either
    // worker may send first.
    for (int rank = 0; rank < 6; ++rank) {
        const qsizetype place = requested.indexOf(u"/photos/s150x150/%1.jpg"_s.arg(rank + 1));
        EXPECT_LE(std::abs(place - rank), 1) << rank;
    }
    EXPECT_EQ(mostDone, 6);
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(directory->prefetch().downloadedThisSession(), 6);
    // Compared as sets, because two downloads that run side by side may finish in either order.
    EXPECT_EQ(QSet<QString>(directory->prefetch().recent().begin(), directory->prefetch().recent().end()),
              QSet<QString>(usernames.begin(), usernames.end()));
}

TEST_F(PrefetchTest, TellsItsDownloadsTogetherAndItsLastFiguresBeforeThePassEnds)
{
    addPhotos(30);
    directory->prefetch().setEnabled(true);
    // The small step catches the pass early, before the downloads can finish and take the total
    // back to zero.
    ASSERT_TRUE(clock.runUntil([this] { return directory->prefetch().total() == 30; }, 1ms));
    ASSERT_TRUE(clock.runUntil([this] { return directory->cachedAvatarCount() == 30 && isIdle(); }, 1min));
    // Signals are grouped, so the figure 30 could get lost if the total were reset before the last
    // group was told. This check fails in that case.
    EXPECT_EQ(mostDone, 30);
    EXPECT_EQ(passes, 1);
    EXPECT_LT(tellings, 20) << "not once a photo";
}

TEST_F(PrefetchTest, StartsAfterLaunchAndGivesUpAfter25FailuresInARow)
{
    // These paths yield no photo, so each download fails.
    addPhotos(40, u"gone"_s, u"/nothing/%1.jpg"_s);
    settings.set(Keys::igPrefetchAvatars, true);
    start();
    observe();
    // The restart reads the saved setting, and the launch pass comes 3 s later: nothing may be
    // sent at 2.9 s, and the next 100 ms complete the wait.
    clock.advance(2900ms);
    EXPECT_TRUE(standIn.requests().isEmpty());
    clock.advance(100ms);
    ASSERT_TRUE(clock.runUntil([this] { return directory->prefetch().total() == 40; }, 1ms));

    ASSERT_TRUE(clock.runUntil([this] { return directory->prefetch().total() == 0; }, 1min));
    // The other worker may have a download under way when the 25th failure arrives, so 26 is
    // allowed as well. Failures count as done, and the two checks below show one request and one
    // mark for each.
    EXPECT_GE(mostDone, 25);
    EXPECT_LE(mostDone, 26);
    EXPECT_EQ(standIn.requests().size(), mostDone);
    EXPECT_EQ(directory->failed().size(), mostDone);
}

TEST_F(PrefetchTest, ARequestDuringAPassBringsOneMorePass)
{
    addPhotos(4);
    directory->prefetch().setEnabled(true);
    ASSERT_TRUE(clock.runUntil([this] { return directory->prefetch().total() == 4; }, 1ms));
    // Three requests during one pass must fold into a single further pass.
    for (int n = 0; n < 3; ++n)
        directory->prefetchAvatars();
    // Seen last of all, so it is before the point that the running pass has reached.
    directory->upsert(withPhoto(u"late"_s, standIn.address().url(u"/photos/s150x150/99.jpg"_s).toString()));
    ASSERT_TRUE(clock.runUntil([this] { return directory->cachedAvatarCount() == 5 && isIdle(); }, 1min));
    // Leaves time for a third pass, which would show up in the count below. The five requests are
    // the first four photos and "late", so the second pass skips what is already saved.
    clock.runFor(10s);
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(standIn.requests().size(), 5);
}

TEST_F(PrefetchTest, ChangesMadeWhileTheListIsPutTogetherReachIt)
{
    addPhotos(3);
    directory->prefetch().setEnabled(true);
    // The pass has been asked for, but its total is not out yet. From 3 accounts, "late" adds one
    // and user1 drops out below with a default photo, which leaves 3 again.
    directory->upsert(withPhoto(u"late"_s, standIn.address().url(u"/photos/s150x150/99.jpg"_s).toString()));
    IGProfile anonymous = *directory->profile(u"user1"_s);
    anonymous.hasAnonymousPic = true;
    directory->upsert(anonymous);
    ASSERT_TRUE(clock.runUntil([this] { return directory->prefetch().total() > 0; }, 1ms));
    EXPECT_EQ(directory->prefetch().total(), 3);
    ASSERT_TRUE(clock.runUntil([this] { return directory->cachedAvatarCount() == 3 && isIdle(); }, 1min));
    EXPECT_EQ(directory->profile(u"user1"_s)->cachedPicID, std::nullopt);

    // Clearing makes the list anew.
    directory->clearAvatars();
    directory->prefetchAvatars();
    ASSERT_TRUE(clock.runUntil([this] { return directory->cachedAvatarCount() == 3 && isIdle(); }, 1min));
    // Three downloads before the clearing and the same three after it.
    EXPECT_EQ(standIn.requests().size(), 6);
}

TEST_F(PrefetchTest, StoppingEndsThePassAndALaterRequestStartsAnew)
{
    addPhotos(8);
    directory->prefetch().setEnabled(true);
    // Stops with two photos saved and both workers busy with the next two.
    ASSERT_TRUE(clock.runUntil([this] { return directory->cachedAvatarCount() == 2; }, 1min));
    directory->cancelPrefetch();
    EXPECT_EQ(directory->prefetch().total(), 0);
    clock.runFor(10s);
    EXPECT_EQ(directory->cachedAvatarCount(), 2);
    EXPECT_EQ(directory->failed().size(), 2) << "the two downloads under way were cut short";

    // Off and on again.
    directory->prefetch().setEnabled(false);
    // A request while the prefetch is off must not start anything.
    directory->prefetchAvatars();
    EXPECT_EQ(directory->prefetch().total(), 0);
    directory->prefetch().setEnabled(true);
    // Of 8 accounts, 2 are saved and 2 have failed, which leaves 4. The clock does not run between
    // the switch and this check, so the pass has to begin within the call.
    EXPECT_EQ(directory->prefetch().total(), 4);
    directory->prefetch().setEnabled(false);
    directory->prefetch().setEnabled(true);
    EXPECT_EQ(directory->prefetch().total(), 2) << "the two that had begun their wait count as failed";
    // Two photos from the first pass and two from the last. The middle pass was cut off before it
    // saved any, yet it counts among the three.
    ASSERT_TRUE(clock.runUntil([this] { return directory->cachedAvatarCount() == 4 && isIdle(); }, 1min));
    EXPECT_EQ(directory->failed().size(), 4);
    EXPECT_EQ(passes, 3);
}

TEST_F(PrefetchTest, KeepsTheLatest24Downloads)
{
    const QStringList usernames = addPhotos(26);
    for (const QString& username : usernames)
        ASSERT_FALSE(fetch(username).isNull());
    // A reference, not a copy: the checks after the last fetch read the changed list through it.
    const QStringList& recent = directory->prefetch().recent();
    ASSERT_EQ(recent.size(), 24);
    // The newest comes first. Of user0 to user25 the two oldest, user0 and user1, have been pushed
    // out.
    EXPECT_EQ(recent.first(), u"user25"_s);
    EXPECT_EQ(recent.last(), u"user2"_s);
    EXPECT_EQ(directory->prefetch().downloadedThisSession(), 26);

    IGProfile newPhoto = *directory->profile(u"user10"_s);
    // The saved photo was recorded under the path of its address, so this id makes the key differ
    // and the fetch downloads again. The name must then move to the front and not appear twice.
    newPhoto.picID = u"new"_s;
    directory->upsert(newPhoto);
    ASSERT_FALSE(fetch(u"user10"_s).isNull());
    EXPECT_EQ(recent.first(), u"user10"_s);
    EXPECT_EQ(recent.count(u"user10"_s), 1);
    EXPECT_EQ(recent.size(), 24);
}

} // namespace
