pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Watchlist

// One starred account: who follows whom, its follower count, its newest change and the note. A card whose account
// has just unfollowed the user is washed in the loss colour.
AbstractAccountButton {
    id: card

    required property watchCard card

    username: card.card.username
    padding: 0
    scale: lit ? 1.01 : 1.0
    Behavior on scale {
        DSSpring {
            response: 0.18
            damping: 0.85
        }
    }

    contentItem: DSCard {
        cardStyle: card.card.lost ? DSCard.Tinted : DSCard.Plain
        tint: DSTheme.lost
        radius: 20
        padding: 16

        ColumnLayout {
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                Item {
                    implicitWidth: 53
                    implicitHeight: 53

                    DSFill {
                        anchors.fill: parent
                        radius: width / 2
                        colors: card.card.lost ? [DSTheme.lost, DSTheme.lost] : DSTheme.gradient
                    }
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 1.5
                        radius: width / 2
                        color: DSTheme.card
                    }
                    IGAvatar {
                        anchors.centerIn: parent
                        username: card.card.username
                        size: 46
                    }
                }
                IGNameLabel {
                    Layout.fillWidth: true
                    username: card.card.username
                    weight: Font.DemiBold
                }
                T.AbstractButton {
                    id: unstar

                    objectName: "unstar-" + card.card.username
                    implicitWidth: 18
                    implicitHeight: 18
                    Accessible.name: star.watchText
                    onClicked: star.toggleWatch()
                    background: DSFocusRing {
                        visible: unstar.visualFocus
                        radius: 5
                    }
                    contentItem: DSIcon {
                        name: "star.fill"
                        size: 15
                        color: DSTheme.star
                    }
                    IGAccountMenuModel {
                        id: star
                        username: card.card.username
                    }
                    IGTip {
                        text: star.watchText
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 6

                Repeater {
                    model: [card.card.follows, card.card.followed]

                    Rectangle {
                        id: direction

                        required property watchPill modelData
                        readonly property color ink: DSTheme.color(modelData.color)

                        implicitWidth: pillRow.implicitWidth + 16
                        implicitHeight: pillRow.implicitHeight + 6
                        radius: height / 2
                        color: DS.alpha(ink, 0.12)

                        Row {
                            id: pillRow

                            anchors.centerIn: parent
                            spacing: 4

                            DSIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: direction.modelData.symbol
                                size: DS.caption
                                color: direction.ink
                            }
                            DSText {
                                text: direction.modelData.text
                                textStyle: DS.Caption
                                weight: Font.DemiBold
                                color: direction.ink
                            }
                        }
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
                DSText {
                    visible: card.card.count !== ""
                    text: card.card.count
                    textStyle: DS.Caption
                    weight: Font.DemiBold
                    color: DSTheme.secondaryLabel
                }
            }

            RowLayout {
                Layout.fillWidth: true
                visible: card.card.change !== ""
                spacing: 6

                DSIcon {
                    name: card.card.changeSymbol || "circle"
                    size: DS.caption
                    color: card.card.changeColor ? DSTheme.color(card.card.changeColor) : DSTheme.secondaryLabel
                }
                // The change takes no more than its whole width, measured apart, as an elided label reports only what
                // it shows.
                DSText {
                    id: change
                    Layout.maximumWidth: Math.ceil(changeWidth.advanceWidth) + 1
                    Layout.fillWidth: true
                    text: card.card.change
                    textStyle: DS.Caption
                    weight: Font.Medium
                    elide: Text.ElideRight

                    TextMetrics {
                        id: changeWidth
                        font: change.font
                        text: change.text
                    }
                }
                DSText {
                    Layout.fillWidth: true
                    text: card.card.changeDay
                    textStyle: DS.Caption
                    color: DSTheme.secondaryLabel
                    elide: Text.ElideRight
                }
            }

            DSText {
                Layout.fillWidth: true
                visible: card.card.note !== ""
                text: card.card.note
                textStyle: DS.Callout
                color: DSTheme.secondaryLabel
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                padding: 8

                Rectangle {
                    z: -1
                    anchors.fill: parent
                    radius: 8
                    color: DSTheme.well
                }
            }
        }
    }
}
