#pragma once

/// Makes the file and save dialogs the desktop's own: the XDG desktop portal's where one runs, else GTK's on GNOME-like
/// desktops, else Qt's. A platform theme that the person chose in QT_QPA_PLATFORMTHEME is kept. Call it before the
/// application object exists, which is when Qt picks its theme.
void useDesktopDialogs();
