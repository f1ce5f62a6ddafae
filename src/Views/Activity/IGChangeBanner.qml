import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Activity

// Says that the own counts changed since the last sync and offers the sync that shows who. Draws nothing otherwise.
Item {
    id: banner

    signal sync

    implicitWidth: card.implicitWidth
    // The height follows the card's slide, so that the banner leaves as it came, and the page closes up behind it.
    implicitHeight: model.shown ? card.implicitHeight : 0
    visible: implicitHeight > 0
    clip: true
    Behavior on implicitHeight { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

    IGChangeBannerModel {
        id: model
    }

    DSCard {
        id: card
        width: parent.width
        cardStyle: DSCard.Tinted
        tint: DSTheme.pink
        padding: 16
        radius: 20
        opacity: model.shown ? 1 : 0
        y: model.shown ? 0 : -height
        Behavior on opacity { NumberAnimation { duration: 200 } }
        Behavior on y { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

        RowLayout {
            width: parent.width
            spacing: 14
            DSIconTile {
                icon: "bell.badge.fill"
                color: DSTheme.pink
                size: 40
                filled: true
            }
            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true
                DSText {
                    Layout.fillWidth: true
                    text: Lang.t("Something changed since the last sync", "Algo mudou desde o último sync")
                    textStyle: DS.Headline
                    wrapMode: Text.Wrap
                }
                DSText {
                    Layout.fillWidth: true
                    text: model.detail
                    textStyle: DS.Callout
                    color: DSTheme.secondaryLabel
                    wrapMode: Text.Wrap
                }
                DSText {
                    text: model.checked
                    textStyle: DS.Caption
                    color: DSTheme.tertiaryLabel
                }
            }
            DSPrimaryButton {
                text: Lang.t("Sync", "Sincronizar")
                symbol: "arrow.triangle.2.circlepath"
                large: true
                onClicked: banner.sync()
            }
        }
    }
}
