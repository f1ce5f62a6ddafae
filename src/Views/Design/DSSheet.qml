import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Design

// A modal panel over the middle of the window. Its content is laid out in a column; a sheet taller than the window
// is capped to it and its content scrolls. Escape closes it unless `escapeCloses` is off.
T.Popup {
    id: sheet

    property real preferredWidth: 520
    property bool escapeCloses: true
    default property alias content: column.data
    /// The most height that the content has before it scrolls: a content that should never scroll, such as a web
    /// page, sizes itself to it.
    readonly property real room: (parent ? parent.height - 40 : 0) - topPadding - bottomPadding

    parent: T.Overlay.overlay
    x: Math.round((parent.width - width) / 2)
    y: Math.round((parent.height - height) / 2)
    width: Math.min(preferredWidth, parent.width - 40)
    height: Math.min(column.implicitHeight + topPadding + bottomPadding, room + topPadding + bottomPadding)
    padding: 22
    modal: true
    focus: true
    closePolicy: escapeCloses ? T.Popup.CloseOnEscape : T.Popup.NoAutoClose

    contentItem: Flickable {
        id: flick
        DSFocusFollower {
            flickable: flick
        }

        contentWidth: width
        contentHeight: column.implicitHeight
        clip: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        T.ScrollBar.vertical: DSScrollBar {}

        ColumnLayout {
            id: column

            width: flick.width
            spacing: DS.spacingM
        }
    }

    background: Item {
        DSElevation {
            anchors.fill: parent
            lifted: true
            radius: 14
        }
        Rectangle {
            anchors.fill: parent
            radius: 14
            color: DSTheme.card
            border.width: 1
            border.color: DSTheme.hairline
        }
    }

    T.Overlay.modal: Rectangle {
        color: DS.alpha("black", DSTheme.dark ? 0.45 : 0.22)
    }

    enter: Transition {
        ParallelAnimation {
            NumberAnimation {
                property: "opacity"
                from: 0
                to: 1
                duration: 140
            }
            NumberAnimation {
                property: "scale"
                from: 0.97
                to: 1
                duration: 180
                easing.type: Easing.OutCubic
            }
        }
    }
    // Closing is at once: a modal panel that fades out would still take the clicks meant for what is under it.
}
