/*
 * Takes a whole event row at once and tells QML only of the fields that differ from the row
 * before. The new value is stored first, then the account items get their username, then
 * rowChanged goes out, and last the signals of the single fields.
 */
#include "Views/Main/IGEventRowItem.h"

using namespace Qt::Literals::StringLiterals;

IGEventRowItem::IGEventRowItem(QQuickItem* parent)
    : IGListRowItem("event-"_L1, parent)
{
}

void IGEventRowItem::setRow(const IGEventRowData& row)
{
    if (row == m_row)
        return;
    // Every field is in place before any is told, so that a binding that reads two of them never sees them apart.
    const IGEventRowData before = std::exchange(m_row, row);
    // Comes before the signals, so that handlers find the account items already holding the new
    // account.
    setAccount(row.username);
    emit rowChanged();
    using Row = IGEventRowItem;
    tell(before.username != row.username, &Row::usernameChanged);
    tell(before.name != row.name, &Row::nameChanged);
    tell(before.subtitle != row.subtitle, &Row::subtitleChanged);
    tell(before.tint != row.tint, &Row::tintChanged);
    tell(before.mark != row.mark, &Row::markChanged);
    tell(before.markIcon != row.markIcon, &Row::markIconChanged);
    tell(before.markTitle != row.markTitle, &Row::markTitleChanged);
    tell(before.markText != row.markText, &Row::markTextChanged);
    tell(before.count != row.count, &Row::countTextChanged);
    tell(before.showsStatus != row.showsStatus, &Row::showsStatusChanged);
    tell(before.relation != row.relation, &Row::relationChanged);
    tell(before.relationTint != row.relationTint, &Row::relationTintChanged);
    tell(before.relationIcon != row.relationIcon, &Row::relationIconChanged);
    tell(before.offersUnfollow != row.offersUnfollow, &Row::offersUnfollowChanged);
    tell(before.hasQueueStatus != row.hasQueueStatus, &Row::hasQueueStatusChanged);
    tell(before.unfollowText != row.unfollowText, &Row::unfollowTextChanged);
    tell(before.isFirst != row.isFirst, &Row::isFirstChanged);
    tell(before.isLast != row.isLast, &Row::isLastChanged);
    // These flags hang on emptiness alone: a name going from "Ann" to "Bob" tells nameChanged but
    // not hasNameChanged, while going from "Ann" to empty tells both.
    tell(before.name.isEmpty() != row.name.isEmpty(), &Row::hasNameChanged);
    tell(before.count.isEmpty() != row.count.isEmpty(), &Row::hasCountChanged);
    tell(before.relation.isEmpty() != row.relation.isEmpty(), &Row::hasRelationChanged);
}
