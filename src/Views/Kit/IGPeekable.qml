import QtQuick
import Quenlith.Kit

// Makes the row that holds it peekable: Space while the pointer rests on it, or a deep press on it, opens the card
// of `username`. A row that goes away, hides or is reused for another account stops being the one under the pointer.
IGForceTouch {
    id: peekable

    property string username
    // The account that the quick look was told is under the pointer, if any.
    property string told

    function tell(inside) {
        if (told !== "")
            IGPeek.hover(told, false)
        told = ""
        if (inside && username !== "") {
            IGPeek.hover(username, true)
            told = username
        }
    }

    onInsideChanged: tell(inside)
    // A reused row is given another account far more often than the pointer rests on one.
    onUsernameChanged: if (told !== "") tell(false)
    onFired: IGPeek.show(username)
    Component.onDestruction: tell(false)
}
