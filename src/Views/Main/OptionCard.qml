import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Design

// One way to begin: a symbol, a title, a line of text and a badge, as one large button.
T.AbstractButton {
    id: card

    property string symbol
    property string title
    property string badge
    property bool prominent: false

    signal activated()

    hoverEnabled: true
    padding: 18
    implicitWidth: 300
    implicitHeight: column.implicitHeight + topPadding + bottomPadding
    Accessible.name: title
    onClicked: activated()

    scale: pressed ? 0.98 : hovered ? 1.01 : 1
    Behavior on scale {
        DSSpring {
            response: 0.2
            damping: 0.85
        }
    }

    background: Item {
        DSElevation {
            anchors.fill: parent
            radius: 18
            lifted: card.hovered
        }
        Rectangle {
            anchors.fill: parent
            radius: 18
            color: DSTheme.card
            border.width: card.prominent ? 1.5 : 1
            border.color: card.prominent ? DS.alpha(DSTheme.pink, 0.55) : DSTheme.hairline
        }
        DSFocusRing {
            visible: card.visualFocus
            radius: 18
        }
    }

    contentItem: ColumnLayout {
        id: column
        spacing: 10

        RowLayout {
            spacing: 10

            DSIconTile {
                icon: card.symbol
                color: card.prominent ? DSTheme.pink : DSTheme.violet
                size: 36
                filled: true
            }
            Item { Layout.fillWidth: true }
            DSText {
                text: card.badge
                textStyle: DS.Caption
                weight: Font.DemiBold
                color: card.prominent ? DSTheme.pink : DSTheme.secondaryLabel
                leftPadding: 8
                rightPadding: 8
                topPadding: 3
                bottomPadding: 3

                Rectangle {
                    z: -1
                    anchors.fill: parent
                    radius: height / 2
                    color: card.prominent ? DS.alpha(DSTheme.pink, 0.12) : DSTheme.well
                }
            }
        }
        DSText {
            Layout.fillWidth: true
            text: card.title
            textStyle: DS.Title3
            weight: Font.Bold
        }
        DSText {
            Layout.fillWidth: true
            text: card.text
            textStyle: DS.Callout
            color: DSTheme.secondaryLabel
            wrapMode: Text.WordWrap
        }
    }
}
