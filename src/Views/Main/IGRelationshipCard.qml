pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Navigation
import Quenlith.Main

// How the two lists overlap: one bar of the three shares, a legend whose rows open the three pages, and the share of
// the accounts followed that follow back.
IGCard {
    id: root

    required property relationshipRow row

    padding: 20

    component LegendRow: T.AbstractButton {
        id: legend

        property string title
        property string subtitle
        property string count
        property string share
        property color color
        property int tab: -1
        readonly property bool acts: tab >= 0

        enabled: acts
        Layout.fillWidth: true
        leftPadding: 8
        rightPadding: 8
        topPadding: 6
        bottomPadding: 6
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        implicitHeight: implicitContentHeight + topPadding + bottomPadding
        Accessible.name: title
        onClicked: AppModel.go(tab)

        IGHoverRow {
            id: hover
        }

        background: Rectangle {
            radius: 9
            color: hover.lit && legend.acts ? DSTheme.hover : "transparent"

            DSFocusRing {
                visible: legend.visualFocus
                radius: 11
            }
        }
        contentItem: RowLayout {
            spacing: 10

            Rectangle {
                implicitWidth: 10
                implicitHeight: 10
                radius: 5
                color: legend.color
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                DSText {
                    Layout.fillWidth: true
                    text: legend.title
                    textStyle: DS.Callout
                    weight: Font.Medium
                    elide: Text.ElideRight
                }
                DSText {
                    Layout.fillWidth: true
                    text: legend.subtitle
                    textStyle: DS.Caption
                    color: DSTheme.secondaryLabel
                    elide: Text.ElideRight
                }
            }
            DSText {
                text: legend.count
                textStyle: DS.Callout
                weight: Font.Bold
            }
            DSText {
                Layout.preferredWidth: 38
                horizontalAlignment: Text.AlignRight
                text: legend.share
                textStyle: DS.Caption
                color: DSTheme.secondaryLabel
            }
            DSIcon {
                name: "chevron.right"
                size: DS.caption2
                color: DSTheme.tertiaryLabel
                opacity: legend.acts ? 1 : 0
            }
        }
    }

    ColumnLayout {
        spacing: 16

        DSSectionHeader {
            title: Lang.t("Relationships", "Relação")
            subtitle: Lang.t("How your two lists overlap", "Como suas duas listas se cruzam")
        }

        // Three segments 3 points apart; a share that is not zero is never thinner than 6 points.
        Row {
            id: bar

            readonly property real measured: Math.max(0, width - 6)

            objectName: "relationshipBar"
            Layout.fillWidth: true
            height: 14
            spacing: 3

            Repeater {
                model: root.row.segments

                DSFill {
                    required property shareSegment modelData
                    width: modelData.fraction === 0 ? 0 : Math.max(bar.measured * modelData.fraction, 6)
                    height: 14
                    radius: 5
                    colors: DS.gradientOf(DSTheme.color(modelData.tint))
                }
            }
        }

        ColumnLayout {
            spacing: 2

            LegendRow {
                title: Lang.t("Mutuals", "Mútuos")
                subtitle: Lang.t("you follow each other", "vocês se seguem")
                count: root.row.mutualText
                share: root.row.mutualShare
                color: DSTheme.color("Style.mutual")
                tab: 7
            }
            LegendRow {
                title: Lang.t("Fans", "Você não segue de volta")
                subtitle: Lang.t("follow you", "te seguem")
                count: root.row.fansText
                share: root.row.fansShare
                color: DSTheme.color("Style.fans")
                tab: 6
            }
            LegendRow {
                title: Lang.t("Not following back", "Não te seguem de volta")
                subtitle: Lang.t("you follow", "você segue")
                count: root.row.notBackText
                share: root.row.notBackShare
                color: DSTheme.color("Style.notBack")
                tab: 5
            }
        }

        RowLayout {
            visible: root.row.reciprocity !== ""
            spacing: 0

            DSText {
                Layout.alignment: Qt.AlignTop
                text: root.row.reciprocity
                textStyle: DS.Callout
                weight: Font.Bold
                color: DSTheme.secondaryLabel
            }
            DSText {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                text: Lang.t(" of accounts you follow also follow you back.", " de quem você segue te segue de volta.")
                textStyle: DS.Callout
                color: DSTheme.secondaryLabel
                wrapMode: Text.Wrap
            }
        }
    }
}
