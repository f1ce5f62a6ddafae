/*
 * Passes one account name to a list of QML objects. Both ways in, an object joining the list and a
 * new account arriving, end in giveAccount(), so their order does not matter.
 */
#include "Views/Main/IGListRowItem.h"

IGListRowItem::IGListRowItem(QLatin1StringView namePrefix, QQuickItem* parent)
    : QQuickItem(parent)
    , m_namePrefix(namePrefix)
{
}

QQmlListProperty<QObject> IGListRowItem::accountItems()
{
    return QQmlListProperty<QObject>(
        this, nullptr,
        [](QQmlListProperty<QObject>* list, QObject* item) {
            auto* self = static_cast<IGListRowItem*>(list->object);
            self->m_accountItems.append(item);
            // An item that joins late gets the present account at once.
            self->giveAccount(item);
        },
        [](QQmlListProperty<QObject>* list) {
            return static_cast<IGListRowItem*>(list->object)->m_accountItems.size();
        },
        [](QQmlListProperty<QObject>* list, qsizetype index) {
            return static_cast<IGListRowItem*>(list->object)->m_accountItems.at(index);
        },
        [](QQmlListProperty<QObject>* list) { static_cast<IGListRowItem*>(list->object)->m_accountItems.clear(); });
}

void IGListRowItem::setAccount(const QString& username)
{
    if (username == m_username)
        return;
    m_username = username;
    for (QObject* item : std::as_const(m_accountItems))
        giveAccount(item);
}

void IGListRowItem::giveAccount(QObject* item) const
{
    if (!item)
        return;
    // Set by name, so the items need no common type; one that declares no such property just gets
    // a dynamic one.
    item->setProperty("username", m_username);
    if (item == m_accountItems.first())
        item->setObjectName(QString(m_namePrefix) + m_username);
}
