import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.qmlmodels
import Quenlith.Base
import Quenlith.Design
import Quenlith.Navigation

// The pages in their sections, between the account header and the sync footer, which stay put while the rows scroll.
Rectangle {
    id: root

    color: DSTheme.well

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
            Accessible.role: Accessible.List
            Accessible.name: Lang.t("Pages", "Páginas")

            // Tab stops at the list once; the arrows then walk its pages, and each shows as it is reached.
            activeFocusOnTab: true
            keyNavigationEnabled: false
            Keys.onUpPressed: go(-1)
            Keys.onDownPressed: go(1)
            Keys.onPressed: event => {
                if (event.key === Qt.Key_Home || event.key === Qt.Key_End) {
                    go(event.key === Qt.Key_Home ? -100 : 100)
                    event.accepted = true
                }
            }
            function go(step) {
                AppModel.tab = sidebar.pageAfter(AppModel.tab, step)
            }

            // The page shown is in sight, however it was chosen: a shortcut or the palette may pick one below the fold.
            Connections {
                target: AppModel

                function onTabChanged() {
                    list.positionViewAtIndex(sidebar.rowOfPage(AppModel.tab), ListView.Contain)
                }
            }

            delegate: DelegateChooser {
                role: "kind"

                DelegateChoice {
                    roleValue: "section"
                    delegate: DSText {
                        required property sidebarSection row
                        width: ListView.view.width
                        leftPadding: 20
                        topPadding: 14
                        bottomPadding: 4
                        text: row.title
                        textStyle: DS.Caption
                        font.weight: Font.DemiBold
                        color: DSTheme.tertiaryLabel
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
