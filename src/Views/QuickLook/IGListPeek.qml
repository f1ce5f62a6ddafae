import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.QuickLook

// A small panel of people at a glance: a title with the count, the first few as rows, and a button to the whole
// list. Choosing a row runs `selected`; the button runs `seeAll` when `canSeeAll`.
ColumnLayout {
    id: peek

    property string title
    property string icon
    property color color: DSTheme.accent
    property alias usernames: model.usernames
    property alias limit: model.limit
    property alias canSeeAll: model.canSeeAll

    signal selected(string username)
    signal seeAll

    width: 300
    spacing: 8

    IGListPeekModel {
        id: model
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 14
        Layout.leftMargin: 14
        Layout.rightMargin: 14
        spacing: 8

        DSIcon {
            visible: peek.icon !== ""
            name: peek.icon
            size: DS.headline
            color: peek.color
        }
        DSText {
            Layout.fillWidth: true
            text: peek.title
            textStyle: DS.Headline
            elide: Text.ElideRight
        }
        DSText {
            text: model.countText
            textStyle: DS.Headline
            color: peek.color
        }
    }

    DSText {
        objectName: "list-peek-empty"
        Layout.leftMargin: 14
        Layout.topMargin: 6
        Layout.bottomMargin: 6
        visible: model.rows.length === 0
        text: model.emptyText
        textStyle: DS.Callout
        color: DSTheme.secondaryLabel
    }

    Column {
        Layout.fillWidth: true
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        visible: model.rows.length > 0
        spacing: 1

        Repeater {
            model: model.rows

            IGMiniRow {
                required property peekRow modelData
                objectName: "list-peek-" + modelData.username
                width: parent.width
                username: modelData.username
                detail: modelData.detail
                detailColor: DSTheme.secondaryLabel
                onSelected: name => peek.selected(name)
            }
        }
    }

    DSLinkButton {
        objectName: "list-peek-footer"
        Layout.leftMargin: 14
        visible: model.showsFooter
        text: model.footerText
        symbol: "arrow.right"
        size: DS.callout
        onClicked: if (peek.canSeeAll) peek.seeAll()
    }

    DSText {
        Layout.fillWidth: true
        Layout.leftMargin: 14
        Layout.rightMargin: 14
        Layout.bottomMargin: 14
        text: model.hint
        textStyle: DS.Caption2
        color: DSTheme.tertiaryLabel
        wrapMode: Text.Wrap
    }
}
