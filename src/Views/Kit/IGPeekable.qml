import QtQuick
import Quenlith.Kit

// Makes the row that holds it peekable: Space while the pointer rests on it, or a deep press on it, opens the card
// of `username`. A row that goes away, hides or is reused for another account stops being the one under the pointer.
IGForceTouch {
    id: peekable

    property string username
    // The account that the quick look was told is under the pointer, if any.
    property string told
    // Whether it was told of one: a reused row is given another account far more often than the pointer rests on
    // one, and a test of the name at each took a string of the script engine's.
    property bool telling: false

    function tell(inside) {
        if (telling)
            IGPeek.hover(told, false)
        told = ""
        telling = false
        if (inside && username !== "") {
            IGPeek.hover(username, true)
            told = username
            telling = true
        }
    }

    onInsideChanged: tell(inside)
    onUsernameChanged: if (telling) tell(false)
    onFired: IGPeek.show(username)
    Component.onDestruction: tell(false)
}
