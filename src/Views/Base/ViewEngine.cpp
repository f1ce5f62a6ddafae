/*
 * Hands the services, which must outlive the engine, to code that has only a `QQmlEngine` pointer.
 */
#include "Views/Base/ViewEngine.h"

#include "Platform/Literals.h"

ViewEngine::ViewEngine(const Services& services)
    : m_services(services)
{
    addImportPath(u"qrc:/qml"_s);
}

const Services& ViewEngine::servicesOf(const QQmlEngine* engine)
{
    // The reference cast throws `std::bad_cast` for an engine of another type.
    return dynamic_cast<const ViewEngine&>(*engine).m_services;
}
