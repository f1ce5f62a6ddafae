#pragma once

#include <QQuickPaintedItem>
#include <QQuickWindow>

/// A symbol from the icon table, tinted: `DSIcon { name: "star.fill"; color: DSTheme.star; size: 14 }`. `size` is the
/// point size of the text that the symbol stands beside, and the largest it is drawn. With `gradient` set it is painted
/// with those colours, evenly spaced from the top-leading corner to the bottom-trailing one. A name missing from the
/// table warns.
class DSIcon : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(QList<QColor> gradient READ gradient WRITE setGradient NOTIFY gradientChanged)
    Q_PROPERTY(bool known READ isKnown NOTIFY nameChanged)

public:
    explicit DSIcon(QQuickItem* parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString& name);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    qreal size() const { return m_size; }
    void setSize(qreal size);
    QList<QColor> gradient() const { return m_gradient; }
    void setGradient(const QList<QColor>& gradient);
    bool isKnown() const { return !m_file.isEmpty(); }

    /// The symbol named `name`, `side` points square, in `color`, at `ratio` pixels a point: kept for the life of the
    /// process, for an item that draws the same few symbols many times itself. Null for a name not in the table.
    static QImage drawing(const QString& name, qreal side, const QColor& color, qreal ratio);

    void paint(QPainter* painter) override;

signals:
    void nameChanged();
    void colorChanged();
    void sizeChanged();
    void gradientChanged();

protected:
    void componentComplete() override;

private:
    void lookUp();

    QString m_name;
    QString m_file;
    QColor m_color = Qt::black;
    qreal m_size = 13;
    QList<QColor> m_gradient;
};
