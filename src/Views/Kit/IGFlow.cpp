/*
 * Arranges visible children in wrapping rows. Anything that can move an item requests a polish,
 * and `updatePolish` then does the whole layout in one pass: it collects the implicit sizes,
 * measures them, publishes its own implicit size and positions the items. `measure` and `place`
 * are pure functions that walk the sizes in the same way, so a change to the wrapping rule in one
 * must be made in the other.
 */
#include "Views/Kit/IGFlow.h"

IGFlow::IGFlow(QQuickItem* parent)
    : QQuickItem(parent)
{
}

void IGFlow::setSpacing(qreal spacing)
{
    if (qFuzzyCompare(m_spacing, spacing))
        return;
    m_spacing = spacing;
    polish();
    emit spacingChanged();
}

QSizeF IGFlow::measure(const QList<QSizeF>& sizes, qreal spacing, std::optional<qreal> width)
{
    // An infinite limit makes the wrap test below fail for finite sizes, which gives a single row.
    const qreal limit = width.value_or(std::numeric_limits<qreal>::infinity());
    qreal x = 0;
    qreal y = 0;
    qreal rowHeight = 0;
    qreal widest = 0;
    for (const QSizeF& size : sizes) {
        // The gap after the last item does not count against the limit. With a limit of 100,
        // spacing 8 and three items 40 wide, the second ends at 88 and fits; the third would end
        // at 136 and wraps. `x > 0` keeps an item that is too wide from leaving an empty row above
        // it.
        if (x + size.width() > limit && x > 0) {
            y += rowHeight + spacing;
            x = 0;
            rowHeight = 0;
        }
        x += size.width() + spacing;
        // `x` already includes a trailing gap, which is taken off again.
        widest = std::max(widest, x - spacing);
        rowHeight = std::max(rowHeight, size.height());
    }
    // The last row's height is added here, as the loop adds a row just when the next one begins.
    return {width.value_or(widest), y + rowHeight};
}

QList<QPointF> IGFlow::place(const QList<QSizeF>& sizes, qreal spacing, const QRectF& bounds)
{
    QList<QPointF> corners;
    qreal x = bounds.left();
    qreal y = bounds.top();
    qreal rowHeight = 0;
    for (const QSizeF& size : sizes) {
        // The same break as in `measure`, shifted by the left edge of `bounds`.
        if (x > bounds.left() && x + size.width() > bounds.right()) {
            y += spacing + rowHeight;
            x = bounds.left();
            rowHeight = 0;
        }
        corners.append({x, y});
        rowHeight = std::max(rowHeight, size.height());
        x += size.width() + spacing;
    }
    return corners;
}

QList<QQuickItem*> IGFlow::laidOut() const
{
    QList<QQuickItem*> items;
    for (QQuickItem* child : childItems()) {
        // A hidden child takes neither room nor a gap.
        if (child->isVisible())
            items.append(child);
    }
    return items;
}

void IGFlow::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemChildAddedChange) {
        // A child's own size or visibility changing moves the others.
        QQuickItem* child = data.item;
        connect(child, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish);
        connect(child, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish);
        connect(child, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
    }
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange)
        polish();
    QQuickItem::itemChange(change, data);
}

void IGFlow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Height has no influence on the wrapping, and the layout itself changes the implicit height,
    // so reacting to height would only ask for needless passes.
    if (newGeometry.width() != oldGeometry.width())
        polish();
}

void IGFlow::updatePolish()
{
    const QList<QQuickItem*> items = laidOut();
    QList<QSizeF> sizes;
    for (const QQuickItem* item : items)
        sizes.append({item->implicitWidth(), item->implicitHeight()});
    // A width of 0 counts as not given yet and lays everything out in one row.
    const std::optional<qreal> limit = width() > 0 ? std::optional(width()) : std::nullopt;
    const QSizeF fitted = measure(sizes, m_spacing, limit);
    // The implicit width is that of a single unwrapped row, whatever the present width; the
    // implicit height is that of the rows as wrapped now.
    setImplicitSize(measure(sizes, m_spacing, std::nullopt).width(), fitted.height());
    const QList<QPointF> corners =
        place(sizes, m_spacing, QRectF(0, 0, limit.value_or(fitted.width()), fitted.height()));
    for (qsizetype index = 0; index < items.size(); ++index) {
        items[index]->setPosition(corners[index]);
        items[index]->setSize(sizes[index]);
    }
}
