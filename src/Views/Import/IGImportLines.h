#pragma once

#include "Instagram/History/IGImportEstimate.h"

#include <QList>
#include <QObject>
#include <QtQml/qqml.h>

class IGImportSheetModel;

/// A line of the review: what, and what of it the import will do.
struct IGImportSummaryRow {
    Q_GADGET
    QML_VALUE_TYPE(importSummaryRow)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString value MEMBER value)

public:
    QString label;
    QString value;

    bool operator==(const IGImportSummaryRow&) const = default;
};

/// What the import sheet tells of the chosen import: the download's estimate and whether it is the better way, the
/// review of what will happen, the problems, and the downloader's status.
class IGImportLines : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    // Estimate card.
    Q_PROPERTY(bool hasEstimate READ hasEstimate NOTIFY changed)
    Q_PROPERTY(QString estimateLabel READ estimateLabel NOTIFY changed)
    Q_PROPERTY(QString estimateRequests READ estimateRequests NOTIFY changed)
    /// Whether the download is the better way: the estimate exists and ends under half an hour.
    Q_PROPERTY(bool recommendsDownload READ recommendsDownload NOTIFY changed)

    // Review card.
    Q_PROPERTY(QList<IGImportSummaryRow> summaryRows READ summaryRows NOTIFY changed)

    // Messages area.
    Q_PROPERTY(QStringList messages READ messages NOTIFY changed)
    Q_PROPERTY(bool showsLogButton READ showsLogButton NOTIFY changed)
    Q_PROPERTY(QString statusLine READ statusLine NOTIFY changed)

public:
    explicit IGImportLines(IGImportSheetModel& sheet);

    std::optional<IGImportEstimate> estimate() const;
    bool hasEstimate() const { return estimate().has_value(); }
    QString estimateLabel() const;
    QString estimateRequests() const;
    bool recommendsDownload() const;

    QList<IGImportSummaryRow> summaryRows() const;

    QStringList messages() const;
    bool showsLogButton() const;
    QString statusLine() const;

signals:
    void changed();

private:
    /// The running download's estimate while it runs, else the one for the options.
    std::optional<IGImportEstimate> shownEstimate() const;
    QList<IGImportSummaryRow> fileSummary() const;
    QList<IGImportSummaryRow> downloadSummary() const;

    IGImportSheetModel& m_sheet;
};
