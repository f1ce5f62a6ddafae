import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Design
import Quenlith.Kit

// A large choice tile: a `symbol`, an optional badge, a title and its `text`. The prominent one stands on the backdrop.
// It lifts under the pointer, except while a list scrolls past it.
T.AbstractButton {
    id: card

    property string symbol
    property string title
    property string badge
    property bool prominent: false

    readonly property bool lit: hover.lit
    readonly property color ink: prominent ? "white" : DSTheme.label

    implicitWidth: 240
    implicitHeight: Math.max(170, content.implicitHeight + 40)
    focusPolicy: Qt.StrongFocus
    Accessible.name: title
    Accessible.description: text
    scale: lit ? 1.02 : 1
    Behavior on scale {
        DSSpring {
            response: 0.2
            damping: 0.85
        }
    }

    IGHoverRow {
        id: hover
    }

    background: Item {
        DSShadow {
            anchors.fill: parent
            anchors.margins: -margin
            radius: 20
            color: card.prominent ? DS.alpha(DSTheme.violet, 0.35) : DS.alpha("black", 0.08)
            blur: card.lit ? 20 : 12
            offsetY: card.lit ? 10 : 5
        }
        Rectangle {
            anchors.fill: parent
            visible: !card.prominent
            radius: 20
            color: DSTheme.card
        }
        DSVeskelBackground {
            id: backdrop

            anchors.fill: parent
            visible: card.prominent
            center: Qt.point(1, 1)
            rings: 4
            radius: 20
        }
        Rectangle {
            anchors.fill: parent
            radius: 20
            color: "transparent"
            border.width: 1
            border.color: card.prominent ? DS.alpha("white", 0.14) : DSTheme.hairline
        }
        DSFocusRing {
            visible: card.visualFocus
            radius: 22
        }
    }

    contentItem: Item {
        ColumnLayout {
            id: content

            x: 20
            y: 20
            width: parent.width - 40
            spacing: 10

            RowLayout {
                Layout.fillWidth: true

                DSIcon {
                    name: card.symbol
                    size: 26
                    color: card.ink
                }
                Item {
                    Layout.fillWidth: true
                }
                DSText {
                    visible: card.badge !== ""
                    leftPadding: 7
                    rightPadding: 7
                    topPadding: 3
                    bottomPadding: 3
                    text: card.badge
                    textStyle: DS.Caption2
                    weight: Font.Bold
                    font.letterSpacing: 0.8
                    font.capitalization: Font.AllUppercase
                    color: card.ink

                    Rectangle {
                        anchors.fill: parent
                        z: -1
                        radius: height / 2
                        color: card.prominent ? DS.alpha("white", 0.25) : DS.alpha(DSTheme.pink, 0.12)
                    }
                }
            }
            DSText {
                Layout.fillWidth: true
                text: card.title
                textStyle: DS.Title3
                weight: Font.Bold
                color: card.ink
                wrapMode: Text.Wrap
            }
            DSText {
                Layout.fillWidth: true
                text: card.text
                textStyle: DS.Callout
                color: card.ink
                opacity: card.prominent ? 0.9 : 0.7
                wrapMode: Text.Wrap
            }
        }
    }
}
