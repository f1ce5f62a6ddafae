/*
 * Builds, narrows and compares lists that hold pointers into shared storage. A constructor moves
 * its accounts into fresh storage, while `filtered` and `picked` copy only pointers and share the
 * storage they came from, so even a short result keeps all of it alive. Both ways end in `over`.
 */
#include "Instagram/History/IGAccountList.h"

#include "Core/JsonReader.h"
#include "Core/JsonWriter.h"

static_assert(std::ranges::random_access_range<IGAccountList>);

IGAccountList::IGAccountList(std::vector<IGAccount> accounts)
{
    auto storage = std::make_shared<Storage>();
    std::vector<const Entry*> entries;
    entries.reserve(accounts.size());
    // The pointers taken here stay valid as the storage grows, because a deque never moves its
    // elements on `emplace_back`.
    for (IGAccount& account : accounts)
        entries.push_back(&storage->emplace_back(Entry{std::move(account)}));
    *this = over(std::move(storage), std::move(entries));
}

IGAccountList::IGAccountList(const QList<IGAccount>& accounts)
    : IGAccountList(std::vector<IGAccount>(accounts.begin(), accounts.end()))
{
}

IGAccountList::IGAccountList(std::initializer_list<IGAccount> accounts)
    : IGAccountList(std::vector<IGAccount>(accounts))
{
}

IGAccountList IGAccountList::over(std::shared_ptr<const void> storage, std::vector<const Entry*> entries)
{
    IGAccountList list;
    // An empty list keeps `m_data` null and holds on to no storage, so `m_data` may be followed
    // only after a check for emptiness.
    if (!entries.empty())
        list.m_data = std::make_shared<const Data>(Data{std::move(storage), std::move(entries)});
    return list;
}

IGAccountList IGAccountList::filtered(const std::function<bool(const IGAccount&)>& keep) const
{
    if (isEmpty())
        return {};
    std::vector<const Entry*> kept;
    for (const Entry* entry : entries()) {
        if (keep(entry->account))
            kept.push_back(entry);
    }
    return over(m_data->storage, std::move(kept));
}

IGAccountList IGAccountList::picked(std::span<const qsizetype> positions) const
{
    std::vector<const Entry*> chosen;
    chosen.reserve(positions.size());
    // Positions are not checked, so each must be below `size()`. They may repeat: 2, 0, 2 gives
    // three entries, the first and last the same.
    for (const qsizetype position : positions)
        chosen.push_back(entries()[size_t(position)]);
    return chosen.empty() ? IGAccountList() : over(m_data->storage, std::move(chosen));
}

QStringList IGAccountList::usernames() const
{
    QStringList names;
    names.reserve(size());
    for (const IGAccount& account : *this)
        names.append(account.username);
    return names;
}

QSet<QString> IGAccountList::usernameSet() const
{
    QSet<QString> names;
    names.reserve(size());
    for (const IGAccount& account : *this)
        names.insert(account.username);
    return names;
}

bool IGAccountList::operator==(const IGAccountList& other) const
{
    // Copies share their data and are equal without a walk. Otherwise the accounts decide, and the
    // pool's numbers play no part.
    return m_data == other.m_data || std::ranges::equal(*this, other);
}

void toJson(JsonWriter& json, const IGAccountList& list)
{
    json.beginArray();
    for (const IGAccount& account : list)
        toJson(json, account);
    json.endArray();
}

void fromJson(JsonValue json, IGAccountList& list)
{
    list = json.as<std::vector<IGAccount>>();
}
