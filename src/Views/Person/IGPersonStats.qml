pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Person

// The account's posts, followers and following on a well, or the line that says they are being read.
Item {
    id: stats

    required property IGPersonSheetModel model

    implicitHeight: stats.model.statsForm === 1 ? 24 + counts.implicitHeight : 28 + fetching.implicitHeight

    Rectangle {
        anchors.fill: parent
        visible: stats.model.statsForm === 1
        radius: 14
        color: DSTheme.well
    }

    Row {
        id: counts

        readonly property real cell: width / 3

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: stats.model.statsForm === 1

        Repeater {
            // The next person's counts take the places of the last one's.
            model: ValueRows {
                values: stats.model.stats
            }

            Item {
                id: cell

                required property personStat row
                required property int index

                objectName: "stat-" + index
                width: counts.cell
                implicitHeight: number.implicitHeight + 1 + label.implicitHeight

                Rectangle {
                    visible: cell.index > 0
                    anchors.verticalCenter: parent.verticalCenter
                    width: 1
                    height: 30
                    color: DSTheme.separator
                }
                DSText {
                    id: number

                    anchors.horizontalCenter: parent.horizontalCenter
                    text: cell.row.value
                    textStyle: DS.Title3
                    weight: Font.Bold

                    IGTip {
                        text: cell.row.tip
                    }
                    IGDeltaPill {
                        visible: cell.index === 1 && stats.model.hasFollowerDelta
                        x: parent.width - width / 2 + 6
                        y: -height / 2 - 10
                        scale: 0.8
                        delta: stats.model.followerDelta
                        positiveIsGood: true

                        IGTip {
                            text: stats.model.followerDeltaTip
                        }
                    }
                }
                DSText {
                    id: label

                    anchors.top: number.bottom
                    anchors.topMargin: 1
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: cell.row.label
                    textStyle: DS.Caption
                    color: DSTheme.secondaryLabel
                }
            }
        }
    }

    RowLayout {
        id: fetching

        anchors.centerIn: parent
        visible: stats.model.statsForm === 2
        spacing: 8

        DSSpinner {
            implicitWidth: 16
            implicitHeight: 16
            running: parent.visible
        }
        DSText {
            text: stats.model.fetchingText
            textStyle: DS.Callout
            color: DSTheme.secondaryLabel
        }
    }
}
