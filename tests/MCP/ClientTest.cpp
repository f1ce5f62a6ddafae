/*
 * Runs the MCP service against a real Secret Service, first without a keyring on the bus and then
 * with a gnome-keyring-daemon that the test program starts itself. A token is generated, read back
 * out of the client's configuration, found again after a restart and handed to a Node client that
 * calls the tools over HTTP. Once started, the daemon stays up for the remaining tests, so the
 * test without a keyring can only do its work before the first ClientTest and skips itself
 * otherwise.
 */
#include "App/QuenlithApp.h"
#include "Core/SettingsKeys.h"
#include "MCP/IGMCPService.h"
#include "support/App/OnlineApp.h"
#include "support/History/Histories.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>

namespace {

/// Whether the default collection of the Secret Service is there and open.
bool isUnlocked()
{
    const QString service = u"org.freedesktop.secrets"_s;
    QDBusInterface secrets(service, u"/org/freedesktop/secrets"_s, u"org.freedesktop.Secret.Service"_s);
    const QDBusReply<QDBusObjectPath> collection = secrets.call(u"ReadAlias"_s, u"default"_s);
    // The path "/" is the service's way of saying that no collection bears the alias. A service
    // that is not up yet gives an invalid reply, so this can be polled while the daemon starts.
    if (!collection.isValid() || collection.value().path() == u"/")
        return false;
    QDBusInterface properties(service, collection.value().path(), u"org.freedesktop.DBus.Properties"_s);
    const QDBusReply<QDBusVariant> locked =
        properties.call(u"Get"_s, u"org.freedesktop.Secret.Collection"_s, u"Locked"_s);
    return locked.isValid() && !locked.value().variant().toBool();
}

/// A keyring of the test program's own, unlocked, on the private bus that every test program runs on. It starts at the
/// first use and lasts as long as the program, since the keyring library keeps to the service that it met first.
class KeyringDaemon : public testing::Environment {
public:
    static KeyringDaemon& shared()
    {
        // The static makes the registration happen once, and googletest then owns and deletes the
        // object. It is added while tests are already running, after the environments were set up,
        // which is why start is called by hand.
        static auto* daemon = static_cast<KeyringDaemon*>(testing::AddGlobalTestEnvironment(new KeyringDaemon));
        daemon->start();
        return *daemon;
    }

    void start()
    {
        // Every ClientTest comes through here, and a daemon that is already running keeps its
        // isReady.
        if (m_process.state() != QProcess::NotRunning)
            return;
        m_process.setProgram(u"gnome-keyring-daemon"_s);
        m_process.setArguments({u"--foreground"_s, u"--unlock"_s, u"--components=secrets"_s});
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start();
        // With --unlock the daemon reads the password from its standard input up to the end, so
        // the channel has to be closed before it can go on.
        m_process.write("test-password");
        m_process.closeWriteChannel();
        isReady = waitUntil(isUnlocked);
    }

    void TearDown() override
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        // Collects the process after a kill; if it has ended already, this returns at once.
        m_process.waitForFinished(5000);
    }

    bool isReady = false;

private:
    QProcess m_process;
};

QString tokenIn(const QString& configuration)
{
    // The closing quote is part of the pattern, so a longer run of digits does not match. Without
    // a match the result is empty, which the size check in the test catches.
    static const QRegularExpression bearer(u"Bearer ([0-9a-f]{64})'"_s);
    return bearer.match(configuration).captured(1);
}

using MissingKeyringTest = AppTest;

TEST_F(MissingKeyringTest, ShowsItsErrorAndLeavesTheServerRunning)
{
    if (QDBusConnection::sessionBus().interface()->isServiceRegistered(u"org.freedesktop.secrets"_s))
        GTEST_SKIP() << "this program started a keyring already";
    Settings(paths.settingsFile).set(Keys::igMCPEnabled, true);
    IGMCPService& mcp = services().mcp;
    // The start-up work has to end first, or the second wait could not be told to be for generate.
    ASSERT_TRUE(clock.runUntil([&mcp] { return !mcp.isBusy(); }));
    mcp.generate(IGMCPClient::codex);
    ASSERT_TRUE(clock.runUntil([&mcp] { return !mcp.isBusy(); }));
    EXPECT_TRUE(mcp.keychainError().value_or(QString()).startsWith(u"Could not access the keyring ("_s))
        << mcp.keychainError().value_or(QString()).toStdString();
    EXPECT_TRUE(mcp.authorized().isEmpty());
    EXPECT_EQ(mcp.state().kind(), IGMCPService::State::Kind::listening);
}

struct ClientTest : OnlineAppTest {
    ClientTest()
    {
        writeHistory(paths, {snapshotOf(march(1), "ana bruno carla", "ana dora"),
                             snapshotOf(march(8), "ana bruno eva", "ana dora")});
        Settings(paths.settingsFile).set(Keys::igMCPEnabled, true);
    }

    IGMCPService& mcp() { return services().mcp; }

    // Member initializers run before the constructor's body, so the daemon is up before the test
    // first uses the service.
    KeyringDaemon& keyring = KeyringDaemon::shared();
};

TEST_F(ClientTest, TheOfficialClientCallsTheToolsWithATokenKeptInTheKeyring)
{
    ASSERT_TRUE(keyring.isReady);
    logIn();
    ASSERT_EQ(mcp().state().kind(), IGMCPService::State::Kind::listening);
    mcp().generate(IGMCPClient::claude);
    ASSERT_TRUE(clock.runUntil([this] { return !mcp().isBusy(); }));
    ASSERT_EQ(mcp().keychainError(), std::nullopt);
    const QString token = tokenIn(mcp().configuration(IGMCPClient::claude).value_or(QString()));
    ASSERT_EQ(token.size(), 64);

    // A new run finds the token in the keyring, and nowhere in the data folder.
    quit();
    // The service is asked for anew each time, because no reference to it may be kept across quit.
    ASSERT_TRUE(clock.runUntil([this] { return mcp().authorized().contains(IGMCPClient::claude); }));
    EXPECT_EQ(tokenIn(mcp().configuration(IGMCPClient::claude).value_or(QString())), token);
    QDirIterator files(home.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        EXPECT_FALSE(readFile(file).contains(token.toLatin1())) << file.toStdString();
    }

    QProcess client;
    // Starting from the system's environment keeps PATH, by which node is found.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QUENLITH_MCP_URL"_s, mcp().url());
    environment.insert(u"QUENLITH_MCP_TOKEN"_s, token);
    client.setProcessEnvironment(environment);
    client.setWorkingDirectory(QStringLiteral(CLIENT_FOLDER));
    client.setProcessChannelMode(QProcess::MergedChannels);
    client.start(u"node"_s, {u"everyTool.mjs"_s, u"get_summary"_s, u"list_accounts"_s, u"list_changes"_s,
                             u"update_watchlist"_s, u"queue_instagram_action"_s, u"get_operation"_s,
                             u"cancel_queued_action"_s, u"start_sync"_s, u"add_tracked_account"_s,
                             u"list_tracked_accounts"_s, u"get_tracked_activity"_s, u"check_tracked_account"_s});
    // The changing tools run on this thread. QProcess::waitForFinished would block its event loop,
    // and the client would wait for answers that could not come.
    ASSERT_TRUE(waitUntil([&client] { return client.state() == QProcess::NotRunning; }, 120s));
    const QByteArray output = client.readAll();
    EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(client.exitCode(), 0) << output.toStdString();

    EXPECT_TRUE(services().watchlist.isStarred(u"ana"_s));
    EXPECT_EQ(services().journal.activity().size(), 12); // One for each call; the unknown name leaves none.
}

} // namespace
