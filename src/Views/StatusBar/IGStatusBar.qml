pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.StatusBar

// The bar of background engines along the foot of the main window. `openImport` opens the import sheet on the
// download. A segment whose panel is given here opens it on a click.
Rectangle {
    id: bar

    signal openImport
    /// Panels by segment key, for the engines whose panels are shown from here: a script object, as its owner
    /// builds it.
    property var panels: ({})

    implicitHeight: 30
    color: DSTheme.raised

    IGStatusBarModel {
        id: status
        textFont: sample.font
        room: segments.width
        // A segment's padding, its icon or spinner and the space after it, and the divider before it.
        chrome: 9 + 9 + 12 + 5 + 1
    }
    DSText {
        id: sample
        visible: false
        size: 11
        weight: Font.Medium
    }

    Component {
        id: syncPanel
        IGSyncPanel {
            onOpenImport: bar.openImport()
        }
    }

    Rectangle {
        width: parent.width
        height: 1
        color: DSTheme.separator
    }

    RowLayout {
        id: segments
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 0

        Repeater {
            model: status.rows

            RowLayout {
                id: slot
                required property barSegment row
                required property int index
                spacing: 0

                Rectangle {
                    // Between segments; the first has none.
                    visible: slot.index > 0
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 14
                    color: DS.alpha(DSTheme.label, 0.1)
                }
                IGSegment {
                    objectName: "segment-" + slot.row.key
                    info: slot.row
                    textWidth: status.textWidths[slot.index] ?? 0
                    barModel: status
                    panel: slot.row.key === "sync" ? syncPanel : (bar.panels[slot.row.key] ?? null)
                }
            }
        }
        Item {
            Layout.fillWidth: true
        }
    }
}
