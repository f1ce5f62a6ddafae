pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.qmlmodels
import Quenlith.Activity
import Quenlith.Base
import Quenlith.Design
import Quenlith.Main
import Quenlith.Navigation
import Quenlith.Overview
import Quenlith.Insights
import Quenlith.Watchlist

// The banners and the page of the current tab, as one list at most 1100 points wide, centred.
DSListView {
    id: root
    DSFocusFollower {
        id: focusFollower
        flickable: root
    }
    // Home and End reach the page shown while nothing has the keys, as after the page was opened from the sidebar.
    DSStrayKeys {
        item: root
        keys: [Qt.Key_Home, Qt.Key_End]
    }

    // From the list itself or any of its rows, unless the row's control takes the key.
    Keys.onPressed: event => {
        if ((event.key === Qt.Key_Home || event.key === Qt.Key_End) && event.modifiers === Qt.NoModifier) {
            // The rows held back while a page fills are let go once the list has left them, so that it makes them
            // where the key leads: let go first, they were all made at once in the view that the list was leaving.
            focusFollower.toEnd(event.key === Qt.Key_End, () => root.showAside());
            event.accepted = true;
        }
    }
    // A banner that slides in above the first row is seen.
    DSBeginningKeeper {
        flickable: root
    }

    required property PellarineModel detail

    // A list page's many rows, or the timeline's bands, come in after the page's header, and are made over a few
    // frames: a screen of the timeline's chips took longer to make than several frames.
    Connections {
        target: root.detail
        function onPageArriving(shown: int) {
            if (root.detail.isList || root.detail.isHistory)
                root.fillAside(shown);
        }
        function onLeftPageSettled() {
            root.Window.window?.releaseResources();
        }
    }

    readonly property real columnWidth: Math.min(1100, width - 48)
    readonly property real columnX: (width - columnWidth) / 2

    objectName: "dashboard"
    clip: true
    spacing: 0
    topMargin: 24
    bottomMargin: 24
    model: root.detail.rows
    Binding {
        target: root.detail
        property: "listWidth"
        value: root.columnWidth
    }
    reuseItems: true
    // While its scroll bar is dragged the list makes no rows beyond its view: a list gives the rows that it keeps
    // ahead other entries at every jump, and a band of chips or an account row costs much to give another line, so
    // each step of the drag did that for half as many rows again as it shows. A small scroll keeps them, as it makes
    // the rows that it has none aside for over the frames before they show.
    cacheBuffer: verticalBar.pressed ? 0 : 320
    boundsBehavior: Flickable.StopAtBounds

    ScrollBar.vertical: ScrollBar {
        id: verticalBar
        policy: ScrollBar.AlwaysOn
    }
    // A list reckons its length from the rows that it has made, and its last row stands taller than the others: the
    // handle dragged to the foot of its track made that row as it arrived, and left the list short of its end by the
    // difference. While the handle is held, a list at its end keeps to its end as it learns its length.
    // It moves once the list has laid out what it learnt, which makes the rows that the move brings into view.
    property real reckonedEnd: 0
    function keepToEnd() {
        if (verticalBar.pressed && contentY >= reckonedEnd + bottomMargin - height - 0.5)
            toEnd.start();
        reckonedEnd = originY + contentHeight;
    }
    Timer {
        id: toEnd

        interval: 0
        onTriggered: {
            if (verticalBar.pressed)
                root.contentY = root.originY + root.contentHeight + root.bottomMargin - root.height;
        }
    }
    onContentHeightChanged: keepToEnd()
    onOriginYChanged: keepToEnd()

    // The pages and cards that take long to make are made the first time their row shows and kept from then on, each
    // placed in whichever delegate shows its row, and hidden here while none does: the list lets go of the delegates
    // that it set aside a while after another page took their place, and the overview or the activity page then made
    // all of theirs again in one frame. Hidden, their models wait to be shown before they follow a change.
    // Neither a row's height nor a kept item's width reads which row holds the item: the list may set a row aside
    // while it applies that row's new height, and a binding that read the holder would change again inside itself.
    // A row set aside is not seen, so it may keep the height of an item it no longer holds.
    Item {
        id: keptAside

        parent: root
        width: root.columnWidth
        visible: false
    }
    component Kept: DSLoader {
        id: kept

        /// The delegate that shows it; none while its row does not show.
        property Item slot: null
        required property Item aside
        property bool made: false
        /// Whether its row lies below the view, among the rows that the list makes ahead of a scroll: what it holds
        /// is made there over the frames, and finished at once when the row comes into view. Made at once, the
        /// overview's cards took a long frame of their own when a new snapshot moved their row up among those.
        property bool below: false

        /// Given to the delegate at `index` as it is made or reused, before the list has placed it.
        function holdIn(delegate: Item, index: int) {
            const last = root.indexAt(root.columnX + 1, root.contentY + root.height - 1);
            below = last >= 0 && index > last;
            slot = delegate;
        }
        function letGo(delegate: Item) {
            if (slot === delegate)
                slot = null;
        }
        function checkBelow() {
            below = slot !== null && slot.y >= root.contentY + root.height;
        }

        parent: slot ?? aside
        // As wide aside as in its row, so that it is not laid out anew each time it goes and comes back.
        width: aside.width
        active: made
        asynchronous: below
        onSlotChanged: made = made || slot !== null

        Connections {
            target: kept.below ? kept.slot : null
            function onYChanged() { kept.checkBelow(); }
        }
        Connections {
            target: kept.below ? root : null
            function onContentYChanged() { kept.checkBelow(); }
            function onHeightChanged() { kept.checkBelow(); }
        }
    }
    Kept {
        id: keptHero
        aside: keptAside
        sourceComponent: IGHero {}
    }
    Kept {
        id: keptSinceLast
        aside: keptAside
        sourceComponent: IGSinceLastCard {
            onSelected: username => root.detail.openPerson(username)
        }
    }
    Kept {
        id: keptMetrics

        property metricsRow row

        aside: keptAside
        sourceComponent: MetricRow {
            row: keptMetrics.row
            detail: root.detail
        }
    }
    Kept {
        id: keptCards

        property cardGridRow row

        objectName: "overviewCards"

        aside: keptAside
        // Two columns where two of at least 400 points fit: the growth card on the left, and the others where they
        // leave the smaller hole, the relationship card under the growth card beside the audience, or beside the
        // growth card over the audience. One above the other otherwise.
        sourceComponent: Item {
            id: grid

            readonly property bool twoColumns: width >= 2 * 400 + 14 && keptCards.row.hasAudience
            readonly property real half: (width - 14) / 2
            readonly property real cardWidth: twoColumns ? half : width
            readonly property real growth: evolution.height
            readonly property real relation: (relationship.visible ? relationship : notice).height
            readonly property real audienceHeight: audience.visible ? audience.height : 0
            readonly property bool relationBeside: twoColumns
                && Math.max(growth, relation + 14 + audienceHeight) < Math.max(growth + 14 + relation, audienceHeight)

            implicitHeight: !twoColumns ? growth + 14 + relation + (audience.visible ? 14 + audienceHeight : 0)
                          : relationBeside ? Math.max(growth, relation + 14 + audienceHeight)
                          : Math.max(growth + 14 + relation, audienceHeight)

            IGEvolutionCard {
                id: evolution
                objectName: "evolutionCard"
                width: grid.cardWidth
            }
            IGRelationshipCard {
                id: relationship
                objectName: "relationshipCard"
                visible: keptCards.row.hasRelationship
                x: grid.relationBeside ? grid.half + 14 : 0
                y: grid.relationBeside ? 0 : grid.growth + 14
                width: grid.cardWidth
                row: keptCards.row.relationship
            }
            NoticeView {
                id: notice
                visible: !keptCards.row.hasRelationship
                x: relationship.x
                y: relationship.y
                width: grid.cardWidth
                row: keptCards.row.notice
            }
            IGAudienceCard {
                id: audience
                objectName: "audienceCard"
                visible: keptCards.row.hasAudience
                x: grid.twoColumns ? grid.half + 14 : 0
                y: !grid.twoColumns ? grid.growth + 14 + grid.relation + 14 : grid.relationBeside ? grid.relation + 14 : 0
                width: grid.cardWidth
                onSelected: username => root.detail.openPerson(username)
                onFiltered: (tab, kind) => {
                    AppModel.go(tab)
                    root.detail.kind = kind
                }
            }
        }
    }
    // Both are made over a few frames: each holds many views, and the window keeps drawing meanwhile.
    Kept {
        id: keptActivity
        aside: keptAside
        asynchronous: true
        sourceComponent: IGActivityPage {
            onSync: AppModel.openDownload()
        }
    }
    Kept {
        id: keptInsights
        aside: keptAside
        asynchronous: true
        sourceComponent: IGInsightsPage {
            onSelected: username => root.detail.openPerson(username)
        }
    }

    heading: Item {
        height: changeBanner.visible ? changeBanner.height + 16 : 0

        IGChangeBanner {
            id: changeBanner
            x: root.columnX
            width: root.columnWidth
            onSync: AppModel.openDownload()
        }
    }

    delegate: DelegateChooser {
        role: "kind"

        DelegateChoice {
            roleValue: "latestImport"
            delegate: Item {
                required property latestImportRow row
                x: root.columnX
                width: root.columnWidth
                height: latestImportContent.implicitHeight + 16

                LatestImportBanner {
                    id: latestImportContent
                    row: parent.row
                    width: parent.width
                }
            }
        }
        DelegateChoice {
            roleValue: "importActivity"
            delegate: Item {
                required property importActivityRow row
                x: root.columnX
                width: root.columnWidth
                height: importActivityContent.implicitHeight + 16

                ImportActivityBanner {
                    id: importActivityContent
                    row: parent.row
                    width: parent.width
                }
            }
        }
        DelegateChoice {
            roleValue: "header"
            delegate: Item {
                required property pageHeaderRow row
                x: root.columnX
                width: root.columnWidth
                height: headerContent.implicitHeight + 16

                PageHeader {
                    id: headerContent
                    row: parent.row
                    activeFilter: root.detail.activeFilterTitle
                    peekHint: root.detail.peekHint
                    width: parent.width
                }
            }
        }
        DelegateChoice {
            roleValue: "hero"
            delegate: Item {
                id: heroSlot
                required property ownModelRow row
                required property int index
                x: root.columnX
                width: root.columnWidth
                height: keptHero.implicitHeight + 16
                Component.onCompleted: keptHero.holdIn(heroSlot, index)
                ListView.onReused: keptHero.holdIn(heroSlot, index)
                ListView.onPooled: keptHero.letGo(heroSlot)
            }
        }
        DelegateChoice {
            roleValue: "watchlist"
            delegate: Item {
                required property watchlistRow row
                x: root.columnX
                width: root.columnWidth
                height: watchlistContent.implicitHeight + 16

                IGWatchlistPage {
                    id: watchlistContent
                    width: parent.width
                    query: parent.row.query
                    onSelected: username => root.detail.openPerson(username)
                }
            }
        }
        DelegateChoice {
            roleValue: "activityPage"
            delegate: Item {
                id: activitySlot
                required property ownModelRow row
                x: root.columnX
                width: root.columnWidth
                height: keptActivity.implicitHeight + 16
                Component.onCompleted: keptActivity.slot = activitySlot
                ListView.onReused: keptActivity.slot = activitySlot
                ListView.onPooled: if (keptActivity.slot === activitySlot) keptActivity.slot = null
            }
        }
        DelegateChoice {
            roleValue: "insights"
            delegate: Item {
                id: insightsSlot
                required property ownModelRow row
                x: root.columnX
                width: root.columnWidth
                height: keptInsights.implicitHeight + 16
                Component.onCompleted: keptInsights.slot = insightsSlot
                ListView.onReused: keptInsights.slot = insightsSlot
                ListView.onPooled: if (keptInsights.slot === insightsSlot) keptInsights.slot = null
            }
        }
        DelegateChoice {
            roleValue: "sinceLast"
            delegate: Item {
                id: sinceLastSlot
                required property ownModelRow row
                required property int index
                x: root.columnX
                width: root.columnWidth
                height: keptSinceLast.implicitHeight + 16
                Component.onCompleted: keptSinceLast.holdIn(sinceLastSlot, index)
                ListView.onReused: keptSinceLast.holdIn(sinceLastSlot, index)
                ListView.onPooled: keptSinceLast.letGo(sinceLastSlot)
            }
        }
        DelegateChoice {
            roleValue: "metrics"
            delegate: Item {
                id: metricsSlot
                required property metricsRow row
                required property int index
                x: root.columnX
                width: root.columnWidth
                height: keptMetrics.implicitHeight + 16
                Binding {
                    target: keptMetrics
                    property: "row"
                    value: metricsSlot.row
                    when: keptMetrics.slot === metricsSlot
                    restoreMode: Binding.RestoreNone
                }
                Component.onCompleted: keptMetrics.holdIn(metricsSlot, index)
                ListView.onReused: keptMetrics.holdIn(metricsSlot, index)
                ListView.onPooled: keptMetrics.letGo(metricsSlot)
            }
        }
        DelegateChoice {
            roleValue: "cardGrid"
            delegate: Item {
                id: cardGridSlot
                required property cardGridRow row
                required property int index
                x: root.columnX
                width: root.columnWidth
                height: keptCards.implicitHeight + 16
                Binding {
                    target: keptCards
                    property: "row"
                    value: cardGridSlot.row
                    when: keptCards.slot === cardGridSlot
                    restoreMode: Binding.RestoreNone
                }
                Component.onCompleted: keptCards.holdIn(cardGridSlot, index)
                ListView.onReused: keptCards.holdIn(cardGridSlot, index)
                ListView.onPooled: keptCards.letGo(cardGridSlot)
            }
        }
        DelegateChoice {
            roleValue: "notice"
            delegate: Item {
                required property noticeRow row
                x: root.columnX
                width: root.columnWidth
                height: noticeContent.implicitHeight + 16

                NoticeView {
                    id: noticeContent
                    row: parent.row
                    width: parent.width
                }
            }
        }
        DelegateChoice {
            roleValue: "section"
            delegate: Item {
                required property sectionRow row
                x: root.columnX
                width: root.columnWidth
                height: sectionContent.implicitHeight + 16

                SectionLine {
                    id: sectionContent
                    row: parent.row
                    width: parent.width
                }
            }
        }
        DelegateChoice {
            roleValue: "eventGroup"
            delegate: Item {
                required property eventGroupRow row
                x: root.columnX
                width: root.columnWidth
                height: eventGroupContent.implicitHeight + 8

                IGEventGroupHeader {
                    id: eventGroupContent
                    row: parent.row
                    width: parent.width
                }
            }
        }
        DelegateChoice {
            roleValue: "event"
            delegate: IGEventRow {
                x: root.columnX
                width: root.columnWidth
                onOpened: username => root.detail.openPerson(username)
                onUnfollowed: username => root.detail.act(username, false)
            }
        }
        DelegateChoice {
            roleValue: "account"
            delegate: IGAccountRow {
                x: root.columnX
                width: root.columnWidth
                onOpened: username => root.detail.selecting ? root.detail.toggleSelected(username)
                                                            : root.detail.openPerson(username)
                onActed: (username, follow) => root.detail.act(username, follow)
            }
        }
        DelegateChoice {
            roleValue: "timelineHead"
            delegate: IGTimelineBand {
                id: headBand
                x: root.columnX
                width: root.columnWidth
                isHead: true

                RowLayout {
                    width: parent.width
                    spacing: 8

                    DSText {
                        Layout.alignment: Qt.AlignBaseline
                        text: headBand.row.day
                        textStyle: DS.Headline
                    }
                    DSText {
                        Layout.alignment: Qt.AlignBaseline
                        Layout.fillWidth: true
                        text: headBand.row.relative
                        textStyle: DS.Caption
                        color: DSTheme.secondaryLabel
                        elide: Text.ElideRight
                    }
                    DSText {
                        Layout.alignment: Qt.AlignBaseline
                        text: headBand.row.scope
                        textStyle: DS.Caption
                        color: DSTheme.secondaryLabel
                    }
                }
            }
        }
        DelegateChoice {
            roleValue: "timelineLine"
            delegate: IGTimelineBand {
                id: lineBand
                x: root.columnX
                width: root.columnWidth

                RowLayout {
                    width: parent.width
                    spacing: 6

                    DSIcon {
                        name: lineBand.row.icon
                        size: DS.callout
                        color: lineBand.row.tint !== "" ? DSTheme.color(lineBand.row.tint) : DSTheme.secondaryLabel
                    }
                    DSText {
                        Layout.fillWidth: true
                        text: lineBand.row.text
                        textStyle: DS.Callout
                        weight: lineBand.row.tint !== "" ? Font.DemiBold : Font.Normal
                        color: lineBand.row.tint !== "" ? DSTheme.color(lineBand.row.tint) : DSTheme.secondaryLabel
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
        DelegateChoice {
            roleValue: "timelineChips"
            delegate: IGTimelineBand {
                id: chipsBand
                x: root.columnX
                width: root.columnWidth

                IGTimelineChips {
                    width: parent.width
                    row: chipsBand.row
                    onSelected: username => root.detail.openPerson(username)
                }
            }
        }
        DelegateChoice {
            roleValue: "timelineRenames"
            delegate: IGTimelineBand {
                id: renamesBand
                x: root.columnX
                width: root.columnWidth

                IGTimelineChips {
                    width: parent.width
                    row: renamesBand.row
                    renames: true
                    onSelected: username => root.detail.openPerson(username)
                }
            }
        }
        DelegateChoice {
            roleValue: "batch"
            delegate: Item {
                required property batchRow row
                x: root.columnX
                width: root.columnWidth
                height: batchContent.implicitHeight + 16

                BatchBar {
                    id: batchContent
                    row: parent.row
                    pellarine: root.detail
                    width: parent.width
                }
            }
        }
        DelegateChoice {
            roleValue: "note"
            delegate: DSText {
                required property noteRow row
                x: root.columnX
                width: root.columnWidth
                text: row.text
                bottomPadding: 16
                textStyle: row.isCallout ? DS.Callout : DS.Caption
                color: DSTheme.secondaryLabel
                wrapMode: Text.WordWrap
            }
        }
    }
}
