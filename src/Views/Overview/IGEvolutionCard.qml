pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Overview

// The growth card: followers and following at every snapshot, the followers solid over a fading area and the
// following dashed, on real axes. Until there are two snapshots, a dashed placeholder.
IGCard {
    id: card

    padding: 20

    IGGrowthModel {
        id: growth
    }

    component Legend: Row {
        id: legend

        property string title
        property color color
        property bool dashed: false

        spacing: 5

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 5

            Rectangle {
                width: legend.dashed ? 8 : 14
                height: 3
                radius: 1.5
                color: legend.color
            }
            Rectangle {
                visible: legend.dashed
                width: 4
                height: 3
                radius: 1.5
                color: legend.color
            }
        }
        DSText {
            anchors.verticalCenter: parent.verticalCenter
            text: legend.title
            textStyle: DS.Caption
            color: DSTheme.secondaryLabel
        }
    }

    ColumnLayout {
        spacing: 14

        DSSectionHeader {
            title: Lang.t("Growth", "Evolução")
            subtitle: growth.subtitle

            Row {
                spacing: 12

                Legend {
                    title: Lang.t("Followers", "Seguidores")
                    color: DSTheme.color("Style.followers")
                }
                Legend {
                    title: Lang.t("Following", "Seguindo")
                    color: DSTheme.color("Style.following")
                    dashed: true
                }
            }
        }

        Item {
            id: chart

            readonly property real axisWidth: 48
            readonly property real labelHeight: 20
            readonly property real plotWidth: width - axisWidth
            readonly property real plotHeight: height - labelHeight

            objectName: "growthChart"
            visible: growth.hasChart
            Layout.fillWidth: true
            Layout.preferredHeight: 220
            Accessible.role: Accessible.Chart
            Accessible.name: Lang.t("Growth", "Evolução")

            Repeater {
                model: ValueRows {
                    values: growth.yTicks
                }

                Item {
                    id: yTick

                    required property chartTick row

                    y: row.at * chart.plotHeight
                    width: chart.width

                    Rectangle {
                        x: chart.axisWidth
                        width: chart.plotWidth
                        height: 1
                        color: DSTheme.hairline
                    }
                    DSText {
                        width: chart.axisWidth - 8
                        y: -height / 2
                        horizontalAlignment: Text.AlignRight
                        text: yTick.row.label
                        textStyle: DS.Caption2
                        color: DSTheme.secondaryLabel
                    }
                }
            }
            Repeater {
                model: ValueRows {
                    values: growth.xTicks
                }

                Item {
                    id: xTick

                    required property chartTick row

                    x: chart.axisWidth + 4 + row.at * (chart.plotWidth - 8)
                    height: chart.height

                    Rectangle {
                        width: 1
                        height: chart.plotHeight
                        color: DSTheme.hairline
                    }
                    DSText {
                        x: Math.max(-parent.x + chart.axisWidth,
                                    Math.min(chart.width - parent.x - width, -width / 2))
                        y: chart.plotHeight + 4
                        text: xTick.row.label
                        textStyle: DS.Caption2
                        color: DSTheme.secondaryLabel
                    }
                }
            }
            IGGrowthChart {
                x: chart.axisWidth + 4
                width: chart.plotWidth - 8
                height: chart.plotHeight
                followers: growth.followers
                following: growth.following
                followersColor: DSTheme.color("Style.followers")
                followingColor: DSTheme.color("Style.following")
            }
        }

        // Made only while there is no chart to draw.
        DSLoader {
            objectName: "growthPlaceholder"
            visible: active
            active: !growth.hasChart
            Layout.fillWidth: true
            Layout.preferredHeight: 200
            sourceComponent: Item {
                Shape {
                    id: frame

                    anchors.fill: parent

                    ShapePath {
                        readonly property real r: 12
                        readonly property real i: 0.75

                        fillColor: "transparent"
                        strokeColor: DS.alpha(DSTheme.secondaryLabel, 0.3)
                        strokeWidth: 1.5
                        strokeStyle: ShapePath.DashLine
                        dashPattern: [4, 3.33]
                        capStyle: ShapePath.FlatCap
                        startX: r + i
                        startY: i
                        PathLine { x: frame.width - 12 - 0.75; y: 0.75 }
                        PathArc { x: frame.width - 0.75; y: 12 + 0.75; radiusX: 12; radiusY: 12 }
                        PathLine { x: frame.width - 0.75; y: frame.height - 12 - 0.75 }
                        PathArc { x: frame.width - 12 - 0.75; y: frame.height - 0.75; radiusX: 12; radiusY: 12 }
                        PathLine { x: 12 + 0.75; y: frame.height - 0.75 }
                        PathArc { x: 0.75; y: frame.height - 12 - 0.75; radiusX: 12; radiusY: 12 }
                        PathLine { x: 0.75; y: 12 + 0.75 }
                        PathArc { x: 12 + 0.75; y: 0.75; radiusX: 12; radiusY: 12 }
                    }
                }
                Column {
                    anchors.centerIn: parent
                    spacing: 8

                    DSIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: "chart.line.uptrend.xyaxis"
                        size: 34
                        color: DSTheme.tertiaryLabel
                    }
                    DSText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: Lang.t("Refresh periodically to see the trend", "Atualize de tempos em tempos para ver a curva")
                        textStyle: DS.Callout
                        color: DSTheme.secondaryLabel
                    }
                }
            }
        }
    }
}
