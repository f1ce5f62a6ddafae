import QtQuick
import QtQuick.Window
import Quenlith.Kit

// Makes the item that holds it a target of the deep press: `fired` comes when one lands on it. Of nested targets the
// innermost fires, and the click that ends the press is for `IGForce.consumeTap()` to swallow.
HoverHandler {
    id: force

    signal fired

    // Called by IGForce.
    function fire() {
        fired()
    }

    // Under the pointer, in a shown item of a shown window: a hidden window sends no leaving, so its items stop
    // counting as under the pointer when it hides. Only a hovered item looks at its window, which most never are.
    readonly property bool inside: hovered && enabled && parent !== null && parent.visible && parent.Window.window !== null
                                   && parent.Window.window.visible

    onInsideChanged: IGForce.hover(force, inside)
    Component.onDestruction: IGForce.leave(force)
}
