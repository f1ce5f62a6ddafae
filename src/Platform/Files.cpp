#include "Platform/Files.h"

#include "Platform/Literals.h"

#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// Makes a rename inside the folder survive a power cut.
void syncFolder(const QString& folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

/// Unlike `QFile::exists`, this does not take a file that may not be looked at for a missing one.
bool isMissing(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

} // namespace

AtomicFile::AtomicFile(const QString& path)
    : m_file(path)
{
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        m_error = m_file.errorString();
}

void AtomicFile::write(QByteArrayView bytes)
{
    if (!m_error && !bytes.isEmpty() && m_file.write(bytes.data(), bytes.size()) != bytes.size())
        m_error = m_file.errorString();
}

Result<> AtomicFile::commit()
{
    if (m_error)
        return Failure(*m_error);
    // QSaveFile syncs too, but ignores the outcome.
    if (::fsync(m_file.handle()) != 0 && errno != EINVAL)
        return Failure(qt_error_string(errno));
    if (!m_file.commit())
        return Failure(m_file.errorString());
    syncFolder(QFileInfo(m_file.fileName()).absolutePath());
    return {};
}

Result<> Files::writeAtomically(const QString& path, QByteArrayView bytes)
{
    AtomicFile file(path);
    file.write(bytes);
    return file.commit();
}

Result<std::optional<QByteArray>> Files::read(const QString& path)
{
    if (isMissing(path))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure(file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return Failure(file.errorString());
    return bytes;
}

Result<> Files::setAside(const QString& path)
{
    if (isMissing(path))
        return {};
    const QFileInfo info(path);
    const QString stem = info.dir().filePath(info.completeBaseName() + u".unreadable"_s);
    QString target = stem + u'.' + info.suffix();
    for (int number = 2; QFileInfo::exists(target); ++number)
        target = u"%1-%2.%3"_s.arg(stem, QString::number(number), info.suffix());
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) != 0)
        return Failure(qt_error_string(errno));
    return {};
}

Result<> Files::remove(const QString& path)
{
    QFile file(path);
    if (!isMissing(path) && !file.remove())
        return Failure(file.errorString());
    return {};
}

qint64 Files::allocatedSize(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? qint64(status.st_blocks) * 512 : 0;
}
