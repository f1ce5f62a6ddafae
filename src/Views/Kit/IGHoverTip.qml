import QtQuick
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit

// Shows `tip` in the floating panel when the pointer rests on the item that this fills, after `delay` seconds,
// at `tipWidth`. Nothing shows while a list scrolls, and leaving hides only this item's own tooltip.
Item {
    id: hover

    property real delay: 0.25
    property real tipWidth: 200
    property bool tipEnabled: true
    property Component tip

    readonly property int owner: IGTooltip.newOwner()
    readonly property alias hovered: handler.hovered

    anchors.fill: parent

    HoverHandler {
        id: handler

        onHoveredChanged: IGTooltip.hover(hover.owner, hovered, hover.tipEnabled, hover.delay, hover.tip, hover.tipWidth)
    }
    Component.onDestruction: IGTooltip.disappear(owner)
}
