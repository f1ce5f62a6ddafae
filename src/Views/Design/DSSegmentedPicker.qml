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
        if (index < 0 || index >= count || index === currentIndex)
            return
        currentIndex = index
        activated(index)
    }

    // The segments are made at once with the choice, never over later frames as a repeater inside a page that is
    // itself made over frames would make them: a layout that has measured the choice without its segments can miss
    // the width they bring, and would cut the texts off.
    // The segments, in the order of `options`.
    property var segments: []
    property bool made: false
    readonly property int count: segments.length

    function makeSegments() {
        // As many options as before, as after a change of language: the segments take theirs in place.
        if (segments.length === options.length) {
            for (let index = 0; index < options.length; ++index)
                segments[index].modelData = options[index];
            return;
        }
        const fresh = [];
        for (let index = 0; index < options.length; ++index)
            fresh.push(segmentKind.createObject(row, { modelData: options[index], index: index }));
        const old = segments;
        segments = fresh;
        for (const segment of old) {
            segment.visible = false;
            segment.parent = null;
            segment.destroy();
        }
    }

    onOptionsChanged: if (made)
        makeSegments()
    Component.onCompleted: {
        made = true;
        makeSegments();
    }

    // The segments at the width of their texts, with the gaps between them.
    readonly property real naturalWidth: {
        let sum = 0;
        for (const segment of segments)
            sum += segment.implicitWidth;
        return sum + row.spacing * Math.max(0, count - 1);
    }
    readonly property real widestSegment: {
        let widest = 0;
        for (const segment of segments)
            widest = Math.max(widest, segment.implicitWidth);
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
    }

    Component {
        id: segmentKind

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
                const gaps = row.spacing * Math.max(0, picker.count - 1);
                const extra = picker.availableWidth - picker.naturalWidth;
                if (extra <= 0.5 || picker.count === 0)
                    return implicitWidth;
                const share = (picker.availableWidth - gaps) / picker.count;
                return picker.widestSegment <= share ? share : implicitWidth + extra / picker.count;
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
