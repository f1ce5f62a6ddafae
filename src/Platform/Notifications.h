#pragma once

#include <QHash>
#include <QObject>

/// The desktop's notification service. Nothing here waits for it, and a post that fails is dropped.
class Notifications : public QObject {
    Q_OBJECT

public:
    Notifications();

    /// Whether the service is running or can be started. It is false until the desktop has answered.
    bool isAvailable() const { return m_isRunning || m_canStart; }

    /// Shows plain texts at once, with the default sound, in place of an earlier one with the same identifier.
    void post(const QString& identifier, const QString& title, const QString& body);

signals:
    void availableChanged();

private:
    void update(bool& fact, bool value);

    bool m_isRunning = false;
    bool m_canStart = false;
    QHash<QString, uint> m_serviceIds;
};
