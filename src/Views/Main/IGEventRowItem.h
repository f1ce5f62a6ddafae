/*
 * Presents one event to QML as many small read-only properties over a single stored row. The row
 * is the only thing written; the getters read straight from it, so they all move to the new event
 * together, and setRow() decides which of their signals to send. The base class passes the account
 * on to the items that show it.
 */
#pragma once

#include "Views/Main/DashboardRows.h"
#include "Views/Main/IGListRowItem.h"

/// The item under one event of an event list, holding the row that the list gives it; its first account item is
/// named "event-" and the account.
class IGEventRowItem : public IGListRowItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(IGEventRowData row READ row WRITE setRow NOTIFY rowChanged REQUIRED)
    Q_PROPERTY(QString username READ username NOTIFY usernameChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY subtitleChanged)
    Q_PROPERTY(QString tint READ tint NOTIFY tintChanged)
    Q_PROPERTY(QString mark READ mark NOTIFY markChanged)
    Q_PROPERTY(QString markIcon READ markIcon NOTIFY markIconChanged)
    Q_PROPERTY(QString markTitle READ markTitle NOTIFY markTitleChanged)
    Q_PROPERTY(QString markText READ markText NOTIFY markTextChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY countTextChanged)
    Q_PROPERTY(bool showsStatus READ showsStatus NOTIFY showsStatusChanged)
    Q_PROPERTY(QString relation READ relation NOTIFY relationChanged)
    Q_PROPERTY(QString relationTint READ relationTint NOTIFY relationTintChanged)
    Q_PROPERTY(QString relationIcon READ relationIcon NOTIFY relationIconChanged)
    Q_PROPERTY(bool offersUnfollow READ offersUnfollow NOTIFY offersUnfollowChanged)
    Q_PROPERTY(bool hasQueueStatus READ hasQueueStatus NOTIFY hasQueueStatusChanged)
    Q_PROPERTY(QString unfollowText READ unfollowText NOTIFY unfollowTextChanged)
    Q_PROPERTY(bool isFirst READ isFirst NOTIFY isFirstChanged)
    Q_PROPERTY(bool isLast READ isLast NOTIFY isLastChanged)
    Q_PROPERTY(bool hasName READ hasName NOTIFY hasNameChanged)
    Q_PROPERTY(bool hasCount READ hasCount NOTIFY hasCountChanged)
    Q_PROPERTY(bool hasRelation READ hasRelation NOTIFY hasRelationChanged)

public:
    explicit IGEventRowItem(QQuickItem* parent = nullptr);

    // The reference stays good while the item lives, but what it refers to changes with the next
    // setRow().
    const IGEventRowData& row() const { return m_row; }
    // Does nothing for an equal row. Otherwise it replaces the stored row as a whole, with no
    // merging of fields.
    void setRow(const IGEventRowData& row);

    // A field added here needs its property, getter and signal, and also a line in setRow() that
    // compares it; without that line bindings would keep the old value.
    QString username() const { return m_row.username; }
    QString name() const { return m_row.name; }
    QString subtitle() const { return m_row.subtitle; }
    QString tint() const { return m_row.tint; }
    QString mark() const { return m_row.mark; }
    QString markIcon() const { return m_row.markIcon; }
    QString markTitle() const { return m_row.markTitle; }
    QString markText() const { return m_row.markText; }
    // Reads the row's `count`, which is text and is shown as it stands.
    QString countText() const { return m_row.count; }
    bool showsStatus() const { return m_row.showsStatus; }
    QString relation() const { return m_row.relation; }
    QString relationTint() const { return m_row.relationTint; }
    QString relationIcon() const { return m_row.relationIcon; }
    bool offersUnfollow() const { return m_row.offersUnfollow; }
    // A field of the row itself, unlike the flags below that are worked out from whether a text is
    // empty.
    bool hasQueueStatus() const { return m_row.hasQueueStatus; }
    QString unfollowText() const { return m_row.unfollowText; }
    bool isFirst() const { return m_row.isFirst; }
    bool isLast() const { return m_row.isLast; }
    bool hasName() const { return !m_row.name.isEmpty(); }
    // Tests for text, not for a number: a count of "0" is still a count.
    bool hasCount() const { return !m_row.count.isEmpty(); }
    bool hasRelation() const { return !m_row.relation.isEmpty(); }

signals:
    // Sent for any difference between two rows, ahead of the signals of the single fields.
    void rowChanged();
    void usernameChanged();
    void nameChanged();
    void subtitleChanged();
    void tintChanged();
    void markChanged();
    void markIconChanged();
    void markTitleChanged();
    void markTextChanged();
    void countTextChanged();
    void showsStatusChanged();
    void relationChanged();
    void relationTintChanged();
    void relationIconChanged();
    void offersUnfollowChanged();
    void hasQueueStatusChanged();
    void unfollowTextChanged();
    void isFirstChanged();
    void isLastChanged();
    // Sent only when a text turns from empty to filled or back: a count going from "3" to "4"
    // leaves hasCount true and this group silent.
    void hasNameChanged();
    void hasCountChanged();
    void hasRelationChanged();

private:
    // The one copy of the event's data; it changes only in setRow().
    IGEventRowData m_row;
};
