#pragma once

#include <QString>

#include <optional>

struct IGAvatarCacheSize {
    /// As allocated on disk.
    qint64 bytes = 0;
    int count = 0;

    bool operator==(const IGAvatarCacheSize&) const = default;
};

/// The saved photos: one "<username>.jpg" each, whatever its format. A value that any thread may use.
class AvatarFolder {
public:
    /// Creates the folder.
    explicit AvatarFolder(QString path);

    /// Where every photo's path comes from. None for a username that cannot stand as a plain file name.
    std::optional<QString> pathOf(const QString& username) const;

    /// Empty when there is no such photo.
    QByteArray read(const QString& username) const;

    /// Both tell whether the file is there now.
    bool write(const QString& username, const QByteArray& bytes) const;
    bool copy(const QString& from, const QString& to) const;

    void clear() const;
    /// What photo writes cut short by a kill left behind.
    void removeStaleTemporaries() const;
    IGAvatarCacheSize measure() const;

private:
    QStringList photoPaths() const;

    QString m_path;
};
