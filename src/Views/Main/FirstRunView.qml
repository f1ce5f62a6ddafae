import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.qmlmodels
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Main
import Quenlith.Navigation

// Before the first snapshot: what the app does, the two ways to begin, and how an import is going.
ScrollView {
    id: root

    required property PellarineModel detail

    contentWidth: availableWidth

    DSFocusFollower {
        flickable: root.contentItem as Flickable
    }

    ColumnLayout {
        x: 40
        // In the middle of a window taller than it, at the top of a shorter one, which scrolls.
        y: Math.max(0, (root.availableHeight - implicitHeight) / 2)
        width: root.availableWidth - 80
        spacing: 30

        Item { implicitHeight: 10 }

        ColumnLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 14

            Item {
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: 6
                implicitWidth: 150
                implicitHeight: 150

                DSShadow {
                    anchors.fill: parent
                    anchors.margins: -margin
                    radius: width / 2
                    color: DS.alpha(DSTheme.violet, 0.4)
                    blur: 24
                    offsetY: 10
                }
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: DSTheme.ink
                    clip: true

                    DSVeskelBackground {
                        anchors.fill: parent
                        center: Qt.point(0.5, 0.5)
                        rings: 4
                        radius: width / 2
                        // Seven sample accounts; every third one left.
                        lost: ["ana", "davi", "gil"]
                        gained: ["bia", "caio", "eva", "fabi"]
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: "transparent"
                    border.color: DSTheme.violet
                    border.width: 2
                }
            }
            DSText {
                Layout.alignment: Qt.AlignHCenter
                text: Lang.t("Your follower veskel", "Seu veskel de seguidores")
                size: 34
                weight: Font.Black
            }
            DSText {
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: 520
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                color: DSTheme.secondaryLabel
                text: Lang.t("Create a snapshot now and others over time. The app shows who unfollowed you, who joined, and who doesn't follow back.",
                             "Faça uma listagem agora e outras de tempos em tempos. O app mostra quem parou de te seguir, quem chegou e quem não te segue de volta.")
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: 660
            Layout.fillWidth: true
            spacing: 16

            IGOptionCard {
                objectName: "downloadOption"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                symbol: "arrow.down.circle.fill"
                title: Lang.t("Download from Instagram", "Baixar do Instagram")
                text: Lang.t("Best for imports estimated under 30 minutes. Check the estimate in the modal.",
                             "Indicado para imports com estimativa abaixo de 30 minutos. Confira a previsão no modal.")
                badge: Lang.t("Under 30 min", "Menos de 30 min")
                onClicked: AppModel.openDownload()
            }
            IGOptionCard {
                objectName: "exportOption"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                symbol: "doc.zipper"
                title: Lang.t("Import export", "Importar export")
                text: Lang.t("Drop the .zip from Instagram's \"Download your information\" here, or choose the file.",
                             "Arraste aqui o .zip do \"Baixar suas informações\" do Instagram, ou escolha o arquivo.")
                badge: Lang.t("For large imports", "Para imports longos")
                prominent: true
                onClicked: AppModel.openExportFiles()
            }
        }
        ListView {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(660, root.availableWidth - 80)
            implicitHeight: contentHeight
            interactive: false
            spacing: 12
            model: root.detail.firstRunBanners
            delegate: DelegateChooser {
                role: "kind"

                DelegateChoice {
                    roleValue: "latestImport"
                    delegate: LatestImportBanner {
                        width: ListView.view.width
                    }
                }
                DelegateChoice {
                    roleValue: "importActivity"
                    delegate: ImportActivityBanner {
                        width: ListView.view.width
                    }
                }
            }
        }
        Item { implicitHeight: 10 }
    }
}
