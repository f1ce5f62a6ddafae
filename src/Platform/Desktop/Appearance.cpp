/*
 * Derives one dark flag from the colour scheme of the settings portal, or from the application
 * palette where the portal gives no preference. followDesktop() connects both sources; the
 * portal's reply, its signals and palette events then all lead through update() to setDark(),
 * which emits changed() only when the flag flips.
 */
#include "Platform/Desktop/Appearance.h"

#include "Platform/Literals.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPalette>

namespace {

const QString portalService = u"org.freedesktop.portal.Desktop"_s;
const QString portalPath = u"/org/freedesktop/portal/desktop"_s;
const QString portalInterface = u"org.freedesktop.portal.Settings"_s;
const QString appearanceGroup = u"org.freedesktop.appearance"_s;
const QString schemeKey = u"color-scheme"_s;

// Any other value, such as the 0 that m_portalScheme starts with, leaves the choice to the
// palette.
enum PortalScheme : uint { prefersDark = 1, prefersLight = 2 };

/// The palette's change reaches only event filters on the application object.
class PaletteWatcher : public QObject {
public:
    PaletteWatcher(QObject* parent, std::function<void()> changed)
        : QObject(parent)
        , m_changed(std::move(changed))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A filter on the application object sees the events of other objects too, hence the check
        // of watched.
        if (event->type() == QEvent::ApplicationPaletteChange && watched == qApp)
            m_changed();
        return false;
    }

private:
    std::function<void()> m_changed;
};

} // namespace

void Appearance::setDark(bool dark)
{
    if (std::exchange(m_isDark, dark) != dark)
        emit changed();
}

void Appearance::followDesktop()
{
    new PaletteWatcher(this, [this] { update(); });
    // Gives an answer from the palette before the portal's asynchronous reply arrives.
    update();

    // Subscribes before reading, so that a change made in between is not missed.
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(portalService, portalPath, portalInterface, u"SettingChanged"_s, this,
                SLOT(portalSettingChanged(QString, QString, QDBusVariant)));

    QDBusMessage read = QDBusMessage::createMethodCall(portalService, portalPath, portalInterface, u"Read"_s);
    read << appearanceGroup << schemeKey;
    auto* call = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, call] {
        call->deleteLater();
        // A failed call, for instance without a portal, leaves m_portalScheme alone and the
        // palette in charge.
        if (const QDBusPendingReply<QDBusVariant> reply = *call; reply.isValid())
            portalSettingChanged(appearanceGroup, schemeKey, reply.value());
    });
}

void Appearance::portalSettingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    if (group != appearanceGroup || key != schemeKey)
        return;
    QVariant scheme = value.variant();
    while (scheme.metaType() == QMetaType::fromType<QDBusVariant>()) // "Read" wraps its answer twice.
        scheme = scheme.value<QDBusVariant>().variant();
    // A value that does not convert gives 0, which counts as no preference.
    m_portalScheme = scheme.toUInt();
    update();
}

void Appearance::update()
{
    if (m_portalScheme == prefersDark || m_portalScheme == prefersLight) {
        setDark(m_portalScheme == prefersDark);
        return;
    }
    const QPalette palette = QGuiApplication::palette();
    // A background darker than its text means dark: lightness 40 against 230 gives true, and equal
    // values give false.
    setDark(palette.window().color().lightness() < palette.windowText().color().lightness());
}
