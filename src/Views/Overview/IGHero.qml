import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Navigation
import Quenlith.Overview

// The dark card at the top of the overview: the followers and their change, the following, mutual and reciprocity
// figures, what the latest comparison found, and the button that downloads a new snapshot.
Item {
    id: hero

    DSTheme.forceDark: true
    implicitHeight: content.implicitHeight + 56

    IGHeroModel {
        id: heroModel
    }

    DSShadow {
        anchors.fill: parent
        radius: 26
        color: DS.alpha(DSTheme.violet, 0.28)
        blur: 24
        offsetY: 12
    }
    DSVeskelBackground {
        anchors.fill: parent
        radius: 26
        center: Qt.point(0.84, 0.42)
        rings: 5
        lost: heroModel.lostBlips
        gained: heroModel.gainedBlips
    }
    Rectangle {
        anchors.fill: parent
        radius: 26
        color: "transparent"
        border.width: 1
        border.color: DS.alpha("white", 0.14)
    }

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 28
        spacing: 24

        RowLayout {
            spacing: 8

            Rectangle {
                implicitWidth: 7
                implicitHeight: 7
                radius: 3.5
                color: DSTheme.gained

                DSShadow {
                    z: -1
                    anchors.fill: parent
                    radius: 3.5
                    color: DSTheme.gained
                    blur: 4
                }
            }
            DSText {
                objectName: "hero-update"
                Layout.fillWidth: true
                text: heroModel.updateText
                size: 12
                weight: Font.Medium
                color: DS.alpha("white", 0.8)
                elide: Text.ElideRight
            }
        }

        GridLayout {
            id: numbers

            // Side by side when both fit, else the stats under the number.
            readonly property bool wide: hero.width - 56 >= followersBlock.implicitWidth + 44 + statsRow.implicitWidth
            Layout.fillWidth: true
            columns: wide ? 3 : 1
            columnSpacing: 24
            rowSpacing: 18

            ColumnLayout {
                id: followersBlock

                Layout.alignment: Qt.AlignBottom | Qt.AlignLeft
                spacing: 4

                DSEyebrow {
                    text: heroModel.followersTitle
                    color: DS.alpha("white", 0.7)
                }
                RowLayout {
                    spacing: 12

                    DSText {
                        objectName: "hero-followers"
                        text: heroModel.followersValue
                        size: 68
                        weight: Font.Black
                        color: "white"
                    }
                    IGDeltaPill {
                        Layout.alignment: Qt.AlignBaseline
                        visible: heroModel.hasFollowersDelta
                        delta: heroModel.followersDelta
                        positiveIsGood: true
                    }
                }
            }
            Item {
                visible: numbers.wide
                Layout.fillWidth: true
                Layout.minimumWidth: 20
            }
            RowLayout {
                id: statsRow

                Layout.alignment: Qt.AlignBottom | Qt.AlignLeft
                spacing: 10

                Repeater {
                    model: ValueRows {
                        values: heroModel.stats
                    }

                    IGHeroStat {
                        required property heroFigure row
                        stat: row
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            Repeater {
                model: ValueRows {
                    values: heroModel.chips
                }

                IGHeroChip {
                    required property heroNote row
                    Layout.maximumWidth: implicitWidth
                    Layout.fillWidth: true
                    chip: row
                    onClicked: AppModel.go(row.tab)
                }
            }
            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: 8
            }
            DSPrimaryButton {
                objectName: "hero-refresh"
                large: true
                symbol: "arrow.clockwise"
                text: heroModel.refreshText
                onClicked: AppModel.openDownload()

                IGTip {
                    text: heroModel.refreshTip
                }
            }
        }
    }
}
