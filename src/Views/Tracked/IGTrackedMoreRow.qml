import QtQuick
import Quenlith.Design
import Quenlith.Tracked

// The link that shows more of the list.
IGTrackedDetailRow {
    id: root

    required property trackedMore row

    signal clicked

    height: 12 + link.implicitHeight

    IGTrackedCardSlice {
        height: parent.height
    }
    DSLinkButton {
        id: link

        x: root.columnX + 16
        y: 12
        text: root.row.text
        onClicked: root.clicked()
    }
}
