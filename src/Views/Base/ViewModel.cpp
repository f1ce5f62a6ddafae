#include "Views/Base/ViewModel.h"

#include "Platform/Clock.h"
#include "Views/Base/ViewEngine.h"

#include <QTimer>

void ViewModel::attach(const Services& services)
{
    m_services = &services;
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
    update();
    emit changed();
}

void ViewModel::refreshEvery(Duration interval)
{
    auto* timer = new QTimer(this);
    timer->callOnTimeout(this, &ViewModel::refresh);
    timer->start(interval);
}

void ViewModel::classBegin()
{
    m_services = &servicesOf(qmlEngine(this));
}

void ViewModel::componentComplete()
{
    attach(*m_services);
}

const Services& ViewModel::servicesOf(const QQmlEngine* engine)
{
    return ViewEngine::servicesOf(engine);
}
