#pragma once

#include <memory>

class TestApp;

/// Asks the assistants' endpoint for answers while the soak scrolls, and reports how long they took.
class SoakEndpoint {
public:
    explicit SoakEndpoint(TestApp& app);
    ~SoakEndpoint();

    /// Starts asking; the soak's steps run meanwhile.
    void start();
    void stop();

    /// Prints the latencies' percentiles, or that none were measured.
    void report() const;

private:
    TestApp& m_app;
};
