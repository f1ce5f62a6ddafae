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
        objectName: "goMenu"
        title: Lang.t("&Go", "&Ir")

        // The dividers and the snapshot manager's item stand here first; each page goes in before them, after the
        // dividers that precede it.
        MenuSeparator {}
        MenuSeparator {}
        MenuSeparator {}
        Action {
            text: Lang.t("Snapshots…", "Listagens…")
            shortcut: "Ctrl+Shift+L"
            onTriggered: AppModel.showManager = true
        }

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
            onObjectAdded: (index, item) => {
                let dividers = 0
                for (let before = 0; before < index; ++before)
                    dividers += commands.goEntries[before].dividerAfter ? 1 : 0
                goMenu.insertItem(index + dividers, item)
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
}
