#pragma once

#include "Platform/Result.h"

#include <QByteArrayView>
#include <QSaveFile>

#include <optional>

/// Replaces a file whole or not at all: temporary file, fsync, rename. Errors are the system's own texts.
class AtomicFile {
public:
    explicit AtomicFile(const QString& path);

    /// A failure is remembered and reported by `commit()`.
    void write(QByteArrayView bytes);
    Result<> commit();

private:
    QSaveFile m_file;
    std::optional<QString> m_error;
};

namespace Files {

Result<> writeAtomically(const QString& path, QByteArrayView bytes);

/// The file's bytes, or none when there is no such file. A file that exists but cannot be read is a failure.
Result<std::optional<QByteArray>> read(const QString& path);

/// Renames a file that could not be understood to an unused name, so that no save overwrites it:
/// "profiles.json" becomes "profiles.unreadable.json", then "profiles.unreadable-2.json".
Result<> setAside(const QString& path);

/// A file that is already missing counts as removed.
Result<> remove(const QString& path);

/// The space that the file takes on disk; 0 when that cannot be read.
qint64 allocatedSize(const QString& path);

} // namespace Files
