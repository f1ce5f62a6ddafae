/*
 * Starts the application: it claims the single instance, builds the services from the platform's
 * objects, puts the shell on top and runs the event loop. The order of the locals matters, as they
 * are destroyed in reverse: the shell goes before the services it refers to, and those before the
 * clock, random source and desktop.
 */
#include "App/QuenlithApp.h"
#include "App/Shell/Shell.h"
#include "Core/PlatformWords.h"
#include "Platform/ApplicationId.h"
#include "Platform/Desktop/DesktopDialogs.h"
#include "Platform/Desktop/SystemDesktop.h"
#include "Platform/QuitSignals.h"
#include "Platform/Random.h"
#include "Platform/SingleInstance.h"
#include "Platform/SystemClock.h"
#include "Platform/Web/WebEngine.h"

#include <QApplication>

int main(int argc, char** argv)
{
    prepareWebEngine(WebGraphics::Later);
    useDesktopDialogs();
    QApplication application(argc, argv);
    QApplication::setApplicationName(u"Quenlith"_s);
    QApplication::setApplicationDisplayName(u"Quenlith"_s);
    // Ties the windows to the installed desktop entry, and so to its icon.
    QGuiApplication::setDesktopFileName(applicationId());

    const IGPaths paths = IGPaths::standard();
    SingleInstance instance(paths.base);
    // A launch that doesn't get the claim ends here as a success, before any service or window is
    // made.
    if (!instance.claim())
        return 0;
    quitOnTerminationSignals();

    SystemClock clock;
    Random random;
    SystemDesktop desktop(&PlatformWords::unusablePath);
    QuenlithApp app(Environment{
        .paths = paths,
        .service = ServiceAddress::instagram(),
        .clock = clock,
        .random = random,
        .desktop = desktop,
        .updates = UpdateSource::ofThisBuild(),
    });
    Shell shell(app.services());
    QObject::connect(&shell, &Shell::quitRequested, &application, &QCoreApplication::quit);
    // Brings the running window forward when the instance reports an activation.
    QObject::connect(&instance, &SingleInstance::activationRequested, &shell, &Shell::showMainWindow);
    return QApplication::exec();
}
