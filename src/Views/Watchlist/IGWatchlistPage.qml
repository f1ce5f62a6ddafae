pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Navigation
import Quenlith.Watchlist

// The starred accounts, one card each in as many columns of at least 330 points as fit.
Item {
    id: page

    property alias query: pageModel.query
    readonly property int columns: Math.max(1, Math.floor((width + 16) / (330 + 16)))
    readonly property real cardWidth: (width - (columns - 1) * 16) / columns

    signal selected(string username)

    implicitHeight: pageModel.state === "cards" ? grid.implicitHeight : pageModel.state === "none" ? none.implicitHeight
                                                                                              : empty.implicitHeight

    IGWatchlistPageModel {
        id: pageModel
    }

    IGCard {
        id: empty

        width: page.width
        visible: pageModel.state === "empty"
        padding: 20

        ColumnLayout {
            spacing: 16

            Item {
                Layout.preferredHeight: 40
            }
            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 88
                implicitHeight: 88
                radius: 44
                color: DS.alpha(DSTheme.star, 0.14)

                DSIcon {
                    anchors.centerIn: parent
                    name: "star.fill"
                    size: 36
                    gradient: DS.gradientOf(DSTheme.star)
                }
            }
            DSText {
                Layout.alignment: Qt.AlignHCenter
                text: pageModel.emptyTitle
                textStyle: DS.Title3
                weight: Font.Bold
            }
            DSText {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(460, page.width - 40)
                text: pageModel.emptyText
                textStyle: DS.Callout
                color: DSTheme.secondaryLabel
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            DSPrimaryButton {
                objectName: "watchlist-find"
                Layout.alignment: Qt.AlignHCenter
                large: true
                symbol: "magnifyingglass"
                text: pageModel.findText
                onClicked: AppModel.showPalette = true
            }
            Item {
                Layout.preferredHeight: 40
            }
        }
    }

    IGEmptyList {
        id: none

        width: page.width
        visible: pageModel.state === "none"
        icon: "magnifyingglass"
        title: pageModel.noneTitle
        subtitle: pageModel.noneText
    }

    GridLayout {
        id: grid

        visible: pageModel.state === "cards"
        width: page.width
        columns: page.columns
        columnSpacing: 16
        rowSpacing: 16

        Repeater {
            model: pageModel.cards

            IGWatchCard {
                required property watchCard modelData
                Layout.preferredWidth: page.cardWidth
                // The cards of a row end together.
                Layout.fillHeight: true
                card: modelData
                onSelected: username => page.selected(username)
            }
        }
    }
}
