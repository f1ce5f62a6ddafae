#pragma once

#include "Instagram/History/IGEvent.h"

#include <QHash>
#include <QList>

#include <array>

/// Each username's events. They are kept in a few tables, each of its own usernames, so that a long history fills
/// them side by side; a username's table follows from the username alone.
class IGEventsByUser {
public:
    static constexpr int tableCount = 4;
    using Table = QHash<QString, QList<IGEvent>>;

    /// Empty for a username without events.
    QList<IGEvent> value(const QString& username) const { return m_tables[size_t(tableOf(username))].value(username); }
    bool contains(const QString& username) const { return m_tables[size_t(tableOf(username))].contains(username); }
    QList<IGEvent>& operator[](const QString& username) { return m_tables[size_t(tableOf(username))][username]; }
    /// The number of usernames.
    qsizetype size() const;

    static int tableOf(QStringView username) { return int(qHash(username, 0) % tableCount); }
    Table& table(int index) { return m_tables[size_t(index)]; }

private:
    std::array<Table, tableCount> m_tables;
};
