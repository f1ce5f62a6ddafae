#pragma once

#include "Views/Design/DSFill.h"

#include <QQuickPaintedItem>
#include <QQuickWindow>

/// The dark backdrop of the hero surfaces: glows, rings around `center`, a cross-hair, a conic sweep, up to 28 dots
/// and a sheen. The dots are the keys of `lost` and then of `gained`, in their colours; a key always lands on the same
/// spot for the same size and centre. `center` is a fraction of the width and height. Nothing in it moves by itself.
class DSVeskelBackground : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList lost READ lost WRITE setLost NOTIFY changed)
    Q_PROPERTY(QStringList gained READ gained WRITE setGained NOTIFY changed)
    Q_PROPERTY(QPointF center READ center WRITE setCenter NOTIFY changed)
    Q_PROPERTY(int rings READ rings WRITE setRings NOTIFY changed)
    /// Cuts the backdrop to a rounded rectangle, for a card that stands on it.
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY changed)
    /// The corners that `radius` rounds, as for `DSFill`.
    Q_PROPERTY(int corners READ corners WRITE setCorners NOTIFY changed)

public:
    static constexpr int mostBlips = 28;

    explicit DSVeskelBackground(QQuickItem* parent = nullptr);

    QStringList lost() const { return m_lost; }
    void setLost(const QStringList& keys);
    QStringList gained() const { return m_gained; }
    void setGained(const QStringList& keys);
    QPointF center() const { return m_center; }
    void setCenter(QPointF center);
    int rings() const { return m_rings; }
    void setRings(int rings);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    int corners() const { return m_corners; }
    void setCorners(int corners);

    /// Where the dot of `key` goes, around `center` and within `maxRadius`: an angle and a distance from a hash of the
    /// key's bytes.
    static QPointF position(QStringView key, QPointF center, qreal maxRadius);

    /// The hash that `position` places by.
    static quint64 hashOf(QStringView key);

    /// The opacity of ring `index` (from 1), which fades outwards; rings from the tenth on are not drawn.
    static qreal ringOpacity(int index);

    void paint(QPainter* painter) override;

protected:
    void componentComplete() override;

signals:
    void changed();

private:
    QStringList m_lost;
    QStringList m_gained;
    QPointF m_center{0.5, 0.5};
    int m_rings = 5;
    qreal m_radius = 0;
    int m_corners = DSFill::AllCorners;
};
