#pragma once

#include <QObject>
#include <QtQml/qqml.h>

class QQuickItem;

/// Marks a list's row while the list keeps it aside for reuse, out of sight: the view models in it leave their figures
/// as they were until the row is reused, so that a change of language or of the profiles costs nothing for rows that
/// nobody sees. The row says so itself: `ListView.onPooled: SetAside.held = true` and `ListView.onReused:
/// SetAside.held = false`.
class SetAside : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("SetAside is attached to a list's row")
    QML_ATTACHED(SetAside)
    Q_PROPERTY(bool held READ held WRITE setHeld NOTIFY heldChanged)

public:
    using QObject::QObject;

    static SetAside* qmlAttachedProperties(QObject* object) { return new SetAside(object); }

    /// The mark of `item` or of an item around it while its list holds that aside, or null.
    static SetAside* holding(const QQuickItem* item);

    bool held() const { return m_held; }
    void setHeld(bool held);

signals:
    void heldChanged();

private:
    bool m_held = false;
};
