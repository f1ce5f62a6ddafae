#include "Views/QuickLook/IGProfilePageAhead.h"

#include "Instagram/Web/IGWeb.h"
#include "Views/QuickLook/IGProfilePreviewModel.h"

#include <QAbstractEventDispatcher>
#include <QQmlComponent>
#include <QTimer>

IGProfilePageAhead::IGProfilePageAhead(IGWeb& web, QObject* parent)
    : QObject(parent)
    , m_web(web)
{
}

IGProfilePageAhead::~IGProfilePageAhead() = default;

void IGProfilePageAhead::start()
{
    if (m_idle || isDone())
        return;
    // The loop is about to wait: whatever was due has been done. The step runs right after, on a timer of its own,
    // rather than inside the dispatcher's own call.
    m_idle = connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        if (!std::exchange(m_stepDue, true))
            QTimer::singleShot(0, this, &IGProfilePageAhead::step);
    });
}

bool IGProfilePageAhead::isDone() const
{
    return m_page != nullptr;
}

void IGProfilePageAhead::step()
{
    m_stepDue = false;
    WebProfile& profile = m_web.profile();
    if (!profile.isStarted()) {
        profile.engineProfile();
        return;
    }
    if (!profile.hasQmlEngine()) {
        profile.qmlEngine();
        return;
    }
    m_page = std::make_unique<QQmlComponent>(&profile.qmlEngine(), IGProfilePreviewModel::pageUrl());
    disconnect(m_idle);
}
