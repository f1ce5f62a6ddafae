#pragma once

#include "Instagram/History/IGImportOptions.h"

#include <QList>
#include <QObject>
#include <QtQml/qqml.h>

class IGImportSheetModel;

/// A chosen file, by its name, with the symbol of its kind.
struct IGImportFileRow {
    Q_GADGET
    QML_VALUE_TYPE(importFileRow)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString icon MEMBER icon)

public:
    QString name;
    QString icon;

    bool operator==(const IGImportFileRow&) const = default;
};

/// A snapshot that the files hold: where it comes from, its lists and day, and how many accounts.
struct IGImportPreviewRow {
    Q_GADGET
    QML_VALUE_TYPE(importPreviewRow)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QString count MEMBER count)

public:
    QString name;
    QString detail;
    QString count;

    bool operator==(const IGImportPreviewRow&) const = default;
};

/// The export files of one opening of the import sheet and what the store read of them: the snapshots to add and the
/// problems found. Files that come while the sheet is busy wait until it is free.
class IGImportFiles : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool isPreparing READ isPreparing NOTIFY changed)
    Q_PROPERTY(QList<IGImportFileRow> fileRows READ fileRows NOTIFY changed)
    Q_PROPERTY(QList<IGImportPreviewRow> previewRows READ previewRows NOTIFY changed)

public:
    explicit IGImportFiles(IGImportSheetModel& sheet);

    bool isPreparing() const { return m_isPreparing; }
    QList<IGImportFileRow> fileRows() const;
    QList<IGImportPreviewRow> previewRows() const;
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
