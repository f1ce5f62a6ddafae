pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Quenlith.Design

// A choice of one among a few, side by side. `options` holds texts, or objects with `text` and `symbol`.
// The arrow keys move the choice; `activated` tells of a choice the user made. Stretched wider than its texts, it
// shares the width among the segments, evenly where each text fits its share.
T.Control {
    id: picker

    // Texts or objects, as above, so of no one type.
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

    // The segments at the width of their texts, with the gaps between them.
    readonly property real naturalWidth: {
        let sum = 0;
        for (let index = 0; index < repeater.count; ++index)
            sum += repeater.itemAt(index)?.implicitWidth ?? 0;
        return sum + row.spacing * Math.max(0, repeater.count - 1);
    }
    readonly property real widestSegment: {
        let widest = 0;
        for (let index = 0; index < repeater.count; ++index)
            widest = Math.max(widest, repeater.itemAt(index)?.implicitWidth ?? 0);
        return widest;
    }

    padding: 2
    implicitWidth: naturalWidth + leftPadding + rightPadding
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

                // A text or an object: one of `options`.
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
                width: {
                    const gaps = row.spacing * Math.max(0, repeater.count - 1);
                    const extra = picker.availableWidth - picker.naturalWidth;
                    if (extra <= 0.5 || repeater.count === 0)
                        return implicitWidth;
                    const share = (picker.availableWidth - gaps) / repeater.count;
                    return picker.widestSegment <= share ? share : implicitWidth + extra / repeater.count;
                }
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
                contentItem: Item {
                    implicitWidth: label.implicitWidth
                    implicitHeight: label.implicitHeight

                    DSButtonLabel {
                        id: label

                        anchors.centerIn: parent
                        text: segment.text
                        symbol: typeof segment.modelData === "string" ? "" : (segment.modelData.symbol ?? "")
                        size: 12
                        color: segment.selected ? DSTheme.label : DSTheme.secondaryLabel
                    }
                }
            }
        }
    }
}
