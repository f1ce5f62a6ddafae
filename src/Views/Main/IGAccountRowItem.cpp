/*
 * Swaps in a whole row, then compares the old one with the new field by field to decide which
 * properties have changed. A binding to one property is thus not bothered by a change in another,
 * while `rowChanged` goes out for any difference.
 */
#include "Views/Main/IGAccountRowItem.h"

using namespace Qt::Literals::StringLiterals;

IGAccountRowItem::IGAccountRowItem(QQuickItem* parent)
    : IGListRowItem("account-"_L1, parent)
{
}

void IGAccountRowItem::setRow(const IGAccountRowData& row)
{
    // An equal row ends here, before the account is set again or any signal goes out.
    if (row == m_row)
        return;
    // Every field is in place before any is told, so that a binding that reads two of them never sees them apart.
    const IGAccountRowData before = std::exchange(m_row, row);
    setAccount(row.username);
    emit rowChanged();
    using Row = IGAccountRowItem;
    tell(before.username != row.username, &Row::usernameChanged);
    tell(before.isMutual != row.isMutual, &Row::isMutualChanged);
    tell(before.count != row.count, &Row::countTextChanged);
    // Follows emptiness, not the text: "1.2K followers" becoming "1.3K followers" changes
    // `countText` but not `hasCount`, while "" becoming "1.2K followers" changes both.
    tell(before.count.isEmpty() != row.count.isEmpty(), &Row::hasCountChanged);
    tell(before.since != row.since, &Row::sinceTextChanged);
    tell(before.since.isEmpty() != row.since.isEmpty(), &Row::hasSinceChanged);
    tell(before.youFollow != row.youFollow, &Row::youFollowChanged);
    tell(before.mayAct != row.mayAct, &Row::mayActChanged);
    tell(before.actionPinned != row.actionPinned, &Row::actionPinnedChanged);
    tell(before.lastSync != row.lastSync, &Row::lastSyncChanged);
    tell(before.menuAction != row.menuAction, &Row::menuActionChanged);
    tell(before.menuActionIsUnfollow != row.menuActionIsUnfollow, &Row::menuActionIsUnfollowChanged);
    tell(before.selecting != row.selecting, &Row::selectingChanged);
    tell(before.isSelected != row.isSelected, &Row::isSelectedChanged);
    tell(before.isFirst != row.isFirst, &Row::isFirstChanged);
    // A field added to the row needs its own comparison in this list, or bindings to its property
    // go stale.
    tell(before.isLast != row.isLast, &Row::isLastChanged);
}
