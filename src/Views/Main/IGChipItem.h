#pragma once

#include <QQuickItem>

/// The part of one chip of a timeline line that takes the keyboard's focus: its line draws the chip and makes one of
/// these for each of its chips from its `chip` component, which adds the chip's accessible name and press, and gives
/// it the chip's fields in place when a scroll gives the line other accounts. It stands over the capsule, at `chipX`,
/// `chipWidth` wide, draws nothing itself, and is named "chip-" and its account.
class IGChipItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int index READ index NOTIFY indexChanged)
    Q_PROPERTY(QString username READ username NOTIFY usernameChanged)
    Q_PROPERTY(QString handle READ handle NOTIFY handleChanged)
    Q_PROPERTY(qreal chipX READ chipX NOTIFY chipXChanged)
    Q_PROPERTY(qreal chipWidth READ chipWidth NOTIFY chipWidthChanged)
    Q_PROPERTY(bool hasMarks READ hasMarks NOTIFY hasMarksChanged)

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

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    int m_index = -1;
    QString m_username;
    QString m_handle;
    bool m_hasMarks = false;
};
