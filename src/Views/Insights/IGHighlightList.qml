pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Insights

// One ranked list of people: what it is, how many, the first rows and a button for more.
IGCard {
    id: card

    required property rankedList list
    property int limit: 6
    property bool expanded: false
    readonly property color ink: DSTheme.color(list.color)
    // Read once: each read of the list's property makes a new copy of its rows.
    readonly property var items: list.items
    readonly property int shown: Math.min(items.length, expanded ? 60 : limit)

    signal selected(string username)

    padding: 16

    ColumnLayout {
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            DSIconTile {
                Layout.alignment: Qt.AlignTop
                icon: card.list.icon
                color: card.ink
                size: 34
                filled: true
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 2

                DSText {
                    Layout.fillWidth: true
                    text: card.list.title
                    size: DS.cardTitle
                    weight: Font.DemiBold
                    wrapMode: Text.Wrap
                }
                DSText {
                    Layout.fillWidth: true
                    text: card.list.subtitle
                    textStyle: DS.Caption
                    color: DSTheme.secondaryLabel
                    wrapMode: Text.Wrap
                }
            }
            DSText {
                Layout.alignment: Qt.AlignTop
                Layout.leftMargin: 4
                text: card.list.count
                size: 20
                weight: Font.Bold
                color: card.items.length > 0 ? card.ink : DSTheme.secondaryLabel
            }
        }
        DSText {
            Layout.fillWidth: true
            visible: card.items.length === 0
            topPadding: 6
            bottomPadding: 6
            text: card.list.empty
            textStyle: DS.Callout
            color: DSTheme.tertiaryLabel
            wrapMode: Text.Wrap
        }
        ColumnLayout {
            Layout.fillWidth: true
            visible: card.items.length > 0
            spacing: 1

            Repeater {
                model: card.shown

                IGMiniRow {
                    required property int index
                    readonly property personRemark entry: card.items[index]
                    // Shown once it holds its account. The page is made over frames, and so are these rows: one
                    // already in the column may not have its bindings yet when a frame is drawn.
                    visible: false
                    Component.onCompleted: visible = true
                    Layout.fillWidth: true
                    username: entry.username
                    detail: entry.detail
                    detailColor: DSTheme.color(entry.color)
                    onSelected: username => card.selected(username)
                }
            }
        }
        DSLinkButton {
            visible: card.limit < card.items.length
            text: card.expanded ? card.list.less : card.list.more
            size: DS.callout
            onClicked: card.expanded = !card.expanded
        }
    }
}
