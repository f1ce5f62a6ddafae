#pragma once

#include <QQuickItem>

/// One chip of a timeline line, as its line's repeater makes it: each field of the chip is a property of its own,
/// which the repeater writes in place when a scroll gives the chip another account. The fields are held here rather
/// than declared in the chip's QML, where each new name took a string of the script engine's, and a screen of chips
/// given other accounts left hundreds of them for its collector. The chip stands at `chipX`, `chipWidth` wide, and is
/// named "chip-" and its account.
class IGChipItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged REQUIRED)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY usernameChanged REQUIRED)
    Q_PROPERTY(QString handle READ handle WRITE setHandle NOTIFY handleChanged REQUIRED)
    Q_PROPERTY(qreal chipX READ chipX WRITE setChipX NOTIFY chipXChanged REQUIRED)
    Q_PROPERTY(qreal chipWidth READ chipWidth WRITE setChipWidth NOTIFY chipWidthChanged REQUIRED)
    Q_PROPERTY(bool hasMarks READ hasMarks WRITE setHasMarks NOTIFY hasMarksChanged REQUIRED)

public:
    explicit IGChipItem(QQuickItem* parent = nullptr);

    int index() const { return m_index; }
    void setIndex(int index);
    QString username() const { return m_username; }
    void setUsername(const QString& username);
    QString handle() const { return m_handle; }
    void setHandle(const QString& handle);
    qreal chipX() const { return x(); }
    void setChipX(qreal x);
    qreal chipWidth() const { return width(); }
    void setChipWidth(qreal width);
    bool hasMarks() const { return m_hasMarks; }
    void setHasMarks(bool hasMarks);

signals:
    void indexChanged();
    void usernameChanged();
    void handleChanged();
    void chipXChanged();
    void chipWidthChanged();
    void hasMarksChanged();

private:
    int m_index = -1;
    QString m_username;
    QString m_handle;
    bool m_hasMarks = false;
};
