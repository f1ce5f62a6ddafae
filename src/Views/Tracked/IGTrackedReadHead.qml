import QtQuick
import QtQuick.Layouts
import Quenlith.Design
import Quenlith.Tracked

// The top of a read's card and its heading.
IGTrackedDetailRow {
    id: read

    required property trackedRead row

    height: 16 + heading.implicitHeight + 12

    IGTrackedSegment {
        x: read.columnX
        width: read.columnWidth
        height: parent.height
        first: true
        fill: DSTheme.card
        stroke: DSTheme.hairline
    }
    RowLayout {
        id: heading

        x: read.columnX + 16
        y: 16
        width: read.innerWidth
        spacing: 8

        DSText {
            Layout.alignment: Qt.AlignBaseline
            text: read.row.title
            textStyle: DS.Headline
        }
        DSText {
            Layout.alignment: Qt.AlignBaseline
            Layout.fillWidth: true
            text: read.row.range
            textStyle: DS.Callout
            color: DSTheme.secondaryLabel
            elide: Text.ElideRight
        }
    }
}
