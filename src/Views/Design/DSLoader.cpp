#include "Views/Design/DSLoader.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>

namespace {

/// Deletes an incubator that was let go once the event loop runs again. It can be let go from inside the engine's
/// own call on it, by a handler of the item's arrival that reloads the loader, and the engine reads it after that
/// handler returns: when the item is finished at once, or made inside another item that is.
void deleteWhenIdle(std::unique_ptr<QQmlIncubator> incubator)
{
    if (QCoreApplication* application = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(
            application, [gone = std::shared_ptr<QQmlIncubator>(std::move(incubator))] {}, Qt::QueuedConnection);
    }
}

} // namespace

class DSLoader::Incubator : public QQmlIncubator {
public:
    Incubator(DSLoader& loader, IncubationMode mode)
        : QQmlIncubator(mode)
        , m_loader(loader)
    {
    }

protected:
    void setInitialState(QObject* object) override { m_loader.adopt(object); }

    void statusChanged(Status status) override
    {
        if (status == Ready)
            m_loader.finish(object());
        else if (status == Error)
            qWarning("%s", qPrintable(errors().value(0).toString()));
    }

private:
    DSLoader& m_loader;
};

DSLoader::DSLoader(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
}

DSLoader::~DSLoader()
{
    // An item still being made goes with the loader; a finished one is a child and goes with it too.
    if (m_incubator)
        m_incubator->clear();
}

void DSLoader::setSourceComponent(QQmlComponent* component)
{
    if (m_component == component)
        return;
    m_component = component;
    emit sourceComponentChanged();
    reload();
}

void DSLoader::setSource(const QUrl& source)
{
    if (m_source == source)
        return;
    m_source = source;
    m_compiled.reset();
    emit sourceChanged();
    if (m_prepared)
        component(false);
    if (!m_component)
        reload();
}

void DSLoader::setPrepared(bool prepared)
{
    if (m_prepared == prepared)
        return;
    m_prepared = prepared;
    emit preparedChanged();
    if (m_prepared && isComponentComplete())
        component(false);
}

QQmlComponent* DSLoader::component(bool now)
{
    if (m_component || m_source.isEmpty())
        return m_component;
    if (!m_compiled) {
        QQmlEngine* engine = qmlEngine(this);
        if (!engine)
            return nullptr;
        const QQmlContext* context = qmlContext(this);
        const QUrl url = context ? context->resolvedUrl(m_source) : m_source;
        m_compiled = std::make_unique<QQmlComponent>(
            engine, url, now ? QQmlComponent::PreferSynchronous : QQmlComponent::Asynchronous);
        // One asked for while it still compiles is made once it is ready.
        connect(m_compiled.get(), &QQmlComponent::statusChanged, this, [this](QQmlComponent::Status status) {
            if (status == QQmlComponent::Error)
                qWarning("%s", qPrintable(m_compiled->errorString()));
            else if (status == QQmlComponent::Ready && !m_reloading && m_active && !m_object && !m_incubator)
                reload();
        });
    }
    // Needed now, it is finished here rather than waited for.
    if (now && m_compiled->isLoading())
        m_compiled->loadUrl(m_compiled->url(), QQmlComponent::PreferSynchronous);
    return m_compiled->isReady() ? m_compiled.get() : nullptr;
}

void DSLoader::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    emit activeChanged();
    reload();
}

void DSLoader::setAsynchronous(bool asynchronous)
{
    if (m_asynchronous == asynchronous)
        return;
    m_asynchronous = asynchronous;
    emit asynchronousChanged();
    // Wanted now: what is still being made is finished at once, and a file still compiling is made now.
    if (!m_asynchronous && m_incubator && m_incubator->isLoading())
        m_incubator->forceCompletion();
    else if (!m_asynchronous && m_active && !m_object && !m_incubator && isComponentComplete())
        reload();
}

void DSLoader::componentComplete()
{
    QQuickItem::componentComplete();
    if (m_prepared)
        component(false);
    reload();
}

void DSLoader::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    fitItem();
    updateImplicitSize();
}

void DSLoader::reload()
{
    if (!isComponentComplete())
        return;
    clear();
    if (!m_active)
        return;
    m_reloading = true;
    // One made over several frames compiles its file in the background too.
    QQmlComponent* made = component(!m_asynchronous);
    m_reloading = false;
    if (!made)
        return;
    // The component's own context, as `createObject` makes it: a bound component refuses any other. A file's is the
    // loader's own.
    QQmlContext* context = made->creationContext();
    if (!context)
        context = qmlContext(this);
    // As a Loader does: inside an item that is itself being made over several frames, this one is too.
    m_incubator = std::make_unique<Incubator>(*this, m_asynchronous ? QQmlIncubator::Asynchronous
                                                                    : QQmlIncubator::AsynchronousIfNested);
    made->create(*m_incubator, context);
}

void DSLoader::clear()
{
    // One that is still making its item deletes it; a finished one leaves it to us.
    if (m_incubator) {
        m_incubator->clear();
        deleteWhenIdle(std::move(m_incubator));
    }
    if (!m_object)
        return;
    // Deleted later, as a Loader deletes what it lets go: bindings of the item may still be running.
    if (m_item) {
        m_item->disconnect(this);
        m_item->setVisible(false);
        m_item->setParentItem(nullptr);
    }
    m_object->deleteLater();
    m_object = nullptr;
    m_item = nullptr;
    updateImplicitSize();
    emit itemChanged();
}

void DSLoader::adopt(QObject* object)
{
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    object->setParent(this);
    if (auto* item = qobject_cast<QQuickItem*>(object))
        item->setParentItem(this);
}

void DSLoader::finish(QObject* object)
{
    m_object = object;
    m_item = qobject_cast<QQuickItem*>(object);
    if (m_item) {
        for (const auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged,
                                  &QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged})
            connect(m_item, signal, this, &DSLoader::updateImplicitSize);
        fitItem();
    }
    updateImplicitSize();
    emit itemChanged();
    emit loaded();
}

void DSLoader::fitItem()
{
    if (!m_item)
        return;
    // Sizing the item can size the loader anew, through a size bound to what the item asks for: the new size is
    // given to the item once this one has been, rather than dropped.
    if (m_fitting) {
        m_refit = true;
        return;
    }
    m_fitting = true;
    for (int round = 0; round < 4 && m_item; ++round) {
        m_refit = false;
        if (widthValid())
            m_item->setWidth(width());
        if (heightValid())
            m_item->setHeight(height());
        if (!m_refit)
            break;
    }
    m_fitting = false;
}

void DSLoader::updateImplicitSize()
{
    if (!m_item) {
        setImplicitSize(0, 0);
        return;
    }
    // Given a size, the loader reports what the item would take; otherwise it is as large as the item.
    setImplicitSize(widthValid() ? m_item->implicitWidth() : m_item->width(),
                    heightValid() ? m_item->implicitHeight() : m_item->height());
}
