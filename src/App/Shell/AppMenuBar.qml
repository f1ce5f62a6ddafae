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

    // Stands for a divider among a menu's entries.
    QtObject { id: divider }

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

    CommandMenu {
        id: fileMenu
        title: Lang.t("&File", "&Arquivo")

        // The tray icon's panel, after the two ways to a snapshot, where no tray shows it.
        entries: commands.offersTrayPanel
                 ? [fileMenu.sync, fileMenu.importFiles, fileMenu.trayPanel, divider, fileMenu.settings, divider,
                    fileMenu.quit]
                 : [fileMenu.sync, fileMenu.importFiles, divider, fileMenu.settings, divider, fileMenu.quit]

        property Action sync: Action {
            text: Lang.t("Sync", "Sincronizar")
            shortcut: "Ctrl+R"
            onTriggered: AppModel.openDownload()
        }
        property Action importFiles: Action {
            text: Lang.t("Import Instagram export…", "Importar export do Instagram…")
            shortcut: "Ctrl+O"
            onTriggered: AppModel.openExportFiles()
        }
        property Action trayPanel: Action {
            objectName: "trayPanelItem"
            text: "Veskel"
            onTriggered: root.trayPanelRequested()
        }
        property Action settings: Action {
            text: Lang.t("Settings…", "Configurações…")
            shortcut: "Ctrl+,"
            onTriggered: root.settingsRequested()
        }
        property Action quit: Action {
            text: Lang.t("Quit Quenlith", "Sair do Quenlith")
            shortcut: "Ctrl+Q"
            onTriggered: Qt.quit()
        }
    }

    CommandMenu {
        title: Lang.t("&Edit", "&Editar")
        entries: [
            Action {
                text: Lang.t("Search", "Buscar")
                shortcut: "Ctrl+F"
                onTriggered: AppModel.requestSearch()
            },
            Action {
                text: Lang.t("Go to account or section…", "Ir para conta ou seção…")
                shortcut: "Ctrl+K"
                onTriggered: AppModel.togglePalette()
            }
        ]
    }

    CommandMenu {
        id: goMenu
        objectName: "goMenu"
        title: Lang.t("&Go", "&Ir")

        // Each page in its order, after the dividers that precede it; the snapshot manager's item after the last of
        // the three.
        entries: {
            const list = [];
            let dividers = 0;
            for (let index = 0; index < pages.count; ++index) {
                for (; dividers < commands.goEntries[index].dividersBefore; ++dividers)
                    list.push(divider);
                list.push(pages.objectAt(index));
            }
            for (; dividers < 3; ++dividers)
                list.push(divider);
            list.push(goMenu.snapshots);
            return list;
        }

        property Action snapshots: Action {
            text: Lang.t("Snapshots…", "Listagens…")
            shortcut: "Ctrl+Shift+L"
            onTriggered: AppModel.showManager = true
        }

        Instantiator {
            id: pages
            model: commands.goEntries
            delegate: Action {
                id: page

                required property goEntry modelData
                text: commands.titles[page.modelData.tab]
                shortcut: page.modelData.shortcut
                onTriggered: AppModel.go(page.modelData.tab)
            }
        }
    }

    CommandMenu {
        id: helpMenu
        title: Lang.t("&Help", "&Ajuda")
        entries: [helpMenu.checkForUpdates, divider, helpMenu.about]

        property Action checkForUpdates: Action {
            text: Lang.t("Check for Updates…", "Verificar atualizações…")
            enabled: commands.canCheckForUpdates
            onTriggered: commands.checkForUpdates()
        }
        property Action about: Action {
            text: Lang.t("About Quenlith", "Sobre o Quenlith")
            onTriggered: root.aboutRequested()
        }
    }
}
