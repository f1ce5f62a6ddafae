#pragma once

#include "Instagram/History/InstagramStore.h"
#include "Instagram/Sync/IGDirectDownloader.h"
#include "support/App/OnlineApp.h"

inline QStringList numbered(const QString& prefix, int count)
{
    QStringList names;
    for (int number = 1; number <= count; ++number)
        names.append(prefix + QString::number(number).rightJustified(3, u'0'));
    return names;
}

/// The user has 30 followers and follows 14 accounts: with 12 to a page, that is pages 1 to 3 of the followers and
/// pages 4 and 5 of the whole download.
struct OwnListsTest : OnlineAppTest {
    explicit OwnListsTest(bool isLoggedIn = true)
    {
        StandInAccount& me = standIn.accounts.me();
        // Served newest first, as the service does, so that the snapshot has to sort them.
        QList<StandInAccount*> fans = standIn.accounts.addMany(u"fan"_s, 30);
        std::ranges::reverse(fans);
        for (StandInAccount* fan : fans)
            StandInAccounts::follow(*fan, me);
        for (StandInAccount* idol : standIn.accounts.addMany(u"idol"_s, 14))
            StandInAccounts::follow(me, *idol);
        if (isLoggedIn)
            logIn();
    }

    IGDirectDownloader& downloader() { return services().downloader; }

    /// What the interface tells of the last failure; empty when there is none.
    QString errorText()
    {
        const std::optional<IGDownloadProblem>& error = services().downloader.error();
        return error ? error->description() : QString();
    }

    /// Quits and starts again, once the history and the checkpoints are loaded.
    void restart()
    {
        quit();
        clock.await(store().whenLoaded({}));
        clock.await(downloader().whenLoaded({}));
    }
    InstagramStore& store() { return services().store; }

    static IGImportOptions options(IGImportScope scope = IGImportScope::both)
    {
        return {.scope = scope, .pace = IGImportPace::fast, .skipDuplicates = false};
    }

    void start(IGImportOptions chosen = options())
    {
        downloader().start(chosen, {}, IGDirectDownloader::savingInto(store(), chosen.skipDuplicates));
    }

    /// Lets the download run to its end, and its last writes land.
    void finish()
    {
        ASSERT_TRUE(clock.runUntil([&] { return !downloader().isRunning(); }));
        clock.runFor(1s);
    }

    QList<StandInRequest> pages() const { return standIn.requests("/api/v1/friendships/"); }

    /// The friendship requests to come are answered as usual `count` times, and then hang.
    void hangAfter(int count)
    {
        QList<Reply::Any> replies(count, Reply::Usual());
        replies.append(Reply::Hang());
        standIn.script("/api/v1/friendships/", replies);
    }

    QByteArray checkpointFile(IGImportScope scope = IGImportScope::both)
    {
        return readFile(downloader().checkpointPath(scope));
    }

    void expectCompleteSnapshot()
    {
        ASSERT_FALSE(store().snapshots().isEmpty());
        const IGSnapshot& snapshot = store().snapshots().last();
        EXPECT_EQ(snapshot.followers.usernames(), numbered(u"fan"_s, 30));
        EXPECT_EQ(snapshot.following.usernames(), numbered(u"idol"_s, 14));
    }
};
