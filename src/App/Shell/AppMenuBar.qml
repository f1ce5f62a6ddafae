import QtQuick
import QtQuick.Controls
import Quenlith.Base
import Quenlith.Navigation
import Quenlith.Shell

// The window's menus. Their shortcuts work wherever the focus is, the search field included.
MenuBar {
    id: root

    signal aboutRequested()
    signal settingsRequested()

    IGCommandsModel { id: commands }

    Menu {
        title: Lang.t("&File", "&Arquivo")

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
        MenuSeparator {}
        Action {
            text: Lang.t("Settings…", "Configurações…")
            shortcut: "Ctrl+,"
            onTriggered: root.settingsRequested()
        }
        MenuSeparator {}
        Action {
            text: Lang.t("Quit Quenlith", "Sair do Quenlith")
            shortcut: "Ctrl+Q"
            onTriggered: Qt.quit()
        }
    }

    Menu {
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

    Menu {
        id: goMenu
        title: Lang.t("&Go", "&Ir")

        Instantiator {
            model: commands.goEntries
            delegate: MenuItem {
                required property var modelData
                action: Action {
                    text: commands.titles[modelData.tab]
                    shortcut: modelData.shortcut
                    onTriggered: AppModel.go(modelData.tab)
                }
            }
            // The entries come in order, so each goes at the end, followed by its divider, and the snapshot
            // manager's item follows the last.
            onObjectAdded: (index, item) => {
                goMenu.addItem(item)
                if (item.modelData.dividerAfter)
                    goMenu.addItem(separator.createObject(null))
                if (index === count - 1)
                    goMenu.addItem(snapshots.createObject(null))
            }
        }
    }

    Menu {
        title: Lang.t("&Help", "&Ajuda")

        Action {
            text: Lang.t("Check for Updates…", "Verificar atualizações…")
            enabled: commands.canCheckForUpdates
            onTriggered: commands.checkForUpdates()
        }
        MenuSeparator {}
        Action {
            text: Lang.t("About Quenlith", "Sobre o Quenlith")
            onTriggered: root.aboutRequested()
        }
    }

    Component {
        id: separator
        MenuSeparator {}
    }
    Component {
        id: snapshots
        MenuItem {
            action: Action {
                text: Lang.t("Snapshots…", "Listagens…")
                shortcut: "Ctrl+Shift+L"
                onTriggered: AppModel.showManager = true
            }
        }
    }
}
