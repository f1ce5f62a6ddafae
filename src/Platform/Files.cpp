#include "Platform/Files.h"

#include "Platform/Literals.h"

#include <QDir>
#include <QFileInfo>

#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr QLatin1StringView temporarySuffix(".partial");

QString randomTag()
{
    constexpr QLatin1StringView letters("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QString tag(8, Qt::Uninitialized);
    for (QChar& c : tag)
        c = QChar(letters[QRandomGenerator::global()->bounded(int(letters.size()))]);
    return tag;
}

/// Unlike `QFile::exists`, this does not take a file that may not be looked at for a missing one.
bool isMissing(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

} // namespace

AtomicFile::AtomicFile(const QString& path)
    : m_target(path)
{
    // A link stays a link: what changes is the file it points to.
    if (const QFileInfo info(path); info.isSymLink())
        m_target = info.symLinkTarget();
    const QFileInfo target(m_target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        m_temporary = target.dir().filePath(u'.' + target.fileName() + u'.' + randomTag() + temporarySuffix);
        m_descriptor =
            ::open(QFile::encodeName(m_temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_descriptor < 0 && errno == EEXIST)
            continue;
        if (m_descriptor < 0)
            break;
        // The lock tells a cleaner that this file is in use. A cleaner that took it for a left-over before the lock
        // was ours has already unlinked it: then start afresh under another name.
        struct stat status {};
        if (::flock(m_descriptor, LOCK_EX) == 0 && ::fstat(m_descriptor, &status) == 0 && status.st_nlink > 0) {
            // The replacement keeps the permissions of the file it replaces.
            if (struct stat existing{}; ::stat(QFile::encodeName(m_target).constData(), &existing) == 0)
                ::fchmod(m_descriptor, existing.st_mode & 07777);
            return;
        }
        ::close(m_descriptor);
        m_descriptor = -1;
    }
    m_error = qt_error_string(errno);
    m_temporary.clear();
}

AtomicFile::~AtomicFile()
{
    discard();
}

void AtomicFile::write(QByteArrayView bytes)
{
    for (const char* next = bytes.data(); !m_error && next < bytes.data() + bytes.size();) {
        const ssize_t written = ::write(m_descriptor, next, size_t(bytes.data() + bytes.size() - next));
        if (written > 0)
            next += written;
        else if (written == 0)
            m_error = qt_error_string(ENOSPC);
        else if (errno != EINTR)
            m_error = qt_error_string(errno);
    }
}

Result<> AtomicFile::commit(Flush flush)
{
    if (m_error) {
        discard();
        return Failure(*m_error);
    }
    if (::fsync(m_descriptor) != 0 && errno != EINVAL) {
        const QString error = qt_error_string(errno);
        discard();
        return Failure(error);
    }
    // The lock goes with the descriptor, after the rename, so that no cleaner sees the file unlocked under its
    // temporary name.
    if (::rename(QFile::encodeName(m_temporary).constData(), QFile::encodeName(m_target).constData()) != 0) {
        const QString error = qt_error_string(errno);
        discard();
        return Failure(error);
    }
    m_temporary.clear();
    ::close(std::exchange(m_descriptor, -1));
    if (flush == Flush::fileAndFolder)
        Files::syncFolder(QFileInfo(m_target).absolutePath());
    return {};
}

void AtomicFile::discard()
{
    if (!m_temporary.isEmpty())
        ::unlink(QFile::encodeName(m_temporary).constData());
    m_temporary.clear();
    if (m_descriptor >= 0)
        ::close(std::exchange(m_descriptor, -1));
}

Result<> Files::writeAtomically(const QString& path, QByteArrayView bytes)
{
    AtomicFile file(path);
    file.write(bytes);
    return file.commit();
}

void Files::syncFolder(const QString& folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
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

int Files::removeStaleTemporaries(const QString& folder)
{
    int removed = 0;
    const QStringList names =
        QDir(folder).entryList({u".*"_s + temporarySuffix}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QByteArray path = QFile::encodeName(QDir(folder).filePath(name));
        const int descriptor = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (descriptor < 0)
            continue;
        // A write that owns the file holds its lock until the file has its final name.
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && ::unlink(path.constData()) == 0)
            ++removed;
        ::close(descriptor);
    }
    return removed;
}
