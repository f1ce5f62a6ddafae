import QtQuick

// The bottom of the list's card.
IGTrackedDetailRow {
    height: 16

    IGTrackedCardSlice {
        height: 16
        last: true
    }
}
