#include "Views/Design/DSShadow.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

#include <cmath>

namespace {

/// One pass of a box of width 2 × `reach` + 1 along rows (or columns), with running sums.
void boxPass(QImage& image, int reach, bool alongRows)
{
    const int lines = alongRows ? image.height() : image.width();
    const int length = alongRows ? image.width() : image.height();
    const qsizetype stride = image.bytesPerLine();
    uchar* bits = image.bits();
    const int window = 2 * reach + 1;
    std::vector<uchar> line(static_cast<size_t>(length));
    for (int l = 0; l < lines; ++l) {
        const auto at = [&](int i) -> uchar& { return alongRows ? bits[l * stride + i] : bits[i * stride + l]; };
        for (int i = 0; i < length; ++i)
            line[size_t(i)] = at(i);
        const auto value = [&](int i) { return i < 0 || i >= length ? 0 : int(line[size_t(i)]); };
        int sum = 0;
        for (int i = -reach; i <= reach; ++i)
            sum += value(i);
        for (int i = 0; i < length; ++i) {
            at(i) = uchar((sum + window / 2) / window);
            sum += value(i + reach + 1) - value(i - reach);
        }
    }
}

} // namespace

DSShadow::DSShadow(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
}

qreal DSShadow::margin() const
{
    return std::ceil(1.5 * m_blur + std::max(std::abs(m_offsetX), std::abs(m_offsetY)));
}

void DSShadow::blurAlpha(QImage& image, qreal sigma)
{
    if (sigma <= 0)
        return;
    // Three boxes of this width have the variance of the Gaussian: 3 × (w² − 1) / 12 = σ².
    const int reach = std::max(1, int(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)));
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(image, reach, true);
        boxPass(image, reach, false);
    }
}

void DSShadow::paint(QPainter* painter)
{
    if (width() <= 0 || height() <= 0 || m_color.alpha() == 0)
        return;
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    QImage mask((size() * ratio).toSize(), QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter shape(&mask);
        shape.setRenderHint(QPainter::Antialiasing);
        shape.scale(ratio, ratio);
        const qreal inset = margin();
        const QRectF rect = boundingRect().adjusted(inset, inset, -inset, -inset).translated(m_offsetX, m_offsetY);
        const qreal corner = std::min({m_radius, rect.width() / 2, rect.height() / 2});
        QPainterPath path;
        path.addRoundedRect(rect, corner, corner);
        shape.fillPath(path, Qt::black);
    }
    // The blur radius of a shadow spreads it about twice as far as one deviation.
    blurAlpha(mask, m_blur / 2 * ratio);

    QImage tinted(mask.size(), QImage::Format_ARGB32_Premultiplied);
    tinted.fill(m_color);
    {
        QPainter cut(&tinted);
        cut.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        cut.drawImage(0, 0, mask);
    }
    tinted.setDevicePixelRatio(ratio);
    painter->drawImage(QPointF(), tinted);
}
