import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Import

// The login page over the import sheet. The sheet sees the new session within a second and closes this itself.
T.Popup {
    id: login

    signal backRequested

    parent: T.Overlay.overlay
    x: Math.round((parent.width - width) / 2)
    y: Math.round((parent.height - height) / 2)
    width: Math.min(520, parent.width - 40)
    height: Math.min(680, parent.height - 40)
    padding: 0
    modal: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape
    onClosed: backRequested()

    background: Item {
        DSElevation {
            anchors.fill: parent
            lifted: true
            radius: 14
        }
        Rectangle {
            anchors.fill: parent
            radius: 14
            color: DSTheme.canvas
            border.width: 0.5
            border.color: DSTheme.hairline
        }
    }

    contentItem: ColumnLayout {
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            spacing: 8
            DSIcon {
                name: "lock.shield"
                size: DS.headline
                color: DSTheme.label
            }
            DSText {
                text: Lang.t("Connect to Instagram", "Conectar ao Instagram")
                textStyle: DS.Headline
                Layout.fillWidth: true
            }
            DSSecondaryButton {
                text: Lang.t("Back", "Voltar")
                onClicked: login.close()
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: DSTheme.separator
        }
        DSText {
            Layout.fillWidth: true
            Layout.margins: 12
            wrapMode: Text.WordWrap
            textStyle: DS.Callout
            color: DSTheme.secondaryLabel
            text: Lang.t("Log in on Instagram's page. Your session stays on this device, just like in a browser.",
                         "Entre na página do Instagram. A sessão fica neste dispositivo, como em um navegador.")
        }
        DSLoader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: login.visible
            sourceComponent: IGLoginWebView {}
        }
    }
}
