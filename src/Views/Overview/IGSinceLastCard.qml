pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Navigation
import Quenlith.Overview

// What the newest comparison found, a column for each kind of change, and who changed username.
IGCard {
    id: card

    // As many columns of at least 230 points as fit, but never a row with one column left over: four kinds of change
    // stand four across or two by two.
    readonly property int fitting: Math.max(1, Math.floor((width - 40 + 14) / (230 + 14)))
    readonly property int columns: fitting >= sinceLast.columns.length ? Math.max(1, sinceLast.columns.length)
                                                                      : fitting >= 2 ? 2 : 1

    signal selected(string username)

    padding: 20

    IGSinceLastModel {
        id: sinceLast
    }

    ColumnLayout {
        spacing: 16

        DSSectionHeader {
            Layout.fillWidth: true
            title: sinceLast.title
            subtitle: sinceLast.subtitle
        }

        // Made only while there is nothing to compare.
        DSLoader {
            Layout.fillWidth: true
            visible: active
            active: !sinceLast.hasChange
            sourceComponent: Item {
                implicitHeight: baseline.implicitHeight + 32

                Shape {
                    anchors.fill: parent

                    ShapePath {
                        fillColor: "transparent"
                        strokeColor: DS.alpha(DSTheme.secondaryLabel, 0.35)
                        strokeWidth: 1.5
                        strokeStyle: ShapePath.DashLine
                        dashPattern: [4, 3.33]
                        startX: 14.75
                        startY: 0.75
                        PathLine { x: card.width - 40 - 14.75; y: 0.75 }
                        PathArc { x: card.width - 40 - 0.75; y: 14.75; radiusX: 14; radiusY: 14 }
                        PathLine { x: card.width - 40 - 0.75; y: baseline.implicitHeight + 32 - 14.75 }
                        PathArc { x: card.width - 40 - 14.75; y: baseline.implicitHeight + 32 - 0.75; radiusX: 14; radiusY: 14 }
                        PathLine { x: 14.75; y: baseline.implicitHeight + 32 - 0.75 }
                        PathArc { x: 0.75; y: baseline.implicitHeight + 32 - 14.75; radiusX: 14; radiusY: 14 }
                        PathLine { x: 0.75; y: 14.75 }
                        PathArc { x: 14.75; y: 0.75; radiusX: 14; radiusY: 14 }
                    }
                }
                RowLayout {
                    id: baseline

                    anchors.fill: parent
                    anchors.margins: 16
                    spacing: 16

                    Rectangle {
                        implicitWidth: 56
                        implicitHeight: 56
                        radius: 28
                        color: DS.alpha(DSTheme.pink, 0.1)

                        DSIcon {
                            anchors.centerIn: parent
                            name: "clock.arrow.2.circlepath"
                            size: 30
                            gradient: DSTheme.gradient
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 3

                        DSText {
                            Layout.fillWidth: true
                            text: sinceLast.baseline.title
                            textStyle: DS.Headline
                            wrapMode: Text.Wrap
                        }
                        DSText {
                            Layout.fillWidth: true
                            text: sinceLast.baseline.text
                            textStyle: DS.Callout
                            color: DSTheme.secondaryLabel
                            wrapMode: Text.Wrap
                        }
                    }
                    Item {
                        Layout.minimumWidth: 8
                    }
                    DSSecondaryButton {
                        objectName: "since-last-refresh"
                        text: sinceLast.baseline.button
                        onClicked: AppModel.openDownload()
                    }
                }
            }
        }

        GridLayout {
            Layout.fillWidth: true
            visible: sinceLast.hasChange
            columns: card.columns
            columnSpacing: 14
            rowSpacing: 14

            Repeater {
                // A new snapshot updates the columns in place.
                model: ValueRows {
                    values: sinceLast.columns
                }

                IGChangeColumn {
                    required property sinceLastColumn row
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    column: row
                    onSelected: username => card.selected(username)
                    onSeeAll: tab => AppModel.go(tab)
                }
            }
        }

        T.AbstractButton {
            id: renamesButton

            Layout.fillWidth: true
            visible: sinceLast.renamesText !== ""
            implicitHeight: renames.implicitHeight
            onClicked: AppModel.go(sinceLast.historyTab)
            Accessible.name: sinceLast.renamesText

            background: DSFocusRing {
                visible: renamesButton.visualFocus
                radius: 6
            }

            contentItem: RowLayout {
                id: renames

                spacing: 6

                DSIcon {
                    Layout.alignment: Qt.AlignTop
                    name: "at.circle.fill"
                    size: DS.callout
                    color: DSTheme.rename
                }
                DSText {
                    Layout.fillWidth: true
                    text: sinceLast.renamesText
                    textStyle: DS.Callout
                    color: DSTheme.rename
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
