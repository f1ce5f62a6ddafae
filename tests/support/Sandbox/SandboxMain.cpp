#include "App/QuenlithApp.h"
#include "App/Shell/Shell.h"
#include "Core/PlatformWords.h"
#include "Core/SettingsKeys.h"
#include "Instagram/History/IGSyncDefaults.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/Web/IGWeb.h"
#include "MCP/IGMCPService.h"
#include "Platform/Desktop/DesktopDialogs.h"
#include "Platform/Desktop/SystemDesktop.h"
#include "Platform/Keyring.h"
#include "Platform/QuitSignals.h"
#include "Platform/Random.h"
#include "Platform/Settings.h"
#include "Platform/SingleInstance.h"
#include "Platform/SystemClock.h"
#include "Platform/Web/WebEngine.h"
#include "Views/Base/Services.h"
#include "support/Service/Population.h"
#include "support/Service/StandInLogin.h"
#include "support/Service/StandInPhotoPages.h"
#include "support/Service/StandInService.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QHash>
#include <QHostAddress>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

namespace {

/// Secrets in memory only, so that a sandbox never touches the desktop's keyring.
class MemoryKeyring final : public Keyring {
public:
    Outcome<std::optional<QByteArray>> read(QString service, QString key, std::stop_token) override
    {
        const auto found = m_secrets.constFind(service + u'/' + key);
        co_return found == m_secrets.cend() ? std::nullopt : std::optional(*found);
    }

    Outcome<Nothing> write(QString service, QString key, QString text, std::stop_token) override
    {
        m_secrets.insert(service + u'/' + key, text.toUtf8());
        co_return Nothing{};
    }

    Outcome<Nothing> remove(QString service, QString key, std::stop_token) override
    {
        m_secrets.remove(service + u'/' + key);
        co_return Nothing{};
    }

private:
    QHash<QString, QByteArray> m_secrets;
};

struct Options {
    QString home;
    std::optional<ServiceAddress> origin;
    int speed = 1;
    /// Where the clock starts, when not at the present.
    std::optional<Instant> from;
    /// The assistants' endpoint, switched on with this Codex token, which stays in memory.
    std::optional<QString> mcpToken;
    quint16 mcpPort = IGMCPService::defaultPort;
    bool isLoggedOut = false;
    /// Exports to import at launch.
    QStringList imports;
    /// Whether to print a line for each snapshot that the store has saved.
    bool tellsSaves = false;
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
    const QCommandLineOption from(
        u"from"_s, u"Start the clock at TIME, such as 2026-03-01T09:00:00Z, rather than now."_s, u"TIME"_s);
    const QCommandLineOption loggedOut(u"logged-out"_s, u"Start without a session."_s);
    const QCommandLineOption mcpToken(
        u"mcp-token"_s,
        u"Switch the assistants' endpoint on, with this Codex token (64 hexadecimal digits), "
        u"kept in memory."_s,
        u"HEX"_s);
    const QCommandLineOption mcpPort(u"mcp-port"_s, u"Serve the assistants' endpoint on port N."_s, u"N"_s);
    const QCommandLineOption import(
        u"import"_s, u"Import the export at PATH at launch, as the import sheet would (repeatable)."_s, u"PATH"_s);
    const QCommandLineOption tellSaves(u"tell-saves"_s,
                                       u"Print a line for each snapshot once it is saved, and one for each import."_s);
    parser.addOptions({home, origin, speed, from, loggedOut, mcpToken, mcpPort, import, tellSaves});
    parser.process(application);

    Options options;
    options.home = parser.value(home);
    if (parser.isSet(origin))
        options.origin = loopbackOrigin(parser.value(origin));
    bool isNumber = false;
    options.speed = parser.value(speed).toInt(&isNumber);
    if (!isNumber || options.speed < 1 || options.speed > 10'000)
        refuse(u"--speed takes a whole number from 1 to 10000."_s);
    if (parser.isSet(from)) {
        options.from = fromIso8601(parser.value(from).toStdString());
        if (!options.from)
            refuse(u"--from takes a moment such as 2026-03-01T09:00:00Z."_s);
    }
    options.isLoggedOut = parser.isSet(loggedOut);
    options.imports = parser.values(import);
    options.tellsSaves = parser.isSet(tellSaves);
    if (parser.isSet(mcpToken)) {
        static const QRegularExpression hex(uR"(^[0-9a-f]{64}$)"_s);
        if (!hex.match(parser.value(mcpToken)).hasMatch())
            refuse(u"--mcp-token takes 64 lower-case hexadecimal digits."_s);
        options.mcpToken = parser.value(mcpToken);
    }
    if (parser.isSet(mcpPort)) {
        const int port = parser.value(mcpPort).toInt(&isNumber);
        if (!isNumber || port < 1024 || port > 65535)
            refuse(u"--mcp-port takes a port number from 1024 to 65535."_s);
        options.mcpPort = quint16(port);
    }
    return options;
}

/// One line on standard output, out at once, so that whoever reads it knows as much as the files do.
void tell(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

/// Each snapshot that the store publishes is on disk by then; those that the load found are not told.
void tellSaves(InstagramStore& store)
{
    auto known = std::make_shared<std::optional<QSet<QUuid>>>();
    QObject::connect(&store, &InstagramStore::insightsChanged, &store, [&store, known] {
        QSet<QUuid> now;
        for (const IGSnapshot& snapshot : store.snapshots()) {
            now.insert(snapshot.id);
            if (*known && !(*known)->contains(snapshot.id))
                tell(u"saved %1 %2 %3"_s.arg(snapshot.id.toString(QUuid::WithoutBraces), toIso8601(snapshot.date),
                                             snapshot.sourceName));
        }
        *known = std::move(now);
    });
}

/// Reads the exports and adds them to the history through the same two calls as the import sheet.
QCoro::Task<> importAtLaunch(const Services& services, QStringList paths, std::stop_token stop)
{
    const IGImportOptions options = IGSyncDefaults::savedOptions(services.settings);
    const IGImportPreview preview = co_await services.store.prepareItems(paths, options, stop);
    for (const QString& error : preview.errors)
        tell(u"import error "_s + error);
    QList<IGSnapshot> snapshots;
    for (const IGSnapshot& snapshot : preview.snapshots)
        snapshots.append(options.applying(snapshot));
    const int added = co_await services.store.add(snapshots, options.skipDuplicates, stop);
    tell(u"imported %1 of %2"_s.arg(added).arg(snapshots.size()));
}

} // namespace

int main(int argc, char** argv)
{
    prepareWebEngine(WebGraphics::Later);
    useDesktopDialogs();
    QApplication application(argc, argv);
    QApplication::setApplicationName(u"Quenlith Sandbox"_s);
    const Options options = parse(application);

    QTemporaryDir temporary;
    const IGPaths paths = IGPaths::under(options.home.isEmpty() ? temporary.path() : options.home);
    SingleInstance instance(paths.base);
    if (!instance.claim())
        return 0;
    quitOnTerminationSignals();

    SystemClock clock(options.speed, options.from);
    std::optional<StandInService> standIn;
    if (!options.origin) {
        standIn.emplace(clock);
        populate(*standIn);
        // Profile pages answer with the full-size photo a moment after they load, as the site's do.
        standIn->state<StandInPhotoPages>() = {.carrier = StandInPhotoPages::Carrier::fetch, .headerImage = true};
    }
    Random random;
    SystemDesktop desktop(&PlatformWords::unusablePath);
    MemoryKeyring keyring;
    if (options.mcpToken) {
        // A memory keyring answers at once.
        const auto stored = QCoro::waitFor(
            keyring.write(QStringView(IGMCPService::keychainService).toString(), u"Codex"_s, *options.mcpToken, {}));
        Q_ASSERT(stored.ok());
        Settings(paths.settingsFile).set(Keys::igMCPEnabled, true);
    }
    const ServiceAddress service = options.origin.value_or(standIn ? standIn->address() : ServiceAddress{});
    if (!options.isLoggedOut) {
        // Before the application starts, as a real session would be there: an engine that starts at launch (a
        // download to resume, a tracked account that is due) finds the session. The login stays in the web folder.
        IGWeb web(paths, service, clock);
        if (const Result<> loggedIn = QCoro::waitFor(logInToStandIn(web, {})); !loggedIn)
            std::fprintf(stderr, "quenlith-sandbox: no session: %s\n", qPrintable(loggedIn.error()));
    }
    QuenlithApp app(Environment{
        .paths = paths,
        .service = service,
        .clock = clock,
        .random = random,
        .desktop = desktop,
        .updates = {UpdateSource::ofThisBuild().version, {}},
        .keyring = &keyring,
        .mcpPort = options.mcpPort,
    });

    if (options.tellsSaves)
        tellSaves(app.services().store);
    TaskScope imports;
    if (!options.imports.isEmpty()) {
        imports.start([&app, paths = options.imports](std::stop_token stop) {
            return importAtLaunch(app.services(), paths, stop);
        });
    }

    Shell shell(app.services());
    QObject::connect(&shell, &Shell::quitRequested, &application, &QCoreApplication::quit);
    QObject::connect(&instance, &SingleInstance::activationRequested, &shell, &Shell::showMainWindow);
    return QApplication::exec();
}
