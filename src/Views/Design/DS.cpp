#include "Views/Design/DS.h"

#include <cmath>
#include <numbers>

qreal DS::sizeOf(TextStyle style)
{
    switch (style) {
    case LargeTitle: return 26;
    case Title: return 22;
    case Title2: return 17;
    case Title3: return 15;
    case Headline:
    case Body: return 13;
    case Callout: return 12;
    case Subheadline: return 11;
    case Footnote:
    case Caption:
    case Caption2: return 10;
    }
    return 13;
}

int DS::weightOf(TextStyle style)
{
    return style == Headline ? QFont::Bold : QFont::Normal;
}

int DS::springDuration(qreal response, qreal damping)
{
    // A spring of this response swings once in `response` seconds; it is as good as settled after about
    // 4 / (damping × angular frequency), and a stiffer damping settles in fewer swings.
    const qreal frequency = 2 * std::numbers::pi / std::max(response, 0.01);
    const qreal settle = 4 / (std::clamp(damping, 0.3, 1.0) * frequency);
    return int(std::lround(1000 * std::clamp(std::max(settle, response), 0.05, 1.5)));
}

qreal DS::springOvershoot(qreal damping)
{
    if (damping >= 1)
        return 0;
    // How far a damped spring swings past its end, as a fraction, mapped to the curve's parameter (1.70158 swings
    // about 10 % past the end).
    const qreal zeta = std::max(damping, 0.05);
    const qreal fraction = std::exp(-zeta * std::numbers::pi / std::sqrt(1 - zeta * zeta));
    return 17 * fraction;
}

QString DS::labelled(const QString& label, const QString& value)
{
    return QStringList{label, value}.join(u": ");
}

QString DS::handle(const QString& username)
{
    return u'@' + username;
}

// A list of variants: Qt 6.4's linter takes a QList<QColor> that a function returns for a single colour.
QVariantList DS::gradientOf(const QColor& color)
{
    return {color.lighter(115), color.darker(104)};
}

QColor DS::alpha(const QColor& color, qreal opacity)
{
    QColor result = color;
    result.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return result;
}
