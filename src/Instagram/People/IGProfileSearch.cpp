#include "Instagram/People/IGProfileSearch.h"

#include "Instagram/People/TextKeys.h"

IGProfileSearch::IGProfileSearch(QString query)
    : m_query(std::move(query))
    , m_foldedQuery(TextKeys::folded(m_query))
    , m_queryMatcher(m_query)
    , m_foldedMatcher(m_foldedQuery)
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
    return isIn(m_queryMatcher, isLowerAlready ? username : username.toLower());
}

bool IGProfileSearch::matchesProfile(const IGProfileTable::Entry* entry) const
{
    if (!entry)
        return false;
    if (!m_foldedQuery.isEmpty() && isIn(m_foldedMatcher, entry->foldedName))
        return true;
    const auto& earlier = entry->profile.previousUsernames;
    return earlier && std::ranges::any_of(*earlier, std::bind_front(&IGProfileSearch::matchesUsername, this));
}
