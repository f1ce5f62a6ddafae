#pragma once

#include <QQuickPaintedItem>
#include <QQuickWindow>

/// A soft drop shadow of a rounded rectangle, for `DSElevation`. Lay it over the shape and pull its edges out by
/// `margin`, which leaves room for the blur: `anchors { fill: card; margins: -shadow.margin }`.
class DSShadow : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY changed)
    Q_PROPERTY(qreal blur READ blur WRITE setBlur NOTIFY changed)
    Q_PROPERTY(qreal offsetX READ offsetX WRITE setOffsetX NOTIFY changed)
    Q_PROPERTY(qreal offsetY READ offsetY WRITE setOffsetY NOTIFY changed)
    Q_PROPERTY(qreal margin READ margin NOTIFY changed)

public:
    explicit DSShadow(QQuickItem* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color) { set(m_color, color); }
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius) { set(m_radius, radius); }
    qreal blur() const { return m_blur; }
    void setBlur(qreal blur) { set(m_blur, blur); }
    qreal offsetX() const { return m_offsetX; }
    void setOffsetX(qreal offset) { set(m_offsetX, offset); }
    qreal offsetY() const { return m_offsetY; }
    void setOffsetY(qreal offset) { set(m_offsetY, offset); }

    /// How far the shadow reaches beyond the shape: three standard deviations of the blur, and the offset.
    qreal margin() const;

    void paint(QPainter* painter) override;

    /// Blurs the alpha of `image` in place, close to a Gaussian blur of deviation `sigma` (three passes of a box).
    static void blurAlpha(QImage& image, qreal sigma);

    /// The shadow that `paint` draws, in pixels: the rounded rectangle `shape` with corners of `corner`, filled with
    /// `color` and blurred by `sigma`, in an image of `pixels`.
    static QImage shadowOf(QSize pixels, QRectF shape, qreal corner, qreal sigma, const QColor& color);

signals:
    void changed();

private:
    template <typename T>
    void set(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        update();
        emit changed();
    }

    QColor m_color = QColor(0, 0, 0, 64);
    qreal m_radius = 0;
    qreal m_blur = 0;
    qreal m_offsetX = 0;
    qreal m_offsetY = 0;
};
