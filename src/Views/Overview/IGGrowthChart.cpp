/*
 * Paints the growth card's two lines from points given as fractions, scaling them to the item's
 * current size on every paint. The layers go from back to front: the fading area, the dashed line,
 * the solid line, then the dots, so the followers cover the following where they meet. The area
 * and the solid line use the same curveThrough() path, which keeps their edges together.
 */
#include "Views/Overview/IGGrowthChart.h"

#include <QLinearGradient>
#include <QPainter>

IGGrowthChart::IGGrowthChart(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

QPainterPath IGGrowthChart::curveThrough(const QList<QPointF>& points)
{
    QPainterPath path;
    if (points.isEmpty())
        return path;
    path.moveTo(points.first());
    for (qsizetype i = 1; i < points.size(); ++i) {
        const QPointF a = points[i - 1];
        const QPointF b = points[i];
        // Both control points sit at the middle x, each at the height of its own end. From (0, 10)
        // to (100, 50) they are (50, 10) and (50, 50), so the curve stays between 10 and 50.
        const qreal middle = (a.x() + b.x()) / 2;
        path.cubicTo(middle, a.y(), middle, b.y(), b.x(), b.y());
    }
    return path;
}

void IGGrowthChart::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QSizeF size = this->size();
    const auto place = [size](const QList<QPointF>& fractions) {
        QList<QPointF> points;
        points.reserve(fractions.size());
        for (const QPointF& f : fractions)
            points.append({f.x() * size.width(), f.y() * size.height()});
        return points;
    };
    const QList<QPointF> followers = place(m_followers);
    const QList<QPointF> following = place(m_following);

    if (!followers.isEmpty()) {
        // The area reaches the bottom of the scale, which is the bottom of the item.
        QPainterPath area = curveThrough(followers);
        // The curve is continued down to the bottom right corner below its last point and back to
        // below its first one, which closes the area.
        area.lineTo(followers.last().x(), size.height());
        area.lineTo(followers.first().x(), size.height());
        area.closeSubpath();
        QLinearGradient fade(0, 0, 0, size.height());
        QColor top = m_followersColor;
        top.setAlphaF(0.25);
        // The lower end keeps the line's colour at zero opacity, so only the opacity changes on
        // the way down.
        QColor bottom = m_followersColor;
        bottom.setAlphaF(0);
        fade.setColorAt(0, top);
        fade.setColorAt(1, bottom);
        painter->fillPath(area, fade);
    }

    QPen dashed(m_followingColor, 2, Qt::CustomDashLine, Qt::RoundCap, Qt::RoundJoin);
    // A pattern in units of the pen's width: 5 points on, 4 off.
    dashed.setDashPattern({2.5, 2});
    painter->strokePath(curveThrough(following), dashed);
    painter->strokePath(curveThrough(followers),
                        QPen(m_followersColor, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    // Dots of the marks' areas: 28 and 22 square points.
    const auto dots = [painter](const QList<QPointF>& points, const QColor& color, qreal area) {
        // `area` is the square around the dot, so its root is the diameter: 28 gives about 5.3 and
        // a radius of about 2.65.
        const qreal radius = std::sqrt(area) / 2;
        painter->setPen(Qt::NoPen);
        painter->setBrush(color);
        for (const QPointF& point : points)
            painter->drawEllipse(point, radius, radius);
    };
    dots(following, m_followingColor, 22);
    dots(followers, m_followersColor, 28);
}
