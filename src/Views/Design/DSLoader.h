#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQmlIncubator>
#include <QQuickItem>

#include <memory>

/// Makes `sourceComponent` while `active`, as a Loader does, but in the context that the component was written in:
/// this Qt's Loader makes it in a context of its own, which a component bound to its file refuses. An item that the
/// loader is given a size for takes that size; otherwise the loader takes the item's. `asynchronous` makes the item
/// over several frames; turning that off while it is being made finishes it at once.
class DSLoader : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QQmlComponent* sourceComponent READ sourceComponent WRITE setSourceComponent NOTIFY sourceComponentChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool asynchronous READ asynchronous WRITE setAsynchronous NOTIFY asynchronousChanged)
    Q_PROPERTY(QObject* item READ item NOTIFY itemChanged)

public:
    explicit DSLoader(QQuickItem* parent = nullptr);
    ~DSLoader() override;

    QQmlComponent* sourceComponent() const { return m_component; }
    void setSourceComponent(QQmlComponent* component);
    bool active() const { return m_active; }
    void setActive(bool active);
    bool asynchronous() const { return m_asynchronous; }
    void setAsynchronous(bool asynchronous);
    QObject* item() const { return m_object; }

signals:
    void sourceComponentChanged();
    void activeChanged();
    void asynchronousChanged();
    void itemChanged();
    void loaded();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    class Incubator;

    void reload();
    void clear();
    void adopt(QObject* object);
    void finish(QObject* object);
    void fitItem();
    void updateImplicitSize();

    QPointer<QQmlComponent> m_component;
    bool m_active = true;
    bool m_asynchronous = false;
    QPointer<QObject> m_object;
    QPointer<QQuickItem> m_item;
    std::unique_ptr<Incubator> m_incubator;
    bool m_fitting = false;
};
