#pragma once

#include <QIcon>

/// The application's icon, as installed with the desktop entry.
QIcon applicationIcon();

/// The tray's icon: the application's, marked in its corner with the symbol of a changed profile while the profile's
/// counts differ from those read right after the last sync.
QIcon trayIcon(bool profileChanged);
