pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Insights

// What is known about the current followers and those who left, with tiles that filter the followers list.
IGCard {
    id: card

    signal selected(string username)
    /// The followers page, narrowed to one kind of account.
    signal filtered(int tab, int kind)

    padding: 20

    IGAudienceModel {
        id: audience
    }

    ColumnLayout {
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 2

                DSText {
                    text: audience.title
                    textStyle: DS.Title3
                    weight: Font.Bold
                }
                DSText {
                    objectName: "audience-subtitle"
                    Layout.fillWidth: true
                    text: audience.subtitle
                    textStyle: DS.Callout
                    color: DSTheme.secondaryLabel
                    wrapMode: Text.Wrap
                }
            }
            Item {
                Layout.alignment: Qt.AlignTop
                visible: audience.total >= 1
                implicitWidth: 40
                implicitHeight: 40

                Shape {
                    anchors.fill: parent

                    ShapePath {
                        fillColor: "transparent"
                        strokeColor: DSTheme.well
                        strokeWidth: 4
                        capStyle: ShapePath.RoundCap
                        PathAngleArc { centerX: 20; centerY: 20; radiusX: 17; radiusY: 17; startAngle: 0; sweepAngle: 360 }
                    }
                    ShapePath {
                        fillColor: "transparent"
                        strokeColor: DSTheme.pink
                        strokeWidth: 4
                        capStyle: ShapePath.RoundCap
                        PathAngleArc {
                            centerX: 20
                            centerY: 20
                            radiusX: 17
                            radiusY: 17
                            startAngle: -90
                            sweepAngle: 360 * Math.min(1, audience.gauge)
                        }
                    }
                }
                DSText {
                    anchors.centerIn: parent
                    text: audience.gaugeText
                    textStyle: DS.Caption2
                    weight: Font.Bold
                    size: 9
                }
                IGTip {
                    text: audience.gaugeTip
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            visible: audience.tiles.length > 0
            spacing: 10

            Repeater {
                // By their number, so that new figures redraw the tiles in place rather than make them anew.
                model: audience.tiles.length

                T.AbstractButton {
                    id: tile

                    required property int index
                    readonly property audienceTile modelData: audience.tiles[index]

                    objectName: "audience-tile-" + modelData.filter
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: tileColumn.implicitHeight + 24
                    onClicked: card.filtered(audience.followersTab, modelData.filter)

                    background: Rectangle {
                        radius: 12
                        color: DS.alpha(DSTheme.label, tile.hovered ? 0.07 : 0.04)

                        DSFocusRing {
                            visible: tile.visualFocus
                            radius: 14
                        }
                    }
                    contentItem: Item {
                        ColumnLayout {
                            id: tileColumn

                            anchors.fill: parent
                            anchors.margins: 12
                            spacing: 4

                            DSIcon {
                                name: tile.modelData.symbol
                                size: DS.callout
                                color: DSTheme.color(tile.modelData.color)
                            }
                            DSText {
                                text: tile.modelData.value
                                textStyle: DS.Title3
                                weight: Font.Bold
                            }
                            DSText {
                                Layout.fillWidth: true
                                text: tile.modelData.name
                                textStyle: DS.Caption
                                color: DSTheme.secondaryLabel
                                elide: Text.ElideRight
                            }
                        }
                    }
                    IGTip {
                        text: tile.modelData.tip
                    }
                }
            }
        }

        Repeater {
            model: audience.groups.length

            ColumnLayout {
                id: block

                required property int index
                readonly property audienceGroup modelData: audience.groups[index]

                Layout.fillWidth: true
                visible: modelData.rows.length > 0 || modelData.note !== ""
                spacing: 4

                DSText {
                    text: block.modelData.title
                    textStyle: DS.Caption2
                    weight: Font.Bold
                    font.letterSpacing: 1
                    color: DSTheme.secondaryLabel
                }
                Repeater {
                    model: block.modelData.rows.length

                    IGMiniRow {
                        required property int index
                        readonly property personRemark modelData: block.modelData.rows[index]
                        Layout.fillWidth: true
                        username: modelData.username
                        detail: modelData.detail
                        detailColor: DSTheme.color(block.modelData.color)
                        onSelected: username => card.selected(username)
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    visible: block.modelData.note !== ""
                    spacing: 6

                    DSIcon {
                        Layout.alignment: Qt.AlignTop
                        name: "person.fill.questionmark"
                        size: DS.caption
                        color: DSTheme.secondaryLabel
                    }
                    DSText {
                        Layout.fillWidth: true
                        text: block.modelData.note
                        textStyle: DS.Caption
                        color: DSTheme.secondaryLabel
                        wrapMode: Text.Wrap
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            visible: audience.hint !== ""
            spacing: 6

            DSIcon {
                Layout.alignment: Qt.AlignTop
                name: "sparkles"
                size: DS.callout
                color: DSTheme.secondaryLabel
            }
            DSText {
                Layout.fillWidth: true
                text: audience.hint
                textStyle: DS.Callout
                color: DSTheme.secondaryLabel
                wrapMode: Text.Wrap
            }
        }
    }
}
