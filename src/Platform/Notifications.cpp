/*
 * Sends notifications over the session bus without blocking, and tracks whether a service is there
 * to show them. The constructor subscribes to changes of the service's owner and asks the bus for
 * the present state; the answers arrive later through the event loop and go through `update`,
 * which signals when availability flips. `post` keeps the id that the service returns for an
 * identifier, so that a later post can replace the earlier notification.
 */
#include "Platform/Notifications.h"

#include "Platform/ApplicationId.h"
#include "Platform/Literals.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>

namespace {

const QString service = u"org.freedesktop.Notifications"_s;
constexpr int defaultTimeout = -1;

/// Calls a method of a service whose interface and object are named after it. `answered` hears only of success.
template <typename Reply>
void call(QObject* context, const QString& name, const QString& method, const QVariantList& arguments,
          std::function<void(Reply)> answered)
{
    // `replace` changes the string in place, hence the copy. The name
    // org.freedesktop.Notifications gives the path /org/freedesktop/Notifications.
    const QString path = u'/' + QString(name).replace(u'.', u'/');
    QDBusMessage message = QDBusMessage::createMethodCall(name, path, name, method);
    message.setArguments(arguments);
    // As the watcher's parent and the connection's receiver, `context` ends both when it is
    // destroyed, so `answered` never runs on an object that is gone.
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(message), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, answered] {
        watcher->deleteLater();
        if (const QDBusPendingReply<Reply> reply = *watcher; reply.isValid())
            answered(reply.value());
    });
}

} // namespace

Notifications::Notifications()
{
    auto* watcher =
        new QDBusServiceWatcher(service, QDBusConnection::sessionBus(), QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& owner) {
                // The ids were given out by the previous owner of the name; a new one counts
                // afresh, and an old id could replace an unrelated notification.
                m_serviceIds.clear();
                update(m_isRunning, !owner.isEmpty());
            });

    const QString bus = u"org.freedesktop.DBus"_s;
    // The watcher reports changes alone, so the present owner has to be asked for once.
    call<bool>(this, bus, u"NameHasOwner"_s, {service}, [this](bool hasOwner) { update(m_isRunning, hasOwner); });
    call<QStringList>(this, bus, u"ListActivatableNames"_s, {},
                      [this](const QStringList& names) { update(m_canStart, names.contains(service)); });
}

void Notifications::post(const QString& identifier, const QString& title, const QString& body)
{
    const QString icon = applicationId();
    const QStringList actions;
    // The desktop entry lets the desktop group the notifications under the application and follow its settings.
    const QVariantMap hints{{u"sound-name"_s, u"message-new-instant"_s}, {u"desktop-entry"_s, applicationId()}};
    // The service reads the body as markup, but never the title.
    const QVariantList arguments{
        u"Quenlith"_s,  m_serviceIds.value(identifier), icon, title, body.toHtmlEscaped(), actions, hints,
        defaultTimeout,
    };
    // An identifier without a stored id sends 0, which the service takes as a request for a new
    // notification.
    call<uint>(this, service, u"Notify"_s, arguments,
               [this, identifier](uint serviceId) { m_serviceIds.insert(identifier, serviceId); });
}

void Notifications::update(bool& fact, bool value)
{
    // When a running service that can also be started quits, availability stays true and nothing
    // is emitted.
    const bool wasAvailable = isAvailable();
    fact = value;
    if (isAvailable() != wasAvailable)
        emit availableChanged();
}
