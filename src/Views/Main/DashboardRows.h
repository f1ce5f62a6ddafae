#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>

// The rows of the dashboard's one list, each a kind of its own.

/// The latest import held one list only.
struct IGLatestImportRow {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString detail MEMBER detail CONSTANT)

public:
    QString title;
    QString detail;
};

/// An import under way, its outcome and its errors.
struct IGImportActivityRow {
    Q_GADGET
    Q_PROPERTY(bool isImporting MEMBER isImporting CONSTANT)
    Q_PROPERTY(QString message MEMBER message CONSTANT)
    Q_PROPERTY(QStringList errors MEMBER errors CONSTANT)

public:
    bool isImporting = false;
    QString message;
    QStringList errors;
};

/// What opens a page.
struct IGPageHeaderRow {
    Q_GADGET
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
};

/// The overview's four figures. Each is a map: `title`, `value`, `delta` (text, empty for none), `isGood`, `icon`,
/// `tint`, `tab`, `isAvailable` and `series`.
struct IGMetricsRow {
    Q_GADGET
    Q_PROPERTY(QVariantList metrics MEMBER metrics CONSTANT)

public:
    QVariantList metrics;
};

/// How the two lists overlap.
struct IGRelationshipRow {
    Q_GADGET
    Q_PROPERTY(int mutual MEMBER mutual CONSTANT)
    Q_PROPERTY(int fans MEMBER fans CONSTANT)
    Q_PROPERTY(int notBack MEMBER notBack CONSTANT)
    Q_PROPERTY(QString mutualText MEMBER mutualText CONSTANT)
    Q_PROPERTY(QString fansText MEMBER fansText CONSTANT)
    Q_PROPERTY(QString notBackText MEMBER notBackText CONSTANT)

public:
    int mutual = 0;
    int fans = 0;
    int notBack = 0;
    QString mutualText;
    QString fansText;
    QString notBackText;
};

/// A placeholder where a list has nothing to show, or cannot be shown.
struct IGNoticeRow {
    Q_GADGET
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString subtitle MEMBER subtitle CONSTANT)

public:
    QString icon;
    QString title;
    QString subtitle;
};

/// A heading inside a page: the day of a group of events, or a section of the gone page.
struct IGSectionRow {
    Q_GADGET
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString tip MEMBER tip CONSTANT)
    Q_PROPERTY(bool isAlert MEMBER isAlert CONSTANT)

public:
    QString icon;
    QString title;
    QString tip;
    bool isAlert = false;
};

/// One account, in an event list or an account list.
struct IGPersonRow {
    Q_GADGET
    Q_PROPERTY(QString username MEMBER username CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString detail MEMBER detail CONSTANT)
    Q_PROPERTY(QString mark MEMBER mark CONSTANT)
    Q_PROPERTY(bool isSelected MEMBER isSelected CONSTANT)

public:
    QString username;
    /// The display name, when one is stored.
    QString name;
    QString detail;
    /// A short tag such as "Still following"; empty for none.
    QString mark;
    bool isSelected = false;
};

/// A line of small print.
struct IGNoteRow {
    Q_GADGET
    Q_PROPERTY(QString text MEMBER text CONSTANT)

public:
    QString text;
};

/// The batch bar over a list whose accounts can be followed or unfollowed together.
struct IGBatchRow {
    Q_GADGET
    Q_PROPERTY(bool isFollow MEMBER isFollow CONSTANT)
    Q_PROPERTY(QStringList eligible MEMBER eligible CONSTANT)
    Q_PROPERTY(QString queued MEMBER queued CONSTANT)
    Q_PROPERTY(QString verb MEMBER verb CONSTANT)
    Q_PROPERTY(QString tip MEMBER tip CONSTANT)

public:
    bool isFollow = false;
    /// The accounts shown that the queue has not taken or done, in the list's order.
    QStringList eligible;
    /// "3 in queue"; empty while the queue is empty.
    QString queued;
    /// "Unfollow", "Follow back"
    QString verb;
    QString tip;
};
