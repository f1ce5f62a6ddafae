#include "Bench.h"
#include "Platform/Literals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

namespace {

using namespace std::chrono_literals;

/// The processor time that process `pid` and its waited-for children have used, in seconds.
double processorSeconds(qint64 pid)
{
    QFile file(u"/proc/%1/stat"_s.arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = file.readAll();
    // The fields after the command name, which is in parentheses and may hold spaces.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const double ticks = fields.value(11).toDouble() + fields.value(12).toDouble();
    return ticks / double(sysconf(_SC_CLK_TCK));
}

/// The processes whose parent is `pid`, by their command names.
QStringList childrenOf(qint64 pid)
{
    QStringList names;
    for (const QString& entry : QDir(u"/proc"_s).entryList(QDir::Dirs)) {
        QFile file(u"/proc/"_s + entry + u"/stat"_s);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = file.readAll();
        const qsizetype open = text.indexOf('('), close = text.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        const QList<QByteArray> fields = text.mid(close + 2).split(' ');
        if (fields.value(1).toLongLong() == pid)
            names.append(QString::fromUtf8(text.mid(open + 1, close - open - 1)));
    }
    return names;
}

} // namespace

/// The program itself, on an empty home of its own: how much of a core it takes while nobody uses it, and
/// whether it starts a web renderer before any engine needs one.
int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"HOME"_s, home.path());
    environment.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
    environment.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
    environment.insert(u"XDG_CACHE_HOME"_s, home.filePath(u"cache"_s));
    environment.insert(u"XDG_RUNTIME_DIR"_s, home.path());

    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(QUENLITH_PROGRAM), {});
    if (!program.waitForStarted()) {
        std::fprintf(stderr, "app_bench: the program did not start\n");
        return EXIT_FAILURE;
    }
    const qint64 pid = program.processId();

    // Start-up is measured elsewhere; the idle figure begins once the window has settled.
    QThread::sleep(5);
    const double before = processorSeconds(pid);
    constexpr auto idle = 30s;
    QThread::sleep(unsigned(idle.count()));
    const double used = processorSeconds(pid) - before;
    const QStringList children = childrenOf(pid);

    Bench::heading("The program with an empty history, left alone");
    Bench::report(u"Share of one core while idle"_s, 100 * used / double(idle.count()), "%", 1);
    const auto renderers = children.filter(u"WebEngine"_s);
    Bench::report(u"Web renderers running before any engine needs one"_s, double(renderers.size()), "", 0);

    program.terminate();
    if (!program.waitForFinished(10'000))
        program.kill();
    return program.state() == QProcess::NotRunning ? EXIT_SUCCESS : EXIT_FAILURE;
}
