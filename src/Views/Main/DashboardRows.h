#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The rows of the dashboard's one list, each a kind of its own.

/// A card with a view model of its own, which reads the history itself: its row only holds its place in the list.
struct IGOwnModelRow {
    Q_GADGET
    QML_VALUE_TYPE(ownModelRow)

public:
    bool operator==(const IGOwnModelRow&) const = default;
};

/// The watchlist's page, narrowed by the search.
struct IGWatchlistRow {
    Q_GADGET
    QML_VALUE_TYPE(watchlistRow)
    Q_PROPERTY(QString query MEMBER query CONSTANT)

public:
    QString query;

    bool operator==(const IGWatchlistRow&) const = default;
};

/// The latest import held one list only.
struct IGLatestImportRow {
    Q_GADGET
    QML_VALUE_TYPE(latestImportRow)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString detail MEMBER detail CONSTANT)

public:
    QString title;
    QString detail;

    bool operator==(const IGLatestImportRow&) const = default;
};

/// An import under way, its outcome and its errors.
struct IGImportActivityRow {
    Q_GADGET
    QML_VALUE_TYPE(importActivityRow)
    Q_PROPERTY(bool isImporting MEMBER isImporting CONSTANT)
    Q_PROPERTY(QString message MEMBER message CONSTANT)
    Q_PROPERTY(QStringList errors MEMBER errors CONSTANT)

public:
    bool isImporting = false;
    QString message;
    QStringList errors;

    bool operator==(const IGImportActivityRow&) const = default;
};

/// What opens a page.
struct IGPageHeaderRow {
    Q_GADGET
    QML_VALUE_TYPE(pageHeaderRow)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString blurb MEMBER blurb CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(int tint MEMBER tint CONSTANT)
    Q_PROPERTY(bool isSearchable MEMBER isSearchable CONSTANT)

public:
    QString title;
    QString blurb;
    QString icon;
    int tint = 0;
    /// The search narrows the page, and the header says how.
    bool isSearchable = false;

    bool operator==(const IGPageHeaderRow&) const = default;
};

/// One figure of the overview, which opens the list of `tab`. A figure that is not available shows "—", no change
/// and no history.
struct IGMetricFigure {
    Q_GADGET
    QML_VALUE_TYPE(metricFigure)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString value MEMBER value CONSTANT)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName CONSTANT)
    Q_PROPERTY(QString delta MEMBER delta CONSTANT)
    Q_PROPERTY(bool isGood MEMBER isGood CONSTANT)
    Q_PROPERTY(bool hasDelta MEMBER hasDelta CONSTANT)
    Q_PROPERTY(int deltaValue MEMBER deltaValue CONSTANT)
    Q_PROPERTY(bool positiveIsGood MEMBER positiveIsGood CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(int tint MEMBER tint CONSTANT)
    Q_PROPERTY(int tab MEMBER tab CONSTANT)
    Q_PROPERTY(bool isAvailable MEMBER isAvailable CONSTANT)
    Q_PROPERTY(QList<int> series MEMBER series CONSTANT)

public:
    QString title;
    /// "1,204", or "—" when the list is not known.
    QString value;
    /// The title and the value together.
    QString accessibleName;
    /// "+1"; empty for none.
    QString delta;
    bool isGood = false;
    bool hasDelta = false;
    int deltaValue = 0;
    bool positiveIsGood = true;
    QString icon;
    int tint = 0;
    int tab = -1;
    bool isAvailable = false;
    /// The figure at each snapshot that holds its lists.
    QList<int> series;

    bool operator==(const IGMetricFigure&) const = default;
};

/// The overview's four figures.
struct IGMetricsRow {
    Q_GADGET
    QML_VALUE_TYPE(metricsRow)
    /// Of `IGMetricFigure`, for a `ValueRows`.
    Q_PROPERTY(QVariantList metrics MEMBER metrics CONSTANT)

public:
    QVariantList metrics;

    bool operator==(const IGMetricsRow&) const = default;
};

/// A segment of the relationships' bar: its part of the whole, and its colour's token.
struct IGShareSegment {
    Q_GADGET
    QML_VALUE_TYPE(shareSegment)
    Q_PROPERTY(double fraction MEMBER fraction CONSTANT)
    Q_PROPERTY(QString tint MEMBER tint CONSTANT)

public:
    double fraction = 0;
    QString tint;

    bool operator==(const IGShareSegment&) const = default;
};

/// How the two lists overlap: the three shares, each of the divisor, and how many of those followed follow back.
struct IGRelationshipRow {
    Q_GADGET
    QML_VALUE_TYPE(relationshipRow)
    Q_PROPERTY(int mutual MEMBER mutual CONSTANT)
    Q_PROPERTY(int fans MEMBER fans CONSTANT)
    Q_PROPERTY(int notBack MEMBER notBack CONSTANT)
    Q_PROPERTY(int divisor MEMBER divisor CONSTANT)
    Q_PROPERTY(QString mutualText MEMBER mutualText CONSTANT)
    Q_PROPERTY(QString fansText MEMBER fansText CONSTANT)
    Q_PROPERTY(QString notBackText MEMBER notBackText CONSTANT)
    Q_PROPERTY(QString mutualShare MEMBER mutualShare CONSTANT)
    Q_PROPERTY(QString fansShare MEMBER fansShare CONSTANT)
    Q_PROPERTY(QString notBackShare MEMBER notBackShare CONSTANT)
    Q_PROPERTY(QString reciprocity MEMBER reciprocity CONSTANT)
    Q_PROPERTY(QList<IGShareSegment> segments MEMBER segments CONSTANT)

public:
    int mutual = 0;
    int fans = 0;
    int notBack = 0;
    /// The sum of the three, or 1 below 2, so that no share divides by 0.
    int divisor = 1;
    QString mutualText;
    QString fansText;
    QString notBackText;
    /// "75%"
    QString mutualShare;
    QString fansShare;
    QString notBackShare;
    /// The share of the accounts followed that follow back; empty when none is followed.
    QString reciprocity;
    /// The bar's mutual, fans and not-back segments, each the count over the divisor.
    QList<IGShareSegment> segments;

    bool operator==(const IGRelationshipRow&) const = default;
};

/// A placeholder where a list has nothing to show, or cannot be shown.
struct IGNoticeRow {
    Q_GADGET
    QML_VALUE_TYPE(noticeRow)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString subtitle MEMBER subtitle CONSTANT)

public:
    QString icon;
    QString title;
    QString subtitle;

    bool operator==(const IGNoticeRow&) const = default;
};

/// The overview's last cards: growth, the relationships (or the notice that a list is missing) and, with a snapshot,
/// the audience. They share rows two by two where two fit side by side.
struct IGCardGridRow {
    Q_GADGET
    QML_VALUE_TYPE(cardGridRow)
    Q_PROPERTY(bool hasRelationship MEMBER hasRelationship CONSTANT)
    Q_PROPERTY(IGRelationshipRow relationship MEMBER relationship CONSTANT)
    Q_PROPERTY(IGNoticeRow notice MEMBER notice CONSTANT)
    Q_PROPERTY(bool hasAudience MEMBER hasAudience CONSTANT)

public:
    bool hasRelationship = false;
    IGRelationshipRow relationship;
    IGNoticeRow notice;
    bool hasAudience = false;

    bool operator==(const IGCardGridRow&) const = default;
};

/// A heading inside a page: the day of a group of events, or a section of the gone page.
struct IGSectionRow {
    Q_GADGET
    QML_VALUE_TYPE(sectionRow)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString tip MEMBER tip CONSTANT)
    Q_PROPERTY(bool isAlert MEMBER isAlert CONSTANT)

public:
    QString icon;
    QString title;
    QString tip;
    bool isAlert = false;

    bool operator==(const IGSectionRow&) const = default;
};

/// The head of one snapshot's group of events.
struct IGEventGroupRow {
    Q_GADGET
    QML_VALUE_TYPE(eventGroupRow)
    Q_PROPERTY(QString day MEMBER day CONSTANT)
    Q_PROPERTY(QString range MEMBER range CONSTANT)
    Q_PROPERTY(QString count MEMBER count CONSTANT)
    Q_PROPERTY(QString tint MEMBER tint CONSTANT)

public:
    /// "March 1, 2026"
    QString day;
    /// "between Feb 20 and Mar 1"
    QString range;
    /// "3 people"
    QString count;
    /// The colour of the list's kind, a name for `DSTheme.color`.
    QString tint;

    bool operator==(const IGEventGroupRow&) const = default;
};

/// One event of a group, on its slice of the group's card.
struct IGEventRowData {
    Q_GADGET
    QML_VALUE_TYPE(eventRow)
    Q_PROPERTY(QString username MEMBER username CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString subtitle MEMBER subtitle CONSTANT)
    Q_PROPERTY(QString tint MEMBER tint CONSTANT)
    Q_PROPERTY(QString mark MEMBER mark CONSTANT)
    Q_PROPERTY(QString markIcon MEMBER markIcon CONSTANT)
    Q_PROPERTY(QString markTitle MEMBER markTitle CONSTANT)
    Q_PROPERTY(QString markText MEMBER markText CONSTANT)
    Q_PROPERTY(QString count MEMBER count CONSTANT)
    Q_PROPERTY(bool showsStatus MEMBER showsStatus CONSTANT)
    Q_PROPERTY(QString relation MEMBER relation CONSTANT)
    Q_PROPERTY(QString relationTint MEMBER relationTint CONSTANT)
    Q_PROPERTY(QString relationIcon MEMBER relationIcon CONSTANT)
    Q_PROPERTY(bool offersUnfollow MEMBER offersUnfollow CONSTANT)
    Q_PROPERTY(bool hasQueueStatus MEMBER hasQueueStatus CONSTANT)
    Q_PROPERTY(QString unfollowText MEMBER unfollowText CONSTANT)
    Q_PROPERTY(bool isFirst MEMBER isFirst CONSTANT)
    Q_PROPERTY(bool isLast MEMBER isLast CONSTANT)

public:
    QString username;
    /// The display name, when one is stored.
    QString name;
    /// What happened and between which snapshots.
    QString subtitle;
    /// The colour of the event's kind, a name for `DSTheme.color`.
    QString tint;
    /// The symbol on the avatar, and the icon, title and text of its tooltip.
    QString mark;
    QString markIcon;
    QString markTitle;
    QString markText;
    /// "1.2K fol."; empty without a stored count.
    QString count;
    /// Whether the blocked or gone badge may show.
    bool showsStatus = false;
    /// "You still follow"; empty for none.
    QString relation;
    QString relationTint;
    QString relationIcon;
    /// A lost follower whom the user still follows: the follow control shows under the pointer.
    bool offersUnfollow = false;
    /// The queue knows the account, so the follow control shows without the pointer too.
    bool hasQueueStatus = false;
    /// The menu's "Unfollow @ana"; empty when the user does not follow the account.
    QString unfollowText;
    bool isFirst = false;
    bool isLast = false;

    bool operator==(const IGEventRowData&) const = default;
};

/// One account of an account list, on its slice of the list's card.
struct IGAccountRowData {
    Q_GADGET
    QML_VALUE_TYPE(accountRow)
    Q_PROPERTY(QString username MEMBER username CONSTANT)
    Q_PROPERTY(bool isMutual MEMBER isMutual CONSTANT)
    Q_PROPERTY(QString count MEMBER count CONSTANT)
    Q_PROPERTY(QString since MEMBER since CONSTANT)
    Q_PROPERTY(bool youFollow MEMBER youFollow CONSTANT)
    Q_PROPERTY(bool mayAct MEMBER mayAct CONSTANT)
    Q_PROPERTY(bool actionPinned MEMBER actionPinned CONSTANT)
    Q_PROPERTY(QDateTime lastSync MEMBER lastSync CONSTANT)
    Q_PROPERTY(QString menuAction MEMBER menuAction CONSTANT)
    Q_PROPERTY(bool menuActionIsUnfollow MEMBER menuActionIsUnfollow CONSTANT)
    Q_PROPERTY(bool selecting MEMBER selecting CONSTANT)
    Q_PROPERTY(bool isSelected MEMBER isSelected CONSTANT)
    Q_PROPERTY(bool isFirst MEMBER isFirst CONSTANT)
    Q_PROPERTY(bool isLast MEMBER isLast CONSTANT)

public:
    QString username;
    /// In both current lists.
    bool isMutual = false;
    /// "1.2K followers"; empty without a stored count.
    QString count;
    /// "follows since Mar 1"; empty when the list does not tell.
    QString since;
    bool youFollow = false;
    /// The follow control may show: the newest snapshot holds both lists, one of them holds the account, and no
    /// selection is under way.
    bool mayAct = false;
    /// It shows without the pointer too: the page asks for it, or the queue knows the account.
    bool actionPinned = false;
    /// The date of the newest snapshot; invalid without one.
    QDateTime lastSync;
    /// The menu's "Unfollow @ana" or "Follow @ana back"; empty for neither.
    QString menuAction;
    bool menuActionIsUnfollow = false;
    bool selecting = false;
    bool isSelected = false;
    bool isFirst = false;
    bool isLast = false;

    bool operator==(const IGAccountRowData&) const = default;
};

/// One chip of a line of the timeline, composed and placed as it draws: its account, its handle and marks, and on a
/// line of renames the former handle before it. Places are in the line's coordinates.
struct IGTimelineChip {
    Q_GADGET
    QML_VALUE_TYPE(timelineChip)
    Q_PROPERTY(QString username MEMBER username CONSTANT)
    Q_PROPERTY(QString handle MEMBER handle CONSTANT)
    Q_PROPERTY(bool verified MEMBER verified CONSTANT)
    Q_PROPERTY(bool isPrivate MEMBER isPrivate CONSTANT)
    Q_PROPERTY(bool hasMarks READ hasMarks CONSTANT)
    Q_PROPERTY(QString former MEMBER former CONSTANT)
    Q_PROPERTY(qreal formerX MEMBER formerX CONSTANT)
    Q_PROPERTY(qreal x MEMBER x CONSTANT)
    Q_PROPERTY(qreal width MEMBER width CONSTANT)

public:
    /// The capsule's height, and where its avatar ends, from its left edge.
    static constexpr qreal height = 24;
    static constexpr qreal avatarEnd = 3 + 18;

    bool hasMarks() const { return verified || isPrivate; }
    bool operator==(const IGTimelineChip&) const = default;

    QString username;
    /// "@ana".
    QString handle;
    bool verified = false;
    bool isPrivate = false;
    /// On a line of renames, "@old", which stands at `formerX` before an arrow; empty on the others.
    QString former;
    qreal formerX = 0;
    /// The capsule.
    qreal x = 0;
    qreal width = 0;
};

/// One band of a card of the timeline: its head, a line of text, the label of a group, or one line of its chips.
/// Each band draws its piece of the rail beside it, so that a card of any size is built only where it shows.
struct IGTimelineRow {
    Q_GADGET
    QML_VALUE_TYPE(timelineRow)
    Q_PROPERTY(QString day MEMBER day CONSTANT)
    Q_PROPERTY(QString relative MEMBER relative CONSTANT)
    Q_PROPERTY(QString scope MEMBER scope CONSTANT)
    Q_PROPERTY(bool hasChanges MEMBER hasChanges CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QString tint MEMBER tint CONSTANT)
    /// Of `IGTimelineChip`: a list of values is what a repeater's rows take.
    Q_PROPERTY(QVariantList chips MEMBER chips CONSTANT)
    Q_PROPERTY(int gapAbove MEMBER gapAbove CONSTANT)
    Q_PROPERTY(bool endsCard MEMBER endsCard CONSTANT)
    Q_PROPERTY(bool isLastCard MEMBER isLastCard CONSTANT)

public:
    /// The chip whose capsule holds `x`, in the line's coordinates; -1 for none.
    Q_INVOKABLE int chipAt(qreal x) const;
    /// Whether `x` falls on the avatar of a chip.
    Q_INVOKABLE bool avatarAt(qreal x) const;
    /// The account of the nth chip; empty for none.
    Q_INVOKABLE QString usernameOf(int chip) const;

    /// The head's day, how long ago, and which lists the snapshot holds.
    QString day;
    QString relative;
    QString scope;
    /// The dot of the rail glows.
    bool hasChanges = false;
    /// The line of a note or a group's label.
    QString icon;
    QString text;
    QString tint;
    /// A line of chips, in order.
    QVariantList chips;
    /// The space above the band, inside the card.
    int gapAbove = 0;
    bool endsCard = false;
    /// The rail ends with this card.
    bool isLastCard = false;

    bool operator==(const IGTimelineRow&) const = default;
};

/// A line of small print, or of the callout's size where it stands for an empty section.
struct IGNoteRow {
    Q_GADGET
    QML_VALUE_TYPE(noteRow)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(bool isCallout MEMBER isCallout CONSTANT)

public:
    QString text;
    bool isCallout = false;

    bool operator==(const IGNoteRow&) const = default;
};

/// The batch bar over a list whose accounts can be followed or unfollowed together.
struct IGBatchRow {
    Q_GADGET
    QML_VALUE_TYPE(batchRow)
    Q_PROPERTY(bool isFollow MEMBER isFollow CONSTANT)
    Q_PROPERTY(QStringList eligible MEMBER eligible CONSTANT)
    Q_PROPERTY(QString queued MEMBER queued CONSTANT)
    Q_PROPERTY(QString allText MEMBER allText CONSTANT)
    Q_PROPERTY(QString verb MEMBER verb CONSTANT)
    Q_PROPERTY(QString tip MEMBER tip CONSTANT)

public:
    bool isFollow = false;
    /// The accounts shown that the queue has not taken or done, in the list's order.
    QStringList eligible;
    /// "3 in queue"; empty while the queue is empty.
    QString queued;
    /// "All (1,204)": the button that selects every eligible account.
    QString allText;
    /// "Unfollow", "Follow back"
    QString verb;
    static QString verbOf(bool isFollow);
    QString tip;

    bool operator==(const IGBatchRow&) const = default;
};
