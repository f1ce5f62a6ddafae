/*
 * Runs the local MCP service inside a test application, with a fake keyring and a clock the tests
 * drive. Starting, stopping and a held port show in the state as soon as the call returns, while
 * token work finishes later, so the tests call settle() before they read its outcome. Tokens are
 * checked from both ends: as the secret the keyring stores and as the Authorization header that
 * client() resolves. The tests also edit the fake keyring directly, to stand for failures and for
 * entries the service did not write.
 */
#include "Core/SettingsKeys.h"
#include "MCP/IGMCPService.h"
#include "support/App/TestApp.h"
#include "support/MCP/McpTestSupport.h"

#include <QTcpServer>

namespace {

using Kind = IGMCPService::State::Kind;

struct ServiceTest : AppTest {
    // Set during construction, so the fake is in place before a test body first calls services().
    ServiceTest() { keyring = &fakeKeyring; }

    IGMCPService& mcp() { return services().mcp; }

    // Runs the clock until the service has no keyring work left. A failed ASSERT here returns from
    // this helper only, so the calling test goes on.
    void settle()
    {
        ASSERT_TRUE(clock.runUntil([this] { return !mcp().isBusy(); }));
    }

    // The key is the service prefix plus the client's display name, spaces included. A missing
    // entry gives an empty array, so a size check tells it from a real token.
    QByteArray storedToken(const QString& client = u"Claude Code"_s) const
    {
        return fakeKeyring.secrets.value(u"com.halvenor.quenlith.mcp/"_s + client);
    }

    FakeKeyring fakeKeyring;
};

TEST_F(ServiceTest, IsOffUntilSwitchedOnAndTouchesNoKeyringBefore)
{
    fakeKeyring.failure = 1;
    EXPECT_FALSE(mcp().isEnabled());
    EXPECT_EQ(mcp().state().kind(), Kind::off);
    EXPECT_FALSE(mcp().isBusy());
    EXPECT_EQ(mcp().state().title(), u"Disabled"_s);

    fakeKeyring.failure.reset();
    // Starts with the present kind and appends only when the kind differs, so a changed signal
    // that leaves the kind alone adds nothing and the sequence below can be exact.
    QList<Kind> seen{Kind::off};
    QObject::connect(&mcp(), &IGMCPService::changed, [&] {
        if (seen.isEmpty() || seen.last() != mcp().state().kind())
            seen.append(mcp().state().kind());
    });
    mcp().setEnabled(true);
    EXPECT_EQ(seen, QList({Kind::off, Kind::starting, Kind::listening}));
    EXPECT_TRUE(Settings(paths.settingsFile).get(Keys::igMCPEnabled));
    EXPECT_TRUE(mcp().url().startsWith(u"http://127.0.0.1:"_s));
    EXPECT_TRUE(mcp().url().endsWith(u"/mcp"_s));

    // Starting a service that already listens is a no-op: the list keeps its three kinds.
    mcp().start();
    EXPECT_EQ(seen.size(), 3);
    mcp().setEnabled(false);
    EXPECT_EQ(seen.mid(3), QList({Kind::stopping, Kind::off}));
    EXPECT_EQ(RawClient(quint16(mcp().url().section(u':', 2).section(u'/', 0, 0).toUInt())).answer(), QByteArray());
}

TEST_F(ServiceTest, AHeldPortFailsTheStartUntilItIsFree)
{
    QTcpServer holder;
    ASSERT_TRUE(holder.listen(QHostAddress::LocalHost));
    // Must be set before the first mcp() call of this test, so that the service is configured with
    // the port that the holder occupies.
    mcpPort = holder.serverPort();
    mcp().setEnabled(true);
    EXPECT_EQ(mcp().state().kind(), Kind::failed);
    EXPECT_EQ(mcp().state().title(), u"Port "_s + QString::number(mcpPort) + u" is already in use."_s);

    holder.close();
    // The service is still enabled after the failure, so start() alone retries, with no need to
    // toggle the setting.
    mcp().start();
    EXPECT_EQ(mcp().state().kind(), Kind::listening);
}

TEST_F(ServiceTest, ATokenIdentifiesItsClientOnlyWhenPresentedWhole)
{
    mcp().setEnabled(true);
    mcp().generate(IGMCPClient::claude);
    mcp().generate(IGMCPClient::codex);
    settle();
    const QByteArray claude = storedToken();
    const QByteArray codex = storedToken(u"Codex"_s);
    ASSERT_EQ(claude.size(), 64);
    EXPECT_NE(claude, codex);
    EXPECT_TRUE(QRegularExpression(u"^[0-9a-f]{64}$"_s).match(QString::fromLatin1(claude)).hasMatch());
    EXPECT_EQ(mcp().authorized(), QSet({IGMCPClient::claude, IGMCPClient::codex}));

    struct Case {
        QByteArray authorization;
        std::optional<IGMCPClient> client;
    };
    // The scheme matches in any letter case, but exactly one space must follow it. The token must
    // match in full: 63 characters, 65 characters and a wrong token of the right length all give
    // no client.
    for (const Case& each : {Case{"Bearer " + claude, IGMCPClient::claude}, Case{"bearer " + codex, IGMCPClient::codex},
                             Case{"BEARER " + claude, IGMCPClient::claude}, Case{"Bearer\t" + claude, {}},
                             Case{"Bearer  " + claude, {}}, Case{claude, {}}, Case{"Bearer " + claude.left(63), {}},
                             Case{"Bearer " + claude + "0", {}}, Case{"Bearer " + QByteArray(64, '0'), {}}})
        EXPECT_EQ(mcp().client(each.authorization), each.client) << each.authorization.toStdString();

    // A replaced token stops working at once.
    mcp().generate(IGMCPClient::claude);
    settle();
    EXPECT_EQ(mcp().client("Bearer " + claude), std::nullopt);
    EXPECT_EQ(mcp().client("Bearer " + storedToken()), IGMCPClient::claude);

    mcp().setEnabled(false);
    EXPECT_EQ(mcp().client("Bearer " + storedToken()), std::nullopt);
}

TEST_F(ServiceTest, AStoredTokenOfAnotherLengthNeverMatches)
{
    // The stored value has 65 bytes, and its first 64 equal the token presented below. A
    // comparison that stopped at the shorter length would accept it. authorized() still lists the
    // client, because it reports that a token exists, not that one could match.
    fakeKeyring.secrets.insert(u"com.halvenor.quenlith.mcp/Codex"_s, QByteArray(64, 'a') + "b");
    mcp().setEnabled(true);
    settle();
    EXPECT_TRUE(mcp().authorized().contains(IGMCPClient::codex));
    EXPECT_EQ(mcp().client("Bearer " + QByteArray(64, 'a')), std::nullopt);
}

TEST_F(ServiceTest, KeyringFailuresShowAndChangeNothing)
{
    mcp().setEnabled(true);
    mcp().generate(IGMCPClient::claude);
    settle();
    const QByteArray token = storedToken();

    // The revocation fails in the keyring, so the token must go on working: dropping it only in
    // memory would show it as revoked while the entry remains stored.
    fakeKeyring.failure = 4;
    mcp().revoke(IGMCPClient::claude);
    settle();
    EXPECT_EQ(mcp().keychainError(), u"Could not access the keyring (4)."_s);
    EXPECT_EQ(mcp().client("Bearer " + token), IGMCPClient::claude);
    // The language changes between the two failures, so the second message must come out in
    // Portuguese with the same code.
    services().localization.setLanguage(IGLanguage::pt);
    mcp().generate(IGMCPClient::codex);
    settle();
    EXPECT_EQ(mcp().keychainError(), u"Não foi possível acessar o chaveiro (4)."_s);
    EXPECT_EQ(mcp().authorized(), QSet{IGMCPClient::claude});
    EXPECT_EQ(mcp().state().kind(), Kind::listening);

    fakeKeyring.failure.reset();
    // These two bytes are not valid UTF-8. The bad entry raises an error and leaves its own client
    // unauthorized, without disturbing the other client's token.
    fakeKeyring.secrets.insert(u"com.halvenor.quenlith.mcp/Codex"_s, "\xff\xfe");
    mcp().refreshCredentials();
    settle();
    EXPECT_EQ(mcp().keychainError(), u"Token inválido no chaveiro."_s);
    EXPECT_EQ(mcp().authorized(), QSet{IGMCPClient::claude});

    // An entry that is already gone is revoked all the same.
    fakeKeyring.secrets.clear();
    mcp().revoke(IGMCPClient::claude);
    settle();
    EXPECT_EQ(mcp().keychainError(), std::nullopt);
    EXPECT_TRUE(mcp().authorized().isEmpty());
    EXPECT_EQ(mcp().client("Bearer " + token), std::nullopt);
}

TEST_F(ServiceTest, TheSetUpTextsCarryTheTokenSafely)
{
    mcp().setEnabled(true);
    // Without a token there is nothing to configure, so the answer is nullopt rather than a text
    // with a gap.
    EXPECT_EQ(mcp().configuration(IGMCPClient::codex), std::nullopt);
    mcp().generate(IGMCPClient::codex);
    mcp().generate(IGMCPClient::claude);
    settle();
    const QString url = mcp().url();
    EXPECT_EQ(mcp().configuration(IGMCPClient::codex), u"[mcp_servers.quenlith]\nurl = \""_s + url
                                                           + u"\"\nhttp_headers = { Authorization = \"Bearer "_s
                                                           + QString::fromLatin1(storedToken(u"Codex"_s)) + u"\" }"_s);
    EXPECT_EQ(mcp().configuration(IGMCPClient::claude),
              u"claude mcp add --transport http --scope local --header 'Authorization: Bearer "_s
                  + QString::fromLatin1(storedToken()) + u"' -- quenlith "_s + url);

    // A token that another program wrote cannot break out of its quotes.
    fakeKeyring.secrets.insert(u"com.halvenor.quenlith.mcp/Codex"_s, R"(a"b\c)");
    fakeKeyring.secrets.insert(u"com.halvenor.quenlith.mcp/Claude Code"_s, "a'; rm -rf ~; echo '");
    mcp().refreshCredentials();
    settle();
    // Inside the TOML string the quote and the backslash each gain a backslash: a"b\c becomes
    // a\"b\\c.
    EXPECT_TRUE(mcp().configuration(IGMCPClient::codex)->endsWith(uR"(Authorization = "Bearer a\"b\\c" })"_s));
    // In the shell command each single quote becomes '\'' (close, escaped quote, reopen), so the
    // rm text stays part of the header argument.
    EXPECT_TRUE(
        mcp().configuration(IGMCPClient::claude)->contains(uR"('Authorization: Bearer a'\''; rm -rf ~; echo '\''')"_s));
}

} // namespace
