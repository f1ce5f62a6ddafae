// A request as the assistants' endpoint sees it: parsed from raw bytes, then through the gate and the exchange.
#include "FuzzSupport.h"
#include "MCP/IGMCPHTTP.h"
#include "Platform/HttpRequestParser.h"
#include "Platform/SystemClock.h"

#include <QJsonArray>

// Parses the input as one HTTP request and, if it is complete, drives the endpoint's asynchronous
// answer to its end. Both callbacks are stubs: one fixed token is accepted, and the tool echoes
// its arguments.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::application();
    static SystemClock clock;
    static IGMCPHTTP endpoint(
        clock,
        [](const QByteArray& authorization) {
            return authorization == "Bearer x" ? std::optional(IGMCPClient::claude) : std::nullopt;
        },
        [](const QString&, const QJsonValue& arguments, IGMCPClient) {
            return QJsonObject{{u"content"_s, QJsonArray{}}, {u"echo"_s, arguments}};
        });

    HttpRequestParser parser(16 << 10, IGMCPHTTP::maxBodyBytes);
    QByteArray input = Fuzz::bytes(data, size);
    if (parser.parse(input) != HttpRequestParser::Step::request)
        return 0;
    auto task = endpoint.handle(parser.takeRequest());
    // The answer may need the event loop to move on; one still open after 100 turns aborts, which
    // the fuzzer records as a crash.
    for (int turns = 0; !task.isReady() && turns < 100; ++turns)
        QCoreApplication::processEvents();
    if (!task.isReady())
        abort();
    return 0;
}
