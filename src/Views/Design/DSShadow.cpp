#include "Views/Design/DSShadow.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

#include <algorithm>
#include <cmath>
#include <cstring>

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

int reachOf(qreal sigma)
{
    // Three boxes of this width have the variance of the Gaussian: 3 × (w² − 1) / 12 = σ².
    return sigma <= 0 ? 0 : std::max(1, int(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)));
}

/// A run of lines (columns or rows) in the middle of a long shape that the blur can do without: `count` of them from
/// `from` on. The lines between the shape's two rounded ends are all alike, and so is what the blur makes of each line
/// that has only such lines within its reach; the run leaves enough of them on both sides for that to hold.
struct Cut {
    int from = 0;
    int count = 0;

    /// The line of the shortened image that stands for line `line` of the whole one.
    int inShort(int line) const { return line < from ? line : line < from + count ? from : line - count; }
};

Cut cutOf(qreal low, qreal high, qreal corner, int reach, int length)
{
    // The lines wholly between the rounded ends, with one to spare at each side for the edges' antialiasing.
    const int first = std::max(0, int(std::ceil(low + corner)) + 1);
    const int last = std::min(length - 1, int(std::floor(high - corner)) - 2);
    // Three passes of the box carry a line's value 3 × reach lines away: that many, and two to spare, stay on each side
    // of the run, so that each line in the run sees only lines of the straight sides.
    const int keep = 3 * reach + 2;
    const int from = first + keep;
    const int count = last - keep - from + 1;
    return count > 0 ? Cut{from, count} : Cut{};
}

} // namespace

DSShadow::DSShadow(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

qreal DSShadow::margin() const
{
    return std::ceil(1.5 * m_blur + std::max(std::abs(m_offsetX), std::abs(m_offsetY)));
}

void DSShadow::blurAlpha(QImage& image, qreal sigma)
{
    if (sigma <= 0)
        return;
    const int reach = reachOf(sigma);
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(image, reach, true);
        boxPass(image, reach, false);
    }
}

namespace {

/// The short image of a shadow: its size, and where the shape lies in it, once the middle of each long side is cut.
struct Plan {
    Cut across;
    Cut down;
    QSize pixels;
    QRectF shape;
};

Plan planOf(QSize pixels, QRectF shape, qreal corner, qreal sigma)
{
    const int reach = reachOf(sigma);
    const Cut across = cutOf(shape.left(), shape.right(), corner, reach, pixels.width());
    const Cut down = cutOf(shape.top(), shape.bottom(), corner, reach, pixels.height());
    return {across, down, QSize(pixels.width() - across.count, pixels.height() - down.count),
            shape.adjusted(0, 0, -across.count, -down.count)};
}

QImage shortOf(const Plan& plan, qreal corner, qreal sigma, const QColor& color)
{
    QImage mask(plan.pixels, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(plan.shape, corner, corner);
        painter.fillPath(path, Qt::black);
    }
    DSShadow::blurAlpha(mask, sigma);

    QImage tinted(mask.size(), QImage::Format_ARGB32_Premultiplied);
    tinted.fill(color);
    {
        QPainter cut(&tinted);
        cut.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        cut.drawImage(0, 0, mask);
    }
    return tinted;
}

/// The pieces of one side of the whole image, in pixels: where each starts in the short image and in the whole one,
/// and how long it is in each. The piece that stands for the cut is one line long in the short image.
struct Piece {
    int from = 0;
    int length = 0;
    int to = 0;
    int drawn = 0;
};

std::vector<Piece> piecesOf(int shortLength, int stretch, int wholeLength)
{
    if (stretch < 0)
        return {{0, shortLength, 0, shortLength}};
    const int drawn = wholeLength - shortLength + 1;
    std::vector<Piece> pieces;
    if (stretch > 0)
        pieces.push_back({0, stretch, 0, stretch});
    pieces.push_back({stretch, 1, stretch, drawn});
    if (stretch + 1 < shortLength)
        pieces.push_back({stretch + 1, shortLength - stretch - 1, stretch + drawn, shortLength - stretch - 1});
    return pieces;
}

/// The pieces of a shadow over the one texture that they share, which goes with them.
class ShadowNode : public QSGNode {
public:
    ~ShadowNode() override { clear(); }

    void clear()
    {
        while (QSGNode* piece = firstChild()) {
            removeChildNode(piece);
            delete piece;
        }
    }

    std::unique_ptr<QSGTexture> texture;
    QSize textureSize;
    QPoint stretch{-1, -1};
};

} // namespace

QImage DSShadow::shadowOf(QSize pixels, QRectF shape, qreal corner, qreal sigma, const QColor& color)
{
    // A long shape is blurred with the middle of its straight sides left out, and the image is then drawn out again
    // to its whole size: the blur costs what the ends cost, whatever the length.
    const Plan plan = planOf(pixels, shape, corner, sigma);
    const QImage tinted = shortOf(plan, corner, sigma, color);
    const Cut& across = plan.across;
    const Cut& down = plan.down;
    if (across.count == 0 && down.count == 0)
        return tinted;

    QImage whole(pixels, QImage::Format_ARGB32_Premultiplied);
    const auto pixelBytes = qsizetype(sizeof(quint32));
    const int right = across.from + across.count;
    for (int y = 0; y < whole.height(); ++y) {
        const auto* from = reinterpret_cast<const quint32*>(tinted.constScanLine(down.inShort(y)));
        auto* to = reinterpret_cast<quint32*>(whole.scanLine(y));
        if (across.count == 0) {
            std::memcpy(to, from, size_t(whole.width() * pixelBytes));
            continue;
        }
        std::memcpy(to, from, size_t(across.from * pixelBytes));
        std::fill(to + across.from, to + right, from[across.from]);
        std::memcpy(to + right, from + across.from, size_t((whole.width() - right) * pixelBytes));
    }
    return whole;
}

DSShadow::Short DSShadow::shortShadowOf(QSize pixels, QRectF shape, qreal corner, qreal sigma, const QColor& color)
{
    const Plan plan = planOf(pixels, shape, corner, sigma);
    return {shortOf(plan, corner, sigma, color),
            {plan.across.count > 0 ? plan.across.from : -1, plan.down.count > 0 ? plan.down.from : -1}};
}

void DSShadow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QSGNode* DSShadow::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* node = static_cast<ShadowNode*>(old);
    if (width() <= 0 || height() <= 0 || m_color.alpha() == 0 || !window()) {
        delete node;
        m_source.reset();
        return nullptr;
    }
    const qreal ratio = window()->effectiveDevicePixelRatio();
    const qreal inset = margin();
    const QRectF rect = boundingRect().adjusted(inset, inset, -inset, -inset).translated(m_offsetX, m_offsetY);
    const qreal corner = std::min({m_radius, rect.width() / 2, rect.height() / 2});
    const QSize pixels = (size() * ratio).toSize();
    if (pixels.isEmpty()) {
        delete node;
        m_source.reset();
        return nullptr;
    }
    const QRectF shape(rect.topLeft() * ratio, rect.size() * ratio);
    // The blur radius of a shadow spreads it about twice as far as one deviation.
    const qreal sigma = m_blur / 2 * ratio;

    // Only the ends of a long shadow are painted; its middle is one line of them drawn out. A new length alone,
    // as when a card takes new content, then draws the same image out again rather than paint and blur anew.
    const Plan plan = planOf(pixels, shape, corner * ratio, sigma);
    const Source source{plan.pixels, plan.shape, corner * ratio, sigma, ratio};
    if (!node)
        node = new ShadowNode;
    if (m_isStale || m_source != source || !node->texture) {
        const Short made = shortShadowOf(pixels, shape, corner * ratio, sigma, m_color);
        node->texture.reset(window()->createTextureFromImage(made.image, QQuickWindow::TextureHasAlphaChannel));
        node->textureSize = made.image.size();
        node->stretch = made.stretch;
        m_source = source;
        m_isStale = false;
    }

    node->clear();
    const double scaleX = width() / pixels.width();
    const double scaleY = height() / pixels.height();
    for (const Piece& across : piecesOf(node->textureSize.width(), node->stretch.x(), pixels.width())) {
        for (const Piece& down : piecesOf(node->textureSize.height(), node->stretch.y(), pixels.height())) {
            QSGImageNode* piece = window()->createImageNode();
            piece->setFlag(QSGNode::OwnedByParent);
            piece->setTexture(node->texture.get());
            piece->setOwnsTexture(false);
            piece->setSourceRect(QRectF(across.from, down.from, across.length, down.length));
            piece->setRect(QRectF(across.to * scaleX, down.to * scaleY, across.drawn * scaleX, down.drawn * scaleY));
            // A line drawn out is read at its own pixels only.
            const bool drawnOut = across.drawn != across.length || down.drawn != down.length;
            piece->setFiltering(drawnOut ? QSGTexture::Nearest : QSGTexture::Linear);
            node->appendChildNode(piece);
        }
    }
    return node;
}
