#pragma once

#include "Core/ServiceAddress.h"
#include "Platform/Updates/UpdateSource.h"
#include "Views/Base/Services.h"
#include "support/TestDesktop.h"
#include "support/TestHome.h"

class Keyring;
class QuenlithApp;

/// The whole application without its windows, over temporary folders and the test clock.
class TestApp : public TestFolders {
public:
    TestApp();
    virtual ~TestApp();

    /// Starts the application at the first call, so a test can lay out files or set `service` before it.
    const Services& services();

    /// An orderly quit. The next `services()` starts the application again over the same folders.
    virtual void quit();

    TestDesktop desktop;
    /// A closed port on loopback, until a test points it at a stand-in.
    ServiceAddress service{QUrl(u"http://127.0.0.1:1"_s), u"127.0.0.1"_s};
    /// Without a feed, until a test gives one.
    UpdateSource updates{UpdateSource::ofThisBuild().version, {}};
    /// Any free port, so that tests running side by side do not meet.
    quint16 mcpPort = 0;
    /// The desktop's, on the test's private bus, until a test gives another.
    Keyring* keyring = nullptr;

private:
    std::unique_ptr<QuenlithApp> m_app;
};

struct AppTest : TestApp, testing::Test {};
