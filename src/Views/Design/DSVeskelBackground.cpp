/*
 * Paints a backdrop like a radar screen: blurred patches of colour, rings and a cross around a
 * centre, a fading sweep, and dots for lost and gained keys. A dot's place comes from a hash of
 * its key, so it keeps its bearing from one repaint to the next. The setters ignore a value that
 * is already set; otherwise they store it, ask for a repaint and send the shared `changed`.
 * `paint` works from back to front, so its order decides what covers what.
 */
#include "Views/Design/DSVeskelBackground.h"

#include "Platform/Literals.h"
#include "Views/Design/DSColor.h"
#include "Views/Design/DSTheme.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

QColor withAlpha(QColor color, qreal alpha)
{
    // Scales the alpha that the colour already has, so fades multiply: 0.35 faded by 0.45 gives
    // about 0.16.
    color.setAlphaF(float(color.alphaF() * alpha));
    return color;
}

/// A soft disc, as a blur of radius `blur` makes of a sharp one: its edge fades over about twice the blur.
void glow(QPainter& painter, QPointF center, qreal diameter, qreal blur, const QColor& color)
{
    const qreal radius = diameter / 2;
    const qreal outer = radius + 1.5 * blur;
    QRadialGradient fill(center, outer);
    // Full colour holds up to `radius` − 1.5 × `blur`: with diameter 16 and blur 3 the glow ends
    // at 12.5 and the fade starts at 3.5 / 12.5 = 0.28. A wide blur would make this negative, and
    // gradient stops must lie between 0 and 1.
    const qreal fadeStart = std::max(0.0, (radius - 1.5 * blur) / outer);
    fill.setColorAt(0, color);
    fill.setColorAt(fadeStart, color);
    fill.setColorAt((fadeStart + 1) / 2, withAlpha(color, 0.45));
    fill.setColorAt(1, withAlpha(color, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(center, outer, outer);
}

} // namespace

DSVeskelBackground::DSVeskelBackground(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void DSVeskelBackground::setLost(const QStringList& keys)
{
    if (m_lost == keys)
        return;
    m_lost = keys;
    update();
    emit changed();
}

void DSVeskelBackground::setGained(const QStringList& keys)
{
    if (m_gained == keys)
        return;
    m_gained = keys;
    update();
    emit changed();
}

void DSVeskelBackground::setCenter(QPointF center)
{
    if (m_center == center)
        return;
    m_center = center;
    update();
    emit changed();
}

void DSVeskelBackground::setRings(int rings)
{
    // `paint` divides by the number of rings, so it must not be zero.
    rings = std::max(rings, 1);
    if (m_rings == rings)
        return;
    m_rings = rings;
    update();
    emit changed();
}

void DSVeskelBackground::setCorners(int corners)
{
    if (m_corners == corners)
        return;
    m_corners = corners;
    update();
    emit changed();
}

void DSVeskelBackground::setRadius(qreal radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    update();
    emit changed();
}

void DSVeskelBackground::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    // The glows take the brand colours of the appearance that the backdrop stands in.
    auto* theme = qobject_cast<DSTheme*>(qmlAttachedPropertiesObject<DSTheme>(this, true));
    // `paint` looks the theme up without making one, so it relies on the theme attached here.
    connect(theme, &DSTheme::darkChanged, this, [this] { update(); });
}

quint64 DSVeskelBackground::hashOf(QStringView key)
{
    // FNV-1a over the UTF-8 bytes, from a start value of our own.
    quint64 hash = 0x14650fb0739d0383ULL;
    for (const char byte : key.toUtf8()) {
        // Where `char` is signed, a byte of 0x80 or more would otherwise be sign-extended over the
        // upper bits, and the key would land elsewhere.
        hash ^= quint8(byte);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

QPointF DSVeskelBackground::position(QStringView key, QPointF center, qreal maxRadius)
{
    const quint64 hash = hashOf(key);
    const double angle = double(hash % 3600) / 3600.0 * 2.0 * std::numbers::pi;
    // Keeps the dot between 0.22 and 1 of `maxRadius`, clear of the centre: a remainder of 500
    // gives 0.5 × 0.78 + 0.22 = 0.61.
    const double radius = maxRadius * (double((hash >> 20) % 1000) / 1000.0 * 0.78 + 0.22);
    return {center.x() + std::cos(angle) * radius, center.y() + std::sin(angle) * radius};
}

qreal DSVeskelBackground::ringOpacity(int index)
{
    // Ring 1 gets 0.098 and ring 9 gets 0.002; from ring 10 on the result is 0, and `paint` skips
    // the ring.
    return std::max(0.0, 0.11 - 0.012 * index);
}

void DSVeskelBackground::paint(QPainter* painter)
{
    const qreal w = width();
    const qreal h = height();
    if (w <= 0 || h <= 0)
        return;
    const auto* theme = qobject_cast<DSTheme*>(qmlAttachedPropertiesObject<DSTheme>(this, false));
    const bool dark = theme && theme->isDark();
    const auto token = [&](DSColor::Token name) { return DSColor::resolve(name, dark); };
    painter->setRenderHint(QPainter::Antialiasing);
    if (m_radius > 0) {
        // The clip holds for the rest of the painting, so glows and circles that reach past the
        // edge are cut to this shape too.
        painter->setClipPath(DSFill::shape(boundingRect(), m_radius, m_corners));
    }
    const qreal maxR = std::max(w, h) * 0.62;
    const QPointF c(m_center.x() * w, m_center.y() * h);

    painter->fillRect(boundingRect(), DSColor::resolve(DSColor::Ink, false));

    const struct {
        DSColor::Token color;
        qreal size;
        QPointF at;
    } auroras[] = {
        {DSColor::Violet, 0.75 * w, {0.12 * w, 0.05 * h}},
        {DSColor::Pink, 0.6 * w, {0.62 * w, 1.05 * h}},
        {DSColor::Amber, 0.35 * w, {1.0 * w, 0}},
    };
    // Sizes follow the width alone: at 1000 wide the violet patch is 750 across with a blur of
    // 210, and fades out 375 + 315 = 690 from its centre.
    for (const auto& aurora : auroras)
        glow(*painter, aurora.at, aurora.size, aurora.size * 0.28, withAlpha(token(aurora.color), 0.55));

    // `glow` leaves its gradient set as the brush, which would fill the rings.
    painter->setBrush(Qt::NoBrush);
    for (int ring = 1; ring <= m_rings; ++ring) {
        const qreal opacity = ringOpacity(ring);
        if (opacity <= 0)
            continue;
        // Stroked along the inside of the circle.
        const qreal radius = maxR * ring / m_rings - 0.5;
        painter->setPen(QPen(QColor::fromRgbF(1, 1, 1, float(opacity)), 1));
        painter->drawEllipse(c, radius, radius);
    }

    painter->setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.05f), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter->drawLine(QPointF(c.x() - maxR, c.y()), QPointF(c.x() + maxR, c.y()));
    painter->drawLine(QPointF(c.x(), c.y() - maxR), QPointF(c.x(), c.y() + maxR));

    // The sweep: clear for four fifths of the turn, then pink rising to its brightest edge at −30°. Qt's conical
    // gradient turns the other way round from the screen's clockwise angles, so its stops run mirrored.
    const QColor pink = token(DSColor::Pink);
    QConicalGradient sweep(c, 30);
    sweep.setColorAt(0, withAlpha(pink, 0.35));
    sweep.setColorAt(0.07, withAlpha(pink, 0.1));
    sweep.setColorAt(0.2, Qt::transparent);
    sweep.setColorAt(1, Qt::transparent);
    painter->setPen(Qt::NoPen);
    painter->setBrush(sweep);
    painter->drawEllipse(c, maxR, maxR);

    qsizetype shown = 0;
    for (const auto& [keys, tone] : {std::pair{&m_lost, DSColor::Lost}, std::pair{&m_gained, DSColor::Gained}}) {
        const QColor color = token(tone);
        for (const QString& key : *keys) {
            if (shown++ == mostBlips)
                break;
            const QPointF at = position(key, c, maxR * 0.92);
            glow(*painter, at, 16, 3, withAlpha(color, 0.35));
            painter->setBrush(color);
            painter->drawEllipse(at, 3, 3);
        }
    }

    glow(*painter, c, 18, 6, withAlpha(pink, 0.6));
    painter->setBrush(Qt::white);
    painter->drawEllipse(c, 2.5, 2.5);

    // Comes last so that it shades all that is painted above: lighter at the top, clear at half
    // height, darker at the bottom.
    QLinearGradient sheen(0, 0, 0, h);
    sheen.setColorAt(0, QColor::fromRgbF(1, 1, 1, 0.06f));
    sheen.setColorAt(0.5, Qt::transparent);
    sheen.setColorAt(1, QColor::fromRgbF(0, 0, 0, 0.18f));
    painter->fillRect(boundingRect(), sheen);
}
