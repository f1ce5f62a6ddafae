#pragma once

#include "Platform/Completion.h"

#include <QHash>
#include <QSet>

#include <map>

/// The usernames that wait for a lookup: those asked for on screen, newest first, then the background list in its
/// order. A name counts once, and stays until it is finished.
class LookupQueue {
public:
    int size() const;
    bool isEmpty() const { return size() == 0; }

    /// The next name. The queue must not be empty.
    QString front() const;

    /// `usernames` holds no repeats; `members` the same names, when they are at hand.
    void setBackground(const QStringList& usernames);
    void setBackground(QStringList usernames, QSet<QString> members);

    /// Puts the name on top of the on-screen stack.
    void request(const QString& username, bool wantsDetails);
    bool wantsDetails(const QString& username) const;

    /// Waits until the requested name is finished or released. When its last waiter is cancelled, the request is
    /// withdrawn.
    QCoro::Task<> wait(QString username, std::stop_token stop);

    /// Takes the name out of both lists and resumes whoever waits for it.
    void finish(const QString& username);

    /// Resumes everyone who waits. Their names stay.
    void releaseWaiters();

    void clear();

private:
    struct Request {
        qint64 order = 0;
        bool wantsDetails = false;
    };

    struct Waiters {
        Completion<> done;
        int count = 0;
    };

    void withdraw(const QString& username);

    std::map<qint64, QString> m_stack;
    QHash<QString, Request> m_requests;
    qint64 m_lastOrder = 0;
    QHash<QString, Waiters> m_waiters;

    /// Finished names leave the list only when they reach its front; the set is exact.
    QStringList m_background;
    QSet<QString> m_inBackground;
    int m_inBoth = 0;
};
