import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Import

// The import sheet's title, on a faint wash of the brand gradient, with its close button.
Item {
    id: bar

    property bool closeEnabled: true

    signal closeRequested

    implicitHeight: row.implicitHeight + 48

    DSFill {
        anchors.fill: parent
        colors: DSTheme.gradient
        opacity: 0.055
    }

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: 24
        spacing: 14

        Item {
            Layout.preferredWidth: 52
            Layout.preferredHeight: 52

            DSShadow {
                anchors.fill: parent
                anchors.margins: -margin
                radius: 16
                color: DS.alpha(DSTheme.pink, 0.2)
                blur: 10
                offsetY: 4
            }
            DSFill {
                anchors.fill: parent
                radius: 16
                colors: DSTheme.gradient
            }
            DSIcon {
                anchors.centerIn: parent
                name: "tray.and.arrow.down.fill"
                size: 23
                color: "white"
            }
        }
        ColumnLayout {
            spacing: 4
            Layout.fillWidth: true
            DSText {
                Layout.fillWidth: true
                text: Lang.t("Import from Instagram", "Importar do Instagram")
                textStyle: DS.Title2
                weight: Font.Bold
            }
            DSText {
                Layout.fillWidth: true
                text: Lang.t("Your next snapshot, your way.", "Sua próxima listagem, do seu jeito.")
                textStyle: DS.Callout
                color: DSTheme.secondaryLabel
            }
        }
        T.Button {
            id: close

            Layout.preferredWidth: 30
            Layout.preferredHeight: 30
            enabled: bar.closeEnabled
            hoverEnabled: true
            focusPolicy: Qt.StrongFocus
            Accessible.name: Lang.t("Close import", "Fechar importação")
            opacity: enabled ? 1 : 0.45
            onClicked: bar.closeRequested()

            background: Rectangle {
                radius: 15
                color: DS.alpha(DSTheme.label, close.hovered ? 0.1 : 0.06)
                DSFocusRing {
                    visible: close.visualFocus
                    radius: 15
                }
            }
            contentItem: Item {
                DSIcon {
                    anchors.centerIn: parent
                    name: "xmark"
                    size: DS.callout
                    color: DSTheme.secondaryLabel
                }
            }
        }
    }
}
