import QtQuick
import Quenlith.Kit
import Quenlith.Tracked

// What stands in the list when there is nothing to show.
IGTrackedDetailRow {
    id: root

    required property trackedPlaceholder row

    height: empty.implicitHeight + 16

    IGEmptyList {
        id: empty

        x: root.columnX
        width: root.columnWidth
        icon: root.row.symbol
        title: root.row.title
        subtitle: root.row.text
    }
}
