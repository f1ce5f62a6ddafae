#pragma once

#include "Platform/Time.h"

#include <QList>

/// What is known of a stored cookie.
struct CookieNote {
    QString name;
    /// With a leading dot when the cookie also goes to subdomains.
    QString domain;
    QString path;
    bool isEmpty = false;
    /// Noted only for cookies that are no secret.
    QString value;
    /// On the system's clock, which is the one that the web engine goes by.
    std::optional<Instant> expiresAt;

    QString host() const { return domain.startsWith(u'.') ? domain.mid(1) : domain; }
    bool operator==(const CookieNote&) const = default;
};

/// A file of notes on the cookies that the web engine holds. The engine announces changes but never what it kept from
/// an earlier run, and asking it would mean starting it.
class CookieLedger {
public:
    explicit CookieLedger(QString path);

    /// Those that have not expired, oldest first.
    QList<CookieNote> notes() const;

    void add(const CookieNote& note);
    void remove(const CookieNote& note);

    /// Writes the file if anything has changed.
    void save();

private:
    QString m_path;
    QList<CookieNote> m_notes;
    QList<CookieNote> m_saved;
};
