#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The rows of a tracked account's detail, each kind a type of its own, and the chips above them.

/// A chip that narrows the changes to one kind, or shows every kind when `kind` is −1. `color` is a token's name.
struct IGTrackedChip {
    Q_GADGET
    QML_VALUE_TYPE(trackedChip)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString count MEMBER count)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString color MEMBER color)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    int kind = -1;
    QString title;
    /// Its digits grouped.
    QString count;
    /// Empty for none.
    QString symbol;
    QString color;
    bool selected = false;

    bool operator==(const IGTrackedChip&) const = default;
};

/// Where the detail has no changes to show yet, or none that pass the filter.
struct IGTrackedPlaceholder {
    Q_GADGET
    QML_VALUE_TYPE(trackedPlaceholder)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString text MEMBER text)

public:
    QString symbol;
    QString title;
    QString text;
};

/// The head of a read's card: its day and the time between it and the read before.
struct IGTrackedReadRow {
    Q_GADGET
    QML_VALUE_TYPE(trackedRead)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString range MEMBER range)

public:
    QString title;
    QString range;
};

/// An account in a box or in the current list, with how it stands with the user: "follows you", in the colour of
/// the token `detailColor`; both empty for nobody the user knows.
struct IGTrackedPerson {
    Q_GADGET
    QML_VALUE_TYPE(trackedPerson)
    Q_PROPERTY(QString username MEMBER username)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QString detailColor MEMBER detailColor)

public:
    QString username;
    QString detail;
    QString detailColor;

    bool operator==(const IGTrackedPerson&) const = default;
};

/// One box's piece of a line of boxes, in the colour of its kind. A line of titles fills `kind`, `title`, `symbol`
/// and `count`; a line of people `inBox`, `person` (while `inBox`) and `cap`, where the box ends below its last
/// account; a line of ends `cap`.
struct IGTrackedBoxCell {
    Q_GADGET
    QML_VALUE_TYPE(trackedBoxCell)
    Q_PROPERTY(QString color MEMBER color)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString count MEMBER count)
    Q_PROPERTY(bool inBox MEMBER inBox)
    Q_PROPERTY(bool cap MEMBER cap)
    Q_PROPERTY(IGTrackedPerson person MEMBER person)

public:
    QString color;
    int kind = -1;
    QString title;
    QString symbol;
    QString count;
    bool inBox = false;
    bool cap = false;
    IGTrackedPerson person;

    bool operator==(const IGTrackedBoxCell&) const = default;
};

/// A line of kind boxes side by side: their titles, one account of each, or their ends. `first` is the card's first
/// line.
struct IGTrackedBoxLine {
    Q_GADGET
    QML_VALUE_TYPE(trackedBoxLine)
    Q_PROPERTY(QList<IGTrackedBoxCell> cells MEMBER cells)
    Q_PROPERTY(bool first MEMBER first)

public:
    QList<IGTrackedBoxCell> cells;
    bool first = false;
};

/// The heading of the current list, which opens and closes it.
struct IGTrackedListHead {
    Q_GADGET
    QML_VALUE_TYPE(trackedListHead)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString count MEMBER count)
    Q_PROPERTY(QString alsoFollowed MEMBER alsoFollowed)
    Q_PROPERTY(bool open MEMBER open)

public:
    /// "Who @star follows now"
    QString title;
    /// Its digits grouped.
    QString count;
    /// "3 you also follow"; empty for none.
    QString alsoFollowed;
    bool open = false;
};

/// A line of the current list, one account a column.
struct IGTrackedEntriesRow {
    Q_GADGET
    QML_VALUE_TYPE(trackedEntries)
    Q_PROPERTY(QList<IGTrackedPerson> cells MEMBER cells)

public:
    QList<IGTrackedPerson> cells;
};

/// The button under the current list that shows more of it: "Show 100 more".
struct IGTrackedMore {
    Q_GADGET
    QML_VALUE_TYPE(trackedMore)
    Q_PROPERTY(QString text MEMBER text)

public:
    QString text;
};
