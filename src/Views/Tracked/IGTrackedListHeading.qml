import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Design
import Quenlith.Tracked

// The heading of the list of whom the account follows now, which opens and closes it.
IGTrackedDetailRow {
    id: root

    required property trackedListHead row

    signal toggled

    height: 16 + listHeading.implicitHeight + (row.open ? 12 : 0)

    IGTrackedCardSlice {
        height: parent.height
        first: true
    }
    T.Button {
        id: listHeading

        x: root.columnX + 16
        y: 16
        width: root.innerWidth
        implicitHeight: implicitContentHeight + topPadding + bottomPadding
        focusPolicy: Qt.StrongFocus
        Accessible.name: root.row.title
        onClicked: root.toggled()

        contentItem: RowLayout {
            spacing: 8

            DSIcon {
                name: "chevron.right"
                size: DS.caption
                color: DSTheme.secondaryLabel
                rotation: root.row.open ? 90 : 0

                Behavior on rotation {
                    DSSpring {
                        response: 0.22
                        damping: 0.85
                    }
                }
            }
            DSText {
                text: root.row.title
                textStyle: DS.Headline
            }
            DSText {
                text: root.row.count
                color: DSTheme.secondaryLabel
            }
            Item {
                Layout.fillWidth: true
            }
            DSText {
                visible: text !== ""
                text: root.row.alsoFollowed
                textStyle: DS.Caption
                color: DSTheme.secondaryLabel
            }
        }
        background: DSFocusRing {
            visible: listHeading.visualFocus
            radius: 6
        }
    }
}
