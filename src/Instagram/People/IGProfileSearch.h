#pragma once

#include "Instagram/People/IGProfileTable.h"

/// A search text, prepared once to be tried on many accounts. It finds a username, a display name whatever its case
/// and diacritics, and an earlier username. The empty text finds everyone.
class IGProfileSearch {
public:
    /// `query` is trimmed, in lower case and without "@".
    explicit IGProfileSearch(QString query);

    bool matches(const QString& username, const IGProfileTable& profiles) const;

private:
    bool isIn(const QString& username) const;

    QString m_query;
    QString m_foldedQuery;
};
