#pragma once

#include <QColor>
#include <QFont>
#include <QtQml/qqml.h>

/// The tokens that do not change with the appearance: type, spacing, radii and motion. Colours are on `DSTheme`.
class DS : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QString fontFamily MEMBER fontFamily CONSTANT)

    // Text styles, in points (one point draws one device-independent pixel).
    Q_PROPERTY(qreal largeTitle MEMBER largeTitle CONSTANT)
    Q_PROPERTY(qreal title MEMBER title CONSTANT)
    Q_PROPERTY(qreal title2 MEMBER title2 CONSTANT)
    Q_PROPERTY(qreal title3 MEMBER title3 CONSTANT)
    Q_PROPERTY(qreal headline MEMBER headline CONSTANT)
    Q_PROPERTY(qreal body MEMBER body CONSTANT)
    Q_PROPERTY(qreal callout MEMBER callout CONSTANT)
    Q_PROPERTY(qreal subheadline MEMBER subheadline CONSTANT)
    Q_PROPERTY(qreal footnote MEMBER footnote CONSTANT)
    Q_PROPERTY(qreal caption MEMBER caption CONSTANT)
    Q_PROPERTY(qreal caption2 MEMBER caption2 CONSTANT)
    Q_PROPERTY(qreal eyebrow MEMBER eyebrow CONSTANT)
    Q_PROPERTY(qreal cardTitle MEMBER cardTitle CONSTANT)

    // Spacing
    Q_PROPERTY(qreal spacingXS MEMBER spacingXS CONSTANT)
    Q_PROPERTY(qreal spacingS MEMBER spacingS CONSTANT)
    Q_PROPERTY(qreal spacingM MEMBER spacingM CONSTANT)
    Q_PROPERTY(qreal spacingL MEMBER spacingL CONSTANT)
    Q_PROPERTY(qreal spacingXL MEMBER spacingXL CONSTANT)

    // Corner radii
    Q_PROPERTY(qreal radiusS MEMBER radiusS CONSTANT)
    Q_PROPERTY(qreal radiusM MEMBER radiusM CONSTANT)
    Q_PROPERTY(qreal radiusL MEMBER radiusL CONSTANT)
    Q_PROPERTY(qreal radiusCard MEMBER radiusCard CONSTANT)

public:
    /// What a text is, which gives its size and weight: `DSText { textStyle: DS.Headline }`.
    enum TextStyle {
        LargeTitle,
        Title,
        Title2,
        Title3,
        Headline,
        Body,
        Callout,
        Subheadline,
        Footnote,
        Caption,
        Caption2
    };
    Q_ENUM(TextStyle)

    Q_INVOKABLE static qreal sizeOf(DS::TextStyle style);
    Q_INVOKABLE static int weightOf(DS::TextStyle style);

    /// A spring, as response time and damping fraction, drawn as an eased animation: its length in milliseconds, and
    /// the overshoot of an ease-out-back curve (0 for a spring that does not swing past its end).
    /// The standard gradient of one colour, from a lighter top to a slightly deeper bottom, for `DSFill { vertical:
    /// true }`. The colour at another opacity: `DS.alpha(DSTheme.lost, 0.14)`.
    Q_INVOKABLE static QColor alpha(const QColor& color, qreal opacity);

    /// A control's accessible name with its value: "Pace: Standard".
    Q_INVOKABLE static QString labelled(const QString& label, const QString& value);
    /// "@name", as an account is written wherever it is named.
    Q_INVOKABLE static QString handle(const QString& username);

    // A list of variants, since the linter reads a method's list of colours as one colour.
    Q_INVOKABLE static QVariantList gradientOf(const QColor& color);

    Q_INVOKABLE static int springDuration(qreal response, qreal damping);
    Q_INVOKABLE static qreal springOvershoot(qreal damping);

    /// The family of every text.
    static QString family() { return QStringLiteral("Inter"); }

    const QString fontFamily = family();

    const qreal largeTitle = 26;
    const qreal title = 22;
    const qreal title2 = 17;
    const qreal title3 = 15;
    const qreal headline = 13;
    const qreal body = 13;
    const qreal callout = 12;
    const qreal subheadline = 11;
    const qreal footnote = 10;
    const qreal caption = 10;
    const qreal caption2 = 10;
    const qreal eyebrow = 10.5;
    const qreal cardTitle = 15;

    const qreal spacingXS = 4;
    const qreal spacingS = 8;
    const qreal spacingM = 12;
    const qreal spacingL = 16;
    const qreal spacingXL = 24;

    const qreal radiusS = 6;
    const qreal radiusM = 10;
    const qreal radiusL = 14;
    const qreal radiusCard = 20;
};
