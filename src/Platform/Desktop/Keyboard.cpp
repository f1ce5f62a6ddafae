#include "Platform/Desktop/Keyboard.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace {

// The lock bit of an X11 key event's state, and the Caps Lock flag of a macOS event's modifier flags.
constexpr quint32 x11LockMask = 1u << 1;
constexpr quint32 macCapsLockFlag = 1u << 16;

} // namespace

bool Keyboard::isCapsLockOn(const QKeyEvent& event)
{
    const QString platform = QGuiApplication::platformName();
    if (platform == u"xcb")
        return event.nativeModifiers() & x11LockMask;
    if (platform == u"cocoa")
        return event.nativeModifiers() & macCapsLockFlag;
    return false;
}
