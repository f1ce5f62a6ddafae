#pragma once

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

/// A soft drop shadow of a rounded rectangle, for `DSElevation`. Lay it over the shape and pull its edges out by
/// `margin`, which leaves room for the blur: `anchors { fill: card; margins: -shadow.margin }`.
class DSShadow : public QQuickItem {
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

    /// Blurs the alpha of `image` in place, close to a Gaussian blur of deviation `sigma` (three passes of a box).
    static void blurAlpha(QImage& image, qreal sigma);

    /// The shadow that `paint` draws, in pixels: the rounded rectangle `shape` with corners of `corner`, filled with
    /// `color` and blurred by `sigma`, in an image of `pixels`.
    static QImage shadowOf(QSize pixels, QRectF shape, qreal corner, qreal sigma, const QColor& color);

    /// The same shadow with the middle of a long side left out: the line `stretch` of it (a column in x, a row in y,
    /// or -1 where nothing is left out) stands for `pixels` less the short image's size, and one more.
    struct Short {
        QImage image;
        QPoint stretch{-1, -1};
    };
    static Short shortShadowOf(QSize pixels, QRectF shape, qreal corner, qreal sigma, const QColor& color);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

signals:
    void changed();

private:
    template <typename T>
    void set(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        m_isStale = true;
        update();
        emit changed();
    }

    QColor m_color = QColor(0, 0, 0, 64);
    qreal m_radius = 0;
    qreal m_blur = 0;
    qreal m_offsetX = 0;
    qreal m_offsetY = 0;
    /// What the last short image was made of, so that a new length alone draws the same image out again. Read and
    /// written on the thread that renders, while this thread waits.
    struct Source {
        QSize pixels;
        QRectF shape;
        qreal corner = 0;
        qreal sigma = 0;
        qreal ratio = 1;

        bool operator==(const Source&) const = default;
    };
    std::optional<Source> m_source;
    bool m_isStale = true;
};
