import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Shell

Dialog {
    id: root

    modal: true
    title: Lang.t("About Quenlith", "Sobre o Quenlith")
    standardButtons: Dialog.Ok

    IGCommandsModel { id: commands }

    ColumnLayout {
        spacing: 6

        Label {
            text: "Quenlith"
            font.pixelSize: 17
            font.bold: true
            textFormat: Text.PlainText
        }
        Label {
            text: Lang.t("Version ", "Versão ") + commands.version
            textFormat: Text.PlainText
        }
        Label {
            text: Lang.t("Who follows you, who left, and what changed.", "Quem te segue, quem saiu e o que mudou.")
            textFormat: Text.PlainText
        }
    }
}
