pragma ComponentBehavior: Bound
import QtQuick
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Tracked

// A line of the accounts that the account follows now.
IGTrackedDetailRow {
    id: entries

    required property trackedEntries row

    signal personSelected(string username)

    gap: 8
    height: 38

    IGTrackedCardSlice {
        height: parent.height
    }
    Repeater {
        model: entries.row.cells

        IGMiniRow {
            required property trackedPerson modelData
            required property int index

            x: entries.columnX + 16 + index * (entries.cellWidth + 8)
            width: entries.cellWidth
            height: 36
            username: modelData.username
            detail: modelData.detail
            detailColor: modelData.detailColor !== "" ? DSTheme.color(modelData.detailColor) : DSTheme.secondaryLabel
            onSelected: username => entries.personSelected(username)
        }
    }
}
