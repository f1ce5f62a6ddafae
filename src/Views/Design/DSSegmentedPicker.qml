import QtQuick
import QtQuick.Templates as T
import Quenlith.Design

// A choice of one among a few, side by side. `options` holds texts, or objects with `text` and `symbol`.
// The arrow keys move the choice; `activated` tells of a choice the user made.
T.Control {
    id: picker

    property var options: []
    property int currentIndex: 0
    property string accessibleName

    signal activated(int index)

    function select(index) {
        if (index < 0 || index >= repeater.count || index === currentIndex)
            return
        currentIndex = index
        activated(index)
    }

    padding: 2
    implicitWidth: row.implicitWidth + leftPadding + rightPadding
    implicitHeight: row.implicitHeight + topPadding + bottomPadding
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.PageTabList
    Accessible.name: accessibleName
    opacity: enabled ? 1 : 0.45

    Keys.onLeftPressed: select(currentIndex - 1)
    Keys.onRightPressed: select(currentIndex + 1)

    background: Rectangle {
        radius: 7
        color: DSTheme.well
        border.width: 1
        border.color: DSTheme.hairline

        DSFocusRing {
            visible: picker.visualFocus
            radius: 8
        }
    }

    contentItem: Row {
        id: row

        spacing: 2

        Repeater {
            id: repeater

            model: picker.options

            T.AbstractButton {
                id: segment

                required property var modelData
                required property int index
                readonly property bool selected: index === picker.currentIndex

                text: typeof modelData === "string" ? modelData : modelData.text
                focusPolicy: Qt.NoFocus
                hoverEnabled: true
                leftPadding: 10
                rightPadding: 10
                topPadding: 3
                bottomPadding: 3
                implicitWidth: implicitContentWidth + leftPadding + rightPadding
                implicitHeight: implicitContentHeight + topPadding + bottomPadding
                Accessible.role: Accessible.PageTab
                Accessible.name: text
                Accessible.checked: selected
                onClicked: picker.select(index)

                background: Rectangle {
                    radius: 5
                    color: segment.selected ? DSTheme.raised : segment.hovered ? DSTheme.hover : "transparent"
                    border.width: segment.selected ? 0.5 : 0
                    border.color: DSTheme.stroke
                }
                contentItem: DSButtonLabel {
                    text: segment.text
                    symbol: typeof segment.modelData === "string" ? "" : (segment.modelData.symbol ?? "")
                    size: 12
                    color: segment.selected ? DSTheme.label : DSTheme.secondaryLabel
                }
            }
        }
    }
}
