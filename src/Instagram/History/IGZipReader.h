#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

struct archive;

/// Walks the regular files of a ZIP archive. It unpacks nothing to disk and never touches an entry that is not read.
class IGZipReader {
public:
    explicit IGZipReader(const QString& path);

    /// The next file's path inside the archive; none at the end and after a failure.
    std::optional<QString> next();

    /// The content of the current file; none when it is longer than `limit`.
    std::optional<QByteArray> read(qsizetype limit);

    /// Whether the archive turned out to be unreadable or damaged.
    bool hasFailed() const { return m_hasFailed; }

private:
    std::unique_ptr<archive, int (*)(archive*)> m_archive;
    bool m_hasFailed = false;
};
