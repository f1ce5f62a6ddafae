#pragma once

class QKeyEvent;

namespace Keyboard {

/// Whether Caps Lock was on for `event`, which Qt's own modifiers do not tell. False where the platform does not say.
bool isCapsLockOn(const QKeyEvent& event);

} // namespace Keyboard
