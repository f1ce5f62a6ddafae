import QtQuick

// The bottom of a read's card, and the space before the next.
IGTrackedDetailRow {
    height: 16 + 16

    IGTrackedCardSlice {
        height: 16
        last: true
    }
}
