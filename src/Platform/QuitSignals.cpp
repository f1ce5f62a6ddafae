/*
 * Turns a termination signal into a normal exit of the event loop: the handler writes a byte to a
 * pipe, whose other end a socket notifier watches. The application object must exist first.
 */
#include "Platform/QuitSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int wakePipe[2] = {-1, -1};

void wakeEventLoop(int)
{
    // The handler may interrupt code that is about to read `errno`.
    const int savedErrno = errno;
    [[maybe_unused]] const auto written = ::write(wakePipe[1], "q", 1);
    errno = savedErrno;
}

} // namespace

void quitOnTerminationSignals()
{
    if (::pipe(wakePipe) != 0)
        return;
    for (const int end : wakePipe)
        ::fcntl(end, F_SETFD, FD_CLOEXEC);

    auto* notifier = new QSocketNotifier(wakePipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        // The byte is never read, so the pipe stays readable and would activate the notifier
        // again.
        notifier->setEnabled(false);
        QCoreApplication::exit(0);
    });

    struct sigaction action {};
    action.sa_handler = wakeEventLoop;
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}
