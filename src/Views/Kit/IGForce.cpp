#include "Views/Kit/IGForce.h"

#include "Views/Base/ViewEngine.h"

IGForce* IGForce::create(QQmlEngine* engine, QJSEngine*)
{
    auto* force = new IGForce(Once{});
    force->attach(ViewEngine::servicesOf(engine));
    return force;
}

bool IGForce::consumeTap()
{
    if (!m_swallowUntil || now() >= *m_swallowUntil)
        return false;
    m_swallowUntil.reset();
    return true;
}

void IGForce::fired()
{
    m_swallowUntil = now() + tapWindow;
}
