import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Navigation

// The update offer, the sync button, the way to the palette and the age of the latest snapshot.
Item {
    id: root

    implicitHeight: column.implicitHeight + 19

    IGSyncFooterModel { id: footer }

    Rectangle {
        width: parent.width
        height: 1
        color: DSTheme.separator
    }

    ColumnLayout {
        id: column
        x: 12
        y: 7
        width: parent.width - 24
        spacing: 6

        DSPrimaryButton {
            Layout.fillWidth: true
            visible: footer.updateLabel !== ""
            large: true
            symbol: "arrow.down.circle.fill"
            text: footer.updateLabel
            onClicked: footer.checkForUpdates()
            IGTip {
                text: Lang.t("A new version of Quenlith is available", "Há uma nova versão do Quenlith")
            }
            contentItem: Item {
                implicitWidth: updateLabel.implicitWidth
                implicitHeight: updateLabel.implicitHeight

                DSButtonLabel {
                    id: updateLabel
                    anchors.centerIn: parent
                    text: footer.updateLabel
                    symbol: "arrow.down.circle.fill"
                    size: 13.5
                    color: "white"
                }
            }
        }
        RowLayout {
            visible: footer.state === "running"
            spacing: 8

            DSSpinner {
                implicitWidth: 18
                implicitHeight: 18
                running: visible
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                DSText {
                    text: Lang.t("Syncing", "Sincronizando")
                    textStyle: DS.Callout
                    weight: Font.DemiBold
                }
                DSText {
                    Layout.fillWidth: true
                    text: footer.progress
                    textStyle: DS.Caption
                    color: DSTheme.secondaryLabel
                    elide: Text.ElideRight
                }
            }
        }
        DSPrimaryButton {
            objectName: "resumeButton"
            Layout.fillWidth: true
            visible: footer.state === "resumable"
            large: true
            text: footer.resumeLabel
            onClicked: footer.resume()
            contentItem: Item {
                implicitWidth: resumeLabel.implicitWidth
                implicitHeight: resumeLabel.implicitHeight

                DSButtonLabel {
                    id: resumeLabel
                    anchors.centerIn: parent
                    text: footer.resumeLabel
                    symbol: "play.fill"
                    size: 13.5
                    color: "white"
                }
            }
        }
        DSPrimaryButton {
            objectName: "syncButton"
            visible: footer.state === "idle"
            Layout.fillWidth: true
            large: true
            symbol: "arrow.triangle.2.circlepath"
            text: Lang.t("Sync", "Sincronizar")
            onClicked: AppModel.openDownload()
            IGTip {
                text: footer.syncTip
            }
            contentItem: Item {
                implicitWidth: syncLabel.implicitWidth
                implicitHeight: syncLabel.implicitHeight

                DSButtonLabel {
                    id: syncLabel
                    anchors.centerIn: parent
                    text: Lang.t("Sync", "Sincronizar")
                    symbol: "arrow.triangle.2.circlepath"
                    size: 13.5
                    color: "white"
                }
            }
        }
        T.Button {
            id: paletteButton
            objectName: "paletteButton"
            visible: footer.state === "idle"
            Layout.fillWidth: true
            leftPadding: 10
            rightPadding: 10
            topPadding: 6
            bottomPadding: 6
            implicitHeight: implicitContentHeight + topPadding + bottomPadding
            hoverEnabled: true
            Accessible.name: Lang.t("Go to…", "Ir para…")
            onClicked: AppModel.showPalette = true

            contentItem: RowLayout {
                spacing: 6

                DSIcon {
                    name: "magnifyingglass"
                    size: DS.callout
                    color: DSTheme.secondaryLabel
                }
                DSText {
                    Layout.fillWidth: true
                    text: Lang.t("Go to…", "Ir para…")
                    textStyle: DS.Callout
                    color: DSTheme.secondaryLabel
                }
                DSText {
                    text: footer.paletteShortcut
                    textStyle: DS.Caption
                    weight: Font.DemiBold
                    color: DSTheme.tertiaryLabel
                }
            }
            background: Rectangle {
                radius: 8
                color: paletteButton.hovered ? DSTheme.stroke : DSTheme.hover
                border.color: DSTheme.hairline
                border.width: 1

                DSFocusRing {
                    visible: paletteButton.visualFocus
                    radius: 10
                }
            }
        }
        DSText {
            Layout.fillWidth: true
            visible: footer.state === "idle" && footer.lastSnapshot !== ""
            horizontalAlignment: Text.AlignHCenter
            text: footer.lastSnapshot
            textStyle: DS.Caption
            color: DSTheme.secondaryLabel
        }
    }
}
