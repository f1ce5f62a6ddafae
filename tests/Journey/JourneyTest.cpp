#include "App/Shell/Shell.h"
#include "Core/JsonWriter.h"
#include "Core/SettingsKeys.h"
#include "Instagram/Actions/IGActionQueue.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/Journal/IGMCPJournal.h"
#include "Instagram/Lookup/IGCountsWorker.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/Tracked/IGTrackedSync.h"
#include "Instagram/Web/IGWeb.h"
#include "MCP/IGMCPService.h"
#include "Platform/Settings.h"
#include "Views/Navigation/AppModel.h"
#include "support/App/OnlineApp.h"
#include "support/History/Exports.h"
#include "support/History/Histories.h"
#include "support/MCP/McpTestSupport.h"
#include "support/Patience.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using testing::ElementsAre;

namespace {

/// A user's first days with the application, from the export they had to the restart after a week of use.
struct JourneyTest : OnlineAppTest {
    JourneyTest()
    {
        keyring = &fakeKeyring;
        StandInAccount& me = standIn.accounts.me();
        for (const char* name : {"ana", "bia", "caio", "duda", "enzo"})
            StandInAccounts::follow(standIn.accounts[QString::fromLatin1(name)], me);
        for (const char* name : {"ana", "bia", "fabi", "gil"})
            StandInAccounts::follow(me, standIn.accounts[QString::fromLatin1(name)]);
        standIn.accounts[u"ana"_s].shownFollowers = 1234;
        for (const char* name : {"hugo", "ines", "joao"})
            StandInAccounts::follow(star, standIn.accounts[QString::fromLatin1(name)]);
    }

    /// Opens the main window over the application, as a start does.
    void open()
    {
        shell = std::make_unique<Shell>(services());
        if (!QTest::qWaitForWindowExposed(&window(), patience))
            throw std::runtime_error("the window did not show");
    }

    /// Closes the window and quits, then starts again over the same folders.
    void restart()
    {
        shell.reset();
        quit();
        settle(clock, services().store);
        open();
    }

    QQuickWindow& window() const { return *shell->mainWindow(); }
    AppModel& app() const { return shell->appModel(); }

    /// The first visible item, popups included, that `matches`.
    QQuickItem* find(const std::function<bool(QQuickItem&)>& matches) const
    {
        QQuickItem* root = window().contentItem();
        while (root->parentItem())
            root = root->parentItem();
        std::function<QQuickItem*(QQuickItem*)> search = [&](QQuickItem* item) -> QQuickItem* {
            if (!item->isVisible())
                return nullptr;
            if (matches(*item))
                return item;
            for (QQuickItem* child : item->childItems()) {
                if (QQuickItem* found = search(child))
                    return found;
            }
            return nullptr;
        };
        return search(root);
    }

    QQuickItem* named(const QString& name) const
    {
        return find([&](QQuickItem& item) { return item.objectName() == name; });
    }

    /// A button or a label that shows this text.
    QQuickItem* showing(const QString& text) const
    {
        return find([&](QQuickItem& item) { return item.property("text").toString() == text; });
    }

    /// Waits until the item is there and takes input, and clicks its middle.
    void click(const std::function<QQuickItem*()>& target)
    {
        QQuickItem* item = nullptr;
        // Animations run in real time.
        const bool ready = waitUntil([&] {
            item = target();
            return item && item->isEnabled() && item->opacity() > 0.99;
        });
        if (!ready)
            throw std::runtime_error("nothing to click");
        // The sheets and the confirmations move into place before they take clicks.
        QTest::qWait(300);
        item = target();
        const QPointF centre = item->mapToScene({item->width() / 2, item->height() / 2});
        QTest::mouseClick(&window(), Qt::LeftButton, {}, centre.toPoint());
    }
    void clickNamed(const QString& name)
    {
        click([&] { return named(name); });
    }
    void clickText(const QString& text)
    {
        click([&] { return showing(text); });
    }

    /// Waits for the import sheet to end, and closes it.
    void finishImport(const QString& completion)
    {
        ASSERT_TRUE(clock.runUntil([&] { return showing(completion) != nullptr; })) << completion.toStdString();
        clickText(u"Done"_s);
        ASSERT_TRUE(clock.runUntil([&] { return !app().isImportPresented(); }));
        settle(clock, services().store);
    }

    /// A download from the import sheet, to its end.
    void sync()
    {
        QTest::keyClick(&window(), Qt::Key_R, Qt::ControlModifier);
        ASSERT_TRUE(app().isImportPresented());
        clickText(u"Start import"_s);
        finishImport(u"1 new snapshot was added to your history."_s);
    }

    /// Whether the page shows a row for the account.
    bool listsRow(IGTab tab, const QString& username)
    {
        app().go(int(tab));
        return waitUntil(
            [&] { return named(u"event-"_s + username) != nullptr || named(u"account-"_s + username) != nullptr; });
    }

    const IGChange& latestChange()
    {
        const IGChange* change = services().store.insights()->latestChange();
        if (!change)
            throw std::runtime_error("no change");
        return *change;
    }

    /// Speaks to the endpoint as an assistant does, with the token that the settings hand out.
    QJsonObject callTool(const QByteArray& name, const QByteArray& arguments)
    {
        IGMCPService& mcp = services().mcp;
        const QByteArray token = fakeKeyring.secrets.value(u"com.halvenor.quenlith.mcp/Claude Code"_s);
        const auto port = quint16(mcp.url().section(u':', 2).section(u'/', 0, 0).toUInt());
        RawClient client(port);
        client.send(post("Host: 127.0.0.1:" + QByteArray::number(port) + "\r\nAuthorization: Bearer " + token
                             + "\r\nAccept: application/json, text/event-stream\r\nContent-Type: application/json\r\n",
                         R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":")" + name
                             + R"(","arguments":)" + arguments + "}}"));
        const QByteArray answer = client.answer();
        EXPECT_EQ(statusOf(answer), 200) << answer.toStdString();
        return parseJson(bodyOf(answer))[u"result"_s].toObject();
    }

    bool follows(const QString& name) { return standIn.accounts.me().follows(standIn.accounts[name]); }

    /// One read of a tracked account, asked for by the user.
    const IGTrackedAccount& checkTracked(const QString& id)
    {
        IGTrackedSync& tracked = services().tracked;
        const int reads = tracked.account(id)->followingReads.value_or(0);
        tracked.checkNow(id);
        if (!clock.runUntil(
                [&] { return !tracked.runningID() && tracked.account(id)->followingReads.value_or(0) > reads; }))
            throw std::runtime_error("the read did not end");
        return *tracked.account(id);
    }

    FakeKeyring fakeKeyring;
    std::unique_ptr<Shell> shell;
    StandInAccount& star = standIn.accounts[u"star.one"_s];
};

TEST_F(JourneyTest, FromAnExportToAWeekOfUseThatSurvivesARestart)
{
    // The export: someone who has left since, and the lists as they were.
    const QString exported = home.filePath(u"export-2026-03-01.zip"_s);
    writeExportZip(exported, "ana bia caio duda enzo old.friend", "ana bia fabi gil");
    open();
    // Dropped on the window, the files open the import sheet.
    app().openImport(IGImportSource::files, {exported});
    clickText(u"Import snapshots"_s);
    finishImport(u"1 new snapshot was added to your history."_s);
    ASSERT_EQ(services().store.snapshots().size(), 1);

    // The first sync finds who left since the export.
    logIn();
    sync();
    ASSERT_EQ(services().store.snapshots().size(), 2);
    EXPECT_THAT(latestChange().lostFollowers, ElementsAre(u"old.friend"_s));
    EXPECT_TRUE(latestChange().renames.isEmpty());
    EXPECT_TRUE(listsRow(IGTab::lost, u"old.friend"_s));

    // A week later one follower has a new name and another has gone.
    clock.advance(std::chrono::days(7));
    standIn.accounts[u"caio"_s].username = u"caio.novo"_s;
    StandInAccounts::unfollow(standIn.accounts[u"duda"_s], standIn.accounts.me());
    sync();
    ASSERT_EQ(services().store.snapshots().size(), 3);
    EXPECT_THAT(latestChange().lostFollowers, ElementsAre(u"duda"_s));
    EXPECT_THAT(latestChange().renames, ElementsAre(IGRename{u"caio"_s, u"caio.novo"_s}));
    EXPECT_EQ(services().store.insights()->aliases.value(u"caio.novo"_s), QStringList{u"caio"_s});
    EXPECT_TRUE(listsRow(IGTab::lost, u"duda"_s));
    EXPECT_TRUE(listsRow(IGTab::followers, u"caio.novo"_s));

    // Photos and counts fill in behind the lists.
    IGProfileDirectory& directory = services().directory;
    ASSERT_TRUE(clock.runUntil(
        [&] { return directory.avatarTotal() > 0 && directory.cachedAvatarCount() == directory.avatarTotal(); }));
    IGCountsWorker& counts = services().counts;
    ASSERT_TRUE(clock.runUntil([&] { return counts.total() > 0 && counts.never() == 0; }));
    ASSERT_TRUE(directory.profile(u"ana"_s));
    EXPECT_EQ(directory.profile(u"ana"_s)->followerCount, 1234);

    // Unfollowing from a list, and through an assistant.
    ASSERT_TRUE(listsRow(IGTab::notBack, u"gil"_s));
    clickNamed(u"batchSelect"_s);
    clickNamed(u"account-gil"_s);
    clickNamed(u"confirmBatch"_s);
    clickNamed(u"confirm"_s);
    ASSERT_TRUE(clock.runUntil([&] { return !follows(u"gil"_s) && !services().actions.running(); }));
    services().settings.set(Keys::igMCPEnabled, true);
    services().mcp.setEnabled(true);
    services().mcp.generate(IGMCPClient::claude);
    ASSERT_TRUE(clock.runUntil([&] {
        return !services().mcp.isBusy() && services().mcp.state().kind() == IGMCPService::State::Kind::listening;
    }));
    const QJsonObject queued =
        callTool("queue_instagram_action", R"({"action":"unfollow","usernames":["fabi"],"idempotency_key":"j1"})");
    EXPECT_EQ(queued[u"isError"_s], false) << Json::encode(QJsonValue(queued)).toStdString();
    ASSERT_TRUE(clock.runUntil([&] { return !follows(u"fabi"_s) && services().actions.items().isEmpty(); }));
    EXPECT_EQ(services().actions.doneToday(), 2);

    // An account is tracked until it has events.
    const auto prepared = services().tracked.prepareRegistration(u"@star.one"_s, false);
    ASSERT_TRUE(prepared);
    const QString id = prepared->account.id;
    ASSERT_TRUE(services().tracked.registerAccount(prepared->account, false));
    checkTracked(id);
    clock.advance(1h);
    checkTracked(id);
    StandInAccounts::unfollow(star, standIn.accounts[u"hugo"_s]);
    StandInAccounts::follow(star, standIn.accounts[u"kiko"_s]);
    clock.advance(1h);
    const IGTrackedAccount& tracked = checkTracked(id);
    ASSERT_EQ(tracked.events.size(), 2);

    // After a restart everything is where it was, and the user is still logged in.
    const int photos = directory.cachedAvatarCount();
    restart();
    EXPECT_EQ(services().web.loggedUserID(), u"1000"_s);
    ASSERT_EQ(services().store.snapshots().size(), 3);
    EXPECT_THAT(services().store.insights()->latestChange()->renames, ElementsAre(IGRename{u"caio"_s, u"caio.novo"_s}));
    EXPECT_EQ(services().directory.profile(u"ana"_s)->followerCount, 1234);
    EXPECT_EQ(services().directory.cachedAvatarCount(), photos);
    EXPECT_EQ(services().actions.doneToday(), 2);
    ASSERT_TRUE(services().tracked.account(id));
    EXPECT_EQ(services().tracked.account(id)->events.size(), 2);
    EXPECT_TRUE(listsRow(IGTab::lost, u"duda"_s));
    const QList<IGMCPActivity>& activity = services().journal.activity();
    ASSERT_FALSE(activity.isEmpty());
    EXPECT_EQ(activity.last().tool, u"queue_instagram_action"_s);
    EXPECT_EQ(activity.last().status, IGMCPStatus::completed);
    // The download needs no new login.
    QTest::keyClick(&window(), Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(app().isImportPresented());
    EXPECT_TRUE(waitUntil([&] {
        const QQuickItem* start = showing(u"Start import"_s);
        return start && start->isEnabled();
    }));
    shell.reset();
}

TEST_F(JourneyTest, LogsInOnTheServicesOwnPageAndSyncs)
{
    open();
    QTest::keyClick(&window(), Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(app().isImportPresented());
    clickText(u"Connect"_s);

    // The service's page, typed into as a person does.
    QQuickItem* page = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        page = find([](QQuickItem& item) { return item.inherits("QQuickWebEngineView"); });
        return page && !page->property("loading").toBool() && page->property("title").toString() == u"Log in";
    }));
    // What the page says of itself, read back through its title.
    int asked = 0;
    const auto ask = [&](const QString& expression) {
        const QString tag = QString::number(++asked) + u':';
        QMetaObject::invokeMethod(page, "runJavaScript",
                                  Q_ARG(QString, u"document.title = '%1' + (%2)"_s.arg(tag, expression)));
        if (!waitUntil([&] { return page->property("title").toString().startsWith(tag); }))
            throw std::runtime_error("the page did not answer");
        return page->property("title").toString().mid(tag.size());
    };
    // A click that lands while the page is still settling in can miss the field; as a person does, click again.
    const auto clickField = [&](const char* name) {
        return waitUntil([&] {
            const QStringList centre =
                ask(u"(r => (r.x + r.width / 2) + ',' + (r.y + r.height / 2))"
                    u"(document.querySelector('input[name=%1]').getBoundingClientRect())"_s.arg(QLatin1String(name)))
                    .split(u',');
            QTest::mouseClick(&window(), Qt::LeftButton, {},
                              page->mapToScene({centre.value(0).toDouble(), centre.value(1).toDouble()}).toPoint());
            return waitUntil([&] { return ask(u"document.activeElement.name"_s) == QLatin1String(name); }, 3s);
        });
    };
    const auto type = [&](const char* text) {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(&window(), *c);
    };
    ASSERT_TRUE(clickField("username"));
    type("me");
    ASSERT_TRUE(clickField("password"));
    type("a password");
    ASSERT_EQ(ask(u"document.querySelector('input[name=username]').value"_s), u"me");
    QTest::keyClick(&window(), Qt::Key_Return);

    // The sheet sees the session, closes the page and offers the download.
    ASSERT_TRUE(clock.runUntil([&] { return services().web.loggedUserID().has_value(); }));
    EXPECT_EQ(services().web.loggedUserID(), u"1000"_s);
    const QList<StandInRequest> posted = standIn.requests("/accounts/login/");
    ASSERT_FALSE(posted.isEmpty());
    EXPECT_EQ(posted.last().body, "username=me&password=a+password");
    ASSERT_TRUE(clock.runUntil([&] { return showing(u"Account connected"_s) != nullptr; }));
    EXPECT_FALSE(find([](QQuickItem& item) { return item.inherits("QQuickWebEngineView"); }));
    clickText(u"Start import"_s);
    finishImport(u"1 new snapshot was added to your history."_s);

    ASSERT_EQ(services().store.snapshots().size(), 1);
    const IGSnapshot& snapshot = services().store.snapshots().front();
    QStringList followers;
    for (const IGAccount& account : snapshot.followers)
        followers.append(account.username);
    followers.sort();
    EXPECT_EQ(followers, (QStringList{u"ana"_s, u"bia"_s, u"caio"_s, u"duda"_s, u"enzo"_s}));
    EXPECT_EQ(snapshot.following.size(), 4);
    shell.reset();
}

} // namespace
