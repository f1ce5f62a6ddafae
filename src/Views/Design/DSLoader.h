#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQmlIncubator>
#include <QQuickItem>

#include <memory>

/// Makes `sourceComponent` while `active`, as a Loader does, but in the context that the component was written in:
/// this Qt's Loader makes it in a context of its own, which a component bound to its file refuses. An item that the
/// loader is given a size for takes that size; otherwise the loader takes the item's. `asynchronous` makes the item
/// over several frames, and compiles a `source` in the background too; turning that off while it is being made or
/// compiled finishes it at once. `source` names a file to make in place of a component written inline: a component
/// written in a file is compiled with it, and a file named by `source` only when it is first made, or ahead of that,
/// in the background, once `prepared` is set.
class DSLoader : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QQmlComponent* sourceComponent READ sourceComponent WRITE setSourceComponent NOTIFY sourceComponentChanged)
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool prepared READ prepared WRITE setPrepared NOTIFY preparedChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool asynchronous READ asynchronous WRITE setAsynchronous NOTIFY asynchronousChanged)
    Q_PROPERTY(QObject* item READ item NOTIFY itemChanged)

public:
    explicit DSLoader(QQuickItem* parent = nullptr);
    ~DSLoader() override;

    QQmlComponent* sourceComponent() const { return m_component; }
    void setSourceComponent(QQmlComponent* component);
    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    bool prepared() const { return m_prepared; }
    void setPrepared(bool prepared);
    bool active() const { return m_active; }
    void setActive(bool active);
    bool asynchronous() const { return m_asynchronous; }
    void setAsynchronous(bool asynchronous);
    QObject* item() const { return m_object; }

signals:
    void sourceComponentChanged();
    void sourceChanged();
    void preparedChanged();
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
    /// The component to make: the one given, or the one compiled from `source`, which it compiles when `now` is set
    /// or begins to compile in the background otherwise.
    QQmlComponent* component(bool now);
    void clear();
    void adopt(QObject* object);
    void finish(QObject* object);
    void fitItem();
    void updateImplicitSize();

    QPointer<QQmlComponent> m_component;
    QUrl m_source;
    std::unique_ptr<QQmlComponent> m_compiled;
    bool m_prepared = false;
    /// Set while `reload` compiles the file, whose being ready it reports itself.
    bool m_reloading = false;
    bool m_active = true;
    bool m_asynchronous = false;
    QPointer<QObject> m_object;
    QPointer<QQuickItem> m_item;
    std::unique_ptr<Incubator> m_incubator;
    bool m_fitting = false;
    /// Set when the loader's size changed while it was giving the item its size.
    bool m_refit = false;
};
