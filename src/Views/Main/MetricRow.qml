pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Navigation
import Quenlith.Main

// The four figures of the overview: side by side when each can be 200 points wide, else two by two.
GridLayout {
    id: root

    required property metricsRow row
    // The detail column, which knows the accounts of each figure.
    property PellarineModel detail: null

    columns: width >= 4 * 200 + 3 * 14 ? 4 : 2
    columnSpacing: 14
    rowSpacing: 14

    Repeater {
        // A new snapshot updates the cards in place.
        model: ValueRows {
            values: root.row.metrics
        }

        IGMetricCard {
            required property metricFigure row
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            metric: row
            detail: root.detail
        }
    }
}
