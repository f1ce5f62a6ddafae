#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QQuickWindow>

/// A photo filling a circle, cut to it, with a faint ring over its edge.
class IGRoundImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(QColor ringColor READ ringColor WRITE setRingColor NOTIFY imageChanged)

public:
    explicit IGRoundImage(QQuickItem* parent = nullptr);

    QImage image() const { return m_image; }
    void setImage(const QImage& image);
    QColor ringColor() const { return m_ringColor; }
    void setRingColor(const QColor& color);

    void paint(QPainter* painter) override;

    /// `image` filling the circle in `bounds`, cut to it, with a ring of `ringColor` over its edge.
    static void draw(QPainter& painter, const QRectF& bounds, const QImage& image, const QColor& ringColor);

signals:
    void imageChanged();

private:
    QImage m_image;
    QColor m_ringColor = Qt::transparent;
};
