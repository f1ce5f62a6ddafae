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
    objectName: "batchBar"

    required property batchRow row
    required property PellarineModel pellarine
    readonly property bool selecting: pellarine.selecting

    // The height follows the bars' swap with the same spring, so that the list below moves rather than jumps.
    implicitHeight: selecting ? selectionBar.implicitHeight : idleBar.implicitHeight
    Behavior on implicitHeight { DSSpring { response: 0.2; damping: 0.85 } }

    RowLayout {
        id: idleBar
        width: parent.width
        opacity: root.selecting ? 0 : 1
        visible: opacity > 0
        enabled: !root.selecting
        spacing: 10
        Behavior on opacity { DSSpring { response: 0.2; damping: 0.85 } }

        DSSecondaryButton {
            id: batchSelect

            objectName: "batchSelect"
            enabled: root.row.eligible.length > 0
            symbol: "checklist"
            text: Lang.t("Batch select", "Selecionar em lote")
            onClicked: {
                const keyboard = visualFocus;
                root.pellarine.selecting = true;
                // The keyboard's focus goes along to the bar that comes in.
                if (keyboard)
                    selectAll.forceActiveFocus(Qt.TabFocusReason);
            }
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

    // Shows the page above only through the room its shadow needs: the bar comes down from behind the top edge.
    Item {
        x: -40
        y: -14
        width: parent.width + 80
        height: selectionBar.implicitHeight + 14 + 40
        clip: true

        Item {
            id: selectionBar
            objectName: "selectionBar"
            x: 40
            // Comes down from the top edge as it fades in, and goes back up the same way.
            y: 14 + (root.selecting ? 0 : -implicitHeight)
            width: root.width
            height: implicitHeight
            implicitHeight: bar.implicitHeight + 24
            opacity: root.selecting ? 1 : 0
            visible: opacity > 0
            // An item on its way out still takes clicks.
            enabled: root.selecting
            Behavior on opacity { DSSpring { response: 0.2; damping: 0.85 } }
            Behavior on y { DSSpring { response: 0.2; damping: 0.85 } }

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
                    id: selectAll

                    objectName: "selectAll"
                    text: root.row.allText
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
                    objectName: "cancelBatch"
                    text: Lang.t("Cancel", "Cancelar")
                    onClicked: {
                        const keyboard = visualFocus;
                        root.pellarine.selecting = false;
                        if (keyboard)
                            batchSelect.forceActiveFocus(Qt.TabFocusReason);
                    }
                }
                DSPrimaryButton {
                    objectName: "confirmBatch"
                    enabled: root.pellarine.selectedCount > 0
                    symbol: root.row.isFollow ? "person.2.fill" : "person.2.slash.fill"
                    tint: root.row.isFollow ? "transparent" : DSTheme.lost
                    text: root.row.isFollow ? root.pellarine.followBatchText : root.pellarine.unfollowBatchText
                    onClicked: root.pellarine.confirmSelection(root.row.isFollow)
                }
            }
        }
    }
}
