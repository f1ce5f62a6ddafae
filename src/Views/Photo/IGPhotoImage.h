#pragma once

#include <QImage>
#include <QQuickPaintedItem>

/// A photo that fills its rounded square, cut to it, sharp or softly blurred.
class IGPhotoImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY imageChanged)
    /// In points; 0 draws the photo sharp.
    Q_PROPERTY(qreal blur READ blur WRITE setBlur NOTIFY imageChanged)

public:
    explicit IGPhotoImage(QQuickItem* parent = nullptr);

    QImage image() const { return m_image; }
    void setImage(const QImage& image);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    qreal blur() const { return m_blur; }
    void setBlur(qreal blur);

    void paint(QPainter* painter) override;

    /// `image` cut to a square from its centre and scaled to `side` pixels, blurred by `blur` pixels.
    static QImage prepared(const QImage& image, int side, qreal blur);

signals:
    void imageChanged();

private:
    void changed();

    QImage m_image;
    qreal m_radius = 0;
    qreal m_blur = 0;
    /// What was last drawn, at the size that it was drawn at.
    QImage m_prepared;
    qreal m_preparedScale = 0;
};
