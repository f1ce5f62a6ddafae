#include "App/QuenlithApp.h"
#include "App/Shell/Shell.h"
#include "Platform/Desktop/SystemDesktop.h"
#include "Platform/QuitSignals.h"
#include "Platform/Random.h"
#include "Platform/SingleInstance.h"
#include "Platform/SystemClock.h"
#include "Platform/Web/WebEngine.h"
#include "support/Service/Population.h"
#include "support/Service/StandInLogin.h"
#include "support/Service/StandInService.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QHostAddress>
#include <QTemporaryDir>

#include <cstdio>

namespace {

struct Options {
    QString home;
    std::optional<ServiceAddress> origin;
    int speed = 1;
    bool isLoggedOut = false;
};

[[noreturn]] void refuse(const QString& message)
{
    std::fprintf(stderr, "quenlith-sandbox: %s\n", qPrintable(message));
    std::exit(2);
}

/// Only a stand-in on this computer: the sandbox never talks to the real service.
ServiceAddress loopbackOrigin(const QString& text)
{
    const QUrl url(text);
    const QHostAddress host(url.host());
    const bool isLoopback = url.host() == u"localhost" || (!host.isNull() && host.isLoopback());
    if (!url.isValid() || url.scheme() != u"http" || !isLoopback || !url.path().isEmpty())
        refuse(u"--origin takes an address such as http://127.0.0.1:8080 on this computer."_s);
    return {url, url.host()};
}

Options parse(const QApplication& application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Quenlith over a stand-in service with invented accounts."_s);
    parser.addHelpOption();
    const QCommandLineOption home(u"home"_s, u"Keep data and settings under DIR (default: a temporary folder)."_s,
                                  u"DIR"_s);
    const QCommandLineOption origin(u"origin"_s, u"Use another stand-in at URL."_s, u"URL"_s);
    const QCommandLineOption speed(u"speed"_s, u"Run the clock N times as fast."_s, u"N"_s, u"1"_s);
    const QCommandLineOption loggedOut(u"logged-out"_s, u"Start without a session."_s);
    parser.addOptions({home, origin, speed, loggedOut});
    parser.process(application);

    Options options;
    options.home = parser.value(home);
    if (parser.isSet(origin))
        options.origin = loopbackOrigin(parser.value(origin));
    bool isNumber = false;
    options.speed = parser.value(speed).toInt(&isNumber);
    if (!isNumber || options.speed < 1 || options.speed > 10'000)
        refuse(u"--speed takes a whole number from 1 to 10000."_s);
    options.isLoggedOut = parser.isSet(loggedOut);
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    prepareWebEngine();
    QApplication application(argc, argv);
    QApplication::setApplicationName(u"Quenlith Sandbox"_s);
    const Options options = parse(application);

    QTemporaryDir temporary;
    const IGPaths paths = IGPaths::under(options.home.isEmpty() ? temporary.path() : options.home);
    SingleInstance instance(paths.base);
    if (!instance.claim())
        return 0;
    quitOnTerminationSignals();

    SystemClock clock(options.speed);
    std::optional<StandInService> standIn;
    if (!options.origin) {
        standIn.emplace(clock);
        populate(*standIn);
    }
    Random random;
    SystemDesktop desktop;
    QuenlithApp app(Environment{
        .paths = paths,
        .service = options.origin.value_or(standIn ? standIn->address() : ServiceAddress{}),
        .clock = clock,
        .random = random,
        .desktop = desktop,
        .updates = {UpdateSource::ofThisBuild().version, {}},
    });

    TaskScope login;
    if (!options.isLoggedOut) {
        login.start([&app](std::stop_token stop) -> QCoro::Task<> {
            const Result<> loggedIn = co_await logInToStandIn(app.services().web, stop);
            if (!loggedIn)
                std::fprintf(stderr, "quenlith-sandbox: no session: %s\n", qPrintable(loggedIn.error()));
        });
    }

    Shell shell(app.services());
    QObject::connect(&shell, &Shell::quitRequested, &application, &QCoreApplication::quit);
    QObject::connect(&instance, &SingleInstance::activationRequested, &shell, &Shell::showMainWindow);
    return QApplication::exec();
}
