#pragma once

#include "Instagram/History/IGImportOptions.h"
#include "Platform/Result.h"

class Clock;

/// Reads the service's data export into snapshots. It blocks, and any thread may use it.
class IGParser {
public:
    /// The list that `scope` leaves out is not read.
    IGParser(IGImportScope scope, const Clock& clock);

    /// One snapshot or one error for each archive or folder, then one for all loose JSON files together.
    IGImportPreview preview(const QStringList& paths) const;

    /// From a ZIP archive; anything else is walked as a folder.
    Result<IGSnapshot> snapshot(const QString& path) const;
    Result<IGSnapshot> snapshotFromJSONFiles(const QStringList& paths) const;

    /// Local noon of the first year-month-day in a name, if that is a date.
    static std::optional<Instant> dateFromName(const QString& name);

private:
    struct File {
        QString path;
        /// An archive's entry brings its bytes along; a file on disk is read when its turn comes.
        std::optional<QByteArray> content;
    };

    bool wants(const QString& path) const;
    Result<QList<File>> filesInArchive(const QString& path) const;
    Result<IGSnapshot> build(QList<File> files, const QString& sourceName, std::optional<Instant> dateHint) const;

    IGImportScope m_scope;
    const Clock& m_clock;
};
