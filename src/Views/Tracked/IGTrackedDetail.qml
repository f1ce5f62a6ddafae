import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Qt.labs.qmlmodels
import Quenlith.Base
import Quenlith.Design
import Quenlith.Kit
import Quenlith.Settings
import Quenlith.Tracked

// One tracked account: its header and controls over one list of its reads, their changes and whom it follows now.
ColumnLayout {
    id: view

    property alias accountID: account.accountID

    signal backRequested
    signal personSelected(string username)

    spacing: 0

    IGTrackedDetailModel {
        id: account
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.margins: 24
        spacing: 12

        DSLinkButton {
            text: account.backLabel
            symbol: "chevron.left"
            onClicked: view.backRequested()
        }
        RowLayout {
            spacing: 12
            Layout.fillWidth: true
            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true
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
                    text: account.fullName
                    color: DSTheme.secondaryLabel
                }
                DSText {
                    text: account.followingText + (account.followersText !== "" ? " · " + account.followersText : "")
                    textStyle: DS.Callout
                    IGTip {
                        text: account.followingTip
                    }
                }
                DSText {
                    text: account.trackedSince
                    textStyle: DS.Caption
                    color: DSTheme.secondaryLabel
                }
                DSText {
                    Layout.fillWidth: true
                    text: account.statusText
                    textStyle: DS.Caption
                    color: account.statusColor !== "" ? DSTheme.color(account.statusColor) : DSTheme.secondaryLabel
                    wrapMode: Text.WordWrap
                }
            }
            ColumnLayout {
                spacing: 8
                Layout.alignment: Qt.AlignTop
                RowLayout {
                    spacing: 8
                    DSPrimaryButton {
                        text: account.checkLabel
                        symbol: "arrow.clockwise"
                        enabled: !account.running
                        onClicked: account.checkNow()
                    }
                    DSSecondaryButton {
                        text: account.menu.length > 0 ? account.menu[0] : ""
                        visible: account.menu.length > 0
                        symbol: "arrow.up.right.square"
                        onClicked: account.openProfile()
                    }
                    DSSecondaryButton {
                        text: account.menu.length > 1 ? account.menu[account.menu.length - 1] : ""
                        visible: account.menu.length > 1
                        tint: DSTheme.lost
                        onClicked: account.askToRemove()
                    }
                }
                DSSwitch {
                    text: account.followersSwitchLabel
                    checked: account.trackFollowers
                    onToggled: account.trackFollowers = checked
                }
                IGOptionPicker {
                    Layout.preferredWidth: 320
                    label: account.frequencyLabel
                    options: account.frequencies.map(entry => entry.label)
                    currentIndex: account.frequencies.findIndex(entry => entry.value === account.frequency)
                    onActivated: index => account.frequency = account.frequencies[index].value
                }
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: account.chips
                T.Button {
                    id: chip
                    required property var modelData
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
                            size: DS.caption
                            color: chip.modelData.color !== "" ? DSTheme.color(chip.modelData.color) : DSTheme.label
                        }
                        DSText {
                            text: chip.modelData.title + " " + chip.modelData.count
                            textStyle: DS.Caption
                            weight: chip.modelData.selected ? Font.Bold : Font.Normal
                        }
                    }
                    background: Rectangle {
                        radius: height / 2
                        color: chip.modelData.selected ? DS.alpha(DSTheme.accent, 0.15) : DS.alpha(DSTheme.label, 0.05)
                        DSFocusRing {
                            visible: chip.visualFocus
                            radius: height / 2
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: DSTheme.separator
    }

    ListView {
        id: list

        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds
        topMargin: 12
        bottomMargin: 24
        model: account.rows
        T.ScrollBar.vertical: DSScrollBar {}

        delegate: DelegateChooser {
            role: "kind"

            DelegateChoice {
                roleValue: "placeholder"
                delegate: Item {
                    required property var row
                    width: list.width
                    height: empty.implicitHeight + 24
                    IGEmptyList {
                        id: empty
                        x: 24
                        width: parent.width - 48
                        icon: parent.row.symbol
                        title: parent.row.title
                        subtitle: parent.row.text
                    }
                }
            }
            DelegateChoice {
                roleValue: "read"
                delegate: RowLayout {
                    required property var row
                    x: 24
                    width: list.width - 48
                    height: 36
                    DSText {
                        text: parent.row.title
                        textStyle: DS.Headline
                    }
                    DSText {
                        Layout.fillWidth: true
                        text: parent.row.range
                        textStyle: DS.Caption
                        color: DSTheme.secondaryLabel
                    }
                }
            }
            DelegateChoice {
                roleValue: "kind"
                delegate: RowLayout {
                    required property var row
                    x: 24
                    width: list.width - 48
                    height: 28
                    spacing: 6
                    DSIcon {
                        name: parent.row.symbol
                        size: DS.callout
                        color: parent.row.color ? DSTheme.color(parent.row.color) : DSTheme.label
                    }
                    DSText {
                        text: parent.row.title + " · " + parent.row.count
                        textStyle: DS.Callout
                        weight: Font.DemiBold
                    }
                }
            }
            DelegateChoice {
                roleValue: "person"
                delegate: IGMiniRow {
                    required property var row
                    x: 36
                    width: list.width - 72
                    username: row.username
                    detail: row.detail
                    detailColor: row.detailColor !== "" ? DSTheme.color(row.detailColor) : DSTheme.secondaryLabel
                    onClicked: view.personSelected(row.username)
                }
            }
            DelegateChoice {
                roleValue: "listHeading"
                delegate: T.Button {
                    id: heading
                    required property var row
                    x: 24
                    width: list.width - 48
                    height: 44
                    focusPolicy: Qt.StrongFocus
                    Accessible.name: row.title
                    onClicked: account.toggleList()
                    contentItem: RowLayout {
                        spacing: 6
                        DSIcon {
                            name: "chevron.right"
                            size: DS.caption
                            color: DSTheme.secondaryLabel
                            rotation: heading.row.open ? 90 : 0
                        }
                        DSText {
                            text: heading.row.title + " · " + heading.row.count
                            textStyle: DS.Headline
                        }
                        DSText {
                            Layout.fillWidth: true
                            text: heading.row.alsoFollowed
                            textStyle: DS.Caption
                            color: DSTheme.secondaryLabel
                        }
                    }
                    background: DSFocusRing {
                        visible: heading.visualFocus
                        radius: 6
                    }
                }
            }
            DelegateChoice {
                roleValue: "entry"
                delegate: IGMiniRow {
                    required property var row
                    x: 36
                    width: list.width - 72
                    username: row.username
                    detail: row.detail
                    detailColor: row.detailColor !== "" ? DSTheme.color(row.detailColor) : DSTheme.secondaryLabel
                    onClicked: view.personSelected(row.username)
                }
            }
            DelegateChoice {
                roleValue: "more"
                delegate: Item {
                    required property var row
                    width: list.width
                    height: 40
                    DSLinkButton {
                        anchors.centerIn: parent
                        text: parent.row.text
                        onClicked: account.showMore()
                    }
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
