// The bytes of one connection, split where the input's first byte says, turned into requests.
#include "FuzzSupport.h"
#include "Platform/HttpRequestParser.h"

// Feeds a request parser its input in two pieces, so that a request can break off midway, and
// takes requests until an error, the end of keep-alive, the end of the input or 1000 steps.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // Stays below size, so both pieces fit: 10 bytes with a first byte of 23 give pieces of 3 and
    // 6.
    const size_t split = data[0] % size;
    HttpRequestParser parser(8 << 10, 64 << 10);
    QByteArray input = Fuzz::bytes(data + 1, split);
    const QByteArray rest = Fuzz::bytes(data + 1 + split, size - 1 - split);
    bool hasRest = true;
    for (int steps = 0; steps < 1000; ++steps) {
        const auto step = parser.parse(input);
        if (step == HttpRequestParser::Step::malformed || step == HttpRequestParser::Step::headTooLarge)
            break;
        if (step == HttpRequestParser::Step::request) {
            parser.takeRequest();
            if (!parser.keepsAlive())
                break;
            continue;
        }
        if (!hasRest)
            break;
        input.append(rest);
        hasRest = false;
    }
    return 0;
}
