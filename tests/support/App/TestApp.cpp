/*
 * Builds the application on demand from the fixture's fields and drops it on quit().
 */
#include "support/App/TestApp.h"

#include "App/QuenlithApp.h"

TestApp::TestApp() = default;

// Defined here, where QuenlithApp is a complete type, as the unique_ptr's deleter needs.
TestApp::~TestApp() = default;

const Services& TestApp::services()
{
    if (!m_app) {
        m_app = std::make_unique<QuenlithApp>(Environment{
            .paths = paths,
            .service = service,
            .clock = clock,
            .random = random,
            .desktop = desktop,
            .updates = updates,
            .keyring = keyring,
            .mcpPort = mcpPort,
        });
    }
    return m_app->services();
}

void TestApp::quit()
{
    m_app.reset();
}
