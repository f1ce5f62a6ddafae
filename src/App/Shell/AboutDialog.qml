import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Shell

// The application's name, version and what it is for, on a sheet of the design. Return or Escape closes it.
DSSheet {
    id: root

    objectName: "about"
    preferredWidth: 340

    IGCommandsModel {
        id: commands
    }

    Image {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 72
        Layout.preferredHeight: 72
        objectName: "aboutIcon"
        sourceSize.width: 144
        sourceSize.height: 144
        source: "desktop/com.halvenor.quenlith.svg"
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        DSText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: "Quenlith"
            textStyle: DS.Title2
            weight: Font.Bold
        }
        DSText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: commands.versionText
            textStyle: DS.Callout
            color: DSTheme.secondaryLabel
        }
    }
    DSText {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: Lang.t("Who follows you, who left, and what changed.", "Quem te segue, quem saiu e o que mudou.")
        textStyle: DS.Callout
    }
    DSPrimaryButton {
        objectName: "aboutOk"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: DS.spacingS
        text: "OK"
        focus: true
        Keys.onReturnPressed: root.close()
        Keys.onEnterPressed: root.close()
        onClicked: root.close()
    }
}
