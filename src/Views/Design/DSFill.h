#pragma once

#include <QFont>
#include <QPainterPath>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QQuickWindow>

class DSTheme;

/// A rounded rectangle filled with a gradient, for capsules and tiles: `colors` evenly spaced from the top-leading
/// corner to the bottom-trailing one (or from top to bottom when `vertical`). A radius of half the height or more draws
/// a capsule. `gloss` lays white at 22 % over the top half, fading out at the middle; `strokeWidth` draws a border
/// inside the edge. `corners` says which corners the radius rounds, for a piece that fills one corner of a card.
/// `text`, a letter or two, is drawn centred over the fill in `font` and `textColor`, with the fill: an avatar's
/// initial, which a long list gives another account at every step of a scroll, costs no label of its own.
class DSFill : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QColor> colors READ colors WRITE setColors NOTIFY changed)
    /// In place of `colors`, `DSColor` tokens, resolved in the appearance that the fill stands in and again when it
    /// changes.
    Q_PROPERTY(QList<int> tokens READ tokens WRITE setTokens NOTIFY tokensChanged)
    Q_PROPERTY(bool vertical READ vertical WRITE setVertical NOTIFY changed)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY changed)
    Q_PROPERTY(bool gloss READ gloss WRITE setGloss NOTIFY changed)
    Q_PROPERTY(QColor strokeColor READ strokeColor WRITE setStrokeColor NOTIFY changed)
    Q_PROPERTY(qreal strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY changed)
    Q_PROPERTY(int corners READ corners WRITE setCorners NOTIFY changed)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY changed)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY changed)

public:
    enum Corner { TopLeft = 1, TopRight = 2, BottomLeft = 4, BottomRight = 8, AllCorners = 15 };
    Q_ENUM(Corner)

    explicit DSFill(QQuickItem* parent = nullptr);

    /// `rect` with the `corners` (of `Corner`) rounded by `radius`, which is capped to half the shorter side.
    static QPainterPath shape(const QRectF& rect, qreal radius, int corners = AllCorners);

    QList<QColor> colors() const { return m_colors; }
    void setColors(const QList<QColor>& colors) { set(m_colors, colors); }
    QList<int> tokens() const { return m_tokens; }
    void setTokens(const QList<int>& tokens);
    bool vertical() const { return m_vertical; }
    void setVertical(bool vertical) { set(m_vertical, vertical); }
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius) { set(m_radius, radius); }
    bool gloss() const { return m_gloss; }
    void setGloss(bool gloss) { set(m_gloss, gloss); }
    QColor strokeColor() const { return m_strokeColor; }
    void setStrokeColor(const QColor& color) { set(m_strokeColor, color); }
    qreal strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(qreal width) { set(m_strokeWidth, width); }
    int corners() const { return m_corners; }
    void setCorners(int corners) { set(m_corners, corners); }
    QString text() const { return m_text; }
    void setText(const QString& text) { set(m_text, text); }
    QFont font() const { return m_font; }
    void setFont(const QFont& font) { set(m_font, font); }
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color) { set(m_textColor, color); }

    void paint(QPainter* painter) override;

signals:
    void changed();
    void tokensChanged();

protected:
    void componentComplete() override;

private:
    void resolveTokens();

    template <typename T>
    void set(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        update();
        emit changed();
    }

    QList<QColor> m_colors;
    QList<int> m_tokens;
    /// Its theme, once it has tokens to resolve.
    QPointer<DSTheme> m_theme;
    bool m_vertical = false;
    qreal m_radius = 0;
    bool m_gloss = false;
    QColor m_strokeColor = Qt::transparent;
    qreal m_strokeWidth = 0;
    int m_corners = AllCorners;
    QString m_text;
    QFont m_font;
    QColor m_textColor = Qt::white;
};
