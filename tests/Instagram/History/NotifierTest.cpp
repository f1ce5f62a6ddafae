/*
 * Checks which desktop notifications are sent for follower changes and tracked accounts, and with
 * which words. A real D-Bus service, run by the test itself, records each Notify call. The fixture
 * hands insights to the notifier, then sends a marker through the same channel and reads the
 * record once the marker has arrived. The id of the last snapshot dealt with is kept in the
 * settings, which is why announcing the same insights again shows nothing.
 */
#include "Core/JsonWriter.h"
#include "Core/SettingsKeys.h"
#include "Instagram/Notifier/IGNotifier.h"
#include "NotificationServer.h"
#include "Platform/Notifications.h"
#include "support/History/Histories.h"
#include "support/TestHome.h"

#include <QDBusConnectionInterface>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString serviceName = u"org.freedesktop.Notifications"_s;

} // namespace

// The connection has a name of its own, so the server is a separate peer on the bus and calls from
// the code under test really travel through it.
NotificationServer::NotificationServer()
    : m_connection(QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"notification-server"_s))
{
    // The object is registered before the name, so that whoever sees the service appear can
    // already call it.
    m_connection.registerObject(u"/org/freedesktop/Notifications"_s, this, QDBusConnection::ExportAllSlots);
    // A desktop's own service may hold the name. Going on would send the test's messages there and
    // leave shown empty, so the test stops.
    if (!m_connection.registerService(serviceName))
        throw std::runtime_error("the notification service is taken");
}

// Gives up the name and the connection, so that a test can create a second server under the same
// names afterwards.
NotificationServer::~NotificationServer()
{
    m_connection.unregisterService(serviceName);
    QDBusConnection::disconnectFromBus(u"notification-server"_s);
}

uint NotificationServer::Notify(const QString&, uint, const QString& icon, const QString& summary, const QString& body,
                                const QStringList&, const QVariantMap& hints, int)
{
    // The values follow the order of the fields in Shown, not that of the parameters. Title and
    // body are both strings, so swapping them would still compile.
    shown.append({summary, body, hints, icon});
    // The size after appending makes the first id 1; zero isn't a valid notification id.
    return uint(shown.size());
}

QStringList NotificationServer::GetCapabilities()
{
    // "body-markup" says that the body is read as markup, so a literal < or & has to arrive
    // escaped.
    return {u"body"_s, u"body-markup"_s};
}

namespace {

struct NotifierTest : TestHome {
    NotifierTest()
    {
        settings.set(Keys::igLanguage, u"en"_s);
        // The notifier learns of the service through the bus, which takes a moment. A change
        // announced earlier would be dropped without a trace.
        EXPECT_TRUE(waitUntil([this] { return notifier.available(); }));
    }

    /// A snapshot imported just now, after one of the day before.
    IGInsightsPtr fresh(std::string_view before, std::string_view now)
    {
        IGSnapshot latest = snapshotOf(march(9), now);
        // The time of import decides whether a change is still news, so it is set to the test
        // clock's present.
        latest.importedAt = clock.now();
        return insightsOf({snapshotOf(march(8), before), latest});
    }

    /// What was shown, after all that was asked before.
    QList<NotificationServer::Shown> shownSoFar()
    {
        // An earlier call may have left a mark at the end. In the tracked accounts test the second
        // call starts with six entries, the last of them a mark, and must wait for a seventh.
        const qsizetype count = server->shown.size();
        // Messages of one sender arrive in order, so once the mark is there, all that was posted
        // before it is there too. This also lets a test prove that nothing was shown, without
        // waiting for a fixed time.
        notifications.post(u"mark"_s, u"mark"_s, {});
        EXPECT_TRUE(waitUntil([&] { return server->shown.size() > count && server->shown.last().title == u"mark"; }));
        QList<NotificationServer::Shown> shown = server->shown;
        shown.removeIf([](const auto& one) { return one.title == u"mark"; });
        return shown;
    }

    QStringList titlesSoFar()
    {
        QStringList titles;
        for (const auto& one : shownSoFar())
            titles.append(one.title + u" | "_s + one.body);
        return titles;
    }

    void announce(const IGInsightsPtr& insights, const QSet<QString>& watched = {})
    {
        notifier.insightsChanged(*insights, [&watched](const QString& username) { return watched.contains(username); });
    }

    QString lastNotified() const { return settings.value(u"igLastNotifiedSnapshot").toString(); }

    // Declared first so that the service exists before the notifier looks for it and goes away
    // after it; optional so that a test can stop and restart it.
    std::optional<NotificationServer> server{std::in_place};
    Notifications notifications;
    IGNotifier notifier{settings, clock, notifications};
};

TEST_F(NotifierTest, AnnouncesTheNewestChangeOnce)
{
    const IGInsightsPtr insights = fresh("a b c d e", "b f g");
    announce(insights, {u"c"_s});
    announce(insights, {u"c"_s});
    // From a to e only b stays, so four are lost, and f and g are gained. The watched c takes the
    // title, the body names the first three of the lost, and the second announcement adds nothing.
    EXPECT_THAT(titlesSoFar(), ElementsAre(u"⭐ @c unfollowed you | −4 lost · +2 gained · @a, @c, @d…"));
    EXPECT_EQ(lastNotified(), uuidString(insights->ordered.last().id));
    EXPECT_EQ(server->shown.first().hints.value(u"sound-name"_s), u"message-new-instant"_s);
}

// The desktop finds the sender's entry and icon only under the names that they are installed with.
TEST_F(NotifierTest, NamesTheSenderByTheInstalledDesktopEntry)
{
    announce(fresh("a b", "a"));
    const auto shown = shownSoFar();
    ASSERT_THAT(shown, testing::SizeIs(1));
    EXPECT_EQ(shown[0].icon, QStringLiteral(QUENLITH_APP_ID));
    EXPECT_EQ(shown[0].hints.value(u"desktop-entry"_s), QStringLiteral(QUENLITH_APP_ID));
}

TEST_F(NotifierTest, NamesOneAndCountsMany)
{
    // One person is named in the title and not repeated in the body. Several are counted, and only
    // those who left are listed by name. When both happen, the loss makes the title.
    announce(fresh("a b", "a"));
    announce(fresh("a", "a b c d"));
    announce(fresh("a", "a x"));
    announce(fresh("a b c", "a"));
    settings.set(Keys::igLanguage, u"pt"_s);
    announce(fresh("a b c", "d"));
    EXPECT_THAT(titlesSoFar(),
                ElementsAre(u"@b unfollowed you | −1 lost", u"3 new followers | +3 gained",
                            u"@x started following you | +1 gained", u"2 people unfollowed you | −2 lost · @b, @c",
                            u"3 pessoas pararam de te seguir | −3 saíram · +1 chegou · @a, @b, @c"));
}

TEST_F(NotifierTest, TheBodyIsShownAsTextNotAsMarkup)
{
    // Two losses are needed here: a single one would put the name into the title, and the body
    // would hold no name to escape.
    announce(fresh("a<b>&c x", ""));
    const auto shown = shownSoFar();
    ASSERT_THAT(shown, testing::SizeIs(1));
    EXPECT_EQ(shown[0].body, u"−2 lost · @a&lt;b&gt;&amp;c, @x");
}

TEST_F(NotifierTest, StaysQuietAboutWhatIsNotNewsButMovesOn)
{
    const IGInsightsPtr baseline = insightsOf({snapshotOf(march(9), "a")});
    announce(baseline);
    // A baseline isn't news, and it isn't recorded as notified either.
    EXPECT_EQ(lastNotified(), u"");

    const IGInsightsPtr sameLists = fresh("a", "a");
    announce(sameLists);
    // Equal lists show nothing, but the snapshot is recorded as dealt with.
    EXPECT_EQ(lastNotified(), uuidString(sameLists->ordered.last().id));

    settings.set(Keys::igNotifyChanges, false);
    const IGInsightsPtr whileOff = fresh("a", "b");
    announce(whileOff);
    // The id moves on while notifications are off. Otherwise switching them on, as done next,
    // would bring up an old change.
    EXPECT_EQ(lastNotified(), uuidString(whileOff->ordered.last().id));
    settings.set(Keys::igNotifyChanges, true);
    announce(whileOff);

    IGSnapshot old = snapshotOf(march(9), "c");
    // Fifteen minutes after the import a change is too old to be shown; fourteen minutes, as in
    // the next case, is still fresh.
    old.importedAt = clock.now() - 15min;
    announce(insightsOf({snapshotOf(march(8), "a"), old}));

    IGSnapshot recentImportOfAnOldCapture = snapshotOf(march(1), "a");
    recentImportOfAnOldCapture.importedAt = clock.now() - 14min;
    // The capture dates from the first of March, before those announced above, and is still shown:
    // age is counted from the import, not from the capture.
    announce(insightsOf({snapshotOf(at("2026-02-01T12:00:00Z"), ""), recentImportOfAnOldCapture}));
    EXPECT_THAT(titlesSoFar(), ElementsAre(u"@a started following you | +1 gained"));
}

TEST_F(NotifierTest, AnnouncesNothingWithoutTheService)
{
    server.reset();
    // The loss of the service is noticed through the bus as well, so the test waits before it
    // announces.
    EXPECT_TRUE(waitUntil([this] { return !notifier.available(); }));
    announce(fresh("a", "b"));
    // Nothing could be shown, so nothing is recorded as notified.
    EXPECT_EQ(lastNotified(), u"");

    server.emplace();
    EXPECT_TRUE(waitUntil([this] { return notifier.available(); }));
    announce(fresh("a", "b"));
    EXPECT_THAT(titlesSoFar(), ElementsAre(u"@a unfollowed you | −1 lost · +1 gained"));
}

TEST_F(NotifierTest, TellsWhatATrackedAccountDid)
{
    // The values are the id, the name, whom the account started and stopped following, and how
    // many followers it gained and lost.
    notifier.trackedChanged({u"1"_s, u"ana"_s, {}, {}, 2, 0});
    notifier.trackedChanged({u"1"_s, u"ana"_s, {u"x"_s}, {}, 0, 0});
    notifier.trackedChanged({u"1"_s, u"ana"_s, {u"a"_s, u"b"_s, u"c"_s, u"d"_s}, {u"e"_s, u"f"_s}, 1, 3});
    notifier.trackedChanged({u"1"_s, u"ana"_s, {}, {u"e"_s}, 0, 0});
    notifier.trackedChanged({u"1"_s, u"ana"_s, {}, {}, 0, 0});
    settings.set(Keys::igLanguage, u"pt"_s);
    notifier.trackedChanged({u"1"_s, u"ana"_s, {u"a"_s, u"b"_s}, {u"e"_s}, 0, 1});
    // Six calls give five messages, as the one without any change is skipped. A single account is
    // named in the title; only longer lists go into the body, cut after three names. Follower
    // figures appear in pairs, such as +0 −1, once one of them isn't zero.
    EXPECT_THAT(titlesSoFar(),
                ElementsAre(u"@ana had follower changes | followers: +2 −0", u"@ana followed @x | ",
                            u"@ana followed 4 accounts and unfollowed 2 | + @a, @b, @c… · − @e, @f · followers: +1 −3",
                            u"@ana unfollowed @e | ",
                            u"@ana seguiu 2 contas e deixou de seguir @e | + @a, @b · seguidores: +0 −1"));

    // The general switch silences tracked accounts too, and their own switch does so alone. The
    // count stays at five.
    settings.set(Keys::igNotifyChanges, false);
    notifier.trackedChanged({u"1"_s, u"ana"_s, {u"x"_s}, {}, 0, 0});
    settings.set(Keys::igNotifyChanges, true);
    settings.set(Keys::igNotifyTracked, false);
    notifier.trackedChanged({u"1"_s, u"ana"_s, {u"x"_s}, {}, 0, 0});
    EXPECT_THAT(titlesSoFar(), testing::SizeIs(5));
}

} // namespace
