import QtQuick
import Quenlith.Settings

// The settings window of the main window's menus, compiled when it is first asked for.
IGSettingsWindow {
    transientParent: null
}
