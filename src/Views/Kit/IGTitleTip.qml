pragma ComponentBehavior: Bound
import QtQuick
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit

// A tooltip with an icon, a title and a line of text under it, for the kinds of events.
IGHoverTip {
    id: root

    property string title
    property string text
    property string icon
    property color color: DSTheme.label

    onMeasure: tipWidth = IGTooltip.titleWidth(title, text, icon !== "")
    tip: Component {
        IGTipRow {
            width: IGTooltip.contentWidth
            icon: root.icon
            color: root.color
            title: root.title
            text: root.text
        }
    }
}
