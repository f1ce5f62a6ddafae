#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqml.h>

/// A mark on a chart's scale: where it stands along its axis, as a fraction of the plot from the left or from the
/// top, and what it says.
struct ChartTick {
    Q_GADGET
    QML_VALUE_TYPE(chartTick)
    Q_PROPERTY(double at MEMBER at)
    Q_PROPERTY(QString label MEMBER label)

public:
    double at = 0;
    QString label;

    bool operator==(const ChartTick&) const = default;
};
