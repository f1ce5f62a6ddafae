pragma ComponentBehavior: Bound
import QtQuick
import Quenlith.Base
import Quenlith.Design
import Quenlith.Insights

// Gains above the zero line and losses below it, one pair of bars per comparison, over scales computed in C++.
Item {
    id: chart

    required property IGInsightsPageModel model
    readonly property real axisWidth: 34
    readonly property real labelHeight: 18
    readonly property real plotWidth: width - axisWidth
    readonly property real plotHeight: height - labelHeight
    // Comparisons that crowd into a few days stand close together: their bars narrow rather than cover each other.
    readonly property real barWidth: Math.max(3, Math.min(22, plotWidth * model.barGap * 0.6))

    implicitHeight: 200

    Repeater {
        model: chart.model.yTicks

        Item {
            id: tick

            required property chartTick modelData
            y: modelData.at * chart.plotHeight
            width: chart.width

            Rectangle {
                x: chart.axisWidth
                width: chart.plotWidth
                height: 1
                color: DSTheme.hairline
            }
            DSText {
                width: chart.axisWidth - 6
                y: -height / 2
                horizontalAlignment: Text.AlignRight
                text: tick.modelData.label
                textStyle: DS.Caption2
                color: DSTheme.secondaryLabel
            }
        }
    }
    Repeater {
        model: chart.model.bars

        Item {
            id: bar

            required property flowBar modelData
            x: chart.axisWidth + modelData.x * chart.plotWidth - chart.barWidth / 2
            width: chart.barWidth
            height: chart.plotHeight

            DSFill {
                visible: bar.modelData.up > 0
                y: (chart.model.zero - bar.modelData.up) * chart.plotHeight
                width: parent.width
                height: bar.modelData.up * chart.plotHeight
                radius: Math.min(4, width / 2, height / 2)
                colors: DS.gradientOf(DSTheme.gained)
                vertical: true
            }
            DSFill {
                visible: bar.modelData.down > 0
                y: chart.model.zero * chart.plotHeight
                width: parent.width
                height: bar.modelData.down * chart.plotHeight
                radius: Math.min(4, width / 2, height / 2)
                colors: DS.gradientOf(DSTheme.lost)
                vertical: true
            }
        }
    }
    Rectangle {
        x: chart.axisWidth
        y: chart.model.zero * chart.plotHeight
        width: chart.plotWidth
        height: 1
        color: DSTheme.stroke
    }
    Repeater {
        model: chart.model.xTicks

        DSText {
            required property chartTick modelData
            x: Math.max(chart.axisWidth, Math.min(chart.width - width,
                                                  chart.axisWidth + modelData.at * chart.plotWidth - width / 2))
            y: chart.plotHeight + 4
            text: modelData.label
            textStyle: DS.Caption2
            color: DSTheme.secondaryLabel
        }
    }
}
