#pragma once

#include "EndpointProbe.h"

#include <memory>

class TestApp;

/// Asks the assistants' endpoint for answers while the soak scrolls, and reports how long they took.
class SoakEndpoint {
public:
    /// `app` runs over a keyring in memory, in which the endpoint keeps the token that the probe presents.
    explicit SoakEndpoint(TestApp& app);
    ~SoakEndpoint();

    /// Starts asking; the soak's steps run meanwhile.
    void start();
    void stop();

    /// Prints the latencies' percentiles, or that none were measured.
    void report() const;

private:
    TestApp& m_app;
    std::unique_ptr<Bench::EndpointProbe> m_probe;
    std::optional<Bench::EndpointProbe::Figures> m_figures;
};
