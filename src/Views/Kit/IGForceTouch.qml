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

    // A hidden window sends no leaving: its items stop counting as under the pointer when it hides.
    readonly property bool live: enabled && parent !== null && parent.visible && parent.Window.window !== null
                                 && parent.Window.window.visible

    onHoveredChanged: IGForce.hover(force, hovered && live)
    onLiveChanged: if (!live) IGForce.leave(force)
    Component.onDestruction: IGForce.leave(force)
}
