#pragma once

#include <QSet>
#include <QString>

/// Whose profiles or saved photos changed.
struct IGProfileChanges {
    /// Too many to name: any profile may have changed, and `usernames` is empty.
    bool isEverything = false;
    QSet<QString> usernames;

    bool contains(const QString& username) const { return isEverything || usernames.contains(username); }
};
