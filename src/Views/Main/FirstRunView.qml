import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Navigation

// Before the first snapshot: what the app does, and the two ways to begin.
ScrollView {
    id: root

    contentWidth: availableWidth

    ColumnLayout {
        width: root.availableWidth
        spacing: 30

        Item { implicitHeight: 10 }

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: Lang.t("Your follower veskel", "Seu veskel de seguidores")
            textFormat: Text.PlainText
            font.pixelSize: 34
            font.weight: Font.Black
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: 520
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            color: palette.placeholderText
            text: Lang.t("Create a snapshot now and others over time. The app shows who unfollowed you, who joined, and who doesn't follow back.",
                         "Faça uma listagem agora e outras de tempos em tempos. O app mostra quem parou de te seguir, quem chegou e quem não te segue de volta.")
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: 660
            spacing: 16

            Button {
                objectName: "downloadOption"
                text: Lang.t("Download from Instagram", "Baixar do Instagram")
                onClicked: AppModel.openDownload()
            }
            Button {
                objectName: "exportOption"
                highlighted: true
                text: Lang.t("Import export", "Importar export")
                onClicked: AppModel.openExportFiles()
            }
        }
    }
}
