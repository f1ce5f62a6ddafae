/*
 * Paints a rounded shape in one colour or a gradient, then lays the optional gloss, border and
 * text over it in that order. Colours are set directly or as tokens. Tokens wait until the item is
 * complete, are looked up through the attached theme and end in the same colour list, which is
 * what the fill is painted from. A change of the theme's appearance runs that lookup again.
 */
#include "Views/Design/DSFill.h"

#include "Views/Design/DSTheme.h"

#include <QPainter>
#include <QPainterPath>

DSFill::DSFill(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void DSFill::setTokens(const QList<int>& tokens)
{
    if (tokens == m_tokens)
        return;
    m_tokens = tokens;
    // Before completion the tokens are only stored; componentComplete resolves them.
    if (isComponentComplete())
        resolveTokens();
    emit tokensChanged();
}

void DSFill::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    // Without tokens the colours are left alone: resolving an empty list would wipe those set
    // directly.
    if (!m_tokens.isEmpty())
        resolveTokens();
}

void DSFill::resolveTokens()
{
    // Fetched and connected once while the theme lives, so that resolving again adds no second
    // connection.
    if (!m_theme) {
        // The theme knows its appearance once the fill stands in its tree.
        m_theme = qobject_cast<DSTheme*>(qmlAttachedPropertiesObject<DSTheme>(this, true));
        if (!m_theme)
            return;
        connect(m_theme, &DSTheme::darkChanged, this, &DSFill::resolveTokens);
    }
    QList<QColor> colors;
    colors.reserve(m_tokens.size());
    for (const int token : std::as_const(m_tokens)) {
        // A number outside the enum is dropped and the rest close up: 0, 99, 2 leaves two colours,
        // one at each end of the gradient.
        if (token >= 0 && token < DSColor::TokenCount)
            colors.append(DSColor::resolve(DSColor::Token(token), m_theme->isDark()));
    }
    setColors(colors);
}

QPainterPath DSFill::shape(const QRectF& rect, qreal radius, int corners)
{
    // A 100 by 20 rectangle with radius 50 gets 10, a capsule. A negative radius, as paint passes
    // for a border wider than twice the radius, becomes 0 and gives square corners.
    const qreal r = std::max(0.0, std::min({radius, rect.width() / 2, rect.height() / 2}));
    QPainterPath path;
    if (r <= 0 || corners == 0) {
        path.addRect(rect);
        return path;
    }
    if (corners == AllCorners) {
        path.addRoundedRect(rect, r, r);
        return path;
    }
    // Clockwise from the top edge; `arcTo` draws the straight edge up to each arc itself.
    const QSizeF arc(2 * r, 2 * r);
    // Angles run anticlockwise from three o'clock, so a sweep of -90 goes clockwise. At the top
    // right the arc starts at 90, on the top edge, and ends at 0, on the right edge.
    const auto turn = [&](Corner corner, QPointF point, QPointF arcOrigin, qreal startAngle) {
        if (corners & corner)
            path.arcTo(QRectF(arcOrigin, arc), startAngle, -90);
        else
            path.lineTo(point);
    };
    // Starts where the top-left corner ends, which is where the last turn arrives.
    path.moveTo(rect.left() + ((corners & TopLeft) ? r : 0), rect.top());
    turn(TopRight, rect.topRight(), {rect.right() - 2 * r, rect.top()}, 90);
    turn(BottomRight, rect.bottomRight(), {rect.right() - 2 * r, rect.bottom() - 2 * r}, 0);
    turn(BottomLeft, rect.bottomLeft(), {rect.left(), rect.bottom() - 2 * r}, 270);
    turn(TopLeft, rect.topLeft(), {rect.left(), rect.top()}, 180);
    path.closeSubpath();
    return path;
}

void DSFill::paint(QPainter* painter)
{
    if (width() <= 0 || height() <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = boundingRect();
    // Defined before the local path takes the name `shape` and hides the function, which the
    // border below still needs.
    const auto shapeOf = [this](const QRectF& rect, qreal radius) { return shape(rect, radius, m_corners); };
    const QPainterPath shape = shapeOf(bounds, m_radius);

    if (m_colors.size() == 1) {
        painter->fillPath(shape, m_colors.front());
    } else if (m_colors.size() > 1) {
        QLinearGradient fill(bounds.topLeft(), m_vertical ? bounds.bottomLeft() : bounds.bottomRight());
        // Three colours land at 0, 0.5 and 1. The divisor is at least 1, as a single colour is
        // handled above.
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
        // The radius shrinks with the inset, so that the curves stay parallel: a border of 2 on a
        // radius of 10 runs 1 inside with radius 9.
        painter->strokePath(shapeOf(bounds.adjusted(half, half, -half, -half), m_radius - half),
                            QPen(m_strokeColor, m_strokeWidth));
    }
    if (!m_text.isEmpty()) {
        painter->setFont(m_font);
        painter->setPen(m_textColor);
        painter->drawText(bounds, Qt::AlignCenter, m_text);
    }
}
