/*
 * Keeps photos as files in a single folder, with the path as its only state. Access by username
 * goes through pathOf, so a name that it refuses reads as empty and cannot be written, while
 * clearing and measuring go by the folder's listing.
 */
#include "Instagram/People/AvatarFolder.h"

#include "Platform/Files.h"

#include <QDirIterator>

namespace {

constexpr QLatin1StringView extension(".jpg");

} // namespace

AvatarFolder::AvatarFolder(QString path)
    : m_path(std::move(path))
{
    QDir().mkpath(m_path);
}

std::optional<QString> AvatarFolder::pathOf(const QString& username) const
{
    const auto isForbidden = [](QChar c) { return c == u'/' || c == u'\\' || c.isNull(); };
    // A separator would lead into another folder. Dots within a name are fine: "a.b" becomes
    // "a.b.jpg".
    if (username.isEmpty() || username == u"." || username == u".." || std::ranges::any_of(username, isForbidden))
        return std::nullopt;
    return m_path + u'/' + username + extension;
}

QByteArray AvatarFolder::read(const QString& username) const
{
    const auto path = pathOf(username);
    if (!path)
        return {};
    const auto bytes = Files::read(*path);
    // A failed read and a missing file both come out as empty bytes.
    return bytes ? bytes->value_or(QByteArray()) : QByteArray();
}

bool AvatarFolder::write(const QString& username, const QByteArray& bytes) const
{
    const auto path = pathOf(username);
    return path && Files::writeAtomically(*path, bytes);
}

bool AvatarFolder::copy(const QString& from, const QString& to) const
{
    const QByteArray bytes = read(from);
    // A missing source leaves the target as it was.
    return !bytes.isEmpty() && write(to, bytes);
}

void AvatarFolder::clear() const
{
    for (const QString& path : photoPaths())
        (void)Files::remove(path);
}

void AvatarFolder::removeStaleTemporaries() const
{
    Files::removeStaleTemporaries(m_path);
}

IGAvatarCacheSize AvatarFolder::measure() const
{
    IGAvatarCacheSize size;
    for (const QString& path : photoPaths()) {
        size.bytes += Files::allocatedSize(path);
        ++size.count;
    }
    return size;
}

QStringList AvatarFolder::photoPaths() const
{
    QStringList paths;
    // Hidden files are included because a username may begin with a dot, as in ".ana.jpg".
    for (QDirIterator entries(m_path, QDir::Files | QDir::Hidden | QDir::System); entries.hasNext();) {
        if (const QString path = entries.next(); path.endsWith(extension))
            paths.append(path);
    }
    return paths;
}
