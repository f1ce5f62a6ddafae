#include "Platform/SystemClock.h"
#include "support/Service/Population.h"
#include "support/Service/StandInActions.h"
#include "support/Service/StandInService.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

[[noreturn]] void refuse(const QString& message)
{
    std::fprintf(stderr, "quenlith-standin: %s\n", qPrintable(message));
    std::exit(2);
}

/// Opened for appending, so that the record of an earlier run of the same folder carries on.
std::unique_ptr<QFile> openLog(const QString& path)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        refuse(u"cannot write %1: %2"_s.arg(path, file->errorString()));
    return file;
}

} // namespace

int main(int argc, char** argv)
{
    // It draws photos, but shows nothing.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen here, so the variable has to be set by now; a value from
    // outside is kept.
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"The stand-in service with invented accounts, on loopback, until it is ended. Prints its address."_s);
    parser.addHelpOption();
    const QCommandLineOption actions(u"actions"_s, u"Append each follow and unfollow that it performs to FILE."_s,
                                     u"FILE"_s);
    const QCommandLineOption following(u"following"_s, u"Write the names that the user follows to FILE."_s, u"FILE"_s);
    parser.addOptions({actions, following});
    parser.process(application);

    SystemClock clock;
    StandInService service(clock);
    populate(service);

    // Declared out here because the callback holds a reference to it and runs from the event loop,
    // after the block below has ended.
    std::unique_ptr<QFile> log;
    if (parser.isSet(actions)) {
        log = openLog(parser.value(actions));
        service.state<StandInActions>().onPerformed = [&log](const QString& line) {
            log->write(line.toUtf8() + '\n');
            log->flush();
        };
    }
    // A snapshot from before the first request is served; later follows do not reach this file.
    // When nobody is followed, it holds a lone newline.
    if (parser.isSet(following)) {
        QStringList names;
        StandInAccounts& accounts = service.accounts;
        for (const QString& id : std::as_const(accounts.me().following))
            names.append(accounts.withId(id)->username);
        QFile file(parser.value(following));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)
            || file.write((names.join(u'\n') + u'\n').toUtf8()) < 0)
            refuse(u"cannot write %1"_s.arg(file.fileName()));
    }

    std::printf("%s\n", qPrintable(service.address().origin.toString()));
    // Output to a pipe is buffered in blocks, and `exec` keeps running: without the flush, a
    // reader would go on waiting for the address.
    std::fflush(stdout);
    return QGuiApplication::exec();
}
