pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quenlith.Design
import Quenlith.Main
import Quenlith.Navigation
import Quenlith.Photo

ApplicationWindow {
    id: window

    width: 1280
    height: 840
    minimumWidth: 1000
    minimumHeight: 680
    title: detail.windowTitle

    /// The menus ask for the tray icon's panel, on a desktop without a tray.
    signal trayPanelRequested

    // Set as the first frame goes to be drawn, for what the window makes only after it.
    property bool framing: false
    onAfterAnimating: framing = true

    menuBar: AppMenuBar {
        onAboutRequested: about.active = true
        onTrayPanelRequested: window.trayPanelRequested()
        onSettingsRequested: {
            settingsWindow.active = true
            const shown = settingsWindow.item as Window
            shown.show()
            shown.raise()
            shown.requestActivate()
        }
    }

    SplitView {
        id: content

        anchors.fill: parent

        handle: Rectangle {
            implicitWidth: 1
            color: DSTheme.separator
        }

        IGSidebar {
            SplitView.minimumWidth: 230
            SplitView.preferredWidth: 256
            SplitView.maximumWidth: 320
        }
        PellarineView {
            id: detail
            SplitView.fillWidth: true
        }
    }

    // What the window shows only on request is compiled once its first frame is drawn, not before it, and made on
    // first need.
    property bool drawn: false
    Connections {
        target: window
        enabled: !window.drawn
        function onFrameSwapped() { window.drawn = true; }
    }

    DSLoader {
        anchors.fill: parent
        active: AppModel.showPalette
        prepared: window.drawn
        focus: active
        z: 10
        source: "WindowPalette.qml"
        onLoaded: (item as Item).forceActiveFocus()
    }

    // The about sheet goes again once closed.
    DSLoader {
        id: about
        active: false
        prepared: window.drawn
        source: "WindowAbout.qml"
    }
    Connections {
        target: about.item as AboutDialog
        function onClosed() { about.active = false; }
    }

    // Kept once made, with the section it shows, as a window that is only hidden.
    DSLoader {
        id: settingsWindow
        active: false
        prepared: window.drawn
        source: "WindowSettings.qml"
    }

    // The update dialog and the quick look's card are compiled and made over the frames after the first one, not
    // before it.
    DSLoader {
        active: window.framing
        asynchronous: true
        source: "WindowUpdateDialog.qml"
    }

    // One opening of the import sheet for each presentation.
    DSLoader {
        active: AppModel.isImportPresented
        prepared: window.drawn
        source: "WindowImportSheet.qml"
    }

    // The person sheet, shown while `AppModel.person` names someone; another name replaces its content. It is made
    // over the frames after the first one and kept, so that a person opens at once; made at once when asked sooner.
    DSLoader {
        active: window.framing || AppModel.person !== ""
        asynchronous: AppModel.person === ""
        source: "WindowPersonSheet.qml"
    }

    // The quick look's card of whoever `IGPeek.shown` names, over what was opened before it.
    DSLoader {
        active: window.framing
        asynchronous: true
        source: "WindowPeek.qml"
    }

    // Over everything else, sheets and the person's card included.
    IGPhotoViewer {
        backdropSource: content
    }
}
