pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Tracked

// The other accounts whose lists are read on a schedule: the way to add one, the reader's state, and a card each;
// a card opens the account's detail in place.
Item {
    id: page

    property alias query: tracked.query

    signal personSelected(string username)

    IGTrackedPageModel {
        id: tracked
    }

    DSLoader {
        id: overviewLoader

        anchors.fill: parent
        active: opacity > 0
        opacity: tracked.openID === "" ? 1 : 0
        // Made over the frames after the page's own parts, as the page is after its head.
        asynchronous: true
        sourceComponent: overview

        Behavior on opacity {
            DSSpring {
                response: 0.22
                damping: 0.85
            }
        }
    }

    DSLoader {
        id: detailLoader

        anchors.fill: parent
        readonly property bool shown: tracked.openID !== ""
        active: shown || opacity > 0
        opacity: shown ? 1 : 0
        x: shown ? 0 : width * 0.3
        sourceComponent: detail

        Behavior on opacity {
            DSSpring {
                response: 0.22
                damping: 0.85
            }
        }
        Behavior on x {
            DSSpring {
                response: 0.22
                damping: 0.85
            }
        }
    }

    Component {
        id: detail

        IGTrackedDetail {
            // Kept while the detail leaves, so that it does not go blank on its way out.
            property string lastID

            accountID: tracked.openID !== "" ? tracked.openID : lastID
            query: tracked.query
            onAccountIDChanged: lastID = accountID
            onBackRequested: tracked.back()
            onPersonSelected: username => page.personSelected(username)
        }
    }

    Component {
        id: overview

        DSListView {
            id: list
            DSFocusFollower {
                flickable: list
            }

            readonly property real contentX: Math.max(24, (width - contentColumnWidth) / 2)
            readonly property real contentColumnWidth: Math.min(1100, width - 48)
            readonly property int columns: Math.max(1, Math.floor((contentColumnWidth + 16) / (330 + 16)))
            readonly property real cardWidth: (contentColumnWidth - 16 * (columns - 1)) / columns

            clip: true
            boundsBehavior: Flickable.StopAtBounds
            topMargin: 24
            bottomMargin: 24
            spacing: 16
            // None until the list has its width: made at no width, it laid the cards out one a row, then took them
            // all apart and made them again two or three a row.
            model: width > 0 ? Math.ceil(tracked.cardIDs.length / columns) : 0
            T.ScrollBar.vertical: DSScrollBar {}

            heading: Item {
                height: top.implicitHeight + (tracked.hasAccounts ? 16 : 0)

                ColumnLayout {
                    id: top

                    x: list.contentX
                    width: list.contentColumnWidth
                    spacing: 16

                    DSCard {
                        padding: 16
                        radius: 20

                        ColumnLayout {
                            spacing: 12

                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 12

                                DSTextField {
                                    id: handle

                                    Layout.fillWidth: true
                                    implicitHeight: Math.ceil(contentHeight) + 18
                                    leftPadding: 12 + 14 + 8
                                    rightPadding: 12
                                    font.pixelSize: 14
                                    placeholderText: tracked.placeholder
                                    text: tracked.draft
                                    onTextEdited: tracked.draft = text
                                    onAccepted: tracked.add()

                                    background: Rectangle {
                                        radius: 12
                                        color: DSTheme.well
                                        border.width: 1
                                        border.color: tracked.addError !== "" ? DS.alpha(DSTheme.lost, 0.6)
                                                                              : DSTheme.hairline

                                        DSIcon {
                                            x: 12
                                            anchors.verticalCenter: parent.verticalCenter
                                            name: "at"
                                            size: 14
                                            color: DSTheme.secondaryLabel
                                        }
                                    }
                                }
                                DSCheckBox {
                                    text: tracked.followersLabel
                                    checked: tracked.withFollowers
                                    onToggled: tracked.withFollowers = checked

                                    IGTip {
                                        text: tracked.followersTip
                                    }
                                }
                                DSPrimaryButton {
                                    text: tracked.trackLabel
                                    symbol: "binoculars.fill"
                                    large: true
                                    enabled: tracked.canAdd
                                    onClicked: tracked.add()
                                }
                            }
                            RowLayout {
                                Layout.fillWidth: true
                                visible: tracked.addError !== ""
                                spacing: 4

                                DSIcon {
                                    Layout.alignment: Qt.AlignTop
                                    Layout.topMargin: 1
                                    name: "exclamationmark.triangle.fill"
                                    size: DS.caption
                                    color: DSTheme.lost
                                }
                                DSText {
                                    Layout.fillWidth: true
                                    text: tracked.addError
                                    textStyle: DS.Caption
                                    color: DSTheme.lost
                                    wrapMode: Text.WordWrap
                                }
                            }
                            RowLayout {
                                Layout.fillWidth: true
                                visible: tracked.addError === ""
                                spacing: 8

                                DSText {
                                    Layout.fillWidth: true
                                    text: tracked.paceNote
                                    textStyle: DS.Caption
                                    color: DSTheme.secondaryLabel
                                    wrapMode: Text.WordWrap
                                }
                                DSSegmentedPicker {
                                    accessibleName: tracked.paceLabel
                                    options: tracked.paces
                                    currentIndex: tracked.paceIndex
                                    onActivated: index => tracked.paceIndex = index

                                    IGTip {
                                        text: tracked.paceTip
                                    }
                                }
                            }
                        }
                    }

                    Rectangle {
                        Layout.fillWidth: true
                        visible: tracked.hasAccounts
                        implicitHeight: strip.implicitHeight + 16
                        radius: 12
                        color: DSTheme.well

                        RowLayout {
                            id: strip

                            readonly property color ink: tracked.stripColor !== "" ? DSTheme.color(tracked.stripColor)
                                                                                   : DSTheme.label

                            x: 16
                            width: parent.width - 32
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 12

                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 6

                                DSSpinner {
                                    visible: tracked.stripBusy
                                    color: strip.ink
                                }
                                DSIcon {
                                    visible: !tracked.stripBusy && tracked.stripSymbol !== ""
                                    name: tracked.stripSymbol
                                    size: DS.callout
                                    color: strip.ink
                                }
                                DSText {
                                    Layout.fillWidth: true
                                    text: tracked.stripText
                                    textStyle: DS.Callout
                                    color: strip.ink
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                }
                            }
                            DSText {
                                text: tracked.counterText
                                textStyle: DS.Callout
                                color: DSTheme.secondaryLabel

                                IGTip {
                                    text: tracked.counterTip
                                }
                            }
                            DSSecondaryButton {
                                text: tracked.pauseLabel
                                tint: DSTheme.label
                                onClicked: tracked.togglePause()
                            }
                        }
                    }

                    IGEmptyList {
                        Layout.fillWidth: true
                        visible: !tracked.hasAccounts
                        icon: "binoculars.fill"
                        title: tracked.emptyTitle
                        subtitle: tracked.emptyText
                    }
                }
            }

            // One line of the grid of cards.
            delegate: Item {
                id: line

                required property int index

                width: list.width
                height: cards.implicitHeight

                RowLayout {
                    id: cards

                    x: list.contentX
                    width: list.contentColumnWidth
                    spacing: 16

                    Repeater {
                        model: tracked.lineOf(tracked.cardIDs, line.index, list.columns)

                        IGTrackedCard {
                            required property string modelData

                            objectName: "trackedCard"
                            Layout.preferredWidth: list.cardWidth
                            Layout.alignment: Qt.AlignTop
                            accountID: modelData
                            onOpenRequested: tracked.open(modelData)
                        }
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }
}
