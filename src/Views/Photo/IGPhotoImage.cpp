/*
 * Paints an image through a rounded clip from a prepared copy that is kept between paints. Every
 * setter that changes a value drops that copy and asks for a repaint; paint() then makes a new one
 * at the item's pixel size. Preparation crops, scales and, for a blur, runs box passes over rows
 * and columns in turn.
 */
#include "Views/Photo/IGPhotoImage.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

#include <cmath>

namespace {

/// One pass of a box blur along the rows of `image`, in place; three passes come close to a Gaussian.
void blurRows(QImage& image, int reach)
{
    const int width = image.width();
    // The row is overwritten as the window moves, so the sums must read the original pixels from
    // this copy.
    std::vector<QRgb> line(static_cast<size_t>(width));
    for (int y = 0; y < image.height(); ++y) {
        // Reading pixels as QRgb needs a 32-bit format, which prepared() converts to before it
        // calls this.
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::copy(row, row + width, line.begin());
        int sums[4] = {};
        const auto add = [&](QRgb pixel, int sign) {
            sums[0] += sign * qRed(pixel);
            sums[1] += sign * qGreen(pixel);
            sums[2] += sign * qBlue(pixel);
            sums[3] += sign * qAlpha(pixel);
        };
        // Past either end the edge pixel repeats, so the window holds the same number of samples
        // everywhere and the borders do not darken.
        const auto at = [&](int x) { return line[size_t(std::clamp(x, 0, width - 1))]; };
        for (int x = -reach; x <= reach; ++x)
            add(at(x), 1);
        const int count = 2 * reach + 1;
        for (int x = 0; x < width; ++x) {
            row[x] = qRgba(sums[0] / count, sums[1] / count, sums[2] / count, sums[3] / count);
            // Slides the window instead of summing it anew, so the cost per pixel does not grow
            // with the reach. With reach 2, leaving x = 0 drops the sample at -2 and adds the one
            // at 3, which centres the window on 1.
            add(at(x - reach), -1);
            add(at(x + reach + 1), 1);
        }
    }
}

} // namespace

IGPhotoImage::IGPhotoImage(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void IGPhotoImage::setImage(const QImage& image)
{
    if (m_image == image)
        return;
    m_image = image;
    changed();
}

void IGPhotoImage::setRadius(qreal radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    changed();
}

void IGPhotoImage::setBlur(qreal blur)
{
    if (qFuzzyCompare(m_blur, blur))
        return;
    m_blur = blur;
    changed();
}

void IGPhotoImage::changed()
{
    // paint() compares only size and scale, so without this a new image or blur would still show
    // the old pixels.
    m_prepared = {};
    emit imageChanged();
    update();
}

QImage IGPhotoImage::prepared(const QImage& image, int side, qreal blur)
{
    if (image.isNull() || side <= 0)
        return {};
    const int crop = std::min(image.width(), image.height());
    // A 400 by 300 image gives a crop of 300 that starts at (50, 0).
    const QRect square((image.width() - crop) / 2, (image.height() - crop) / 2, crop, crop);
    QImage scaled = image.copy(square)
                        .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Three box passes of this reach spread about as far as a Gaussian of radius `blur`.
    if (const int reach = int(std::lround(blur / 1.7)); reach > 0) {
        // A blur of 10 gives a reach of 6, a window of 13 pixels; a blur of 0.8 rounds to 0 and
        // skips the passes.
        for (int pass = 0; pass < 3; ++pass) {
            blurRows(scaled, reach);
            // Swaps x and y, so that the next row blur covers the columns; the second swap
            // restores the orientation.
            scaled = scaled.transformed(QTransform(0, 1, 1, 0, 0, 0));
            blurRows(scaled, reach);
            scaled = scaled.transformed(QTransform(0, 1, 1, 0, 0, 0));
        }
    }
    return scaled;
}

void IGPhotoImage::paint(QPainter* painter)
{
    const qreal scale = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QRectF bounds = boundingRect();
    if (m_image.isNull() || bounds.isEmpty())
        return;
    const int side = int(std::ceil(std::max(bounds.width(), bounds.height()) * scale));
    // A blurred photo loses nothing at half the size, and blurs in a quarter of the time.
    const int preparedSide = m_blur > 0 ? (side + 1) / 2 : side;
    if (m_prepared.isNull() || m_prepared.width() != preparedSide || !qFuzzyCompare(m_preparedScale, scale)) {
        // The blur is converted from points to pixels of the prepared image: 100 points at scale 2
        // make a side of 200, prepared at 100, and a blur of 10 becomes 10 * 2 * 100 / 200 = 10.
        m_prepared = prepared(m_image, preparedSide, m_blur * scale * preparedSide / side);
        m_preparedScale = scale;
    }
    QPainterPath shape;
    shape.addRoundedRect(bounds, m_radius, m_radius);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(shape);
    // Stretches a half-size blurred image back over the item, which the smooth transform hint
    // keeps from looking blocky.
    painter->drawImage(bounds, m_prepared);
}
