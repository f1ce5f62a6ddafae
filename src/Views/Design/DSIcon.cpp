/*
 * Draws icons by turning a symbol name into a drawing's resource path, rendering that drawing into
 * an image and tinting it. The item looks its name up on completion and at each later change, and
 * renders afresh whenever it is painted; the static function keeps its finished images instead.
 * Both go through the same render step and share one set of parsed drawings.
 */
#include "Views/Design/DSIcon.h"

#include "Views/Design/DSIcons.h"

#include <QHash>
#include <QPainter>
#include <QQmlInfo>
#include <QQuickWindow>
#include <QSvgRenderer>

#include <algorithm>

namespace {

/// One parsed drawing per file, for the life of the process: a list repeats the same few icons many times.
QSvgRenderer& rendererOf(const QString& file)
{
    // Held by pointer, so that a renderer handed out stays where it is when the hash grows.
    static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    auto& renderer = renderers[file];
    if (!renderer)
        renderer = std::make_shared<QSvgRenderer>(file);
    return *renderer;
}

/// The drawing of `file` in `image`, tinted: the drawings are black shapes, and painting the colour over them with
/// "source in" tints exactly those pixels.
void render(QImage& image, const QString& file, const QList<QColor>& colors)
{
    // A new QImage has undefined pixels, and the tint goes wherever there is alpha, so the image
    // has to be cleared first.
    image.fill(Qt::transparent);
    QPainter drawing(&image);
    drawing.setRenderHint(QPainter::Antialiasing);
    rendererOf(file).render(&drawing, QRectF(QPointF(), image.size()));
    // The alpha already in the image is kept and scales the new colour, so half-covered edge
    // pixels stay half transparent.
    drawing.setCompositionMode(QPainter::CompositionMode_SourceIn);
    if (colors.size() > 1) {
        QLinearGradient fill(QPointF(0, 0), QPointF(image.width(), image.height()));
        for (qsizetype index = 0; index < colors.size(); ++index)
            fill.setColorAt(qreal(index) / qreal(colors.size() - 1), colors[index]);
        drawing.fillRect(image.rect(), fill);
    } else if (!colors.isEmpty()) {
        drawing.fillRect(image.rect(), colors.front());
    }
}

} // namespace

QImage DSIcon::drawing(const QString& name, qreal side, const QColor& color, qreal ratio)
{
    static QHash<QString, QImage> drawings;
    // Everything that changes the pixels is part of the key, alpha and pixel ratio included.
    const QString key = u"%1|%2|%3|%4"_s.arg(name).arg(side).arg(color.rgba()).arg(ratio);
    if (const auto found = drawings.constFind(key); found != drawings.cend())
        return *found;
    QImage image;
    if (const QString file = DSIcons::fileOf(name); !file.isEmpty()) {
        image = QImage((QSizeF(side, side) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        render(image, file, {color});
        // Set only after rendering, which measures in pixels: 16 points at ratio 2 is an image of
        // 32 by 32, and a ratio set earlier would make the painter scale the drawing up again.
        image.setDevicePixelRatio(ratio);
    }
    // A null image is kept too, so an unknown name is looked up only once for each key.
    drawings.insert(key, image);
    return image;
}

DSIcon::DSIcon(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setImplicitSize(m_size, m_size);
}

void DSIcon::setName(const QString& name)
{
    if (std::exchange(m_name, name) == name)
        return;
    // The file is looked up before the signal goes out, because `known` shares that signal and
    // reads the file.
    if (isComponentComplete())
        lookUp();
    emit nameChanged();
}

void DSIcon::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    lookUp();
}

void DSIcon::lookUp()
{
    m_file = DSIcons::fileOf(m_name);
    // An empty name is a valid way to show nothing and gives no warning.
    if (m_file.isEmpty() && !m_name.isEmpty())
        qmlWarning(this) << "no icon is named \"" << m_name << '"';
    update();
}

void DSIcon::setColor(const QColor& color)
{
    if (std::exchange(m_color, color) == color)
        return;
    update();
    emit colorChanged();
}

void DSIcon::setSize(qreal size)
{
    if (qFuzzyCompare(std::exchange(m_size, size), size))
        return;
    // The implicit size follows, so an icon without a size of its own takes up exactly its
    // symbol's square.
    setImplicitSize(size, size);
    update();
    emit sizeChanged();
}

void DSIcon::setGradient(const QList<QColor>& gradient)
{
    if (std::exchange(m_gradient, gradient) == gradient)
        return;
    update();
    emit gradientChanged();
}

void DSIcon::paint(QPainter* painter)
{
    if (m_file.isEmpty() || width() <= 0 || height() <= 0)
        return;
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    // A box larger than the symbol, such as a button's content area, centres it at its own size.
    const qreal side = std::min({width(), height(), m_size});
    // In a 40 by 20 box, size 13 is drawn 13 wide at (13.5, 3.5), while size 30 shrinks to 20 at
    // (10, 0).
    const QRectF square((width() - side) / 2, (height() - side) / 2, side, side);

    QImage image((square.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    // A gradient wins over the colour, which is used only while the gradient is empty.
    render(image, m_file, m_gradient.isEmpty() ? QList<QColor>{m_color} : m_gradient);
    image.setDevicePixelRatio(ratio);
    painter->drawImage(square.topLeft(), image);
}
