import QtQuick
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit

// The hover state of a chip or a row: it lights on entering, unless a scroll has just moved the item under the
// pointer, and goes out on leaving.
HoverHandler {
    property bool lit: false

    onHoveredChanged: lit = hovered && (lit || IGTooltip.isScrollQuiet())
}
