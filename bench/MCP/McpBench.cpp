#include "App/QuenlithApp.h"
#include "Bench.h"
#include "Core/JsonReader.h"
#include "MCP/IGMCPTools.h"
#include "Platform/Web/WebEngine.h"
#include "support/App/TestApp.h"
#include "support/History/Histories.h"

#include <QApplication>

namespace {

constexpr int fewAccounts = 1'000;
constexpr int manyAccounts = 100'000;
constexpr int runs = 200;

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
        const QJsonValue given = arguments(json);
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
    Bench::report(u"  100,000 against 1,000"_s, large / small, "×", 2);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QUENLITH_HEADLESS", "1");
    prepareWebEngine();
    const QApplication application(argc, argv);
    benchPage(u"list_accounts"_s, R"({"list":"followers","offset":200})");
    benchPage(u"list_changes"_s, R"({"since":"2026-03-01","until":"2026-03-31","offset":10})");
    return EXIT_SUCCESS;
}
