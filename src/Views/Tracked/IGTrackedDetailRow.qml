import QtQuick

// A row of the tracked account's list, as wide as the list, and the column that its cards stand in. Each kind of row
// takes its own `row`.
Item {
    // The centred column of the cards, and the room inside their padding.
    readonly property real columnX: Math.max(24, (width - columnWidth) / 2)
    readonly property real columnWidth: Math.min(1100, width - 48)
    readonly property real innerWidth: columnWidth - 32
    // How many boxes or entries stand side by side, and the width of each with `gap` between them.
    property int columns: 1
    property real gap: 0
    readonly property real cellWidth: (innerWidth - gap * (columns - 1)) / columns
}
