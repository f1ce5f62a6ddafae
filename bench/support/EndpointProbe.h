#pragma once

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace Bench {

/// Asks the assistants' endpoint for its summary again and again, from a thread of its own, as an assistant does
/// while the user works, and keeps how long each answer took.
class EndpointProbe {
public:
    struct Figures {
        int answers = 0;
        int failures = 0;
        double median = 0;
        double p99 = 0;
        double worst = 0;
    };

    /// `token` is the bearer token of a client. A call follows `gap` after the last answer.
    EndpointProbe(quint16 port, QByteArray token, std::chrono::milliseconds gap = std::chrono::milliseconds(20));
    EndpointProbe(const EndpointProbe&) = delete;
    EndpointProbe& operator=(const EndpointProbe&) = delete;
    ~EndpointProbe();

    /// Ends the calls, waiting for the one under way, and tells how long the answers took, in milliseconds.
    Figures stop();

    /// Prints the figures of one stretch of work, with the most that the 99th percentile may be.
    static void report(const char* what, const Figures& figures, double mostP99);

private:
    void run(quint16 port, QByteArray token, std::chrono::milliseconds gap);

    std::atomic<bool> m_stopping = false;
    std::mutex m_lock;
    std::vector<double> m_milliseconds;
    int m_failures = 0;
    std::thread m_thread;
};

} // namespace Bench
