#include "support/App/OnlineApp.h"

#include "support/Service/WebTest.h"

OnlineApp::OnlineApp()
{
    service = standIn.address();
}

OnlineApp::~OnlineApp()
{
    // Before the stand-in goes.
    TestApp::quit();
}

void OnlineApp::logIn()
{
    ::logIn(services().web, standIn, clock);
}
