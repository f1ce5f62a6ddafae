#include "Platform/Desktop/DesktopDialogs.h"

#include <QtGlobal>

void useDesktopDialogs()
{
    // The portal's theme asks the portal for each dialog when it answers, and otherwise hands everything to the theme
    // that Qt would have picked for the desktop: GTK's on GNOME, Cinnamon, MATE, Xfce and LXDE, the generic one (with
    // Qt's own dialogs) elsewhere. Without its plugin, Qt goes straight on to that theme.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME"))
        qputenv("QT_QPA_PLATFORMTHEME", "xdgdesktopportal");
}
