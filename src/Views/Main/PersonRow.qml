import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Design
import Quenlith.Kit

// One account: its initial, its handle and name, and what the page says of it.
T.AbstractButton {
    id: root

    required property var row

    signal opened(string username)

    objectName: "person-" + row.username
    hoverEnabled: true
    implicitHeight: 52
    leftPadding: 12
    rightPadding: 12
    Accessible.name: "@" + row.username
    onClicked: if (!IGForce.consumeTap()) opened(row.username)

    IGPeekable {
        username: root.row.username
    }

    background: Rectangle {
        radius: 12
        color: root.row.isSelected ? DS.alpha(DSTheme.accent, 0.14) : root.hovered ? DSTheme.hover : "transparent"
    }

    contentItem: RowLayout {
        spacing: 10

        IGAvatar {
            username: root.row.username
            size: 34
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1

            IGNameLabel {
                Layout.fillWidth: true
                username: root.row.username
                weight: Font.DemiBold
            }
            DSText {
                Layout.fillWidth: true
                visible: text !== ""
                text: root.row.detail
                textStyle: DS.Caption
                color: DSTheme.secondaryLabel
                elide: Text.ElideRight
            }
        }
        DSText {
            visible: root.row.mark !== ""
            text: root.row.mark
            textStyle: DS.Caption
            weight: Font.DemiBold
            color: DSTheme.warn
            leftPadding: 7
            rightPadding: 7
            topPadding: 2
            bottomPadding: 2

            Rectangle {
                z: -1
                anchors.fill: parent
                radius: height / 2
                color: DS.alpha(DSTheme.warn, 0.14)
            }
        }
        DSIcon {
            visible: root.row.isSelected
            name: "checkmark.circle.fill"
            size: 16
            color: DSTheme.accent
        }
    }
}
