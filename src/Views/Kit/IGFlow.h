#pragma once

#include <QQuickItem>

/// Lays its children out left to right and wraps them onto new rows, top-aligned, at their own sizes. An item wider
/// than the row gets a row of its own. Give it a width; its implicit height follows.
class IGFlow : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)

public:
    explicit IGFlow(QQuickItem* parent = nullptr);

    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);

    /// The size that items of `sizes` take within `width` (unlimited when absent): `width` itself when given, else the
    /// widest row.
    static QSizeF measure(const QList<QSizeF>& sizes, qreal spacing, std::optional<qreal> width);

    /// The top-left corner of each item within `bounds`.
    static QList<QPointF> place(const QList<QSizeF>& sizes, qreal spacing, const QRectF& bounds);

signals:
    void spacingChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    QList<QQuickItem*> laidOut() const;

    qreal m_spacing = 8;
};
