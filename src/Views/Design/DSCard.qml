import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Design

// A card: its content padded, spanning the width it is offered, on the card's fill with a border and shadows.
// DSCard { cardStyle: DSCard.Tinted; tint: DSTheme.lost; ColumnLayout { ... } }
// The content is one item; it is given the card's inner width and sits at the leading edge.
T.Pane {
    id: card

    enum Style { Tinted, Plain, Well }

    property int cardStyle: DSCard.Plain
    property color tint: DSTheme.accent
    property real radius: DS.radiusCard

    readonly property bool isWell: cardStyle === DSCard.Well
    readonly property bool isTinted: cardStyle === DSCard.Tinted

    padding: DS.spacingL
    implicitWidth: contentWidth + leftPadding + rightPadding
    implicitHeight: contentHeight + topPadding + bottomPadding
    Layout.fillWidth: true

    Component.onCompleted: {
        for (let index = 0; index < contentChildren.length; ++index)
            contentChildren[index].width = Qt.binding(() => card.availableWidth)
    }

    background: Item {
        DSElevation {
            anchors.fill: parent
            on: !card.isWell
            radius: card.radius
        }
        Rectangle {
            anchors.fill: parent
            radius: card.radius
            color: card.isWell ? DSTheme.well : DSTheme.card
        }
        Rectangle {
            anchors.fill: parent
            visible: card.isTinted
            radius: card.radius
            color: DS.alpha(card.tint, 0.06)
        }
        Rectangle {
            anchors.fill: parent
            visible: !card.isWell
            radius: card.radius
            color: "transparent"
            border.width: 1
            border.color: card.isTinted ? DS.alpha(card.tint, 0.22) : DSTheme.hairline
        }
    }
}
