#pragma once

#include <QQmlApplicationEngine>

struct Services;

/// The QML engine. It carries the services to the view models that QML creates.
class ViewEngine : public QQmlApplicationEngine {
public:
    explicit ViewEngine(const Services& services);

    static const Services& servicesOf(const QQmlEngine* engine);

private:
    const Services& m_services;
};
