/*
 * Paints an image cropped to a circle, with an optional thin ring on top. The setters ask for a
 * repaint only when the value differs, and paint() passes the stored image and colour to the
 * static draw(), which works with any painter and bounds.
 */
#include "Views/Kit/IGRoundImage.h"

#include <QPainter>
#include <QPainterPath>

IGRoundImage::IGRoundImage(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void IGRoundImage::setImage(const QImage& image)
{
    if (m_image == image)
        return;
    m_image = image;
    update();
    emit imageChanged();
}

void IGRoundImage::setRingColor(const QColor& color)
{
    if (m_ringColor == color)
        return;
    m_ringColor = color;
    update();
    emit imageChanged();
}

void IGRoundImage::paint(QPainter* painter)
{
    // draw() divides by the image's sides, so a null image must stop here.
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return;
    draw(*painter, boundingRect(), m_image, m_ringColor);
}

void IGRoundImage::draw(QPainter& painter, const QRectF& bounds, const QImage& image, const QColor& ringColor)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath circle;
    circle.addEllipse(bounds);
    painter.setClipPath(circle, Qt::IntersectClip);
    // Fills the circle: the shorter side of the photo spans it, and the longer one is cut.
    const QSizeF source = image.size();
    // The larger ratio wins: a 200 by 100 image in a 50 by 50 circle gets max(0.25, 0.5) = 0.5, is
    // drawn 100 by 50, and loses 25 on the left and right.
    const qreal scale = std::max(bounds.width() / source.width(), bounds.height() / source.height());
    const QSizeF drawn = source * scale;
    painter.drawImage(QRectF(bounds.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn), image);
    painter.restore();
    if (ringColor.alpha() > 0) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ringColor, 0.5));
        // The 0.5 pen reaches 0.25 to either side of its path, so this inset keeps the ring within
        // the bounds.
        painter.drawEllipse(bounds.adjusted(0.25, 0.25, -0.25, -0.25));
        painter.restore();
    }
}
