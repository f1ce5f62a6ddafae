/*
 * Counts usernames by adding up the tables, as each username belongs to just one.
 */
#include "Instagram/History/IGEventsByUser.h"

qsizetype IGEventsByUser::size() const
{
    qsizetype usernames = 0;
    for (const Table& table : m_tables)
        usernames += table.size();
    return usernames;
}
