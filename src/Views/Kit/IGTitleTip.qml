// qmllint disable unqualified
// This file's components are made by loaders, which in this Qt cannot make a component bound to its file; the linter
// sees the file's ids from inside a component only when it is bound.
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

    tipWidth: IGTooltip.titleWidth(title, text, icon !== "")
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
