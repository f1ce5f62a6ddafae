#pragma once

#include <QObject>
#include <QtQml/qqml.h>

/// Which account the quick look shows, if any: the context menus and the Space key set it, the peek view shows it.
/// `underPointer` is the account whose chip or row the pointer rests on, for the Space key.
class IGPeek : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(QString underPointer READ underPointer NOTIFY underPointerChanged)

public:
    QString shown() const { return m_shown; }
    void setShown(const QString& username)
    {
        if (m_shown == username)
            return;
        m_shown = username;
        emit shownChanged();
    }

    QString underPointer() const { return m_underPointer; }

    /// The pointer entered or left the item of `username`. Leaving another account's item changes nothing.
    Q_INVOKABLE void hover(const QString& username, bool inside)
    {
        if (inside == (m_underPointer == username))
            return; // already so, or another account's item that the pointer left
        m_underPointer = inside ? username : QString();
        emit underPointerChanged();
    }

    /// Shows the account under the pointer; false when there is none.
    Q_INVOKABLE bool peekUnderPointer()
    {
        if (m_underPointer.isEmpty())
            return false;
        setShown(m_underPointer);
        return true;
    }

signals:
    void shownChanged();
    void underPointerChanged();

private:
    QString m_shown;
    QString m_underPointer;
};
