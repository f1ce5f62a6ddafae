#pragma once

#include <QQmlListProperty>
#include <QQuickItem>

/// What the items under the rows of the account and event lists share. A list gives its rows other accounts at every
/// step of a scroll; a field read from a row's value in QML took a wrapper of the script engine's for the value and a
/// string for the field at each reuse, so that a drag across a long list had the engine's collector run every few
/// steps. A row item holds its value in C++ and tells each field apart, only when it changes, and gives the account to
/// the items listed in `accountItems` through their `username`, without a binding of their own; the first of them is
/// named after the account, with the prefix that the row gives.
class IGListRowItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQmlListProperty<QObject> accountItems READ accountItems)

public:
    QQmlListProperty<QObject> accountItems();

protected:
    IGListRowItem(QLatin1StringView namePrefix, QQuickItem* parent);

    /// Gives `username` to the account items.
    void setAccount(const QString& username);

    /// Emits `signal` of `this` when `changed`.
    template <typename Row>
    void tell(bool changed, void (Row::*signal)())
    {
        if (changed)
            (static_cast<Row*>(this)->*signal)();
    }

private:
    void giveAccount(QObject* item) const;

    QLatin1StringView m_namePrefix;
    QString m_username;
    QList<QObject*> m_accountItems;
};
