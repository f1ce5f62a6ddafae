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

    // Just before the pointer's resting may show the tooltip: a tooltip whose width follows its text measures it
    // then, rather than whenever the text changes, since a list holds many tooltips and the pointer rests on few.
    signal measure

    anchors.fill: parent

    HoverHandler {
        id: handler

        onHoveredChanged: {
            if (hovered && hover.tipEnabled)
                hover.measure();
            IGTooltip.hover(hover.owner, hovered, hover.tipEnabled, hover.delay, hover.tip, hover.tipWidth);
        }
    }
    Component.onDestruction: IGTooltip.disappear(owner)
}
