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
    // From the list itself or any of its rows, unless the row's control takes the key.
    Keys.onPressed: event => {
        if ((event.key === Qt.Key_Home || event.key === Qt.Key_End) && event.modifiers === Qt.NoModifier) {
            root.showAside();
            focusFollower.toEnd(event.key === Qt.Key_End);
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
    // The timeline makes no rows beyond its view: a list gives the rows it keeps ahead other entries as soon as it
    // jumps, and a band of chips costs much to give another line, so a scroll-bar drag, End or Home did that for
    // half as many rows again as it shows. Rows aside for reuse still make a small scroll cheap.
    cacheBuffer: root.detail.isHistory ? 0 : 320
    boundsBehavior: Flickable.StopAtBounds

    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }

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
                required property ownModelRow row
                // Kept aside for reuse, it follows the language and the history again once reused.
                ListView.onPooled: SetAside.held = true
                ListView.onReused: SetAside.held = false
                x: root.columnX
                width: root.columnWidth
                height: heroContent.implicitHeight + 16

                IGHero {
                    id: heroContent
                    width: parent.width
                }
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
                required property ownModelRow row
                // Kept aside for reuse, it stops following the engines until it shows again.
                ListView.onPooled: visible = false
                ListView.onReused: visible = true
                x: root.columnX
                width: root.columnWidth
                height: ((activityPageContent.item as Item)?.implicitHeight ?? 0) + 16

                // Built over a few frames: the page holds many views, and the window keeps drawing meanwhile.
                DSLoader {
                    id: activityPageContent
                    width: parent.width
                    asynchronous: true
                    sourceComponent: IGActivityPage {
                        onSync: AppModel.openDownload()
                    }
                }
            }
        }
        DelegateChoice {
            roleValue: "insights"
            delegate: Item {
                required property ownModelRow row
                ListView.onPooled: visible = false
                ListView.onReused: visible = true
                x: root.columnX
                width: root.columnWidth
                height: ((insightsContent.item as Item)?.implicitHeight ?? 0) + 16

                DSLoader {
                    id: insightsContent
                    width: parent.width
                    asynchronous: true
                    sourceComponent: IGInsightsPage {
                        onSelected: username => root.detail.openPerson(username)
                    }
                }
            }
        }
        DelegateChoice {
            roleValue: "sinceLast"
            delegate: Item {
                required property ownModelRow row
                ListView.onPooled: visible = false
                ListView.onReused: visible = true
                x: root.columnX
                width: root.columnWidth
                height: sinceLastContent.implicitHeight + 16

                IGSinceLastCard {
                    id: sinceLastContent
                    width: parent.width
                    onSelected: username => root.detail.openPerson(username)
                }
            }
        }
        DelegateChoice {
            roleValue: "metrics"
            delegate: Item {
                required property metricsRow row
                ListView.onPooled: SetAside.held = true
                ListView.onReused: SetAside.held = false
                x: root.columnX
                width: root.columnWidth
                height: metricsContent.implicitHeight + 16

                MetricRow {
                    id: metricsContent
                    row: parent.row
                    detail: root.detail
                    width: parent.width
                }
            }
        }
        DelegateChoice {
            roleValue: "cardGrid"
            delegate: Item {
                id: cardGrid
                required property cardGridRow row
                ListView.onPooled: visible = false
                ListView.onReused: visible = true
                x: root.columnX
                width: root.columnWidth
                height: grid.implicitHeight + 16

                // Two columns where two of at least 400 points fit: the growth card on the left, and the others
                // where they leave the smaller hole, the relationship card under the growth card beside the
                // audience, or beside the growth card over the audience. One above the other otherwise.
                Item {
                    id: grid

                    readonly property bool twoColumns: width >= 2 * 400 + 14 && cardGrid.row.hasAudience
                    readonly property real half: (width - 14) / 2
                    readonly property real cardWidth: twoColumns ? half : width
                    readonly property real growth: evolution.height
                    readonly property real relation: (relationship.visible ? relationship : notice).height
                    readonly property real audienceHeight: audience.visible ? audience.height : 0
                    readonly property bool relationBeside: twoColumns
                        && Math.max(growth, relation + 14 + audienceHeight) < Math.max(growth + 14 + relation, audienceHeight)

                    width: parent.width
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
                        visible: cardGrid.row.hasRelationship
                        x: grid.relationBeside ? grid.half + 14 : 0
                        y: grid.relationBeside ? 0 : grid.growth + 14
                        width: grid.cardWidth
                        row: cardGrid.row.relationship
                    }
                    NoticeView {
                        id: notice
                        visible: !cardGrid.row.hasRelationship
                        x: relationship.x
                        y: relationship.y
                        width: grid.cardWidth
                        row: cardGrid.row.notice
                    }
                    IGAudienceCard {
                        id: audience
                        objectName: "audienceCard"
                        visible: cardGrid.row.hasAudience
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
