/*
 * Measures how quickly a local HTTP endpoint answers while other work goes on. The constructor
 * starts a thread on run(), which sends one fixed request after another over a kept-open
 * connection and stores the time of each answer with status 200; other outcomes add to a failure
 * count. stop() raises an atomic flag, joins the thread and turns the stored times into
 * percentiles. Times and failures are shared under m_lock.
 */
#include "EndpointProbe.h"

#include "Bench.h"

#include "Platform/Literals.h"

#include <QTcpSocket>

#include <algorithm>
#include <cmath>

namespace Bench {

namespace {

QByteArray summaryRequest(quint16 port, const QByteArray& token)
{
    const QByteArray body = R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"get_summary"}})";
    return "POST /mcp HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\nAuthorization: Bearer " + token
           + "\r\nAccept: application/json\r\nContent-Type: application/json\r\nContent-Length: "
           + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

/// Reads one whole answer from a connection that may carry more; its status, or 0.
int readAnswer(QTcpSocket& socket, QByteArray& input)
{
    while (true) {
        const qsizetype headEnd = input.indexOf("\r\n\r\n");
        if (headEnd >= 0) {
            qsizetype length = 0;
            for (const QByteArray& line : input.left(headEnd).split('\n')) {
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toLongLong();
            }
            // One read may bring only part of an answer. With the head ending at 100 and a length
            // of 50, this waits for 154 bytes, 4 of them the separator after the head.
            if (input.size() >= headEnd + 4 + length) {
                const int status = input.mid(9, 3).toInt();
                input.remove(0, headEnd + 4 + length);
                return status;
            }
        }
        // A minute is far more than any answer should take: the figures show it, and the probe goes on.
        if (!socket.waitForReadyRead(60'000))
            return 0;
        input += socket.readAll();
    }
}

double percentile(const std::vector<double>& sorted, double share)
{
    if (sorted.empty())
        return 0;
    // Nearest rank, counted from 1: a share of 0.5 over 5 values gives ceil(2.5) = 3, so index 2.
    // The clamp keeps a share of 0 at the first value.
    const auto rank = size_t(std::ceil(share * double(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

} // namespace

// The thread starts inside the initialiser, so m_thread has to stay the last member: run() uses
// the others at once.
EndpointProbe::EndpointProbe(quint16 port, QByteArray token, std::chrono::milliseconds gap)
    : m_thread([this, port, token = std::move(token), gap] { run(port, token, gap); })
{
}

EndpointProbe::~EndpointProbe()
{
    (void)stop();
}

void EndpointProbe::run(quint16 port, QByteArray token, std::chrono::milliseconds gap)
{
    const QByteArray request = summaryRequest(port, token);
    // Created in here because a QTcpSocket belongs to the thread that makes it; the waitFor calls
    // replace an event loop.
    std::unique_ptr<QTcpSocket> socket;
    QByteArray input;
    while (!m_stopping) {
        if (!socket || socket->state() != QAbstractSocket::ConnectedState) {
            socket = std::make_unique<QTcpSocket>();
            // Half an answer from the lost connection would otherwise be read as the start of the
            // next.
            input.clear();
            socket->connectToHost(QHostAddress::LocalHost, port);
            if (!socket->waitForConnected(10'000)) {
                const std::scoped_lock lock(m_lock);
                ++m_failures;
                continue;
            }
        }
        // Connecting is over by now, so the times cover only the request and its answer.
        const auto start = std::chrono::steady_clock::now();
        socket->write(request);
        socket->waitForBytesWritten(10'000);
        const int status = readAnswer(*socket, input);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        {
            const std::scoped_lock lock(m_lock);
            if (status == 200)
                m_milliseconds.push_back(took.count());
            else
                ++m_failures;
        }
        std::this_thread::sleep_for(gap);
    }
}

EndpointProbe::Figures EndpointProbe::stop()
{
    // Nothing resets the flag, so a stopped probe stays stopped; a second stop(), such as the
    // destructor's, finds no thread to join and returns the same figures.
    m_stopping = true;
    if (m_thread.joinable())
        m_thread.join();
    const std::scoped_lock lock(m_lock);
    std::vector<double> sorted = m_milliseconds;
    std::ranges::sort(sorted);
    return {.answers = int(sorted.size()),
            .failures = m_failures,
            .median = percentile(sorted, 0.5),
            .p99 = percentile(sorted, 0.99),
            .worst = sorted.empty() ? 0 : sorted.back()};
}

void EndpointProbe::report(const char* what, const Figures& figures, double mostP99)
{
    const QString title = QString::fromUtf8(what);
    Bench::report(title + u", answers (failed: %1)"_s.arg(figures.failures), figures.answers, "");
    Bench::report(u"  median"_s, figures.median, "ms");
    Bench::report(u"  99th percentile"_s, figures.p99, "ms", mostP99);
    Bench::report(u"  slowest"_s, figures.worst, "ms");
}

} // namespace Bench
