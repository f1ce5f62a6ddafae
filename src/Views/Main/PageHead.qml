pragma ComponentBehavior: Bound
import QtQuick
import Qt.labs.qmlmodels
import Quenlith.Main

// The banners and the header of a page that scrolls a list of its own, in the dashboard's column above it.
Column {
    id: root

    required property PellarineModel detail

    readonly property real columnWidth: Math.min(1100, width - 48)
    readonly property real columnX: (width - columnWidth) / 2

    topPadding: 24

    Repeater {
        model: root.detail.rows

        delegate: DelegateChooser {
            role: "kind"

            DelegateChoice {
                roleValue: "latestImport"
                delegate: Item {
                    id: latestImport
                    required property latestImportRow row
                    x: root.columnX
                    width: root.columnWidth
                    height: latestImportContent.implicitHeight + 16

                    LatestImportBanner {
                        id: latestImportContent
                        row: latestImport.row
                        width: parent.width
                    }
                }
            }
            DelegateChoice {
                roleValue: "importActivity"
                delegate: Item {
                    id: importActivity
                    required property importActivityRow row
                    x: root.columnX
                    width: root.columnWidth
                    height: importActivityContent.implicitHeight + 16

                    ImportActivityBanner {
                        id: importActivityContent
                        row: importActivity.row
                        width: parent.width
                    }
                }
            }
            DelegateChoice {
                roleValue: "header"
                delegate: Item {
                    id: header
                    required property pageHeaderRow row
                    x: root.columnX
                    width: root.columnWidth
                    height: headerContent.implicitHeight

                    PageHeader {
                        id: headerContent
                        row: header.row
                        activeFilter: root.detail.activeFilterTitle
                        peekHint: root.detail.peekHint
                        width: parent.width
                    }
                }
            }
        }
    }
}
