pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Person

// The profile's details on a well: privacy, type, ratio, dates and the account's id.
ColumnLayout {
    id: section

    required property IGPersonSheetModel model

    spacing: 8

    DSText {
        text: section.model.detailsTitle
        textStyle: DS.Headline
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: rows.implicitHeight
        radius: 12
        color: DSTheme.well

        // A column rather than a layout: its rows come and go with the profile and the language, and a layout that
        // loses a row while it is being laid out could still reach for that row afterwards.
        Column {
            id: rows

            anchors.left: parent.left
            anchors.right: parent.right

            Repeater {
                // The next person's details take the places of the last one's.
                model: ValueRows {
                    values: section.model.details
                }

                Item {
                    id: detail

                    required property personFact row

                    objectName: "detail-" + row.symbol
                    width: rows.width
                    implicitHeight: line.implicitHeight + 16

                    RowLayout {
                        id: line

                        x: 12
                        y: 8
                        width: parent.width - 24
                        spacing: 10

                        DSIcon {
                            Layout.preferredWidth: 18
                            name: detail.row.symbol
                            size: DS.callout
                            color: DSTheme.secondaryLabel
                        }
                        DSText {
                            text: detail.row.title
                            textStyle: DS.Callout
                            color: DSTheme.secondaryLabel
                        }
                        IGSelectableText {
                            Layout.fillWidth: true
                            text: detail.row.value
                            textStyle: DS.Callout
                            weight: Font.Medium
                            horizontalAlignment: TextEdit.AlignRight
                            wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                            // Two lines at most.
                            Layout.maximumHeight: Math.ceil(font.pixelSize * 1.3 * 2)
                            clip: true
                        }
                        T.AbstractButton {
                            id: copyButton

                            visible: detail.row.copy
                            implicitWidth: 18
                            implicitHeight: 18
                            Accessible.name: section.model.copyTip
                            onClicked: section.model.copyValue(detail.row.value)
                            background: DSFocusRing {
                                visible: copyButton.visualFocus
                                radius: 4
                            }
                            contentItem: DSIcon {
                                name: "doc.on.doc"
                                size: DS.callout
                                color: DSTheme.secondaryLabel
                            }
                            IGTip {
                                text: section.model.copyTip
                            }
                        }
                    }
                }
            }
        }
    }
}
