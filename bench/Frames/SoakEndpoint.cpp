#include "SoakEndpoint.h"

#include "Bench.h"

#include <cstdio>

SoakEndpoint::SoakEndpoint(TestApp& app)
    : m_app(app)
{
}

SoakEndpoint::~SoakEndpoint() = default;

void SoakEndpoint::start() {}

void SoakEndpoint::stop() {}

void SoakEndpoint::report() const
{
    (void)m_app;
    std::printf("  the endpoint's latencies meanwhile: not measured yet\n");
}
