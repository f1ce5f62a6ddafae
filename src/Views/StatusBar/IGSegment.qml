import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.StatusBar

// One engine in the status bar: its icon, or a spinner while it works, and its state; a click opens its panel.
T.Button {
    id: segment

    required property barSegment info
    property Component panel
    /// Asked when the pointer comes in whether a scroll just happened, which must not highlight the segment.
    property IGStatusBarModel barModel

    readonly property color tintColor: {
        switch (info.tint) {
        case "magenta":
            return DSTheme.pink
        case "gained":
            return DSTheme.gained
        case "lost":
            return DSTheme.lost
        default:
            return DSTheme.secondaryLabel
        }
    }
    property bool lit: false

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    leftPadding: 9
    rightPadding: 9
    topPadding: 4
    bottomPadding: 4
    /// The width that the bar gives the text, which elides in less than its whole width.
    property real textWidth: 0

    implicitWidth: leftPadding + rightPadding + 12 + 5 + textWidth
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.name: info.text
    Accessible.description: info.tip
    onHoveredChanged: {
        if (!hovered || !(barModel?.isScrolling() ?? false))
            lit = hovered
    }
    onClicked: {
        if (popover.opened)
            popover.close()
        else if (panel)
            popover.open()
    }

    contentItem: RowLayout {
        spacing: 5
        DSProgress {
            visible: segment.info.busy
            indeterminate: true
            implicitWidth: 12
            implicitHeight: 4
        }
        DSIcon {
            visible: !segment.info.busy
            Layout.preferredWidth: 12
            name: segment.info.icon
            size: 10.5
            color: segment.info.alert ? DSTheme.lost : segment.tintColor
        }
        DSText {
            Layout.preferredWidth: segment.textWidth
            text: segment.info.text
            size: 11
            weight: Font.Medium
            color: segment.info.alert ? DSTheme.lost : DS.alpha(DSTheme.label, 0.8)
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
    background: Rectangle {
        radius: 6
        color: DS.alpha(DSTheme.label, segment.lit ? 0.07 : 0)
        DSFocusRing {
            visible: segment.visualFocus
            radius: 6
        }
    }

    IGTip {
        text: segment.info.tip
    }

    DSPopover {
        id: popover
        objectName: "segmentPopover"

        // No taller than the room above the bar, at the smallest window too: a longer panel scrolls inside it. The bar
        // stands at the foot of the window, so the distance from the segment to the window's foot, measured as the
        // panel opens (a position is no binding that follows the layout), keeps the room right through a resize.
        property real below: 0
        readonly property real room: segment.Window.height - below - 6 - margins - topPadding - bottomPadding
        onAboutToShow: below = segment.Window.height - segment.mapToItem(null, 0, 0).y

        y: -height - 6
        x: Math.min(0, segment.width - width)
        contentItem: Flickable {
            id: scroller

            DSFocusFollower {
                flickable: scroller
            }

            implicitWidth: panel.implicitWidth
            implicitHeight: Math.min(panel.implicitHeight, popover.room)
            contentWidth: width
            contentHeight: panel.implicitHeight
            clip: contentHeight > height
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollBar.vertical: DSScrollBar {}

            DSLoader {
                id: panel

                objectName: "segmentPanel"
                // Made as the panel opens, before it is placed, so that it is placed at the size of what it shows.
                active: popover.visible
                sourceComponent: segment.panel
            }
        }
    }
}
