#pragma once

#include "support/App/TestApp.h"
#include "support/Service/StandInService.h"

/// The whole application over the stand-in service. Nobody is logged in at first.
class OnlineApp : public TestApp {
public:
    OnlineApp();
    ~OnlineApp() override;

    /// Starts the application if need be. The login survives `quit()`.
    void logIn();

    StandInService standIn{clock};
};

struct OnlineAppTest : OnlineApp, testing::Test {};
