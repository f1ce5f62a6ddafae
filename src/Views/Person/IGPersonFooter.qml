import QtQuick
import QtQuick.Layouts
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Person

// The bar under the sheet's column: the copy menu, the follow control for an account in either list, and the button
// that opens the account's page.
Rectangle {
    id: footer

    required property IGPersonSheetModel model

    implicitHeight: row.implicitHeight + 28
    color: DSTheme.raised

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
            text: footer.model.copyMenuText
            onClicked: copyMenu.popup(copyButton, 0, copyButton.height + 4)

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
            objectName: "person-follow"
            visible: footer.model.showsFollow
            username: footer.model.username
            youFollow: footer.model.youFollow
        }
        DSPrimaryButton {
            objectName: "person-open"
            symbol: "arrow.up.right.square"
            text: footer.model.openText
            onClicked: footer.model.openProfile()
        }
    }
}
