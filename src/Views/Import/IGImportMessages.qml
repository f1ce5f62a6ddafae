import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Import

// The sheet's one place for errors, or else the downloader's last word.
ColumnLayout {
    id: messages

    required property IGImportSheetModel sheet

    spacing: 0

    DSCard {
        visible: messages.sheet.lines.messages.length > 0
        padding: 14

        ColumnLayout {
            spacing: 10

            Repeater {
                model: messages.sheet.lines.messages

                RowLayout {
                    required property string modelData
                    spacing: 6
                    Layout.fillWidth: true
                    DSIcon {
                        Layout.alignment: Qt.AlignTop
                        name: "exclamationmark.triangle.fill"
                        size: DS.callout
                        color: DSTheme.warn
                    }
                    TextEdit {
                        Layout.fillWidth: true
                        text: parent.modelData
                        textFormat: TextEdit.PlainText
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.Wrap
                        color: DSTheme.warn
                        selectionColor: DS.alpha(DSTheme.accent, 0.35)
                        font.family: DS.fontFamily
                        font.pixelSize: DS.callout
                    }
                }
            }
            DSLinkButton {
                visible: messages.sheet.lines.showsLogButton
                text: Lang.t("Open diagnostic log", "Abrir log de diagnóstico")
                size: DS.callout
                onClicked: messages.sheet.openDownloadLog()
            }
        }
    }

    RowLayout {
        visible: messages.sheet.lines.statusLine !== ""
        spacing: 6
        Layout.fillWidth: true
        DSIcon {
            name: "info.circle"
            size: DS.callout
            color: DSTheme.secondaryLabel
        }
        DSText {
            Layout.fillWidth: true
            text: messages.sheet.lines.statusLine
            textStyle: DS.Callout
            color: DSTheme.secondaryLabel
            wrapMode: Text.WordWrap
        }
    }
}
