import QtQuick
import QtQuick.Templates as T
import Quenlith.Design

// One entry of a `DSMenu`: an optional symbol and a plain text, or a tick when checkable, and the shortcut's text.
T.MenuItem {
    id: item

    property string symbol
    property string shortcutText
    property bool destructive: false

    readonly property color ink: highlighted ? "white" : destructive ? DSTheme.lost : DSTheme.label

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(24, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 8
    rightPadding: 10
    topPadding: 3
    bottomPadding: 3
    hoverEnabled: true
    Accessible.name: text
    opacity: enabled ? 1 : 0.45

    contentItem: Item {
        implicitWidth: row.implicitWidth + (item.shortcutText !== "" ? shortcut.implicitWidth + 24 : 0)
                       + (item.subMenu ? 16 : 0)
        implicitHeight: row.implicitHeight

        Row {
            id: row

            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            Item {
                width: 14
                height: 14
                anchors.verticalCenter: parent.verticalCenter
                visible: item.checkable || item.symbol !== ""

                DSIcon {
                    anchors.centerIn: parent
                    name: item.checkable ? (item.checked ? "checkmark" : "") : item.symbol
                    size: 12
                    color: item.ink
                }
            }
            DSText {
                anchors.verticalCenter: parent.verticalCenter
                text: item.text
                color: item.ink
            }
        }
        DSText {
            id: shortcut

            anchors.right: parent.right
            anchors.rightMargin: item.subMenu ? 16 : 0
            anchors.verticalCenter: parent.verticalCenter
            visible: item.shortcutText !== ""
            text: item.shortcutText
            color: item.highlighted ? "white" : DSTheme.tertiaryLabel
        }
        DSIcon {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: item.subMenu !== null
            name: "chevron.right"
            size: 10
            color: item.ink
        }
    }

    background: Rectangle {
        implicitWidth: 180
        radius: 4
        color: item.highlighted ? DSTheme.accent : "transparent"
    }
}
