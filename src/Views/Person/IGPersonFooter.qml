import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Person

// The bar under the sheet's column: the copy menu, the follow control for an account in either list, and the button
// that opens the account's page.
Item {
    id: footer

    required property IGPersonSheetModel model
    /// Rounds the bottom leading corner, which is the sheet's.
    property real cornerRadius: 0

    // The copy menu gives up its word, keeping its symbol and a tip, where the row would otherwise not fit the
    // column: the Portuguese labels are longer.
    readonly property real copyFullWidth: copyButton.leftPadding + copyWord.implicitWidth + copyButton.rightPadding
    readonly property bool copyShowsWord: copyFullWidth + (follow.visible ? follow.implicitWidth + row.spacing : 0)
                                          + openButton.implicitWidth + 2 * row.spacing <= width - 2 * 14

    implicitHeight: row.implicitHeight + 28

    // Measures the copy menu's label with its word; drawn at no opacity, as a positioner that is not visible
    // does not lay its row out.
    DSButtonLabel {
        id: copyWord

        opacity: 0
        text: footer.model.copyMenuText
        symbol: "doc.on.doc"
    }

    DSFill {
        anchors.fill: parent
        colors: [DSTheme.raised]
        radius: footer.cornerRadius
        corners: DSFill.BottomLeft
    }

    Rectangle {
        anchors.top: parent.top
        width: parent.width
        height: 1
        color: DSTheme.separator
    }

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: 14
        spacing: 8

        DSSecondaryButton {
            id: copyButton

            objectName: "person-copy"
            symbol: "doc.on.doc"
            text: footer.copyShowsWord ? footer.model.copyMenuText : ""
            Accessible.name: footer.model.copyMenuText
            onClicked: copyMenu.popup(copyButton, 0, copyButton.height + 4)
            IGTip {
                text: copyButton.text === "" ? footer.model.copyMenuText : ""
            }

            DSMenu {
                id: copyMenu

                DSMenuItem {
                    text: footer.model.copyUsernameText
                    onTriggered: footer.model.copyUsername()
                }
                DSMenuItem {
                    text: footer.model.copyLinkText
                    onTriggered: footer.model.copyLink()
                }
                DSMenuItem {
                    visible: footer.model.copyNameText !== ""
                    height: visible ? implicitHeight : 0
                    text: footer.model.copyNameText
                    onTriggered: footer.model.copyName()
                }
            }
        }
        Item {
            Layout.fillWidth: true
        }
        IGFollowButton {
            id: follow

            objectName: "person-follow"
            visible: footer.model.showsFollow
            username: footer.model.username
            youFollow: footer.model.youFollow
        }
        DSPrimaryButton {
            id: openButton

            objectName: "person-open"
            symbol: "arrow.up.right.square"
            text: footer.model.openText
            onClicked: footer.model.openProfile()
        }
    }
}
