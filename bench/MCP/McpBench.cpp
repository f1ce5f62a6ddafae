/*
 * Measures how fast the assistants' tools answer, first by direct calls and then over the endpoint
 * while the main window is busy. The direct calls compare a small with a large audience, to show
 * whether the time for a page grows with the history. For the endpoint, a probe keeps asking while
 * the window rests, scrolls, changes pages and takes in a new snapshot. Each phase has a probe of
 * its own, so one phase's delays do not enter another's figures.
 */
#include "App/QuenlithApp.h"
#include "Bench.h"
#include "Core/JsonReader.h"
#include "Core/SettingsKeys.h"
#include "EndpointProbe.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "MCP/IGMCPService.h"
#include "MCP/IGMCPTools.h"
#include "Platform/Web/WebEngine.h"
#include "ShownWindow.h"
#include "Views/Navigation/AppModel.h"
#include "Views/Navigation/IGTab.h"
#include "support/App/TestApp.h"
#include "support/History/Histories.h"
#include "support/MCP/McpTestSupport.h"

#include <QApplication>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

constexpr int fewAccounts = 1'000;
constexpr int manyAccounts = 100'000;
constexpr int runs = 200;
constexpr double mostAnswerMilliseconds = 50;

// The parser hands its result to the callback, which converts it into a value that can be used
// after the parser is gone. If the callback is not called, the result stays null.
QJsonValue arguments(QByteArrayView json)
{
    QJsonValue value;
    JsonParser parser;
    (void)parser.parse(json, [&value](JsonValue parsed) { value = parsed.as<QJsonValue>(); });
    return value;
}

/// The application over a history of this many followers, and a tool executor over its services.
struct Audience : TestApp {
    explicit Audience(int followers)
    {
        writeHistory(paths, generateHistory({.snapshots = 3,
                                             .followers = followers,
                                             .following = followers / 2,
                                             .churn = 0.02,
                                             .lastDate = march(9)}));
        settle(clock, services().store);
        // Built in the constructor's body, once the history has loaded, which is why `tools` is an
        // optional. The executor works on the application's own services, so its calls land in the
        // same journal.
        tools.emplace(IGMCPTools::Services{.store = services().store,
                                           .watchlist = services().watchlist,
                                           .directory = services().directory,
                                           .queue = services().actions,
                                           .downloader = services().downloader,
                                           .tracked = services().tracked,
                                           .journal = services().journal,
                                           .settings = services().settings,
                                           .clock = clock});
    }

    /// The median time of one page, once the journal holds as many entries as it ever keeps.
    double pageMilliseconds(const QString& tool, QByteArrayView json)
    {
        // Parsed once, ahead of the timing, so that only the tool's own work is measured.
        const QJsonValue given = arguments(json);
        // Without these calls the journal would still be growing during the timed runs, and the
        // later runs would cost more than the earlier ones.
        for (int n = 0; n < 520; ++n)
            (void)tools->call(tool, given, IGMCPClient::claude);
        return Bench::millisecondsOf([&] { (void)tools->call(tool, given, IGMCPClient::claude); }, runs);
    }

    std::optional<IGMCPTools> tools;
};

void benchPage(const QString& tool, QByteArrayView json)
{
    Bench::heading(qPrintable(tool));
    Audience few(fewAccounts);
    const double small = few.pageMilliseconds(tool, json);
    Audience many(manyAccounts);
    const double large = many.pageMilliseconds(tool, json);
    Bench::report(u"  a page at 1,000 accounts"_s, small, "ms");
    Bench::report(u"  a page at 100,000 accounts"_s, large, "ms");
    // A hundred times the accounts may at most double the time: 0.5 ms at 1,000 allows 1 ms at
    // 100,000. A tool that walked the whole list for each page would go far beyond that.
    Bench::report(u"  100,000 against 1,000"_s, large / small, "×", 2);
}

/// The main window over 100,000 followers with profiles, and the endpoint on, with a token for one assistant.
struct WorkingWindow : TestApp, Bench::ShownWindow {
    WorkingWindow()
    {
        // The keyring and the setting below are in place before this constructor first calls
        // services(), so the endpoint finds both when it starts.
        keyring = &fakeKeyring;
        QList<IGSnapshot> history =
            generateHistory({.snapshots = 4, .followers = manyAccounts, .following = manyAccounts / 2, .churn = 0.05});
        // Holds back the newest of the four snapshots, so that it can arrive later while the
        // window shows; the other three form the history on disk.
        next = history.takeLast();
        writeHistory(paths, history);
        Settings(paths.settingsFile).set(Keys::igMCPEnabled, true);
        settle(clock, services().store);
        QList<IGProfile> profiles;
        profiles.reserve(manyAccounts);
        for (int n = 0; n < manyAccounts; ++n)
            profiles.append({.username = generatedUsername(n), .fullName = u"Person %1"_s.arg(n)});
        services().directory.ingest(profiles);
        clock.runFor(5s);

        services().mcp.generate(IGMCPClient::claude);
        // The token is stored asynchronously, so reading it from the keyring any earlier could
        // give an empty one.
        if (!clock.runUntil([this] { return !services().mcp.isBusy(); }))
            qFatal("the keyring did not answer");
        token = fakeKeyring.secrets.value(u"com.halvenor.quenlith.mcp/Claude Code"_s);
        port = quint16(services().mcp.url().section(u':', 2).section(u'/', 0, 0).toUInt());

        showWindow(services());
    }

    // Gives a new probe, built directly in the caller's variable, that asks from its construction
    // until stop().
    Bench::EndpointProbe probe() const { return {port, token}; }

    FakeKeyring fakeKeyring;
    IGSnapshot next;
    QByteArray token;
    quint16 port = 0;
};

/// A read tool's answer while the window works: an assistant asks for the summary every 20 ms meanwhile.
void benchEndpointWhileTheWindowWorks()
{
    Bench::heading("get_summary over the endpoint while the window works, at 100,000 followers and profiles");
    WorkingWindow window;
    {
        Bench::EndpointProbe probe = window.probe();
        // At one question every 20 ms, three seconds give about 150 answers to compare the busy
        // phases with.
        Bench::idle(3s);
        Bench::EndpointProbe::report("The window at rest", probe.stop(), mostAnswerMilliseconds);
    }
    {
        window.app().go(int(IGTab::history));
        window.drawn();
        QQuickItem* list = window.list();
        // Started after the page is drawn, so that opening it does not count as scrolling.
        Bench::EndpointProbe probe = window.probe();
        if (list) {
            // Down the whole list by frames, then back to the top by jumps.
            const int count = list->property("count").toInt();
            for (int step = 0; step < 200; ++step) {
                // Moves the content by 480 pixels a step, 96,000 over the 200 steps, and waits for
                // a drawing each time, so that rows keep being created while the probe asks.
                list->setProperty("contentY", list->property("contentY").toDouble() + 480);
                window.drawn();
            }
            // Fractions of the last index: with 1,001 entries the jumps go to 1000, 750, 500, 250
            // and 0.
            for (const double place : {1.0, 0.75, 0.5, 0.25, 0.0}) {
                QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, int(place * (count - 1))),
                                          Q_ARG(int, 1 /* the beginning */));
                window.drawn();
            }
        }
        Bench::EndpointProbe::report("Scrolling History", probe.stop(), mostAnswerMilliseconds);
    }
    {
        Bench::EndpointProbe probe = window.probe();
        // Settings and the other pages without history entries are included, as any page could
        // hold up the endpoint while it opens.
        for (const IGTab tab : allCases<IGTab>()) {
            window.app().go(int(tab));
            window.drawn();
            Bench::idle(200ms);
        }
        Bench::EndpointProbe::report("Opening every page", probe.stop(), mostAnswerMilliseconds);
    }
    {
        window.app().go(int(IGTab::history));
        window.drawn();
        Bench::EndpointProbe probe = window.probe();
        // The held-back snapshot comes in the last phase, since it changes the history that the
        // earlier phases were measured on.
        addSnapshots(window.clock, window.services().store, {window.next});
        window.drawn();
        // Keeps the probe asking for another second, so that work which the arrival sets off after
        // the first drawing is measured too.
        Bench::idle(1s);
        Bench::EndpointProbe::report("A new snapshot arriving while History shows", probe.stop(),
                                     mostAnswerMilliseconds);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The environment and the web engine are set up before QApplication exists, because Qt
    // WebEngine has to be initialised ahead of it.
    qputenv("QUENLITH_HEADLESS", "1");
    prepareWebEngine();
    const QApplication application(argc, argv);
    // Arguments pick sections by name; without any, all run.
    const QStringList chosen = QCoreApplication::arguments().mid(1);
    const auto wanted = [&chosen](const QString& name) { return chosen.isEmpty() || chosen.contains(name); };
    if (wanted(u"pages"_s)) {
        // The offset asks for a page further into the list, so an answer that has to skip entries
        // pays for it in the time.
        benchPage(u"list_accounts"_s, R"({"list":"followers","offset":200})");
        benchPage(u"list_changes"_s, R"({"since":"2026-03-01","until":"2026-03-31","offset":10})");
    }
    if (wanted(u"working"_s))
        benchEndpointWhileTheWindowWorks();
    return EXIT_SUCCESS;
}
