pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Person

// The account's changes across the snapshots, oldest first, as a small timeline.
ColumnLayout {
    id: section

    required property IGPersonSheetModel model

    spacing: 10

    DSText {
        text: section.model.historyTitle
        textStyle: DS.Headline
    }
    DSText {
        Layout.fillWidth: true
        visible: section.model.history.length === 0
        text: section.model.historyEmpty
        textStyle: DS.Callout
        color: DSTheme.secondaryLabel
        wrapMode: Text.Wrap
    }
    // A column rather than a layout: its periods come and go with the account and the language, and a layout that
    // loses a row while it is being laid out could still reach for that row afterwards.
    Column {
        id: periods

        Layout.fillWidth: true
        visible: section.model.history.length > 0

        Repeater {
            // The next person's periods take the places of the last one's.
            model: ValueRows {
                values: section.model.history
            }

            RowLayout {
                id: period

                required property personPeriod row

                width: periods.width
                spacing: 10

                ColumnLayout {
                    Layout.alignment: Qt.AlignTop
                    spacing: 0

                    Rectangle {
                        implicitWidth: 26
                        implicitHeight: 26
                        radius: 13
                        color: DS.alpha(DSTheme.color(period.row.color), 0.13)

                        DSIcon {
                            anchors.centerIn: parent
                            name: period.row.symbol
                            size: 13
                            color: DSTheme.color(period.row.color)
                        }
                    }
                    Rectangle {
                        Layout.alignment: Qt.AlignHCenter
                        visible: !period.row.last
                        implicitWidth: 2
                        implicitHeight: 14
                        color: DS.alpha(DSTheme.secondaryLabel, 0.2)
                    }
                }
                ColumnLayout {
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    spacing: 1

                    DSText {
                        objectName: "period-title"
                        Layout.fillWidth: true
                        text: period.row.title
                        textStyle: DS.Callout
                        weight: Font.Medium
                        wrapMode: Text.Wrap
                    }
                    DSText {
                        Layout.fillWidth: true
                        text: period.row.range
                        textStyle: DS.Caption
                        color: DSTheme.secondaryLabel
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
}
