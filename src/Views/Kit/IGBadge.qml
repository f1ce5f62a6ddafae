pragma ComponentBehavior: Bound
import QtQuick
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit

// A capsule label, washed in its colour, that explains itself in a tooltip when its label has an explanation.
Item {
    id: badge

    property alias text: model.text
    property color color: DSTheme.accent
    property string icon

    // The icon where there is one, then the text, centred as a whole and placed by hand: a long list shows many
    // badges.
    readonly property real contentWidth: (symbol.active ? symbol.width + 4 : 0) + label.implicitWidth
    readonly property real contentHeight: Math.max(symbol.active ? symbol.height : 0, label.implicitHeight)
    readonly property real labelX: Math.round((width - contentWidth) / 2)
    readonly property real labelY: Math.round((height - contentHeight) / 2)

    implicitWidth: contentWidth + 16
    implicitHeight: contentHeight + 6

    IGBadgeModel {
        id: model
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: DS.alpha(badge.color, 0.13)
    }
    // Made only for a badge with an icon: most have none.
    DSLoader {
        id: symbol

        x: badge.labelX
        y: badge.labelY + Math.round((badge.contentHeight - height) / 2)
        active: badge.icon !== ""
        sourceComponent: DSIcon {
            name: badge.icon
            size: DS.caption
            color: badge.color
        }
    }
    DSText {
        id: label

        x: badge.labelX + (symbol.active ? symbol.width + 4 : 0)
        y: badge.labelY + Math.round((badge.contentHeight - height) / 2)
        text: badge.text
        textStyle: DS.Caption
        weight: Font.DemiBold
        color: badge.color
    }
    IGTip {
        text: model.tip
    }
}
