pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Main
import Quenlith.Navigation

// The window-wide actions: the list menu on list pages, the sync button, the import and export menus and the
// snapshot manager.
RowLayout {
    id: root

    required property PellarineModel pellarine
    readonly property string activeTitle: toolbar.activeTitle(pellarine.sort, pellarine.kind)
    /// Symbols alone, for a narrow window.
    property bool compact: false
    /// The width with every label shown.
    readonly property real fullWidth: (listButton.visible ? listButton.fullWidth + spacing : 0) + syncButton.fullWidth
                                      + importButton.fullWidth + exportButton.fullWidth + snapshotsButton.fullWidth
                                      + 3 * spacing

    spacing: 2

    IGToolbarModel { id: toolbar }

    ToolbarButton {
        id: listButton
        objectName: "listMenu"
        compact: root.compact
        visible: root.pellarine.isList
        symbol: root.activeTitle !== "" ? "line.3.horizontal.decrease.circle.fill" : "line.3.horizontal.decrease.circle"
        text: root.activeTitle
        ink: root.activeTitle !== "" ? DSTheme.pink : DSTheme.secondaryLabel
        tip: Lang.t("Sort and filter (followers, verified, private…)", "Ordenar e filtrar (seguidores, verificadas, privadas…)")
        onClicked: listButton.openMenu()

        menu: DSMenu {
            y: parent.height + 4

            DSMenuItem {
                enabled: false
                text: Lang.t("Sort by", "Ordenar por")
            }
            Repeater {
                // By count, which stays: a menu does not put back in their places the items that a repeater makes
                // anew when its model changes, so new titles (on a language switch, or a sync's progress) would
                // scramble the menu. The titles follow by index.
                model: toolbar.sorts.length
                DSMenuItem {
                    required property int index
                    readonly property menuChoice choice: toolbar.sorts[index]
                    text: choice.title
                    symbol: choice.symbol
                    checkable: true
                    checked: root.pellarine.sort === index
                    onTriggered: root.pellarine.sort = index
                }
            }
            DSMenuSeparator {}
            DSMenuItem {
                enabled: false
                text: Lang.t("Show", "Mostrar")
            }
            Repeater {
                // By count, which stays: a menu does not put back in their places the items that a repeater makes
                // anew when its model changes, so new titles (on a language switch, or a sync's progress) would
                // scramble the menu. The titles follow by index.
                model: toolbar.kinds.length
                DSMenuItem {
                    required property int index
                    readonly property menuChoice choice: toolbar.kinds[index]
                    text: choice.title
                    symbol: choice.symbol
                    checkable: true
                    checked: root.pellarine.kind === index
                    onTriggered: root.pellarine.kind = index
                }
            }
            DSMenuSeparator { visible: root.activeTitle !== "" }
            DSMenuItem {
                visible: root.activeTitle !== ""
                height: visible ? implicitHeight : 0
                text: Lang.t("Clear filters", "Limpar filtros")
                onTriggered: root.pellarine.clearFilters()
            }
        }
    }
    ToolbarButton {
        id: syncButton
        objectName: "toolbarSync"
        compact: root.compact
        symbol: toolbar.isSyncing ? "" : "arrow.triangle.2.circlepath"
        text: toolbar.syncLabel
        tip: toolbar.syncTip
        busy: toolbar.isSyncing
        onClicked: AppModel.openDownload()
    }
    ToolbarButton {
        id: importButton
        objectName: "importMenu"
        compact: root.compact
        symbol: "square.and.arrow.down"
        text: Lang.t("Import", "Importar")
        tip: Lang.t("Sync with account or import official export", "Sincronizar pela conta ou importar o export oficial")
        onClicked: importButton.openMenu()

        menu: DSMenu {
            y: parent.height + 4

            DSMenuItem {
                text: Lang.t("Sync with account", "Sincronizar pela conta")
                symbol: "arrow.triangle.2.circlepath"
                onTriggered: AppModel.openDownload()
            }
            DSMenuItem {
                text: Lang.t("Import Instagram export…", "Importar export do Instagram…")
                symbol: "doc.zipper"
                onTriggered: AppModel.openExportFiles()
            }
        }
    }
    ToolbarButton {
        id: exportButton
        objectName: "exportMenu"
        compact: root.compact
        enabled: toolbar.hasSnapshots
        symbol: "tablecells"
        text: Lang.t("Export CSV", "Exportar CSV")
        tip: text
        onClicked: exportButton.openMenu()

        menu: DSMenu {
            y: parent.height + 4

            DSMenuItem {
                text: Lang.t("Change history…", "Histórico de mudanças…")
                onTriggered: toolbar.exportCSV(IGToolbarModel.History)
            }
            DSMenuSeparator {}
            DSMenuItem {
                text: Lang.t("Unfollowed you…", "Pararam de te seguir…")
                onTriggered: toolbar.exportCSV(IGToolbarModel.Lost)
            }
            DSMenuItem {
                enabled: toolbar.hasLatest
                text: Lang.t("Followers…", "Seguidores…")
                onTriggered: toolbar.exportCSV(IGToolbarModel.Followers)
            }
            DSMenuItem {
                enabled: toolbar.hasLatest
                text: Lang.t("Following…", "Seguindo…")
                onTriggered: toolbar.exportCSV(IGToolbarModel.Following)
            }
            DSMenuItem {
                enabled: toolbar.hasLatest
                text: Lang.t("Not following back…", "Não te seguem de volta…")
                onTriggered: toolbar.exportCSV(IGToolbarModel.NotBack)
            }
            DSMenuItem {
                enabled: toolbar.hasLatest
                text: Lang.t("You don't follow back…", "Você não segue de volta…")
                onTriggered: toolbar.exportCSV(IGToolbarModel.Fans)
            }
        }
    }
    ToolbarButton {
        id: snapshotsButton
        objectName: "snapshotsButton"
        compact: root.compact
        enabled: toolbar.hasSnapshots
        symbol: "clock.arrow.circlepath"
        text: Lang.t("Snapshots", "Listagens")
        tip: Lang.t("View, fix dates, or remove snapshots", "Ver, corrigir a data ou remover listagens")
        onClicked: AppModel.showManager = true
    }

    Popup {
        id: saveError
        objectName: "saveError"
        parent: root
        y: root.height + 8
        x: root.width - width
        visible: toolbar.saveError !== ""
        padding: 12
        onClosed: toolbar.dismissSaveError()

        background: DSCard { cardStyle: DSCard.Tinted; tint: DSTheme.lost }
        contentItem: RowLayout {
            spacing: 8

            DSIcon {
                name: "exclamationmark.triangle.fill"
                size: DS.callout
                color: DSTheme.lost
            }
            DSText {
                Layout.maximumWidth: 380
                text: toolbar.saveError
                textStyle: DS.Callout
                wrapMode: Text.WordWrap
            }
        }
    }
}
