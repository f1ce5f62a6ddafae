import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Main

// Above a list whose accounts can be queued together: the way into selection mode, then the selection's controls.
Item {
    id: root

    required property var row
    required property PellarineModel pellarine
    readonly property bool selecting: pellarine.selecting

    implicitHeight: selecting ? selectionBar.implicitHeight : idleBar.implicitHeight

    RowLayout {
        id: idleBar
        width: parent.width
        visible: !root.selecting
        spacing: 10

        DSSecondaryButton {
            objectName: "batchSelect"
            enabled: root.row.eligible.length > 0
            symbol: "checklist"
            text: Lang.t("Batch select", "Selecionar em lote")
            onClicked: root.pellarine.selecting = true
            IGTip {
                text: root.row.tip
            }
        }
        DSText {
            visible: root.row.queued !== ""
            text: root.row.queued
            textStyle: DS.Caption
            color: DSTheme.secondaryLabel
        }
        Item { Layout.fillWidth: true }
    }

    Item {
        id: selectionBar
        width: parent.width
        visible: root.selecting
        implicitHeight: bar.implicitHeight + 24
        opacity: visible ? 1 : 0
        Behavior on opacity { DSSpring { response: 0.2; damping: 0.85 } }

        DSElevation {
            anchors.fill: parent
            radius: 16
            lifted: true
        }
        Rectangle {
            anchors.fill: parent
            radius: 16
            color: DSTheme.raised
            border.color: DS.alpha(DSTheme.pink, 0.30)
            border.width: 1
        }
        RowLayout {
            id: bar
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 10

            DSText {
                text: root.pellarine.selectedText
                textStyle: DS.Callout
                weight: Font.Bold
            }
            DSLinkButton {
                objectName: "selectAll"
                text: Lang.t("All (", "Todas (") + root.row.eligible.length + ")"
                size: DS.callout
                onClicked: root.pellarine.selectAll(root.row.eligible)
                IGTip {
                    text: Lang.t("Selects all visible accounts (respects search and filters)",
                                 "Seleciona todas as contas visíveis (respeita busca e filtros)")
                }
            }
            DSLinkButton {
                visible: root.pellarine.selectedCount > 0
                text: Lang.t("Clear", "Limpar")
                size: DS.callout
                onClicked: root.pellarine.clearSelection()
            }
            Item { Layout.fillWidth: true }
            DSSecondaryButton {
                text: Lang.t("Cancel", "Cancelar")
                onClicked: root.pellarine.selecting = false
            }
            DSPrimaryButton {
                objectName: "confirmBatch"
                enabled: root.pellarine.selectedCount > 0
                symbol: root.row.isFollow ? "person.2.fill" : "person.2.slash.fill"
                tint: root.row.isFollow ? "transparent" : DSTheme.lost
                text: root.row.verb + " " + root.pellarine.selectedCount
                onClicked: root.pellarine.confirmSelection(root.row.isFollow)
            }
        }
    }
}
