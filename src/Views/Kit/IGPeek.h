#pragma once

#include <QObject>
#include <QtQml/qqml.h>

/// Which account the quick look shows, if any: the context menus and the Space key set it, the peek view shows it.
class IGPeek : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString shown READ shown WRITE setShown NOTIFY shownChanged)

public:
    QString shown() const { return m_shown; }
    void setShown(const QString& username)
    {
        if (m_shown == username)
            return;
        m_shown = username;
        emit shownChanged();
    }

signals:
    void shownChanged();

private:
    QString m_shown;
};
