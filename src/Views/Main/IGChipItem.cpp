/*
 * Holds the fields of one chip's item and tells of each only when its value changes; place and
 * width are the item's own geometry, with no second copy. Its line pushes the fields in, and the
 * one thing the item sends back is a gain or loss of active focus, which reaches the line through
 * the parent item.
 */
#include "Views/Main/IGChipItem.h"

#include "Views/Main/DashboardRows.h"
#include "Views/Main/IGChipLine.h"

using namespace Qt::Literals::StringLiterals;

IGChipItem::IGChipItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    setHeight(IGTimelineChip::height);
}

void IGChipItem::setIndex(int index)
{
    // The exchange stores the new value and returns the old one, so setting 2 over 2 emits
    // nothing.
    if (std::exchange(m_index, index) != index)
        emit indexChanged();
}

void IGChipItem::setUsername(const QString& username)
{
    if (m_username == username)
        return;
    m_username = username;
    // A chip that its line does not use has no account, and no name that a search for one would find.
    setObjectName(username.isEmpty() ? QString() : u"chip-"_s + username);
    emit usernameChanged();
}

void IGChipItem::setHandle(const QString& handle)
{
    if (m_handle == handle)
        return;
    m_handle = handle;
    emit handleChanged();
}

void IGChipItem::setChipX(qreal x)
{
    if (x == this->x())
        return;
    setX(x);
    emit chipXChanged();
}

void IGChipItem::setChipWidth(qreal width)
{
    if (width == this->width())
        return;
    setWidth(width);
    emit chipWidthChanged();
}

void IGChipItem::setHasMarks(bool hasMarks)
{
    if (std::exchange(m_hasMarks, hasMarks) != hasMarks)
        emit hasMarksChanged();
}

void IGChipItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemActiveFocusHasChanged)
        return;
    // With no parent, or one of another type, the cast gives null and the change goes untold.
    if (auto* line = qobject_cast<IGChipLine*>(parentItem()))
        line->chipFocusChanged(*this, data.boolValue);
}
