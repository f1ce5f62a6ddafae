import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Main

// The page of the current tab under its header.
ScrollView {
    id: root

    required property PellarineModel model

    contentWidth: availableWidth

    ColumnLayout {
        x: Math.max(24, (root.availableWidth - width) / 2)
        width: Math.min(1100, root.availableWidth - 48)
        spacing: 16

        Item { implicitHeight: 8 }

        ColumnLayout {
            visible: root.model.hasHeader
            spacing: 3

            Label {
                text: root.model.headerTitle
                textFormat: Text.PlainText
                font.pixelSize: 22
                font.bold: true
            }
            Label {
                Layout.fillWidth: true
                text: root.model.headerBlurb
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: palette.placeholderText
            }
        }
    }
}
