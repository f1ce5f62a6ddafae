pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Navigation
import Quenlith.Tray

// The tray icon's panel: the follower count over the backdrop, the latest change with who left, a running
// download, and the way into the window or a sync. `show` brings the main window forward.
ColumnLayout {
    id: panel

    signal show

    width: 330
    spacing: 0

    IGMenuBarModel {
        id: bar
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: header.implicitHeight + 32

        DSVeskelBackground {
            anchors.fill: parent
            center: Qt.point(0.88, 0.5)
            rings: 4
            lost: bar.lostBlips
            gained: bar.gainedBlips
        }
        ColumnLayout {
            id: header

            x: 16
            y: 16
            width: parent.width - 32
            spacing: 4

            DSEyebrow {
                text: Lang.t("Followers", "Seguidores")
                color: DS.alpha("white", 0.75)
            }
            RowLayout {
                spacing: 8
                DSText {
                    text: bar.followerCount
                    size: 34
                    weight: Font.Bold
                    color: "white"
                }
                Rectangle {
                    visible: bar.profileDelta !== ""
                    Layout.alignment: Qt.AlignVCenter
                    implicitWidth: deltaText.implicitWidth + 14
                    implicitHeight: deltaText.implicitHeight + 4
                    radius: height / 2
                    color: DS.alpha("white", 0.2)
                    DSText {
                        id: deltaText
                        anchors.centerIn: parent
                        text: bar.profileDelta
                        textStyle: DS.Caption
                        weight: Font.Bold
                        color: "white"
                    }
                }
            }
            DSText {
                text: bar.snapshotLine
                textStyle: DS.Caption
                color: DS.alpha("white", 0.8)
            }
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.margins: 16
        spacing: 12

        DSText {
            visible: !bar.hasChange
            Layout.fillWidth: true
            text: Lang.t("Take two snapshots to see what changes.", "Faça duas listagens para ver o que muda.")
            textStyle: DS.Callout
            color: DSTheme.secondaryLabel
            wrapMode: Text.WordWrap
        }
        RowLayout {
            visible: bar.hasChange
            Layout.fillWidth: true
            spacing: 12
            Repeater {
                model: bar.stats
                ColumnLayout {
                    required property trayStat modelData
                    readonly property color tone: DSTheme.color(modelData.tint)
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    spacing: 0
                    DSText {
                        text: parent.modelData.value
                        size: 20
                        weight: Font.Bold
                        color: parent.modelData.count !== 0 ? parent.tone : DSTheme.secondaryLabel
                    }
                    DSText {
                        Layout.fillWidth: true
                        text: parent.modelData.title
                        textStyle: DS.Caption
                        color: DSTheme.secondaryLabel
                        elide: Text.ElideRight
                    }
                }
            }
        }
        ColumnLayout {
            visible: bar.unfollowers.length > 0
            Layout.fillWidth: true
            spacing: 2
            DSEyebrow {
                text: Lang.t("Unfollowed you", "Pararam de te seguir")
                color: DSTheme.secondaryLabel
            }
            Repeater {
                model: bar.unfollowers
                IGMiniRow {
                    required property trayUnfollower modelData
                    Layout.fillWidth: true
                    username: modelData.username
                    detail: modelData.isStarred ? "★" : ""
                    detailColor: DSTheme.star
                    onClicked: {
                        panel.show()
                        AppModel.person = modelData.username
                    }
                }
            }
        }
        RowLayout {
            visible: bar.isSyncing
            spacing: 8
            DSProgress {
                indeterminate: true
                implicitWidth: 40
            }
            DSText {
                text: bar.syncLine
                textStyle: DS.Callout
            }
        }
        RowLayout {
            Layout.fillWidth: true
            DSSecondaryButton {
                text: Lang.t("Open Quenlith", "Abrir Quenlith")
                symbol: "macwindow"
                onClicked: panel.show()
            }
            Item {
                Layout.fillWidth: true
            }
            DSPrimaryButton {
                text: Lang.t("Sync", "Sincronizar")
                symbol: "arrow.triangle.2.circlepath"
                enabled: !bar.isSyncing
                onClicked: {
                    panel.show()
                    AppModel.openDownload()
                }
            }
        }
    }
}
