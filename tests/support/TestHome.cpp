/*
 * Creates the data folder, reads and writes files for tests, and imitates a full disk through the
 * process's own file size limit.
 */
#include "support/TestHome.h"

#include "Platform/Files.h"

#include <QDir>

#include <csignal>
#include <sys/resource.h>

namespace {

quint64 exchangeFileSizeLimit(quint64 bytes)
{
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // The soft limit alone changes; the hard one stays, so that the process may raise it again.
    const quint64 previous = std::exchange(limit.rlim_cur, bytes);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    return previous;
}

} // namespace

TestFolders::TestFolders()
{
    QDir().mkpath(paths.base);
}

QByteArray readFile(const QString& path)
{
    const auto bytes = Files::read(path);
    return bytes ? bytes->value_or(QByteArray()) : QByteArray();
}

void writeFile(const QString& path, QByteArrayView bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (const auto written = Files::writeAtomically(path, bytes); !written)
        throw std::runtime_error(written.error().toStdString());
}

FullDisk::FullDisk(quint64 bytes)
    : m_previous(exchangeFileSizeLimit(bytes))
{
    // By default this signal ends the process; ignored, it leaves the write to fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
}

FullDisk::~FullDisk()
{
    exchangeFileSizeLimit(m_previous);
}
