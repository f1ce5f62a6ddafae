#pragma once

#include "Instagram/History/IGInsights.h"
#include "Views/Base/ChartTick.h"
#include "Views/Base/ViewModel.h"

#include <QPointF>
#include <QVariantList>

/// The overview's growth card: the followers and the following of every snapshot that holds that list, on one time
/// axis and one value scale. Places are fractions of the plot, x from the left and y from the top.
class IGGrowthModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(bool hasChart READ hasChart NOTIFY changed)
    Q_PROPERTY(QList<QPointF> followers READ followers NOTIFY changed)
    Q_PROPERTY(QList<QPointF> following READ following NOTIFY changed)
    /// Of `ChartTick`, for a `ValueRows`: the grid lines of the value scale.
    Q_PROPERTY(QVariantList yTicks READ yTicks NOTIFY changed)
    /// Of `ChartTick`, for a `ValueRows`: about five days along the time axis.
    Q_PROPERTY(QVariantList xTicks READ xTicks NOTIFY changed)

public:
    /// For a test: the series to draw in place of the store's.
    void setSeries(QList<IGSeriesPoint> series);

    QString subtitle() const;
    bool hasChart() const { return m_series.size() > 1; }
    const QList<QPointF>& followers() const { return m_followers; }
    const QList<QPointF>& following() const { return m_following; }
    const QVariantList& yTicks() const { return m_yTicks; }
    const QVariantList& xTicks() const { return m_xTicks; }

    /// The value scale: the extent of the values that the snapshots hold, padded by 15 % of it and at least by 2.
    static std::pair<double, double> domain(const QList<IGSeriesPoint>& series);

protected:
    void attached() override;
    void update() override;

private:
    Use<InstagramStore> m_store{this};

    QList<IGSeriesPoint> m_series;
    bool m_ownSeries = false;
    QList<QPointF> m_followers;
    QList<QPointF> m_following;
    QVariantList m_yTicks;
    QVariantList m_xTicks;
};
