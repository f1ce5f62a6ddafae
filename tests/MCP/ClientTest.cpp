#include "App/QuenlithApp.h"
#include "Core/SettingsKeys.h"
#include "MCP/IGMCPService.h"
#include "support/App/OnlineApp.h"
#include "support/History/Histories.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>

namespace {

/// A keyring of the test's own, unlocked, on the private bus that every test program runs on.
class KeyringDaemon {
public:
    KeyringDaemon()
    {
        m_process.setProgram(u"gnome-keyring-daemon"_s);
        m_process.setArguments({u"--foreground"_s, u"--unlock"_s, u"--components=secrets"_s});
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start();
        m_process.write("test-password");
        m_process.closeWriteChannel();
        isReady = waitUntil(
            [] { return QDBusConnection::sessionBus().interface()->isServiceRegistered(u"org.freedesktop.secrets"_s); },
            20s);
    }

    ~KeyringDaemon()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }

    bool isReady = false;

private:
    QProcess m_process;
};

QString tokenIn(const QString& configuration)
{
    static const QRegularExpression bearer(u"Bearer ([0-9a-f]{64})'"_s);
    return bearer.match(configuration).captured(1);
}

struct ClientTest : OnlineAppTest {
    ClientTest()
    {
        writeHistory(paths, {snapshotOf(march(1), "ana bruno carla", "ana dora"),
                             snapshotOf(march(8), "ana bruno eva", "ana dora")});
        Settings(paths.settingsFile).set(Keys::igMCPEnabled, true);
    }

    IGMCPService& mcp() { return services().mcp; }

    KeyringDaemon keyring;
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
    ASSERT_TRUE(clock.runUntil([this] { return mcp().authorized().contains(IGMCPClient::claude); }));
    EXPECT_EQ(tokenIn(mcp().configuration(IGMCPClient::claude).value_or(QString())), token);
    QDirIterator files(home.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        EXPECT_FALSE(readFile(file).contains(token.toLatin1())) << file.toStdString();
    }

    QProcess client;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QUENLITH_MCP_URL"_s, mcp().url());
    environment.insert(u"QUENLITH_MCP_TOKEN"_s, token);
    client.setProcessEnvironment(environment);
    client.setWorkingDirectory(QStringLiteral(CLIENT_FOLDER));
    client.setProcessChannelMode(QProcess::MergedChannels);
    client.start(u"node"_s, {u"everyTool.mjs"_s, u"get_summary"_s, u"list_accounts"_s, u"list_changes"_s,
                             u"update_watchlist"_s, u"start_sync"_s});
    ASSERT_TRUE(waitUntil([&client] { return client.state() == QProcess::NotRunning; }, 120s));
    const QByteArray output = client.readAll();
    EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(client.exitCode(), 0) << output.toStdString();

    EXPECT_TRUE(services().watchlist.isStarred(u"ana"_s));
    EXPECT_EQ(services().journal.activity().size(), 5); // One for each call; the unknown name leaves none.
}

} // namespace
