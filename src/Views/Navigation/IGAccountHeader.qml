import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Navigation

// Whose history this is, with the language menu.
Item {
    id: root

    implicitHeight: card.implicitHeight + 14

    IGAccountHeaderModel { id: header }
    LanguageModel { id: language }

    Rectangle {
        id: card
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.topMargin: 8
        anchors.bottomMargin: 6
        implicitHeight: row.implicitHeight + 20
        radius: 16
        color: Qt.rgba(0.5, 0.5, 0.5, 0.08)
        border.color: Qt.rgba(0.5, 0.5, 0.5, 0.2)

        RowLayout {
            id: row
            anchors.fill: parent
            anchors.margins: 10
            spacing: 10

            Rectangle {
                implicitWidth: 40
                implicitHeight: 40
                radius: 20
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#8e6cf0" }
                    GradientStop { position: 1; color: "#ff2d78" }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1

                Text {
                    Layout.fillWidth: true
                    text: header.heading
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 13
                    font.bold: true
                    color: palette.windowText
                }
                Text {
                    Layout.fillWidth: true
                    text: header.detail
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 10
                    color: palette.placeholderText
                }
            }
            ToolButton {
                objectName: "languageMenu"
                text: header.languageCode
                font.pixelSize: 10
                font.bold: true
                Accessible.name: Lang.t("Change app language", "Alterar idioma do app")
                ToolTip.visible: hovered
                ToolTip.text: Lang.t("Change app language", "Alterar idioma do app")
                onClicked: languages.open()

                Menu {
                    id: languages
                    y: parent.height

                    MenuItem {
                        text: "English"
                        checkable: true
                        checked: !language.isPortuguese
                        onTriggered: language.isPortuguese = false
                    }
                    MenuItem {
                        text: "Português (Brasil)"
                        checkable: true
                        checked: language.isPortuguese
                        onTriggered: language.isPortuguese = true
                    }
                }
            }
        }

        HoverHandler { id: hover }
        ToolTip.visible: hover.hovered && header.tip !== ""
        ToolTip.delay: 250
        ToolTip.text: header.tip
    }
}
