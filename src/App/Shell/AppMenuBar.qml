pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quenlith.Base
import Quenlith.Design
import Quenlith.Navigation
import Quenlith.Shell

// The window's menus. Their shortcuts work wherever the focus is, the search field included.
MenuBar {
    id: root

    signal aboutRequested()
    signal settingsRequested()
    signal trayPanelRequested()

    IGCommandsModel { id: commands }

    // An entry of these menus, with its shortcut as this platform writes it.
    component CommandItem: DSMenuItem {
        shortcutText: action && action.shortcut ? String(action.shortcut) : ""
    }

    delegate: MenuBarItem {
        id: title
        leftPadding: 8
        rightPadding: 8
        topPadding: 3
        bottomPadding: 3
        contentItem: DSText {
            text: title.text.replace("&", "")
            color: DSTheme.label
        }
        background: Rectangle {
            radius: 4
            color: title.highlighted ? DS.alpha(DSTheme.accent, DSTheme.dark ? 0.3 : 0.15) : "transparent"
        }
    }
    background: Rectangle {
        implicitHeight: 26
        color: DSTheme.raised

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: DSTheme.separator
        }
    }

    DSMenu {
        id: fileMenu
        // Wide enough for the longest title beside its shortcut.
        implicitWidth: 280
        delegate: CommandItem {}
        title: Lang.t("&File", "&Arquivo")

        // The tray icon's panel, after the two ways to a snapshot, where no tray shows it.
        Instantiator {
            model: commands.offersTrayPanel ? 1 : 0
            delegate: CommandItem {
                objectName: "trayPanelItem"
                action: Action {
                    text: "Veskel"
                    onTriggered: root.trayPanelRequested()
                }
            }
            onObjectAdded: (index, item) => fileMenu.insertItem(2, item)
            onObjectRemoved: (index, item) => fileMenu.removeItem(item)
        }

        Action {
            text: Lang.t("Sync", "Sincronizar")
            shortcut: "Ctrl+R"
            onTriggered: AppModel.openDownload()
        }
        Action {
            text: Lang.t("Import Instagram export…", "Importar export do Instagram…")
            shortcut: "Ctrl+O"
            onTriggered: AppModel.openExportFiles()
        }
        DSMenuSeparator {}
        Action {
            text: Lang.t("Settings…", "Configurações…")
            shortcut: "Ctrl+,"
            onTriggered: root.settingsRequested()
        }
        DSMenuSeparator {}
        Action {
            text: Lang.t("Quit Quenlith", "Sair do Quenlith")
            shortcut: "Ctrl+Q"
            onTriggered: Qt.quit()
        }
    }

    DSMenu {
        // Wide enough for the longest title beside its shortcut.
        implicitWidth: 280
        delegate: CommandItem {}
        title: Lang.t("&Edit", "&Editar")

        Action {
            text: Lang.t("Search", "Buscar")
            shortcut: "Ctrl+F"
            onTriggered: AppModel.requestSearch()
        }
        Action {
            text: Lang.t("Go to account or section…", "Ir para conta ou seção…")
            shortcut: "Ctrl+K"
            onTriggered: AppModel.togglePalette()
        }
    }

    DSMenu {
        // Wide enough for the longest title beside its shortcut.
        implicitWidth: 280
        delegate: CommandItem {}
        id: goMenu
        objectName: "goMenu"
        title: Lang.t("&Go", "&Ir")

        // The dividers and the snapshot manager's item stand here first; each page goes in before them, after the
        // dividers that precede it.
        DSMenuSeparator {}
        DSMenuSeparator {}
        DSMenuSeparator {}
        Action {
            text: Lang.t("Snapshots…", "Listagens…")
            shortcut: "Ctrl+Shift+L"
            onTriggered: AppModel.showManager = true
        }

        Instantiator {
            model: commands.goEntries
            delegate: CommandItem {
                id: goEntry

                required property goEntry modelData
                action: Action {
                    text: commands.titles[goEntry.modelData.tab]
                    shortcut: goEntry.modelData.shortcut
                    onTriggered: AppModel.go(goEntry.modelData.tab)
                }
            }
            onObjectAdded: (index, item) => goMenu.insertItem(index + commands.goEntries[index].dividersBefore, item)
        }
    }

    DSMenu {
        // Wide enough for the longest title beside its shortcut.
        implicitWidth: 280
        delegate: CommandItem {}
        title: Lang.t("&Help", "&Ajuda")

        Action {
            text: Lang.t("Check for Updates…", "Verificar atualizações…")
            enabled: commands.canCheckForUpdates
            onTriggered: commands.checkForUpdates()
        }
        DSMenuSeparator {}
        Action {
            text: Lang.t("About Quenlith", "Sobre o Quenlith")
            onTriggered: root.aboutRequested()
        }
    }
}
