// qmllint disable unqualified
// This file's list makes its header as a loader does, which in this Qt cannot make a component bound to its file; the
// linter sees the file's ids from inside a component only when it is bound.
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

    ListView {
        id: list
        DSFocusFollower {
            flickable: list
        }

        objectName: "feed"

        readonly property real columnX: Math.max(24, (width - columnWidth) / 2)
        readonly property real columnWidth: Math.min(1100, width - 48)
        readonly property real innerWidth: columnWidth - 32
        readonly property real boxWidth: (innerWidth - 12 * (account.boxColumns - 1)) / account.boxColumns
        readonly property real entryWidth: (innerWidth - 8 * (account.listColumns - 1)) / account.listColumns

        anchors.fill: parent
        clip: true
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds
        topMargin: 24
        bottomMargin: 24
        model: account.rows
        T.ScrollBar.vertical: DSScrollBar {}

        header: Item {
            width: list.width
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

                            required property var modelData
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

                Item {
                    required property var row

                    width: list.width
                    height: empty.implicitHeight + 16

                    IGEmptyList {
                        id: empty

                        x: list.columnX
                        width: list.columnWidth
                        icon: parent.row.symbol
                        title: parent.row.title
                        subtitle: parent.row.text
                    }
                }
            }

            // The top of a read's card and its heading.
            DelegateChoice {
                roleValue: "read"

                Item {
                    id: read

                    required property var row

                    width: list.width
                    height: 16 + heading.implicitHeight + 12

                    IGTrackedSegment {
                        x: list.columnX
                        width: list.columnWidth
                        height: parent.height
                        first: true
                        fill: DSTheme.card
                        stroke: DSTheme.hairline
                    }
                    RowLayout {
                        id: heading

                        x: list.columnX + 16
                        y: 16
                        width: list.innerWidth
                        spacing: 8

                        DSText {
                            Layout.alignment: Qt.AlignBaseline
                            text: read.row.title
                            textStyle: DS.Headline
                        }
                        DSText {
                            Layout.alignment: Qt.AlignBaseline
                            Layout.fillWidth: true
                            text: read.row.range
                            textStyle: DS.Callout
                            color: DSTheme.secondaryLabel
                            elide: Text.ElideRight
                        }
                    }
                }
            }

            // The titles of a line of kind boxes.
            DelegateChoice {
                roleValue: "boxTitles"

                Item {
                    id: titles

                    required property var row
                    readonly property real gap: row.first ? 0 : 12

                    width: list.width
                    height: gap + 12 + 24 + 8

                    IGTrackedCardSlice {
                        height: parent.height
                    }
                    Repeater {
                        model: titles.row.cells

                        Item {
                            id: cell

                            required property var modelData
                            required property int index
                            readonly property color tone: DSTheme.color(modelData.color)

                            x: list.columnX + 16 + index * (list.boxWidth + 12)
                            y: titles.gap
                            width: list.boxWidth
                            height: 12 + 24 + 8

                            IGTrackedSegment {
                                anchors.fill: parent
                                first: true
                                radius: 16
                                fill: DS.alpha(cell.tone, 0.06)
                                stroke: DS.alpha(cell.tone, 0.18)
                            }
                            RowLayout {
                                x: 12
                                y: 12
                                width: parent.width - 24
                                spacing: 8

                                DSIconTile {
                                    icon: cell.modelData.symbol
                                    color: cell.tone
                                    size: 24
                                    filled: true
                                }
                                DSText {
                                    Layout.fillWidth: true
                                    text: cell.modelData.title
                                    textStyle: DS.Subheadline
                                    weight: Font.DemiBold
                                    elide: Text.ElideRight
                                }
                                DSText {
                                    text: cell.modelData.count
                                    size: 17
                                    weight: Font.Bold
                                    color: cell.tone
                                }
                            }
                        }
                    }
                }
            }

            // One account in each box of a line, and the bottom of a box that ends here.
            DelegateChoice {
                roleValue: "boxPeople"

                Item {
                    id: people

                    required property var row

                    width: list.width
                    height: 37

                    IGTrackedCardSlice {
                        height: parent.height
                    }
                    Repeater {
                        model: people.row.cells

                        Item {
                            required property var modelData
                            required property int index
                            readonly property color tone: DSTheme.color(modelData.color)

                            x: list.columnX + 16 + index * (list.boxWidth + 12)
                            width: list.boxWidth
                            height: people.height

                            IGTrackedSegment {
                                width: parent.width
                                height: parent.modelData.inBox ? parent.height : 12
                                visible: parent.modelData.inBox || parent.modelData.cap
                                last: !parent.modelData.inBox
                                radius: 16
                                fill: DS.alpha(parent.tone, 0.06)
                                stroke: DS.alpha(parent.tone, 0.18)
                            }
                            IGMiniRow {
                                x: 12
                                width: parent.width - 24
                                height: 36
                                visible: parent.modelData.inBox
                                username: parent.modelData.username ?? ""
                                detail: parent.modelData.detail ?? ""
                                detailColor: (parent.modelData.detailColor ?? "") !== "" ? DSTheme.color(parent.modelData.detailColor)
                                                                                         : DSTheme.secondaryLabel
                                onSelected: username => view.personSelected(username)
                            }
                        }
                    }
                }
            }

            DelegateChoice {
                roleValue: "boxEnd"

                Item {
                    id: ends

                    required property var row

                    width: list.width
                    height: 12

                    IGTrackedCardSlice {
                        height: parent.height
                    }
                    Repeater {
                        model: ends.row.cells

                        IGTrackedSegment {
                            required property var modelData
                            required property int index
                            readonly property color tone: DSTheme.color(modelData.color)

                            x: list.columnX + 16 + index * (list.boxWidth + 12)
                            width: list.boxWidth
                            height: 12
                            visible: modelData.cap
                            last: true
                            radius: 16
                            fill: DS.alpha(tone, 0.06)
                            stroke: DS.alpha(tone, 0.18)
                        }
                    }
                }
            }

            // The bottom of a card, and the space before the next.
            DelegateChoice {
                roleValue: "readEnd"

                Item {
                    required property var row

                    width: list.width
                    height: 16 + 16

                    IGTrackedCardSlice {
                        height: 16
                        last: true
                    }
                }
            }

            DelegateChoice {
                roleValue: "listHeading"

                Item {
                    required property var row

                    width: list.width
                    height: 16 + listHeading.implicitHeight + (row.open ? 12 : 0)

                    IGTrackedCardSlice {
                        height: parent.height
                        first: true
                    }
                    T.Button {
                        id: listHeading

                        readonly property var row: parent.row

                        x: list.columnX + 16
                        y: 16
                        width: list.innerWidth
                        implicitHeight: implicitContentHeight + topPadding + bottomPadding
                        focusPolicy: Qt.StrongFocus
                        Accessible.name: row.title
                        onClicked: account.toggleList()

                        contentItem: RowLayout {
                            spacing: 8

                            DSIcon {
                                name: "chevron.right"
                                size: DS.caption
                                color: DSTheme.secondaryLabel
                                rotation: listHeading.row.open ? 90 : 0

                                Behavior on rotation {
                                    DSSpring {
                                        response: 0.22
                                        damping: 0.85
                                    }
                                }
                            }
                            DSText {
                                text: listHeading.row.title
                                textStyle: DS.Headline
                            }
                            DSText {
                                text: listHeading.row.count
                                color: DSTheme.secondaryLabel
                            }
                            Item {
                                Layout.fillWidth: true
                            }
                            DSText {
                                visible: text !== ""
                                text: listHeading.row.alsoFollowed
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
            }

            DelegateChoice {
                roleValue: "entries"

                Item {
                    id: entries

                    required property var row

                    width: list.width
                    height: 38

                    IGTrackedCardSlice {
                        height: parent.height
                    }
                    Repeater {
                        model: entries.row.cells

                        IGMiniRow {
                            required property var modelData
                            required property int index

                            x: list.columnX + 16 + index * (list.entryWidth + 8)
                            width: list.entryWidth
                            height: 36
                            username: modelData.username
                            detail: modelData.detail
                            detailColor: modelData.detailColor !== "" ? DSTheme.color(modelData.detailColor)
                                                                      : DSTheme.secondaryLabel
                            onSelected: username => view.personSelected(username)
                        }
                    }
                }
            }

            DelegateChoice {
                roleValue: "more"

                Item {
                    required property var row

                    width: list.width
                    height: 12 + link.implicitHeight

                    IGTrackedCardSlice {
                        height: parent.height
                    }
                    DSLinkButton {
                        id: link

                        x: list.columnX + 16
                        y: 12
                        text: parent.row.text
                        onClicked: account.showMore()
                    }
                }
            }

            DelegateChoice {
                roleValue: "listEnd"

                Item {
                    required property var row

                    width: list.width
                    height: 16

                    IGTrackedCardSlice {
                        height: 16
                        last: true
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
