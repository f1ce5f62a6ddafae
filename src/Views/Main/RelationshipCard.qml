import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Navigation

// How the two lists overlap, with a way to each of the three pages.
DSCard {
    id: root

    required property var row

    ColumnLayout {
        spacing: 10

        DSEyebrow { text: Lang.t("Relationships", "Relações") }

        Repeater {
            model: [
                { tab: 7, title: Lang.t("Mutual", "Mútuo"), value: root.row.mutualText, tint: DSTheme.violet },
                { tab: 6, title: Lang.t("You don't follow back", "Você não segue de volta"), value: root.row.fansText, tint: DSTheme.info },
                { tab: 5, title: Lang.t("Not following back", "Não te seguem de volta"), value: root.row.notBackText, tint: DSTheme.warn }
            ]

            T.AbstractButton {
                id: legend
                required property var modelData
                Layout.fillWidth: true
                hoverEnabled: true
                padding: 6
                implicitWidth: implicitContentWidth + leftPadding + rightPadding
                implicitHeight: implicitContentHeight + topPadding + bottomPadding
                Accessible.name: modelData.title
                onClicked: AppModel.go(modelData.tab)

                background: Rectangle {
                    radius: 8
                    color: legend.hovered ? DSTheme.hover : "transparent"
                }
                contentItem: RowLayout {
                    spacing: 8

                    Rectangle {
                        implicitWidth: 10
                        implicitHeight: 10
                        radius: 5
                        color: legend.modelData.tint
                    }
                    DSText {
                        Layout.fillWidth: true
                        text: legend.modelData.title
                    }
                    DSText {
                        text: legend.modelData.value
                        weight: Font.DemiBold
                    }
                    DSIcon {
                        name: "chevron.right"
                        size: DS.caption
                        color: DSTheme.tertiaryLabel
                    }
                }
            }
        }
    }
}
