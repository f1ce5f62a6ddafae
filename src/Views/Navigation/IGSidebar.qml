import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.qmlmodels
import Quenlith.Base
import Quenlith.Navigation

// The pages in their sections, between the account header and the sync footer.
Rectangle {
    id: root

    color: palette.window

    IGSidebarModel { id: sidebar }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        IGAccountHeader { Layout.fillWidth: true }

        ListView {
            id: list
            objectName: "sidebarList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: sidebar.rows
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            delegate: DelegateChooser {
                role: "kind"

                DelegateChoice {
                    roleValue: "section"
                    delegate: Text {
                        required property var row
                        width: ListView.view.width
                        leftPadding: 18
                        topPadding: 14
                        bottomPadding: 4
                        text: row.title
                        textFormat: Text.PlainText
                        font.pixelSize: 11
                        font.weight: Font.DemiBold
                        color: palette.placeholderText
                    }
                }
                DelegateChoice {
                    roleValue: "page"
                    delegate: IGSidebarRow {
                        width: ListView.view.width
                    }
                }
            }
        }

        IGSidebarSyncFooter { Layout.fillWidth: true }
    }
}
