/*
 * Runs the updater against a local HTTP server that hands out a feed the test can change, with a
 * clock moved by hand. A check reads the feed and compares versions; the outcome is a quiet note
 * of an available version or, when the user asked, a dialog that is answered through the
 * controller. Launching again builds a new updater on the same settings, which is how restarts are
 * played.
 */
#include "Core/Updater/IGUpdater.h"
#include "Platform/HttpClient.h"
#include "Platform/HttpServer.h"
#include "support/TestDesktop.h"
#include "support/TestHome.h"

using testing::HasSubstr;
using enum UpdateController::Choice;

struct UpdaterTest : TestHome {
    UpdaterTest()
    {
        // The port is known only once the server listens, and the feed's address needs it.
        EXPECT_TRUE(server.listen());
        source.feed = QUrl(u"http://127.0.0.1:%1/feed.json"_s.arg(server.port()));
        announce("1.10.0");
        launch();
    }

    QCoro::Task<HttpResponse> serve(HttpRequest, std::stop_token)
    {
        // Counts the checks that reached the server, the quiet ones and those asked for alike.
        ++reads;
        co_return HttpResponse(feed);
    }

    void announce(const QByteArray& version, const QByteArray& page = "https://example.org/new")
    {
        // Both texts are pasted in without escaping, so they must not hold quotes or backslashes.
        feed = HttpResponse::make(200, "application/json", R"({"version":")" + version + R"(","url":")" + page + "\"}");
    }

    // Emplacing destroys the previous updater first. A changed source takes effect through this
    // call.
    void launch() { updater.emplace(source, settings, clock, http, desktop); }

    IGUpdater::Dialog ask()
    {
        // Closes a dialog left open, which would otherwise end the wait below before the new check
        // has answered.
        updater->controller().choose(later);
        updater->controller().checkForUpdates();
        EXPECT_TRUE(clock.runUntil([this] { return updater->dialog().has_value(); }));
        return updater->dialog().value();
    }

    HttpResponse feed;
    int reads = 0;
    HttpServer server{std::bind_front(&UpdaterTest::serve, this)};
    HttpClient http{clock};
    TestDesktop desktop;
    UpdateSource source{u"1.9"_s, {}};
    // Declared last, so it is destroyed before the client and the desktop it was given.
    std::optional<IGUpdater> updater;
};

TEST_F(UpdaterTest, WithoutAFeedNothingIsEverChecked)
{
    source = {};
    launch();
    updater->controller().checkForUpdates();
    clock.runFor(48h);

    EXPECT_FALSE(updater->canCheck());
    EXPECT_FALSE(updater->dialog());
    EXPECT_EQ(updater->availableVersion(), std::nullopt);
    EXPECT_EQ(updater->currentVersion(), u"—"_s);
}

TEST_F(UpdaterTest, ChecksQuietlyOnceADayAcrossRestartsUntilSwitchedOff)
{
    // The first check falls within this hour. At 23 hours a day has not passed since, so the
    // restart adds none; by 49 hours two more have come due.
    clock.runFor(1h);
    EXPECT_EQ(updater->availableVersion(), u"1.10.0"_s);
    EXPECT_FALSE(updater->dialog());

    launch();
    clock.runFor(22h);
    EXPECT_EQ(reads, 1);
    clock.runFor(26h);
    EXPECT_EQ(reads, 3);

    updater->controller().setChecksAutomatically(false);
    clock.runFor(48h);
    launch();
    clock.runFor(48h);
    EXPECT_EQ(reads, 3);
    EXPECT_FALSE(updater->controller().checksAutomatically());
}

TEST_F(UpdaterTest, AnOfferIsKeptForLaterOpenedOnRequestAndClearedWhenWithdrawn)
{
    updater->controller().checkForUpdates();
    EXPECT_FALSE(updater->canCheck());
    EXPECT_TRUE(ask().offersUpdate);
    EXPECT_TRUE(updater->canCheck());
    updater->controller().choose(later);
    EXPECT_FALSE(updater->dialog());
    EXPECT_EQ(updater->availableVersion(), u"1.10.0"_s);

    ask();
    updater->controller().choose(openPage);
    EXPECT_EQ(desktop.openedPages, QList{QUrl(u"https://example.org/new"_s)});

    // 1.9.0 counts as equal to the running 1.9. The parts are compared as numbers, since 1.10.0
    // was offered above as newer.
    announce("1.9.0");
    EXPECT_EQ(ask().title, u"Quenlith is up to date"_s);
    EXPECT_EQ(updater->availableVersion(), std::nullopt);
}

TEST_F(UpdaterTest, ASkippedVersionStaysHiddenUntilTheUserAsksOrANewerOneComes)
{
    ask();
    updater->controller().choose(skipVersion);
    EXPECT_EQ(updater->availableVersion(), std::nullopt);
    launch();
    clock.runFor(25h);
    // One read came from the question and one from the daily check, which found the skipped
    // version again and kept quiet.
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(updater->availableVersion(), std::nullopt);

    EXPECT_TRUE(ask().offersUpdate);
    updater->controller().choose(skipVersion);
    announce("2.0");
    clock.runFor(25h);
    EXPECT_EQ(updater->availableVersion(), u"2.0"_s);
}

TEST_F(UpdaterTest, ABadFeedIsAnErrorAndNeverUpToDateOrAnOffer)
{
    const auto expectError = [this](const char* text) {
        const IGUpdater::Dialog dialog = ask();
        EXPECT_THAT(dialog.message.toStdString(), HasSubstr(text));
        EXPECT_FALSE(dialog.offersUpdate);
        // Tries to open the page although nothing is offered; the end of the test expects that no
        // page was opened.
        updater->controller().choose(openPage);
    };

    announce("2.0", "file:///bin/sh");
    expectError("could not be understood");
    announce("newest");
    expectError("could not be understood");
    feed = HttpResponse::make(200, "text/html", "<p>Log in to this network");
    expectError("could not be understood");
    feed = HttpResponse::make(503);
    expectError("HTTP 503");
    // The host merely begins with the loopback address and is another domain, so the plain HTTP
    // that the local feed may use is refused here.
    source.feed = QUrl(u"http://127.0.0.1.example.org/feed.json"_s);
    launch();
    expectError("not secure");

    EXPECT_TRUE(desktop.openedPages.isEmpty());
}
