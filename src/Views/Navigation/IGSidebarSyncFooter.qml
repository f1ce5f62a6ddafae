import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Navigation

// The update offer, the sync button, the way to the palette and the age of the latest snapshot.
ColumnLayout {
    id: root

    spacing: 6

    IGSyncFooterModel { id: footer }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Qt.rgba(0.5, 0.5, 0.5, 0.2)
    }
    Button {
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        visible: footer.updateLabel !== ""
        text: footer.updateLabel
        ToolTip.visible: hovered
        ToolTip.text: Lang.t("A new version of Quenlith is available", "Há uma nova versão do Quenlith")
        onClicked: footer.checkForUpdates()
    }
    Button {
        objectName: "syncButton"
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        text: Lang.t("Sync", "Sincronizar")
        highlighted: true
        ToolTip.visible: hovered
        ToolTip.text: footer.syncTip
        onClicked: AppModel.openDownload()
    }
    ItemDelegate {
        objectName: "paletteButton"
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        text: Lang.t("Go to…", "Ir para…")
        Accessible.name: text
        onClicked: AppModel.showPalette = true

        Text {
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: footer.paletteShortcut
            textFormat: Text.PlainText
            font.pixelSize: 10
            font.weight: Font.DemiBold
            color: palette.placeholderText
        }
    }
    Text {
        Layout.fillWidth: true
        Layout.bottomMargin: 12
        visible: footer.lastSnapshot !== ""
        horizontalAlignment: Text.AlignHCenter
        text: footer.lastSnapshot
        textFormat: Text.PlainText
        font.pixelSize: 10
        color: palette.placeholderText
    }
    Item {
        visible: footer.lastSnapshot === ""
        implicitHeight: 6
    }
}
