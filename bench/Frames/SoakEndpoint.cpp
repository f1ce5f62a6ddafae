/*
 * Switches on the app's MCP endpoint, lets a probe question it in the background and keeps the
 * figures for printing afterwards. start() returns without a probe when a step fails; stop() then
 * collects nothing, and report() says that nothing was measured.
 */
#include "SoakEndpoint.h"

#include "Bench.h"
#include "MCP/IGMCPService.h"
#include "support/App/TestApp.h"
#include "support/MCP/McpTestSupport.h"

#include <cstdio>

namespace {

constexpr double mostAnswerMilliseconds = 50;

} // namespace

SoakEndpoint::SoakEndpoint(TestApp& app)
    : m_app(app)
{
}

SoakEndpoint::~SoakEndpoint() = default;

void SoakEndpoint::start()
{
    auto* keyring = dynamic_cast<FakeKeyring*>(m_app.keyring);
    if (!keyring)
        return;
    IGMCPService& mcp = m_app.services().mcp;
    mcp.setEnabled(true);
    mcp.generate(IGMCPClient::claude);
    if (!m_app.clock.runUntil([&mcp] { return !mcp.isBusy(); }))
        return;
    const QByteArray token = keyring->secrets.value(u"com.halvenor.quenlith.mcp/Claude Code"_s);
    const auto port = quint16(mcp.url().section(u':', 2).section(u'/', 0, 0).toUInt());
    if (token.isEmpty() || mcp.state().kind() != IGMCPService::State::Kind::listening)
        return;
    m_probe = std::make_unique<Bench::EndpointProbe>(port, token);
}

void SoakEndpoint::stop()
{
    if (m_probe)
        m_figures = m_probe->stop();
    m_probe.reset();
}

void SoakEndpoint::report() const
{
    if (!m_figures) {
        std::printf("  the endpoint's latencies meanwhile: not measured, the endpoint did not start\n");
        return;
    }
    Bench::EndpointProbe::report("get_summary over the endpoint meanwhile, every 20 ms", *m_figures,
                                 mostAnswerMilliseconds);
}
