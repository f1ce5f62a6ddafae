/*
 * Draws a list of numbers as a smooth line over a fading area. paint() sends the values through
 * points(), which scales them with domain(), and then through curveThrough(), which joins the
 * points with cubic pieces. These three steps are static and use only their arguments, while the
 * setters store a new value and ask for a repaint. With fewer than two values paint() takes a
 * separate path and draws a dashed line at mid-height.
 */
#include "Views/Kit/IGSparkline.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

IGSparkline::IGSparkline(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void IGSparkline::setValues(const QList<int>& values)
{
    if (m_values == values)
        return;
    m_values = values;
    update();
    emit changed();
}

void IGSparkline::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
    emit changed();
}

std::pair<double, double> IGSparkline::domain(const QList<int>& values)
{
    if (values.isEmpty())
        return {0, 0};
    const auto [low, high] = std::ranges::minmax(values);
    // Values from 10 to 20 get a pad of 2 and the range 8 to 22. Equal values, say all 5, get 4 to
    // 6, so the range is never empty and points() can divide by it.
    const double pad = std::max((double(high) - double(low)) * 0.2, 1.0);
    return {double(low) - pad, double(high) + pad};
}

QList<QPointF> IGSparkline::points(const QList<int>& values, QSizeF size)
{
    QList<QPointF> result;
    // A single value would make the step below divide by zero.
    if (values.size() < 2)
        return result;
    const auto [low, high] = domain(values);
    const qreal step = size.width() / qreal(values.size() - 1);
    for (qsizetype index = 0; index < values.size(); ++index) {
        const double fraction = (double(values[index]) - low) / (high - low);
        // The y axis points down, hence 1 - fraction: with 10 and 20 in a height of 70, 10 has
        // fraction 2/14 and lands at y 60, and 20 has 12/14 and lands at y 10.
        result.append({step * qreal(index), size.height() * (1 - fraction)});
    }
    return result;
}

QPainterPath IGSparkline::curveThrough(const QList<QPointF>& points)
{
    QPainterPath path;
    if (points.isEmpty())
        return path;
    path.moveTo(points.front());
    // Clamping repeats the first and last points, so the end pieces also have four points to work
    // with.
    const auto at = [&](qsizetype index) { return points[std::clamp<qsizetype>(index, 0, points.size() - 1)]; };
    for (qsizetype index = 0; index + 1 < points.size(); ++index) {
        const QPointF p0 = at(index - 1);
        const QPointF p1 = at(index);
        const QPointF p2 = at(index + 1);
        const QPointF p3 = at(index + 2);
        // Centripetal parameters: the distance between points, to the power 0.5.
        const auto knot = [](QPointF a, QPointF b) {
            // The floor keeps the divisions below finite when two points coincide, as the repeated
            // end points do.
            return std::max(std::pow(std::hypot(b.x() - a.x(), b.y() - a.y()), 0.5), 1e-6);
        };
        const qreal d1 = knot(p0, p1);
        const qreal d2 = knot(p1, p2);
        const qreal d3 = knot(p2, p3);
        // The tangents at p1 and p2 of the curve through the four points, scaled to the piece from p1 to p2.
        const QPointF m1 = ((p1 - p0) / d1 - (p2 - p0) / (d1 + d2) + (p2 - p1) / d2) * d2;
        const QPointF m2 = ((p2 - p1) / d2 - (p3 - p1) / (d2 + d3) + (p3 - p2) / d3) * d2;
        // A cubic Bézier's control points lie a third of the tangent away from its ends.
        // Neighbouring pieces meet at a shared point, so the line passes through each one.
        path.cubicTo(p1 + m1 / 3, p2 - m2 / 3, p2);
    }
    return path;
}

void IGSparkline::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QSizeF area = size();
    if (m_values.size() < 2) {
        QColor faint = m_color;
        faint.setAlphaF(faint.alphaF() * 0.3f);
        QPen dashed(faint, 1.5, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
        dashed.setDashPattern({4 / 1.5, 4 / 1.5}); // in units of the pen's width
        painter->setPen(dashed);
        painter->drawLine(QPointF(0, area.height() / 2), QPointF(area.width(), area.height() / 2));
        return;
    }
    const QList<QPointF> line = points(m_values, area);
    const QPainterPath curve = curveThrough(line);

    // The fill needs a closed shape down to the bottom edge. Closing a copy leaves the curve open,
    // so the stroke has no sides or base.
    QPainterPath under = curve;
    under.lineTo(line.back().x(), area.height());
    under.lineTo(line.front().x(), area.height());
    under.closeSubpath();
    QLinearGradient fade(0, 0, 0, area.height());
    QColor top = m_color;
    top.setAlphaF(top.alphaF() * 0.28f);
    QColor bottom = m_color;
    bottom.setAlphaF(0);
    fade.setColorAt(0, top);
    fade.setColorAt(1, bottom);
    painter->fillPath(under, fade);

    // Stroked after the fill so that the line lies on top of it.
    painter->setPen(QPen(m_color, 2, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(curve);
}
