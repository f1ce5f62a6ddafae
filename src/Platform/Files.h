#pragma once

#include "Platform/Result.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

/// Replaces a file whole or not at all: temporary file, fsync, rename. Errors are the system's own texts.
/// The temporary file sits beside the target, hidden, and is locked for as long as this object owns it, so that
/// `Files::removeStaleTemporaries` can tell one that a kill left behind from one that is being written.
class AtomicFile {
public:
    explicit AtomicFile(const QString& path);
    /// Without a commit the target stays as it was and the temporary file goes.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    /// What `commit()` waits for. The target is whole on disk either way, the old file or the new one: the data is
    /// flushed before the rename. `fileOnly` leaves the flush of the folder, which keeps the rename itself through a
    /// power cut, to the caller's `Files::syncFolder`, so that several renames can share one.
    enum class Flush { fileAndFolder, fileOnly };

    /// A failure is remembered and reported by `commit()`.
    void write(QByteArrayView bytes);
    Result<> commit(Flush flush = Flush::fileAndFolder);

private:
    void discard();

    QString m_target;
    QString m_temporary;
    int m_descriptor = -1;
    std::optional<QString> m_error;
};

namespace Files {

Result<> writeAtomically(const QString& path, QByteArrayView bytes);

/// Makes the renames done so far in `folder` survive a power cut.
void syncFolder(const QString& folder);

/// The file's bytes, or none when there is no such file. A file that exists but cannot be read is a failure.
Result<std::optional<QByteArray>> read(const QString& path);

/// Renames a file that could not be understood to an unused name, so that no save overwrites it:
/// "profiles.json" becomes "profiles.unreadable.json", then "profiles.unreadable-2.json".
Result<> setAside(const QString& path);

/// A file that is already missing counts as removed.
Result<> remove(const QString& path);

/// Removes the temporary files that writes cut short by a kill or a crash left in `folder` (not in its sub-folders),
/// and none that a write of this or another process still owns. Returns how many it removed.
int removeStaleTemporaries(const QString& folder);

/// The space that the file takes on disk; 0 when that cannot be read.
qint64 allocatedSize(const QString& path);

} // namespace Files
