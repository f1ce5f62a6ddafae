#include "Instagram/People/IGListQuery.h"

#include "Instagram/People/IGProfileSearch.h"
#include "Instagram/People/TextKeys.h"

#include <QtEndian>

namespace {

/// Gathers a key of bytes for each row and orders the rows by it; equal keys keep their order.
class KeyedRows {
public:
    void add(qsizetype position, const auto& appendKey)
    {
        const size_t begin = m_keys.size();
        appendKey(m_keys);
        std::array<char, 16> head{};
        m_keys.copy(head.data(), head.size(), begin);
        m_rows.push_back({{qFromBigEndian<quint64>(&head[0]), qFromBigEndian<quint64>(&head[8])},
                          quint32(begin),
                          quint32(m_keys.size() - begin),
                          position});
    }

    std::vector<qsizetype> sortedPositions()
    {
        std::ranges::sort(m_rows, [this](const Row& a, const Row& b) {
            if (a.head != b.head)
                return a.head < b.head;
            const int order = keyOf(a).compare(keyOf(b));
            return order != 0 ? order < 0 : a.position < b.position;
        });
        std::vector<qsizetype> positions(m_rows.size());
        std::ranges::transform(m_rows, positions.begin(), &Row::position);
        return positions;
    }

private:
    struct Row {
        /// The start of the key, which settles nearly every comparison without a look at the key itself.
        std::pair<quint64, quint64> head;
        quint32 begin;
        quint32 length;
        qsizetype position;
    };

    std::string_view keyOf(const Row& row) const { return {m_keys.data() + row.begin, row.length}; }

    std::vector<Row> m_rows;
    std::string m_keys;
};

void appendDescendingKey(std::string& keys, qint64 value)
{
    std::array<char, 8> bytes;
    qToBigEndian(quint64(std::numeric_limits<qint64>::max()) - quint64(value), bytes.data());
    keys.append(bytes.data(), bytes.size());
}

/// Accounts without a display name follow the others, in the order of their usernames.
void appendNameKey(std::string& keys, const QString& username, const IGProfileTable::Entry* entry)
{
    const bool isNamed = entry && !entry->nameKey.empty();
    keys += isNamed ? '0' : '1';
    if (isNamed)
        keys += entry->nameKey;
    else
        TextKeys::appendNaturalKey(keys, username);
}

void appendKey(std::string& keys, IGSort sort, const IGAccount& account, const IGProfileTable::Entry* entry)
{
    switch (sort) {
    case IGSort::standard: break;
    case IGSort::followers: appendDescendingKey(keys, entry ? entry->profile.followerCount.value_or(-1) : -1); break;
    case IGSort::recent:
        appendDescendingKey(keys, account.since.value_or(Instant::min()).time_since_epoch().count());
        break;
    case IGSort::username: TextKeys::appendScalarKey(keys, account.username); break;
    case IGSort::name: appendNameKey(keys, account.username, entry); break;
    }
}

bool needsProfileForKey(IGSort sort)
{
    return sort == IGSort::followers || sort == IGSort::name;
}

} // namespace

IGAccountList IGListQuery::apply(const IGAccountList& accounts, const IGProfileTable& profiles) const
{
    if (*this == IGListQuery())
        return accounts;

    // Each profile is looked up at most once, and only when the row needs it: the lookups cost more than the rest.
    const IGProfileSearch text(search);
    std::vector<qsizetype> kept;
    KeyedRows rows;
    for (qsizetype position = 0; position < accounts.size(); ++position) {
        const IGAccount& account = accounts[position];
        std::optional<const IGProfileTable::Entry*> found;
        const auto entry = [&] {
            if (!found)
                found = profiles.entry(account.username);
            return *found;
        };
        if (!text.isEmpty() && !text.matchesUsername(account.username) && !text.matchesProfile(entry()))
            continue;
        if (kind != IGKindFilter::all && !accepts(kind, entry() ? &entry()->profile : nullptr))
            continue;
        if (sort == IGSort::standard)
            kept.push_back(position);
        else
            rows.add(position, [&](std::string& keys) {
                appendKey(keys, sort, account, needsProfileForKey(sort) ? entry() : nullptr);
            });
    }
    return accounts.picked(sort == IGSort::standard ? kept : rows.sortedPositions());
}

bool IGListQuery::dependsOnProfiles() const
{
    return !search.isEmpty() || kind != IGKindFilter::all || sort == IGSort::followers || sort == IGSort::name;
}
