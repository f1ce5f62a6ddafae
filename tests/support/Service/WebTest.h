#pragma once

#include "Instagram/Web/DownloadLog.h"
#include "Instagram/Web/IGWeb.h"
#include "support/Service/StandInService.h"
#include "support/TestHome.h"

/// Logs `web` in as the stand-in's user, and forgets the requests that it took.
void logIn(IGWeb& web, StandInService& standIn, TestClock& clock);

/// The fixture for an engine on its own: real pages in a logged-in session on the stand-in service.
struct WebTest : TestHome {
    WebTest() { logIn(web, standIn, clock); }

    QString logText() const { return QString::fromUtf8(readFile(log.path())); }

    StandInService standIn{clock};
    IGWeb web{paths, standIn.address(), clock};
    DownloadLog log{paths, clock};
};
