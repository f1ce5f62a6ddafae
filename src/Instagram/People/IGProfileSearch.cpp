#include "Instagram/People/IGProfileSearch.h"

#include "Instagram/People/TextKeys.h"

IGProfileSearch::IGProfileSearch(QString query)
    : m_query(std::move(query))
    , m_foldedQuery(TextKeys::folded(m_query))
{
}

bool IGProfileSearch::matches(const QString& username, const IGProfileTable& profiles) const
{
    return isEmpty() || matchesUsername(username) || matchesProfile(profiles.entry(username));
}

bool IGProfileSearch::matchesUsername(const QString& username) const
{
    const bool isLowerAlready =
        std::ranges::none_of(username, [](QChar c) { return c > u'z' || (c >= u'A' && c <= u'Z'); });
    return isLowerAlready ? username.contains(m_query) : username.toLower().contains(m_query);
}

bool IGProfileSearch::matchesProfile(const IGProfileTable::Entry* entry) const
{
    if (!entry)
        return false;
    if (!m_foldedQuery.isEmpty() && entry->foldedName.contains(m_foldedQuery))
        return true;
    const auto& earlier = entry->profile.previousUsernames;
    return earlier && std::ranges::any_of(*earlier, std::bind_front(&IGProfileSearch::matchesUsername, this));
}
