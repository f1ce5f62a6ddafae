#pragma once

#include <QString>

/// The words for things that each platform names in its own way, in the current language.
namespace PlatformWords {

/// "Ctrl+R", "Ctrl+Shift+B"; "⌘R" and "⇧⌘B" on macOS.
QString shortcut(QChar key, bool shift = false);

/// "long press", or "Long press" to begin a sentence.
QString forceTouch(bool beginsSentence = false);

/// "on this computer"
QString onThisComputer();

/// "system tray"
QString menuBar();

/// "the keyring"
QString keychain();

/// "in the keyring"
QString inKeychain();

/// Why a file dialog does not take a path of the system's, a device or a pipe.
QString unusablePath(const QString& path);

} // namespace PlatformWords
