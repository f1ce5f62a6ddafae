#include "Views/Design/DSFill.h"

#include <QPainter>
#include <QPainterPath>

DSFill::DSFill(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void DSFill::paint(QPainter* painter)
{
    if (width() <= 0 || height() <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = boundingRect();
    const auto shapeOf = [](const QRectF& rect, qreal radius) {
        const qreal corner = std::min({radius, rect.width() / 2, rect.height() / 2});
        QPainterPath path;
        path.addRoundedRect(rect, corner, corner);
        return path;
    };
    const QPainterPath shape = shapeOf(bounds, m_radius);

    if (m_colors.size() == 1) {
        painter->fillPath(shape, m_colors.front());
    } else if (m_colors.size() > 1) {
        QLinearGradient fill(bounds.topLeft(), m_vertical ? bounds.bottomLeft() : bounds.bottomRight());
        for (qsizetype index = 0; index < m_colors.size(); ++index)
            fill.setColorAt(qreal(index) / qreal(m_colors.size() - 1), m_colors[index]);
        painter->fillPath(shape, fill);
    }
    if (m_gloss) {
        QLinearGradient gloss(bounds.topLeft(), QPointF(bounds.left(), bounds.center().y()));
        gloss.setColorAt(0, QColor(255, 255, 255, 56));
        gloss.setColorAt(1, Qt::transparent);
        painter->fillPath(shape, gloss);
    }
    if (m_strokeWidth > 0 && m_strokeColor.alpha() > 0) {
        // Drawn along the inside of the edge: the pen's centre runs half its width within the shape.
        const qreal half = m_strokeWidth / 2;
        painter->strokePath(shapeOf(bounds.adjusted(half, half, -half, -half), m_radius - half),
                            QPen(m_strokeColor, m_strokeWidth));
    }
}
