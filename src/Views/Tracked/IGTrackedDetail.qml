pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Qt.labs.qmlmodels
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Settings
import Quenlith.Tracked

// One tracked account: the way back, its header and controls, the chips, and one list of its reads' cards with their
// kind boxes and of whom it follows now. The cards and boxes are drawn in slices, a row each, so that a read that
// brought thousands of changes costs only what is on screen.
Item {
    id: view

    property alias accountID: account.accountID
    property alias query: account.query
    readonly property alias model: account

    signal backRequested
    signal personSelected(string username)

    IGTrackedDetailModel {
        id: account

        boxColumns: Math.max(1, Math.floor((list.columnWidth - 32 + 12) / (280 + 12)))
        listColumns: Math.max(1, Math.floor((list.columnWidth - 32 + 8) / (260 + 8)))
    }

    DSListView {
        id: list
        DSFocusFollower {
            flickable: list
        }

        objectName: "feed"

        readonly property real columnX: Math.max(24, (width - columnWidth) / 2)
        readonly property real columnWidth: Math.min(1100, width - 48)

        anchors.fill: parent
        clip: true
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds
        topMargin: 24
        bottomMargin: 24
        model: account.rows
        T.ScrollBar.vertical: DSScrollBar {}

        heading: Item {
            height: top.implicitHeight + 16

            ColumnLayout {
                id: top

                x: list.columnX
                width: list.columnWidth
                spacing: 16

                DSSecondaryButton {
                    text: account.backLabel
                    symbol: "chevron.left"
                    tint: DSTheme.label
                    onClicked: view.backRequested()
                }

                DSCard {
                    padding: 20
                    radius: 20

                    RowLayout {
                        spacing: 16

                        IGTrackedRing {
                            username: account.username
                            avatarSize: 64
                            gap: 3
                            ringWidth: 2
                            angular: true

                            TapHandler {
                                onTapped: view.personSelected(account.username)
                            }
                        }

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 3

                            RowLayout {
                                spacing: 6

                                DSText {
                                    text: account.handle
                                    textStyle: DS.Title2
                                    weight: Font.Bold
                                }
                                DSIcon {
                                    visible: account.isPrivate
                                    name: "lock.fill"
                                    size: DS.callout
                                    color: DSTheme.secondaryLabel
                                }
                            }
                            DSText {
                                visible: text !== ""
                                Layout.fillWidth: true
                                text: account.fullName
                                color: DSTheme.secondaryLabel
                                elide: Text.ElideRight
                            }
                            RowLayout {
                                spacing: 16

                                Item {
                                    implicitWidth: following.implicitWidth
                                    implicitHeight: following.implicitHeight

                                    Row {
                                        id: following

                                        DSText {
                                            text: account.followingFigure
                                            textStyle: DS.Callout
                                            weight: Font.Bold
                                        }
                                        DSText {
                                            text: account.followingSuffix
                                            textStyle: DS.Callout
                                        }
                                    }
                                    IGTip {
                                        text: account.followingTip
                                    }
                                }
                                Row {
                                    DSText {
                                        text: account.followersFigure
                                        textStyle: DS.Callout
                                        weight: Font.Bold
                                    }
                                    DSText {
                                        text: account.followersSuffix
                                        textStyle: DS.Callout
                                    }
                                }
                                DSText {
                                    text: account.trackedSince
                                    textStyle: DS.Callout
                                    color: DSTheme.secondaryLabel
                                }
                            }
                            DSText {
                                Layout.fillWidth: true
                                text: account.statusText
                                textStyle: DS.Caption
                                color: account.statusColor !== "" ? DSTheme.color(account.statusColor)
                                                                  : DSTheme.secondaryLabel
                                wrapMode: Text.WordWrap
                            }
                        }

                        ColumnLayout {
                            Layout.alignment: Qt.AlignVCenter
                            spacing: 8

                            RowLayout {
                                Layout.alignment: Qt.AlignRight
                                spacing: 8

                                DSPrimaryButton {
                                    id: check

                                    text: account.checkLabel
                                    symbol: "arrow.clockwise"
                                    enabled: !account.running
                                    onClicked: account.checkNow()

                                    // While the account is read, a spinner stands in for the label, at the same size.
                                    Binding {
                                        target: check.contentItem
                                        property: "opacity"
                                        value: account.running ? 0 : 1
                                    }
                                    DSSpinner {
                                        anchors.centerIn: parent
                                        visible: account.running
                                        color: "white"
                                    }
                                }
                                T.Button {
                                    id: more

                                    objectName: "more"
                                    implicitWidth: implicitContentWidth + leftPadding + rightPadding
                                    implicitHeight: implicitContentHeight + topPadding + bottomPadding
                                    focusPolicy: Qt.StrongFocus
                                    hoverEnabled: true
                                    padding: 2
                                    Accessible.name: account.moreLabel
                                    onClicked: moreMenu.popup(more, 0, more.height)
                                    contentItem: DSIcon {
                                        name: "ellipsis.circle"
                                        size: 16
                                        color: more.hovered ? DSTheme.label : DSTheme.secondaryLabel
                                    }
                                    background: DSFocusRing {
                                        visible: more.visualFocus
                                        radius: height / 2
                                    }

                                    DSMenu {
                                        id: moreMenu

                                        DSMenuItem {
                                            text: account.menu[0]
                                            onTriggered: account.openProfile()
                                        }
                                        DSMenuItem {
                                            text: account.menu[1]
                                            onTriggered: view.personSelected(account.username)
                                        }
                                        DSMenuSeparator {}
                                        DSMenuItem {
                                            objectName: "stopTracking"
                                            text: account.menu[2]
                                            destructive: true
                                            onTriggered: account.askToRemove()
                                        }
                                    }
                                }
                            }
                            DSSwitch {
                                Layout.alignment: Qt.AlignRight
                                text: account.followersSwitchLabel
                                checked: account.trackFollowers
                                onToggled: account.trackFollowers = checked
                            }
                            IGOptionPicker {
                                Layout.alignment: Qt.AlignRight
                                Layout.fillWidth: false
                                label: account.frequencyLabel
                                options: account.frequencyLabels
                                currentIndex: account.frequencyIndex
                                onActivated: index => account.frequencyIndex = index
                            }
                        }
                    }
                }

                Flow {
                    Layout.fillWidth: true
                    spacing: 8

                    Repeater {
                        model: account.chips

                        T.Button {
                            id: chip

                            required property trackedChip modelData
                            readonly property color tone: DSTheme.color(modelData.color)
                            readonly property color ink: modelData.selected ? "white" : tone

                            hoverEnabled: true
                            focusPolicy: Qt.StrongFocus
                            leftPadding: 10
                            rightPadding: 10
                            topPadding: 5
                            bottomPadding: 5
                            implicitWidth: implicitContentWidth + leftPadding + rightPadding
                            implicitHeight: implicitContentHeight + topPadding + bottomPadding
                            Accessible.name: modelData.title
                            Accessible.checked: modelData.selected
                            onClicked: account.filter = modelData.kind

                            contentItem: RowLayout {
                                spacing: 5

                                DSIcon {
                                    visible: chip.modelData.symbol !== ""
                                    name: chip.modelData.symbol
                                    size: 12
                                    color: chip.ink
                                }
                                DSText {
                                    text: chip.modelData.title
                                    size: 12
                                    weight: Font.DemiBold
                                    color: chip.ink
                                }
                                DSText {
                                    text: chip.modelData.count
                                    size: 12
                                    weight: Font.DemiBold
                                    color: chip.ink
                                    opacity: 0.7
                                }
                            }
                            background: Item {
                                DSFill {
                                    anchors.fill: parent
                                    radius: height / 2
                                    colors: chip.modelData.selected ? DS.gradientOf(chip.tone) : [DS.alpha(chip.tone, 0.12)]
                                }
                                DSFocusRing {
                                    anchors.fill: parent
                                    visible: chip.visualFocus
                                    radius: height / 2
                                }
                            }
                        }
                    }
                }
            }
        }

        delegate: DelegateChooser {
            role: "kind"

            DelegateChoice {
                roleValue: "placeholder"

                IGTrackedPlaceholderRow {
                    width: list.width
                }
            }
            DelegateChoice {
                roleValue: "read"

                IGTrackedReadHead {
                    width: list.width
                }
            }
            DelegateChoice {
                roleValue: "boxTitles"

                IGTrackedBoxTitles {
                    width: list.width
                    columns: account.boxColumns
                }
            }
            DelegateChoice {
                roleValue: "boxPeople"

                IGTrackedBoxPeople {
                    width: list.width
                    columns: account.boxColumns
                    onPersonSelected: username => view.personSelected(username)
                }
            }
            DelegateChoice {
                roleValue: "boxEnd"

                IGTrackedBoxEnd {
                    width: list.width
                    columns: account.boxColumns
                }
            }
            DelegateChoice {
                roleValue: "readEnd"

                IGTrackedReadEnd {
                    width: list.width
                }
            }
            DelegateChoice {
                roleValue: "listHeading"

                IGTrackedListHeading {
                    width: list.width
                    onToggled: account.toggleList()
                }
            }
            DelegateChoice {
                roleValue: "entries"

                IGTrackedEntries {
                    width: list.width
                    columns: account.listColumns
                    onPersonSelected: username => view.personSelected(username)
                }
            }
            DelegateChoice {
                roleValue: "more"

                IGTrackedMoreRow {
                    width: list.width
                    onClicked: account.showMore()
                }
            }
            DelegateChoice {
                roleValue: "listEnd"

                IGTrackedListEnd {
                    width: list.width
                }
            }
        }
    }

    DSConfirmation {
        visible: account.confirmRemove
        title: account.confirmTitle
        message: account.confirmMessage
        confirmText: account.confirmAction
        destructive: true
        onConfirmed: {
            view.backRequested()
            account.remove()
        }
        onCancelled: account.dismissRemove()
    }
}
