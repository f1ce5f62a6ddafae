#pragma once

#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QQuickWindow>

/// A tiny chart of whole numbers, oldest first: a smooth line with a fading area under it, or a dashed line when
/// there are fewer than two values. Callers give it its size.
class IGSparkline : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<int> values READ values WRITE setValues NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)

public:
    explicit IGSparkline(QQuickItem* parent = nullptr);

    QList<int> values() const { return m_values; }
    void setValues(const QList<int>& values);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);

    /// The y scale's range: the values' extent padded by a fifth of it, and by at least 1.
    static std::pair<double, double> domain(const QList<int>& values);

    /// The points of the line within `size`, the oldest at the left edge and the newest at the right.
    static QList<QPointF> points(const QList<int>& values, QSizeF size);

    /// A smooth curve through every point (centripetal Catmull-Rom, as cubic pieces).
    static QPainterPath curveThrough(const QList<QPointF>& points);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    QList<int> m_values;
    QColor m_color = Qt::black;
};
