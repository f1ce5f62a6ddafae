/*
 * Filters a list of accounts by text and kind and puts the rest in the chosen order, working with
 * positions until the final pick. Each row to be sorted gets a key whose plain byte order is the
 * wanted order, so one comparison serves numbers, times and names alike. A long list is split into
 * consecutive stretches that are filtered and sorted in parallel, then joined or merged. Each
 * thread writes to its own part and only reads the list, the profiles and the search.
 */
#include "Instagram/People/IGListQuery.h"

#include "Instagram/People/IGProfileSearch.h"
#include "Instagram/People/TextKeys.h"

#include <QtEndian>

#include <future>
#include <thread>

namespace {

constexpr qsizetype rowsForThreads = 20'000;
constexpr int mostThreads = 4;

/// Gathers a key of bytes for each row and orders the rows by it; equal keys keep their order.
class KeyedRows {
public:
    void add(qsizetype position, const auto& appendKey)
    {
        const size_t begin = m_keys.size();
        appendKey(m_keys);
        // A key shorter than 16 bytes is padded with zeros. Read as big-endian, the two numbers
        // compare as the bytes would: "b" starts with 0x62 and so comes after "azz", which starts
        // with 0x61.
        std::array<char, 16> head{};
        m_keys.copy(head.data(), head.size(), begin);
        m_rows.push_back({{qFromBigEndian<quint64>(&head[0]), qFromBigEndian<quint64>(&head[8])},
                          quint32(begin),
                          quint32(m_keys.size() - begin),
                          position});
    }

    void sort()
    {
        // This sort is not stable by itself; the position that isBefore compares last is what
        // keeps equal keys in order.
        std::ranges::sort(m_rows, [this](const Row& a, const Row& b) { return isBefore(*this, a, *this, b); });
    }

    /// Merges rows that each part has sorted. The parts hold consecutive stretches of the list, in order.
    static std::vector<qsizetype> merged(const std::vector<KeyedRows>& parts)
    {
        std::vector<size_t> next(parts.size(), 0);
        std::vector<qsizetype> positions;
        for (const KeyedRows& part : parts)
            positions.reserve(positions.size() + part.m_rows.size());
        while (true) {
            std::optional<size_t> first;
            // The least of the parts' front rows goes next. `first` stays empty once every part is
            // used up, which ends the merge.
            for (size_t part = 0; part < parts.size(); ++part) {
                if (next[part] == parts[part].m_rows.size())
                    continue;
                if (!first
                    || isBefore(parts[part], parts[part].m_rows[next[part]], parts[*first],
                                parts[*first].m_rows[next[*first]]))
                    first = part;
            }
            if (!first)
                return positions;
            positions.push_back(parts[*first].m_rows[next[*first]++].position);
        }
    }

private:
    struct Row {
        /// The start of the key, which settles nearly every comparison without a look at the key itself.
        std::pair<quint64, quint64> head;
        // An offset and not a pointer, since m_keys may move its bytes as it grows.
        quint32 begin;
        quint32 length;
        qsizetype position;
    };

    static bool isBefore(const KeyedRows& aRows, const Row& a, const KeyedRows& bRows, const Row& b)
    {
        if (a.head != b.head)
            return a.head < b.head;
        // Equal heads do not prove equal keys: they may differ after byte 16, or one may end in
        // zeros that are only padding in the other.
        const int order = aRows.keyOf(a).compare(bRows.keyOf(b));
        return order != 0 ? order < 0 : a.position < b.position;
    }

    std::string_view keyOf(const Row& row) const { return {m_keys.data() + row.begin, row.length}; }

    std::vector<Row> m_rows;
    std::string m_keys;
};

void appendDescendingKey(std::string& keys, qint64 value)
{
    // Subtracting from the maximum turns the order round and keeps negative values in line: 5
    // gives 2^63 - 6, 0 gives 2^63 - 1 and -1 gives 2^63, so -1 sorts after 0. The lowest qint64
    // gives the highest key of all.
    std::array<char, 8> bytes;
    qToBigEndian(quint64(std::numeric_limits<qint64>::max()) - quint64(value), bytes.data());
    keys.append(bytes.data(), bytes.size());
}

/// Accounts without a display name follow the others, in the order of their usernames.
void appendNameKey(std::string& keys, const QString& username, const IGProfileTable::Entry* entry)
{
    const bool isNamed = entry && !entry->nameKey.empty();
    // The leading digit outranks whatever follows, so a named account comes before an unnamed one
    // however their texts compare.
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
    // An unknown count becomes -1, which puts the account after those with 0 followers.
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
    // The default query keeps each row in its place, so the list is returned without a walk
    // through it.
    if (*this == IGListQuery())
        return accounts;

    const IGProfileSearch text(search);
    struct Part {
        std::vector<qsizetype> kept;
        KeyedRows rows;
    };
    // Each profile is looked up at most once, and only when the row needs it: the lookups cost more than the rest.
    const auto fill = [&](Part& part, qsizetype begin, qsizetype end) {
        for (qsizetype position = begin; position < end; ++position) {
            const IGAccount& account = accounts[position];
            // Two levels of absence: an empty optional means not looked up yet, a null pointer
            // inside means looked up and not found.
            std::optional<const IGProfileTable::Entry*> found;
            const auto entry = [&] {
                if (!found)
                    found = profiles.entry(account.username);
                return *found;
            };
            // The username is tried first because it needs no lookup; the profile is asked only
            // when that fails.
            if (!text.isEmpty() && !text.matchesUsername(account.username) && !text.matchesProfile(entry()))
                continue;
            if (kind != IGKindFilter::all && !accepts(kind, entry() ? &entry()->profile : nullptr))
                continue;
            if (sort == IGSort::standard)
                part.kept.push_back(position);
            else
                part.rows.add(position, [&](std::string& keys) {
                    appendKey(keys, sort, account, needsProfileForKey(sort) ? entry() : nullptr);
                });
        }
        if (sort != IGSort::standard)
            part.rows.sort();
    };

    // A long list waits mostly for memory, so several threads that each take a stretch of it finish sooner.
    const qsizetype size = accounts.size();
    // hardware_concurrency may return 0 when the number is not known, and the clamp turns that
    // into 1.
    const int partCount =
        size < rowsForThreads ? 1 : std::clamp(int(std::thread::hardware_concurrency()), 1, mostThreads);
    std::vector<Part> parts(static_cast<size_t>(partCount));
    // Declared after `parts`, so that if this thread throws, the futures are destroyed first and
    // wait for their threads while the parts still exist.
    std::vector<std::future<void>> helpers;
    // Multiplying before dividing leaves no gap or overlap: 20,001 rows in 4 parts split at 5,000,
    // 10,000 and 15,000, and the last part takes the odd row. This thread does part 0 itself.
    for (int part = 1; part < partCount; ++part)
        helpers.push_back(std::async(std::launch::async, fill, std::ref(parts[size_t(part)]), size * part / partCount,
                                     size * (part + 1) / partCount));
    fill(parts[0], 0, size / partCount);
    for (auto& helper : helpers)
        helper.get();

    if (sort != IGSort::standard) {
        std::vector<KeyedRows> rows;
        for (Part& part : parts)
            rows.push_back(std::move(part.rows));
        return accounts.picked(KeyedRows::merged(rows));
    }
    std::vector<qsizetype> kept;
    // The parts are joined in the order of their stretches, which keeps the order of the list
    // without a sort.
    for (const Part& part : parts)
        kept.insert(kept.end(), part.kept.begin(), part.kept.end());
    return accounts.picked(kept);
}

bool IGListQuery::dependsOnProfiles() const
{
    // Must agree with what `apply` looks up: a sort whose key starts to use the profile belongs
    // here and in needsProfileForKey.
    return !search.isEmpty() || kind != IGKindFilter::all || sort == IGSort::followers || sort == IGSort::name;
}
