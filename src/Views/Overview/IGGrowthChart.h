#pragma once

#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QQuickWindow>

/// The lines of the growth card: the followers solid over a fading area that reaches down to the bottom of the
/// scale, the following dashed, each point marked by a dot. Points are fractions of the item's size.
class IGGrowthChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QPointF> followers READ followers WRITE setFollowers NOTIFY changed)
    Q_PROPERTY(QList<QPointF> following READ following WRITE setFollowing NOTIFY changed)
    Q_PROPERTY(QColor followersColor READ followersColor WRITE setFollowersColor NOTIFY changed)
    Q_PROPERTY(QColor followingColor READ followingColor WRITE setFollowingColor NOTIFY changed)

public:
    explicit IGGrowthChart(QQuickItem* parent = nullptr);

    QList<QPointF> followers() const { return m_followers; }
    void setFollowers(const QList<QPointF>& points) { set(m_followers, points); }
    QList<QPointF> following() const { return m_following; }
    void setFollowing(const QList<QPointF>& points) { set(m_following, points); }
    QColor followersColor() const { return m_followersColor; }
    void setFollowersColor(const QColor& color) { set(m_followersColor, color); }
    QColor followingColor() const { return m_followingColor; }
    void setFollowingColor(const QColor& color) { set(m_followingColor, color); }

    /// A curve through every point that never overshoots one: each piece leaves and reaches its points level, with
    /// its bends half way across. The watch panel draws its counts the same way.
    static QPainterPath curveThrough(const QList<QPointF>& points);

    void paint(QPainter* painter) override;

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

    QList<QPointF> m_followers;
    QList<QPointF> m_following;
    QColor m_followersColor = Qt::black;
    QColor m_followingColor = Qt::black;
};
