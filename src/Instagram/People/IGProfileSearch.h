#pragma once

#include "Instagram/People/IGProfileTable.h"

#include <QStringMatcher>

/// A search text, prepared once to be tried on many accounts. It finds a username, a display name whatever its case
/// and diacritics, and an earlier username. The empty text finds everyone.
class IGProfileSearch {
public:
    /// `query` is trimmed, in lower case and without "@".
    explicit IGProfileSearch(QString query);

    bool matches(const QString& username, const IGProfileTable& profiles) const;

    // The two halves of `matches`, for a caller that looks the profile up only when the username does not match.
    bool isEmpty() const { return m_query.isEmpty(); }
    bool matchesUsername(const QString& username) const;
    /// `entry` is null for an account without a profile.
    bool matchesProfile(const IGProfileTable::Entry* entry) const;

private:
    static bool isIn(const QStringMatcher& matcher, QStringView text) { return matcher.indexIn(text) >= 0; }

    QString m_query;
    QString m_foldedQuery;
    // Prepared once for the many texts that a list holds.
    QStringMatcher m_queryMatcher;
    QStringMatcher m_foldedMatcher;
};
