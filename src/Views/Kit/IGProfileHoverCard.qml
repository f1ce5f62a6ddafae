pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quenlith.Design
import Quenlith.Kit

// The small profile card that comes up when the pointer rests on an avatar.
Item {
    id: card

    property alias username: profile.username

    implicitHeight: column.implicitHeight + 20

    IGProfileCardModel {
        id: profile
    }

    ColumnLayout {
        id: column

        x: 10
        y: 10
        width: card.width - 20
        spacing: 7

        RowLayout {
            Layout.fillWidth: true
            spacing: 9

            // A thin ring of the canvas inside a thin ring of the brand gradient.
            DSFill {
                implicitWidth: 44
                implicitHeight: 44
                radius: 22
                colors: DSTheme.gradient

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 1.5
                    radius: width / 2
                    color: DSTheme.canvas
                }
                IGAvatarFace {
                    anchors.centerIn: parent
                    username: card.username
                    size: 38
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1

                Row {
                    spacing: 3

                    DSText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: profile.handle
                        size: 12.5
                        weight: Font.DemiBold
                    }
                    IGAccountMarks {
                        anchors.verticalCenter: parent.verticalCenter
                        username: card.username
                        size: 10
                        tips: false
                    }
                }
                DSText {
                    Layout.fillWidth: true
                    visible: profile.displayName !== ""
                    text: profile.displayName
                    size: 11.5
                    color: DSTheme.secondaryLabel
                    elide: Text.ElideRight
                }
                DSText {
                    Layout.fillWidth: true
                    visible: profile.category !== ""
                    text: profile.category
                    size: 10.5
                    color: DSTheme.tertiaryLabel
                    elide: Text.ElideRight
                }
            }
        }
        Row {
            visible: profile.counts.length > 0
            spacing: 14

            Repeater {
                model: profile.counts

                Column {
                    id: count

                    required property profileCount modelData

                    DSText {
                        text: count.modelData.value
                        size: 12
                        weight: Font.DemiBold
                    }
                    DSText {
                        text: count.modelData.label
                        size: 10
                        color: DSTheme.secondaryLabel
                    }
                }
            }
        }
        DSText {
            Layout.fillWidth: true
            visible: profile.biography !== ""
            text: profile.biography
            size: 11
            color: DSTheme.secondaryLabel
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Row {
            visible: profile.statusText !== ""
            spacing: 4

            DSIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: profile.statusSymbol
                size: 11
                color: DSTheme.secondaryLabel
            }
            DSText {
                anchors.verticalCenter: parent.verticalCenter
                text: profile.statusText
                size: 11
                color: DSTheme.secondaryLabel
            }
        }
    }
}
