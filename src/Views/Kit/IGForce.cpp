#include "Views/Kit/IGForce.h"

#include "Core/IGScroll.h"
#include "Platform/Clock.h"
#include "Views/Base/ViewEngine.h"

#include <QQuickItem>

IGForce* IGForce::create(QQmlEngine* engine, QJSEngine*)
{
    auto* force = new IGForce(Once{});
    force->attach(ViewEngine::servicesOf(engine));
    return force;
}

void IGForce::hover(QObject* target, bool inside)
{
    if (inside && m_scroll->isQuietFor(IGScroll::gesturePause))
        enter(target);
    else
        leave(target);
}

void IGForce::enter(QObject* target)
{
    if (!target)
        return;
    leave(target);
    // The pointer may enter a row and the avatar inside it with one move, and the avatar may hear of it first; the
    // inner one still comes last.
    QQuickItem* item = itemOf(target);
    qsizetype at = m_stack.size();
    if (item) {
        for (qsizetype i = 0; i < m_stack.size(); ++i) {
            QQuickItem* other = itemOf(m_stack[i]);
            if (other && item->isAncestorOf(other)) {
                at = i;
                break;
            }
        }
    }
    m_stack.insert(at, target);
}

void IGForce::leave(QObject* target)
{
    m_stack.removeIf([target](const QPointer<QObject>& entry) { return !entry || entry == target; });
}

void IGForce::pressure(Stage stage)
{
    if (stage == Released) {
        // Here the release of the button comes to whatever took the press, not to what lies under the pointer: its
        // click, if it makes one, is the one to swallow, however long the press was held, and no later one is.
        if (std::exchange(m_fired, false) && m_suppressUntil) {
            m_suppressUntil = std::max(*m_suppressUntil, m_clock->uptime() + tapWindow);
            QMetaObject::invokeMethod(
                this, [this] { m_suppressUntil.reset(); }, Qt::QueuedConnection);
        }
        return;
    }
    if (stage != Deep || m_fired)
        return;
    m_stack.removeIf([](const QPointer<QObject>& entry) { return !entry; });
    if (m_stack.isEmpty())
        return;
    m_fired = true;
    fired();
    // The target may go away, or change the stack, while it fires.
    const QPointer<QObject> target = m_stack.last();
    QMetaObject::invokeMethod(target, "fire");
}

bool IGForce::consumeTap()
{
    if (!m_suppressUntil || m_clock->uptime() >= *m_suppressUntil)
        return false;
    m_suppressUntil.reset();
    return true;
}

void IGForce::fired()
{
    m_suppressUntil = m_clock->uptime() + tapWindow;
}

QList<QObject*> IGForce::targets() const
{
    QList<QObject*> targets;
    for (const QPointer<QObject>& entry : m_stack) {
        if (entry)
            targets.append(entry);
    }
    return targets;
}

QQuickItem* IGForce::itemOf(QObject* target)
{
    if (auto* item = qobject_cast<QQuickItem*>(target))
        return item;
    return target ? target->property("parent").value<QQuickItem*>() : nullptr;
}
