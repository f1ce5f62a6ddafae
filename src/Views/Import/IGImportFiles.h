#pragma once

#include "Instagram/History/IGImportOptions.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqml.h>

class IGImportSheetModel;

/// The export files of one opening of the import sheet and what the store read of them: the snapshots to add and the
/// problems found. Files that come while the sheet is busy wait until it is free.
class IGImportFiles : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool isPreparing READ isPreparing NOTIFY changed)
    Q_PROPERTY(QVariantList fileRows READ fileRows NOTIFY changed)
    Q_PROPERTY(QVariantList previewRows READ previewRows NOTIFY changed)

public:
    explicit IGImportFiles(IGImportSheetModel& sheet);

    bool isPreparing() const { return m_isPreparing; }
    QVariantList fileRows() const;
    QVariantList previewRows() const;
    const IGImportPreview& preview() const { return m_preview; }

    /// Reads export files into the preview. Refused while busy, once an import has completed, or for no files.
    Q_INVOKABLE void prepare(const QStringList& paths);
    /// A drop on the files card, as URLs. Gives whether it was taken.
    Q_INVOKABLE bool drop(const QList<QUrl>& urls);
    /// Files that the user chose or that came with the sheet: when the sheet is busy they wait until it is free.
    Q_INVOKABLE void offer(const QStringList& paths);
    Q_INVOKABLE void chooseFiles();
    Q_INVOKABLE void chooseFolder();

    /// The files read again, for another way in or other lists; only while the files are the way in.
    void readAgain();
    /// The files that waited, now that the sheet may be free.
    void prepareWaiting();

signals:
    void changed();

private:
    IGImportSheetModel& m_sheet;
    QStringList m_paths;
    IGImportPreview m_preview;
    bool m_isPreparing = false;
    std::optional<QStringList> m_waitingPaths;
};
