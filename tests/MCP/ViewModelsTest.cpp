/*
 * Checks the MCP settings and activity view models on the services of the AppTest fixture, reading
 * what the models expose to a view. Each test attaches a model, acts through it or through the
 * services, and compares titles, rows and errors. Token work ends later than the call that starts
 * it, so tests settle the model before they read its rows. Journal entries go in through the
 * service, and an activity model attached earlier has to show them.
 */
#include "Instagram/Journal/IGMCPJournal.h"
#include "MCP/IGMCPService.h"
#include "MCP/IGMCPTool.h"
#include "Views/MCP/IGMCPActivityModel.h"
#include "Views/MCP/IGMCPSettingsModel.h"
#include "support/App/TestApp.h"
#include "support/MCP/McpTestSupport.h"

#include <QTcpServer>

namespace {

struct ViewModelsTest : AppTest {
    ViewModelsTest() { keyring = &fakeKeyring; }

    // Settles after attaching, so a caller gets a model that is no longer busy and whose rows can
    // be read at once.
    std::unique_ptr<IGMCPSettingsModel> openSettings()
    {
        auto model = std::make_unique<IGMCPSettingsModel>();
        model->attach(services());
        settle(*model);
        return model;
    }

    void settle(const IGMCPSettingsModel& model)
    {
        // A failed ASSERT returns from this helper alone and the calling test runs on, so the
        // checks after it may fail too.
        ASSERT_TRUE(clock.runUntil([&model] { return !model.busy(); }));
    }

    static IGMCPClientRow row(const IGMCPSettingsModel& model, int index) { return model.clients()[index]; }

    // Entries take the test clock's time. The activity test does not advance the clock between its
    // three calls, so entries may share a time and newest first must then follow the order of
    // recording.
    void journal(IGMCPClient client, const QString& tool, IGMCPStatus status, const QString& result,
                 std::optional<QString> target = {})
    {
        ASSERT_TRUE(services().journal.record(
            {.at = clock.now(), .client = client, .tool = tool, .target = target, .status = status, .result = result}));
    }

    // The pointer to member picks the field, so one helper reads any text column. A row whose
    // variant held another type would come out as a default row, not as an error.
    static QStringList column(IGMCPActivityModel& model, QString IGMCPActivityRow::*field)
    {
        QStringList values;
        for (int index = 0; index < model.rows()->count(); ++index)
            values.append(model.rows()->rowAt(index).value<IGMCPActivityRow>().*field);
        return values;
    }

    FakeKeyring fakeKeyring;
};

TEST_F(ViewModelsTest, TheSettingsFollowTheServiceAndOfferTryAgainAfterAFailure)
{
    QTcpServer holder;
    ASSERT_TRUE(holder.listen(QHostAddress::LocalHost));
    // The system picked a free port for the holder. It is set before openSettings first asks for
    // the services, and the holder keeps it taken until the failure has been seen.
    mcpPort = holder.serverPort();
    const auto settings = openSettings();
    EXPECT_FALSE(settings->enabled());
    EXPECT_EQ(settings->stateTitle(), u"Disabled"_s);
    EXPECT_FALSE(settings->hasFailed());

    settings->setEnabled(true);
    EXPECT_TRUE(settings->hasFailed());
    EXPECT_EQ(settings->stateTitle(), u"Port "_s + QString::number(mcpPort) + u" is already in use."_s);
    holder.close();
    settings->tryAgain();
    EXPECT_FALSE(settings->hasFailed());
    EXPECT_EQ(settings->stateTitle(), u"Active"_s);
    services().localization.setLanguage(IGLanguage::pt);
    EXPECT_EQ(settings->stateTitle(), u"Ativo"_s);
}

TEST_F(ViewModelsTest, OneCopyMarkAtATimeAndNoneForAWithdrawnToken)
{
    const auto settings = openSettings();
    EXPECT_EQ(row(*settings, 0).name, u"Claude Code"_s);
    EXPECT_EQ(row(*settings, 0).hasToken, false);

    // Tokens are made and copied while the endpoint is off too.
    settings->generate(u"Claude Code"_s);
    settings->generate(u"Codex"_s);
    // One settle covers both generations, since the model stays busy until its pending work is
    // done.
    settle(*settings);
    EXPECT_EQ(row(*settings, 0).hasToken, true);
    settings->copyConfiguration(u"Claude Code"_s);
    EXPECT_EQ(desktop.clipboard, services().mcp.configuration(IGMCPClient::claude));
    EXPECT_EQ(row(*settings, 0).copyTitle, u"Copied"_s);
    EXPECT_EQ(row(*settings, 1).copyTitle, u"Copy configuration"_s);
    EXPECT_EQ(settings->urlCopyTitle(), u"Copy"_s);

    settings->copyUrl();
    EXPECT_EQ(desktop.clipboard, settings->url());
    EXPECT_EQ(settings->urlCopyTitle(), u"Copied"_s);
    // Copying the address moves the single mark there, so the row marked before goes back to its
    // plain title.
    EXPECT_EQ(row(*settings, 0).copyTitle, u"Copy configuration"_s);

    // A copied text whose token is replaced or revoked is no longer what the mark says.
    settings->copyConfiguration(u"Codex"_s);
    // Codex has a token before and after this, so the mark must go because the token changed, not
    // because it is missing.
    settings->generate(u"Codex"_s);
    settle(*settings);
    EXPECT_EQ(row(*settings, 1).copyTitle, u"Copy configuration"_s);
    settings->copyConfiguration(u"Claude Code"_s);
    settings->revoke(u"Claude Code"_s);
    settle(*settings);
    EXPECT_EQ(row(*settings, 0).hasToken, false);
    // A new token after the revocation must not bring the old mark back.
    settings->generate(u"Claude Code"_s);
    settle(*settings);
    EXPECT_EQ(row(*settings, 0).copyTitle, u"Copy configuration"_s);

    // Later keyring operations fail with this code, which the message repeats in brackets.
    fakeKeyring.failure = 3;
    settings->revoke(u"Codex"_s);
    settle(*settings);
    EXPECT_EQ(settings->keychainError(), u"Could not access the keyring (3)."_s);
}

TEST_F(ViewModelsTest, OpeningTheSettingsReloadsTheTokens)
{
    // This model is dropped at once. It is here so that the tokens have been read once while the
    // keyring was empty; the secret is then put straight into the keyring, and only a fresh read
    // can find it.
    openSettings();
    fakeKeyring.secrets.insert(u"com.halvenor.quenlith.mcp/Codex"_s, QByteArray(64, 'a'));
    const auto settings = openSettings();
    EXPECT_EQ(row(*settings, 1).hasToken, true);
}

TEST_F(ViewModelsTest, TheActivityListsNewestFirstThroughItsFilters)
{
    IGMCPActivityModel activity;
    activity.attach(services());
    EXPECT_TRUE(activity.isEmpty());
    ASSERT_EQ(activity.toolChoices().size(), 13);
    EXPECT_EQ(activity.toolChoices().first(), u"All"_s);
    EXPECT_EQ(activity.statusChoices().size(), 12);

    journal(IGMCPClient::claude, u"get_summary"_s, IGMCPStatus::completed, u"Completed"_s);
    journal(IGMCPClient::codex, u"start_sync"_s, IGMCPStatus::failed, u"Session lost"_s, u"both"_s);
    // A name that matches no known tool is listed as it was recorded, while start_sync gets the
    // title Start sync.
    journal(IGMCPClient::codex, u"retired_tool"_s, IGMCPStatus::completed, u"1 item returned"_s);
    EXPECT_EQ(column(activity, &IGMCPActivityRow::what),
              QStringList({u"retired_tool"_s, u"Start sync"_s, u"Get summary"_s}));
    // The oldest entry's result is blank because its text, Completed, only repeats the outcome.
    // Once the language changes below, the two differ and the result is shown.
    EXPECT_EQ(column(activity, &IGMCPActivityRow::result),
              QStringList({u"1 item returned"_s, u"Session lost"_s, QString()}));
    EXPECT_EQ(column(activity, &IGMCPActivityRow::target), QStringList({QString(), u"both"_s, QString()}));

    EXPECT_EQ(activity.clientButton(), u"Client: All"_s);
    activity.setClient(1);
    EXPECT_EQ(column(activity, &IGMCPActivityRow::client), QStringList({u"Codex"_s, u"Codex"_s}));
    // Filter values start at 0 with -1 for All, while the choices have All at index 0: client 1 is
    // therefore choice 2.
    EXPECT_EQ(activity.clientButton(), u"Client: "_s + activity.clientChoices()[2]);
    activity.setStatus(int(IGMCPStatus::failed));
    EXPECT_EQ(column(activity, &IGMCPActivityRow::what), QStringList{u"Start sync"_s});
    // Filters add up. Codex and failed leave one row, and the summary entry is neither, so nothing
    // passes; -1 then lifts the tool filter alone and the one row returns.
    activity.setTool(int(IGMCPTool::getSummary));
    EXPECT_TRUE(activity.isEmpty());
    activity.setTool(-1);
    EXPECT_EQ(activity.rows()->count(), 1);

    // A result keeps the language that it was written in.
    activity.setClient(-1);
    activity.setStatus(-1);
    services().localization.setLanguage(IGLanguage::pt);
    EXPECT_EQ(activity.rows()->rowAt(2).value<IGMCPActivityRow>().outcome, u"Concluído"_s);
    EXPECT_EQ(activity.rows()->rowAt(2).value<IGMCPActivityRow>().result, u"Completed"_s);
    EXPECT_EQ(activity.toolButton(), u"Ação: Todas"_s);
}

} // namespace
