import QtQuick
import Quenlith.Shell

// The main window's about sheet, open as it is made and compiled when it is first asked for.
AboutDialog {
    Component.onCompleted: open()
}
