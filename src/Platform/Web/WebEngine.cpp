#include "Platform/Web/WebEngine.h"

#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <unistd.h>

void prepareWebEngine()
{
    // Hidden pages do the work here, and would otherwise get one timer a second.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    flags += " --disable-background-timer-throttling --disable-renderer-backgrounding";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());

    // The engine refuses to run its sandbox as root.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    QtWebEngineQuick::initialize();
}
