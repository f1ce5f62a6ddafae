/*
 * Logs in on the test clock and throws on failure; the record is cleared last, so tests start
 * without the login's requests.
 */
#include "support/Service/WebTest.h"

#include "support/Service/StandInLogin.h"

void logIn(IGWeb& web, StandInService& standIn, TestClock& clock)
{
    if (const Result<> outcome = clock.await(logInToStandIn(web, {})); !outcome)
        throw std::runtime_error("could not log in: " + outcome.error().toStdString());
    standIn.forgetRequests();
}
