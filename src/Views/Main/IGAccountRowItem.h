/*
 * Spreads one account row over separate read-only properties, so that QML can bind to each by
 * itself. The list writes `row` alone; `setRow` stores it and sends the signals, and the getters
 * then read straight from the stored row. Nothing is cached beside it, so the properties agree
 * with each other whenever a signal arrives.
 */
#pragma once

#include "Views/Main/DashboardRows.h"
#include "Views/Main/IGListRowItem.h"

/// The item under one account of an account list, holding the row that the list gives it; its first account item is
/// named "account-" and the account.
class IGAccountRowItem : public IGListRowItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(IGAccountRowData row READ row WRITE setRow NOTIFY rowChanged REQUIRED)
    Q_PROPERTY(QString username READ username NOTIFY usernameChanged)
    Q_PROPERTY(bool isMutual READ isMutual NOTIFY isMutualChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY countTextChanged)
    Q_PROPERTY(bool hasCount READ hasCount NOTIFY hasCountChanged)
    Q_PROPERTY(QString sinceText READ sinceText NOTIFY sinceTextChanged)
    Q_PROPERTY(bool hasSince READ hasSince NOTIFY hasSinceChanged)
    Q_PROPERTY(bool youFollow READ youFollow NOTIFY youFollowChanged)
    Q_PROPERTY(bool mayAct READ mayAct NOTIFY mayActChanged)
    Q_PROPERTY(bool actionPinned READ actionPinned NOTIFY actionPinnedChanged)
    Q_PROPERTY(QDateTime lastSync READ lastSync NOTIFY lastSyncChanged)
    Q_PROPERTY(QString menuAction READ menuAction NOTIFY menuActionChanged)
    Q_PROPERTY(bool menuActionIsUnfollow READ menuActionIsUnfollow NOTIFY menuActionIsUnfollowChanged)
    Q_PROPERTY(bool selecting READ selecting NOTIFY selectingChanged)
    Q_PROPERTY(bool isSelected READ isSelected NOTIFY isSelectedChanged)
    Q_PROPERTY(bool isFirst READ isFirst NOTIFY isFirstChanged)
    Q_PROPERTY(bool isLast READ isLast NOTIFY isLastChanged)

public:
    // `row` is a required property, so QML that creates the item must supply it.
    explicit IGAccountRowItem(QQuickItem* parent = nullptr);

    // The reference is to the item's own member: the next `setRow` changes what it shows, and it
    // must not outlive the item. Copy the row to keep it.
    const IGAccountRowData& row() const { return m_row; }
    // The one way to change what the item shows; it takes the row as a whole, never a single
    // field.
    void setRow(const IGAccountRowData& row);

    QString username() const { return m_row.username; }
    bool isMutual() const { return m_row.isMutual; }
    QString countText() const { return m_row.count; }
    // Derived from the text on each read, so it cannot disagree with `countText`; an empty text is
    // how the row says that no count is stored.
    bool hasCount() const { return !m_row.count.isEmpty(); }
    QString sinceText() const { return m_row.since; }
    bool hasSince() const { return !m_row.since.isEmpty(); }
    bool youFollow() const { return m_row.youFollow; }
    bool mayAct() const { return m_row.mayAct; }
    bool actionPinned() const { return m_row.actionPinned; }
    QDateTime lastSync() const { return m_row.lastSync; }
    QString menuAction() const { return m_row.menuAction; }
    bool menuActionIsUnfollow() const { return m_row.menuActionIsUnfollow; }
    bool selecting() const { return m_row.selecting; }
    bool isSelected() const { return m_row.isSelected; }
    bool isFirst() const { return m_row.isFirst; }
    bool isLast() const { return m_row.isLast; }

signals:
    // Sent before the signals of the single properties, with the new row already in place.
    void rowChanged();
    void usernameChanged();
    void isMutualChanged();
    void countTextChanged();
    void hasCountChanged();
    void sinceTextChanged();
    void hasSinceChanged();
    void youFollowChanged();
    void mayActChanged();
    void actionPinnedChanged();
    void lastSyncChanged();
    void menuActionChanged();
    void menuActionIsUnfollowChanged();
    void selectingChanged();
    void isSelectedChanged();
    void isFirstChanged();
    void isLastChanged();

private:
    // Until the first `setRow` this is a default row: empty texts, false flags and an invalid
    // `lastSync`. Setting an equal default row therefore sends no signal.
    IGAccountRowData m_row;
};
