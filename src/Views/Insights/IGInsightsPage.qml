pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Insights

// The highlights: four key figures, the inflows and outflows per comparison, and six ranked lists of people.
ColumnLayout {
    id: page

    // Four tiles in a row where each is wide enough for the longest name on one line, else two rows of two: three
    // columns would leave the fourth tile alone on a row.
    readonly property int kpiColumns: width >= 4 * 263 + 3 * 16 ? 4 : width >= 2 * 200 + 16 ? 2 : 1
    readonly property int listColumns: Math.max(1, Math.floor((width + 16) / (320 + 16)))

    signal selected(string username)

    spacing: 20

    IGInsightsPageModel {
        id: pageModel
    }

    component Legend: Row {
        id: legend

        property string text
        property color color

        spacing: 5

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 10
            radius: 2
            color: legend.color
        }
        DSText {
            text: legend.text
            textStyle: DS.Caption
            color: DSTheme.secondaryLabel
        }
    }

    GridLayout {
        Layout.fillWidth: true
        columns: page.kpiColumns
        columnSpacing: 16
        rowSpacing: 16

        Repeater {
            // By their number, so that new figures redraw the tiles in place rather than make them anew.
            model: pageModel.kpis.length

            IGKPITile {
                required property int index
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                kpi: pageModel.kpis[index]
            }
        }
    }

    IGEmptyList {
        Layout.fillWidth: true
        visible: !pageModel.hasPeriods
        icon: "chart.bar.xaxis"
        title: pageModel.placeholderTitle
        subtitle: pageModel.placeholderText
    }

    IGCard {
        Layout.fillWidth: true
        visible: pageModel.hasPeriods
        padding: 20

        ColumnLayout {
            spacing: 16

            DSSectionHeader {
                Layout.fillWidth: true
                title: pageModel.flowTitle
                subtitle: pageModel.flowSubtitle

                Row {
                    spacing: 12

                    Legend {
                        text: pageModel.gainedLabel
                        color: DSTheme.gained
                    }
                    Legend {
                        text: pageModel.lostLabel
                        color: DSTheme.lost
                    }
                }
            }
            IGFlowChart {
                Layout.fillWidth: true
                Layout.preferredHeight: 200
                model: pageModel
            }
            RowLayout {
                Layout.fillWidth: true
                visible: pageModel.callouts.length > 0
                spacing: 12

                Repeater {
                    model: pageModel.callouts.length

                    DSCard {
                        id: callout

                        required property int index
                        readonly property periodCallout modelData: pageModel.callouts[index]
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        cardStyle: DSCard.Well
                        padding: 12
                        radius: 12

                        RowLayout {
                            spacing: 12

                            DSIconTile {
                                icon: callout.modelData.icon
                                color: DSTheme.color(callout.modelData.color)
                                size: 32
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 1

                                DSEyebrow {
                                    text: callout.modelData.title
                                }
                                DSText {
                                    Layout.fillWidth: true
                                    text: callout.modelData.net
                                    textStyle: DS.Callout
                                    weight: Font.DemiBold
                                    elide: Text.ElideRight
                                }
                                DSText {
                                    Layout.fillWidth: true
                                    text: callout.modelData.detail
                                    textStyle: DS.Caption
                                    color: DSTheme.secondaryLabel
                                    elide: Text.ElideRight
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    GridLayout {
        Layout.fillWidth: true
        columns: page.listColumns
        columnSpacing: 16
        rowSpacing: 16

        Repeater {
            // By their number, which new lists keep: a card is then redrawn with them in place (new insights, new
            // profiles, a language switch) and keeps whether it is expanded.
            model: pageModel.lists.length

            IGHighlightList {
                required property int index
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                // The cards of a row end together.
                Layout.fillHeight: true
                list: pageModel.lists[index]
                onSelected: username => page.selected(username)
            }
        }
    }
}
