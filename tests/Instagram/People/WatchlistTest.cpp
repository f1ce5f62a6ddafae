/*
 * Checks a list of starred usernames and notes that keeps itself in one JSON file, looking at both
 * the memory and the bytes on disk. Rebuilding the list from the same path shows what survived,
 * and taking the file away before a change shows whether the change saved anything. Renames go
 * another way: events are filed into the insights first, and the list then reads them from there.
 */
#include "Instagram/History/IGInsights.h"
#include "Instagram/People/IGWatchlist.h"
#include "support/TestHome.h"

namespace {

struct WatchlistTest : TestHome {
    void reload() { watchlist.emplace(path, clock); }

    /// Whether the call wrote the file: it is taken away first.
    bool writes(const std::function<void()>& change)
    {
        QFile::remove(path);
        change();
        return QFile::exists(path);
    }

    static IGEvent rename(const QString& from, const QString& to, const char* date)
    {
        return {.username = to, .kind = IGEventKind::renamed, .date = at(date), .oldUsername = from};
    }

    /// `events` newest first, as the history keeps them.
    void follow(QList<IGEvent> events)
    {
        // Filed twice, and appended so that both lists stay newest first. A rename lands under its
        // new username. Events from an earlier call stay in the insights until a test clears them.
        for (const IGEvent& event : events) {
            insights.eventsByKind[event.kind].append(event);
            insights.eventsByUser[event.username].append(event);
        }
        watchlist->followRenames(insights);
    }

    QString path = paths.file(u"watchlist.json"_s);
    std::optional<IGWatchlist> watchlist{std::in_place, path, clock};
    IGInsights insights;
};

TEST_F(WatchlistTest, StarsAreWrittenAtOnceAndReadBackToTheSecond)
{
    EXPECT_TRUE(watchlist->starred().isEmpty());
    // The star falls three quarters into a second. The file and the reloaded value both say
    // 15:00:00, so the fraction is cut off and not rounded up to 15:00:01.
    clock.advance(750ms);
    watchlist->toggle(u"ana/b"_s);
    EXPECT_EQ(readFile(path),
              "{\n  \"notes\" : {},\n  \"starred\" : {\n    \"ana\\/b\" : \"2026-03-10T15:00:00Z\"\n  }\n}");
    reload();
    EXPECT_EQ(watchlist->starred().value(u"ana/b"_s), at("2026-03-10T15:00:00Z"));

    EXPECT_TRUE(writes([this] { watchlist->toggle(u"ana/b"_s); }));
    EXPECT_FALSE(watchlist->isStarred(u"ana/b"_s));
    EXPECT_FALSE(readFile(path).contains("ana"));
}

TEST_F(WatchlistTest, NeverOverwritesAFileThatItCouldNotRead)
{
    const QString aside = paths.file(u"watchlist.unreadable.json"_s);
    // Four ways to be unreadable: a missing `notes`, a date with a fraction, a note that is a
    // number, and broken JSON. One bad entry rejects the file as a whole.
    for (const QByteArray& bytes :
         {QByteArray(R"({"starred":{}})"), QByteArray(R"({"notes":{},"starred":{"a":"2026-03-10T15:00:00.5Z"}})"),
          QByteArray(R"({"notes":{"a":1},"starred":{}})"), QByteArray("[")}) {
        SCOPED_TRACE(bytes.toStdString());
        QFile::remove(aside);
        writeFile(path, bytes);
        reload();
        EXPECT_TRUE(watchlist->starred().isEmpty());
        EXPECT_TRUE(watchlist->notes().isEmpty());
        EXPECT_EQ(readFile(path), bytes) << "untouched until the first save";
        watchlist->toggle(u"bo"_s);
        EXPECT_EQ(readFile(aside), bytes);
        EXPECT_TRUE(readFile(path).contains("bo"));
    }
}

TEST_F(WatchlistTest, ANoteIsTrimmedOnlyToCompare)
{
    ASSERT_TRUE(writes([this] { EXPECT_TRUE(watchlist->setNote(u"ana"_s, u"  hello "_s)); }));
    EXPECT_EQ(watchlist->notes().value(u"ana"_s), u"  hello "_s);
    // Trimming applies to the incoming text, not to the stored one: "hello" differs from the
    // stored "  hello " and is written, while "hello " trims to the stored "hello" and is not.
    EXPECT_TRUE(writes([this] { EXPECT_TRUE(watchlist->setNote(u"ana"_s, u"hello"_s)); }));
    EXPECT_FALSE(writes([this] { EXPECT_TRUE(watchlist->setNote(u"ana"_s, u"hello "_s)); }));
    EXPECT_EQ(watchlist->notes().value(u"ana"_s), u"hello"_s);
    // A blank note removes the entry. Where there was none, as with bo below, the call still
    // succeeds but writes nothing.
    EXPECT_TRUE(writes([this] { EXPECT_TRUE(watchlist->setNote(u"ana"_s, u"   "_s)); }));
    EXPECT_FALSE(watchlist->notes().contains(u"ana"_s));
    EXPECT_FALSE(writes([this] { EXPECT_TRUE(watchlist->setNote(u"bo"_s, u""_s)); }));
}

TEST_F(WatchlistTest, AFailedNoteWriteIsReportedAndRetried)
{
    {
        const FullDisk full;
        EXPECT_FALSE(watchlist->setNote(u"ana"_s, u"hello"_s));
    }
    EXPECT_EQ(watchlist->notes().value(u"ana"_s), u"hello"_s) << "kept in memory";
    // An unchanged note normally writes nothing, so the list has to remember that its last save
    // failed. The reload proves that the text reached the file this time.
    EXPECT_TRUE(watchlist->setNote(u"ana"_s, u"hello"_s)) << "the same text saves what is waiting";
    reload();
    EXPECT_EQ(watchlist->notes().value(u"ana"_s), u"hello"_s);
}

TEST_F(WatchlistTest, AnAssistantsChangeIsPublishedOnlyOnceItIsOnDisk)
{
    watchlist->toggle(u"ana"_s);
    const Instant starred = clock.now();
    clock.advance(7 * 24h);

    EXPECT_TRUE(writes([this] { EXPECT_TRUE(watchlist->update(u"ana"_s, true, std::nullopt)); }));
    EXPECT_EQ(watchlist->starred().value(u"ana"_s), starred);
    EXPECT_EQ(readFile(path), R"({"notes":{},"starred":{"ana":"2026-03-10T15:00:00Z"}})") << "compact";
    EXPECT_TRUE(writes([this] { EXPECT_TRUE(watchlist->update(u"ana"_s, std::nullopt, std::nullopt)); }));

    EXPECT_TRUE(watchlist->update(u"ana"_s, std::nullopt, u"note"_s));
    {
        const FullDisk full;
        // Unlike `setNote`, which keeps the new text in memory after a failed write, `update`
        // leaves star and note as they were.
        EXPECT_FALSE(watchlist->update(u"ana"_s, false, u"  "_s));
        EXPECT_FALSE(watchlist->update(u"bo"_s, true, u"x"_s));
    }
    EXPECT_TRUE(watchlist->isStarred(u"ana"_s));
    EXPECT_EQ(watchlist->notes().value(u"ana"_s), u"note"_s);
    EXPECT_FALSE(watchlist->isStarred(u"bo"_s));

    EXPECT_TRUE(watchlist->update(u"ana"_s, false, u"  "_s));
    EXPECT_TRUE(watchlist->starred().isEmpty());
    EXPECT_TRUE(watchlist->notes().isEmpty());
}

TEST_F(WatchlistTest, StarsAndNotesFollowRenames)
{
    watchlist->toggle(u"a"_s);
    const Instant starred = clock.now();
    clock.advance(1h);
    EXPECT_TRUE(watchlist->setNote(u"a"_s, u"from a"_s));
    watchlist->toggle(u"x"_s);
    watchlist->toggle(u"y"_s);
    EXPECT_TRUE(watchlist->setNote(u"x"_s, u"from x"_s));
    EXPECT_TRUE(watchlist->setNote(u"y"_s, u"y's own"_s));
    clock.advance(24h);
    const Instant yStarred = watchlist->starred().value(u"y"_s);

    EXPECT_TRUE(writes([&] {
        // Given newest first, but a became b before b became c. Applied in the given order the
        // star would stop at b, so the oldest has to come first. For x to y both names are taken:
        // y keeps its own star and note, and those of x are dropped.
        follow({rename(u"b"_s, u"c"_s, "2026-03-09T00:00:00Z"), rename(u"a"_s, u"b"_s, "2026-03-08T00:00:00Z"),
                rename(u"x"_s, u"y"_s, "2026-03-07T00:00:00Z")});
    }));
    EXPECT_EQ(watchlist->starred().keys().size(), 2);
    EXPECT_EQ(watchlist->starred().value(u"c"_s), starred);
    EXPECT_EQ(watchlist->starred().value(u"y"_s), yStarred);
    EXPECT_EQ(watchlist->notes().value(u"c"_s), u"from a"_s);
    EXPECT_EQ(watchlist->notes().value(u"y"_s), u"y's own"_s);
    EXPECT_FALSE(watchlist->notes().contains(u"x"_s));

    // Without this the renames above would be followed again. A rename that lacks its old username
    // and an event of another kind both change nothing.
    insights = {};
    EXPECT_FALSE(writes([&] {
        follow({{.username = u"c"_s, .kind = IGEventKind::renamed, .date = at("2026-03-09T00:00:00Z")},
                {.username = u"c"_s, .kind = IGEventKind::lostFollower, .date = at("2026-03-09T00:00:00Z")}});
    }));
}

TEST_F(WatchlistTest, AnOldRenameLeavesWhoeverHoldsTheOldUsernameNow)
{
    watchlist->toggle(u"old"_s);
    EXPECT_TRUE(watchlist->setNote(u"old"_s, u"the new holder"_s));
    watchlist->toggle(u"listed"_s);

    insights.currentFollowers = {u"listed"_s};
    // Two signs that an old username is in use: `old` has an event on 5 March, after its rename on
    // 1 March, and `listed` is among the current followers. Either is enough to leave the entry in
    // place.
    const IGEvent later{.username = u"old"_s, .kind = IGEventKind::gainedFollower, .date = at("2026-03-05T00:00:00Z")};
    EXPECT_FALSE(writes([&] {
        follow({later, rename(u"listed"_s, u"moved"_s, "2026-03-02T00:00:00Z"),
                rename(u"old"_s, u"new"_s, "2026-03-01T00:00:00Z")});
    }));
    EXPECT_TRUE(watchlist->isStarred(u"old"_s));
    EXPECT_TRUE(watchlist->isStarred(u"listed"_s));
    EXPECT_EQ(watchlist->notes().value(u"old"_s), u"the new holder"_s);
    EXPECT_FALSE(watchlist->isStarred(u"new"_s));
}

TEST_F(WatchlistTest, TheStarSaysWhatAClickWillDo)
{
    localization.setLanguage(IGLanguage::en);
    EXPECT_EQ(IGWatchlist::starTip(true), u"Watching · click to stop"_s);
    localization.setLanguage(IGLanguage::pt);
    EXPECT_EQ(IGWatchlist::starTip(false), u"Observar esta conta (aparece em Observados e avisa se ela sair)"_s);
}

} // namespace
