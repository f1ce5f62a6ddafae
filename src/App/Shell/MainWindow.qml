pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quenlith.Base
import Quenlith.Design
import Quenlith.Import
import Quenlith.Settings
import Quenlith.Main
import Quenlith.Navigation
import Quenlith.Person
import Quenlith.QuickLook
import Quenlith.Kit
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

    DSLoader {
        anchors.fill: parent
        active: AppModel.showPalette
        focus: active
        z: 10
        sourceComponent: IGCommandPalette {}
        onLoaded: (item as Item).forceActiveFocus()
    }

    // The window starts sooner without what it shows only on request. The about sheet goes again once closed.
    DSLoader {
        id: about
        active: false
        sourceComponent: AboutDialog {
            Component.onCompleted: open()
        }
    }
    Connections {
        target: about.item as AboutDialog
        function onClosed() { about.active = false; }
    }

    // Kept once made, with the section it shows, as a window that is only hidden.
    DSLoader {
        id: settingsWindow
        active: false
        sourceComponent: IGSettingsWindow {
            transientParent: null
        }
    }

    // The update dialog and the quick look's card are made over the frames after the first one, not before it.
    DSLoader {
        active: window.framing
        asynchronous: true
        sourceComponent: IGUpdateDialog {}
    }

    // One opening of the import sheet for each presentation.
    DSLoader {
        active: AppModel.isImportPresented
        sourceComponent: IGImportSheet {
            initialSource: AppModel.importsFiles ? "files" : "api"
            initialPaths: AppModel.importUrls
            Component.onCompleted: open()
            onClosed: AppModel.closeImport()
        }
    }

    // The person sheet, shown while `AppModel.person` names someone; another name replaces its content. It is made
    // over the frames after the first one and kept, so that a person opens at once; made at once when asked sooner.
    DSLoader {
        active: window.framing || AppModel.person !== ""
        asynchronous: AppModel.person === ""
        sourceComponent: IGPersonSheet {
            username: AppModel.person
            Component.onCompleted: if (username !== "") open()
            onUsernameChanged: username !== "" ? open() : close()
            onClosed: AppModel.person = ""
        }
    }

    // The quick look's card of whoever `IGPeek.shown` names, over what was opened before it. The click that ends a
    // deep press opens no sheet.
    DSLoader {
        active: window.framing
        asynchronous: true
        sourceComponent: IGPeekOverlay {
            onOpenSheet: name => {
                if (!IGForce.consumeTap())
                    AppModel.person = name
            }
        }
    }

    // Over everything else, sheets and the person's card included.
    IGPhotoViewer {
        backdropSource: content
    }
}
