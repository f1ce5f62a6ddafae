pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Person
import Quenlith.QuickLook

// Everything known about one account, over the window: on the left the facts of the history and of its profile, the
// user's note and what can be done with the account; on the right the account's page in the profile browser.
T.Popup {
    id: sheet

    property alias username: model.username
    readonly property alias model: model

    parent: T.Overlay.overlay
    x: Math.round((parent.width - width) / 2)
    y: Math.round((parent.height - height) / 2)
    // Where the sheet's content meets its edge, the pieces that fill a corner round it as the background does.
    readonly property real cornerRadius: 14

    width: Math.min(940, parent.width - 20)
    height: Math.min(680, parent.height - 20)
    padding: 0
    modal: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape

    IGPersonSheetModel {
        id: model
    }
    Component.onCompleted: model.prepareBrowser()

    // The window keeps one sheet for every person: each opens at the top of its column, with nothing in it holding
    // the keys from the one before.
    onAboutToShow: flick.contentY = 0
    onAboutToHide: sheet.contentItem.forceActiveFocus()

    T.Overlay.modal: Rectangle {
        color: DS.alpha("black", DSTheme.dark ? 0.45 : 0.25)
    }

    background: Item {
        DSElevation {
            anchors.fill: parent
            lifted: true
            radius: sheet.cornerRadius
        }
        Rectangle {
            anchors.fill: parent
            radius: sheet.cornerRadius
            color: DSTheme.card
            border.width: 0.5
            border.color: DSTheme.hairline
        }
    }

    contentItem: Item {
        clip: true

        RowLayout {
            anchors.fill: parent
            spacing: 0

            ColumnLayout {
                Layout.preferredWidth: 420
                Layout.maximumWidth: 420
                Layout.fillHeight: true
                spacing: 0

                Flickable {
                    id: flick

                    objectName: "person-column"
                    DSFocusFollower {
                        flickable: flick
                    }

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    contentWidth: width
                    contentHeight: column.implicitHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    T.ScrollBar.vertical: DSScrollBar {}

                    ColumnLayout {
                        id: column

                        width: flick.width
                        spacing: 0

                        DSVeskelBackground {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 112
                            center: Qt.point(0.5, 1.0)
                            rings: 4
                            radius: sheet.cornerRadius
                            corners: DSFill.TopLeft
                            clip: true
                        }

                        IGPersonIdentity {
                            Layout.fillWidth: true
                            Layout.maximumWidth: Infinity
                            Layout.topMargin: 8
                            Layout.leftMargin: 20
                            Layout.rightMargin: 20
                            model: model
                        }

                        IGPersonStats {
                            Layout.fillWidth: true
                            Layout.topMargin: 16
                            Layout.leftMargin: 20
                            Layout.rightMargin: 20
                            visible: model.statsForm !== 0
                            model: model
                        }

                        IGSelectableText {
                            Layout.fillWidth: true
                            Layout.topMargin: 14
                            Layout.leftMargin: 28
                            Layout.rightMargin: 28
                            visible: model.biography !== ""
                            text: model.biography
                            textStyle: DS.Callout
                            horizontalAlignment: TextEdit.AlignHCenter
                        }

                        DSLinkButton {
                            Layout.alignment: Qt.AlignHCenter
                            Layout.maximumWidth: column.width - 40
                            Layout.topMargin: 6
                            visible: model.linkText !== ""
                            enabled: String(model.linkUrl) !== ""
                            symbol: "link"
                            text: model.linkText
                            tint: DSTheme.violet
                            size: DS.callout
                            onClicked: model.openLink()
                        }

                        // A row rather than a layout: its tiles come and go with the account and the language, and a
                        // layout that loses an item while it is being laid out could still reach for it afterwards.
                        // The tiles share the width and all take the tallest one's height.
                        Row {
                            id: tiles

                            readonly property real tallest: {
                                let height = 0;
                                for (let index = 0; index < tiles.children.length; ++index)
                                    height = Math.max(height, tiles.children[index].implicitHeight);
                                return height;
                            }

                            Layout.fillWidth: true
                            Layout.preferredWidth: 0
                            Layout.topMargin: 18
                            Layout.leftMargin: 20
                            Layout.rightMargin: 20
                            spacing: 12

                            Repeater {
                                id: tileRepeater

                                // The next person's tiles take the places of the last one's.
                                model: ValueRows {
                                    values: sheet.model.tiles
                                }
                                IGRelationTile {
                                    required property personTile row
                                    width: (tiles.width - tiles.spacing * (tileRepeater.count - 1)) / tileRepeater.count
                                    height: tiles.tallest
                                    tile: row
                                }
                            }
                        }

                        IGNoteEditor {
                            Layout.fillWidth: true
                            Layout.topMargin: 18
                            Layout.leftMargin: 20
                            Layout.rightMargin: 20
                            username: model.username
                        }

                        IGPersonDetails {
                            Layout.fillWidth: true
                            Layout.topMargin: 18
                            Layout.leftMargin: 20
                            Layout.rightMargin: 20
                            model: model
                        }

                        IGPersonHistory {
                            Layout.fillWidth: true
                            Layout.margins: 20
                            model: model
                        }
                    }
                }

                IGPersonFooter {
                    Layout.fillWidth: true
                    cornerRadius: sheet.cornerRadius
                    model: model
                }
            }

            Rectangle {
                Layout.fillHeight: true
                implicitWidth: 1
                color: DSTheme.separator
            }

            // A browser of its own for each account, at the profile page.
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumWidth: 420

                Repeater {
                    model: sheet.username !== "" ? [sheet.username] : []

                    IGProfilePreview {
                        required property string modelData
                        objectName: "person-preview"
                        anchors.fill: parent
                        username: modelData
                        // Clear of the sheet's close button.
                        trailingInset: 46
                        topTrailingRadius: sheet.cornerRadius
                    }
                }
            }
        }

        T.AbstractButton {
            id: closeButton

            objectName: "person-close"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 10
            width: 26
            height: 26
            Accessible.name: model.closeTip
            onClicked: sheet.close()

            background: Rectangle {
                radius: width / 2
                color: DS.alpha(DSTheme.raised, 0.92)
                border.width: 1
                border.color: DS.alpha(DSTheme.label, 0.1)

                DSFocusRing {
                    visible: closeButton.visualFocus
                    radius: width / 2
                }
            }
            contentItem: DSIcon {
                name: "xmark"
                size: 11
                color: DSTheme.label
            }

            IGTip {
                text: model.closeTip
            }
        }
    }
}
