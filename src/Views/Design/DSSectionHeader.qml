import QtQuick
import QtQuick.Layouts
import Quenlith.Design

// A heading with an optional line under it, and room for controls at the trailing end:
// DSSectionHeader { title: ...; subtitle: ...; DSSecondaryButton { ... } }
Item {
    id: header

    property string title
    property string subtitle
    default property alias trailing: trailingRow.data

    implicitWidth: column.implicitWidth + 20 + trailingRow.implicitWidth
    implicitHeight: Math.max(column.implicitHeight, trailingRow.implicitHeight)
    Layout.fillWidth: true

    ColumnLayout {
        id: column

        anchors.left: parent.left
        anchors.right: trailingRow.left
        anchors.rightMargin: 20
        spacing: 2

        DSText {
            id: titleText

            Layout.fillWidth: true
            text: header.title
            size: 17
            weight: Font.Bold
            elide: Text.ElideRight
        }
        DSText {
            Layout.fillWidth: true
            visible: header.subtitle !== ""
            text: header.subtitle
            textStyle: DS.Callout
            color: DSTheme.secondaryLabel
            wrapMode: Text.Wrap
        }
    }
    Row {
        id: trailingRow

        anchors.right: parent.right
        y: Math.max(0, titleText.y + (titleText.height - height) / 2)
        spacing: DS.spacingS
    }
}
