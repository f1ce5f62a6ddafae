#include "Views/Base/ViewModel.h"

#include "Platform/Clock.h"
#include "Views/Base/SetAside.h"
#include "Views/Base/ViewEngine.h"

#include <QQuickItem>
#include <QTimer>

void ViewModel::attach(const Services& services)
{
    take(services);
    if (followsLanguage())
        refreshOn(services.localization, &IGLocalization::languageChanged);
    attached();
    m_isAttached = true;
    refresh();
}

Instant ViewModel::now() const
{
    return m_services->clock.now();
}

void ViewModel::refresh()
{
    if (!m_isAttached)
        return;
    // Inside a view that does not show (a page kept aside for reuse, a closed panel) the figures are made when it
    // shows again. The view's own flag does not count, for it may follow this model.
    const auto* view = qobject_cast<QQuickItem*>(parent());
    if (QQuickItem* around = view ? view->parentItem() : nullptr; around && !around->isVisible()) {
        if (!std::exchange(m_waitsToShow, true))
            connect(around, &QQuickItem::visibleChanged, this, &ViewModel::refreshIfShown, Qt::UniqueConnection);
        return;
    }
    // Likewise in a list's row that the list keeps aside: the figures are made as the row is reused, before it shows.
    if (SetAside* aside = SetAside::holding(view)) {
        if (!std::exchange(m_waitsForReuse, true))
            connect(aside, &SetAside::heldChanged, this, &ViewModel::refreshIfReused, Qt::UniqueConnection);
        return;
    }
    m_waitsToShow = false;
    m_waitsForReuse = false;
    update();
    emit changed();
}

void ViewModel::refreshIfShown()
{
    // An item that leaves its window, as when the window goes, is not shown though it counts as visible.
    const auto* around = qobject_cast<const QQuickItem*>(sender());
    if (m_waitsToShow && around && around->isVisible() && around->parentItem() && around->window())
        refresh();
}

void ViewModel::refreshIfReused()
{
    if (m_waitsForReuse && !static_cast<const SetAside*>(sender())->held())
        refresh();
}

void ViewModel::refreshEvery(Duration interval)
{
    auto* timer = new QTimer(this);
    timer->callOnTimeout(this, &ViewModel::refresh);
    timer->start(interval);
}

void ViewModel::classBegin()
{
    take(servicesOf(qmlEngine(this)));
}

void ViewModel::componentComplete()
{
    attach(*m_services);
}

void ViewModel::take(const Services& services)
{
    m_services = &services;
    for (ServiceUse* use = m_uses; use; use = use->m_next)
        use->take(services);
}

const Services& ViewModel::servicesOf(const QQmlEngine* engine)
{
    return ViewEngine::servicesOf(engine);
}
