#include "Instagram/History/IGAccountPool.h"

#include "Core/JsonReader.h"

#include <future>
#include <ranges>
#include <thread>

namespace {

template <size_t count>
size_t shardOf(size_t hash)
{
    // The low bits pick the bucket inside the shard.
    return (hash >> 24) % count;
}

/// Presence and text of an optional member, in a form that cannot run into the next one.
void appendWritten(std::string& key, const std::optional<JsonValue>& member)
{
    if (!member) {
        key += '\0';
        return;
    }
    const std::string_view text = member->utf8();
    const auto length = quint32(text.size());
    key += '\1';
    key.append(reinterpret_cast<const char*>(&length), sizeof length);
    key += text;
}

/// The username, the start and the id of an account as written.
void wordsOf(JsonValue json, std::string& words)
{
    static constexpr std::array<std::string_view, 3> keys{"username", "since", "pk"};
    std::array<std::optional<JsonValue>, keys.size()> found;
    json.members(keys, found);
    if (!found[0])
        throw JsonError("missing \"username\"");
    words.clear();
    for (const std::optional<JsonValue>& member : found)
        appendWritten(words, member);
}

} // namespace

IGAccountList IGAccountPool::intern(const IGAccountList& list)
{
    if (list.isEmpty() || list.m_data->storage == m_storage)
        return list;

    std::vector<const Entry*> entries;
    entries.reserve(size_t(list.size()));
    ArenaOfOne arena(*m_storage);
    for (const IGAccount& account : list)
        entries.push_back(entryFor(account, arena));
    return IGAccountList::over(m_storage, std::move(entries));
}

IGSnapshot IGAccountPool::intern(IGSnapshot snapshot)
{
    snapshot.followers = intern(snapshot.followers);
    snapshot.following = intern(snapshot.following);
    return snapshot;
}

std::string_view IGAccountPool::Reading::wordsAt(size_t place) const
{
    const size_t begin = place == 0 ? 0 : ends[place - 1];
    return std::string_view(words).substr(begin, ends[place] - begin);
}

IGAccountList IGAccountPool::read(JsonValue json, Reading& previous)
{
    // How far ahead an account that left the previous list is skipped.
    constexpr size_t lookAhead = 8;

    if (previous.ends.empty()) {
        previous = readAfreshSideBySide(json);
        return previous.entries.empty() ? IGAccountList() : IGAccountList::over(m_storage, previous.entries);
    }

    Reading next;
    next.words.reserve(previous.words.size() + previous.words.size() / 16);
    next.ends.reserve(previous.ends.size() + previous.ends.size() / 16);
    next.entries.reserve(next.ends.capacity());
    thread_local std::string words;
    ArenaOfOne arena(*m_storage);
    size_t place = 0;
    json.forEachElement([&](JsonValue element) {
        wordsOf(element, words);
        const Entry* entry = nullptr;
        for (size_t ahead = place; ahead < std::min(place + lookAhead, previous.ends.size()); ++ahead) {
            if (previous.wordsAt(ahead) == words) {
                entry = previous.entries[ahead];
                place = ahead + 1;
                break;
            }
        }
        if (!entry)
            entry = entryFor(element, words, arena);
        next.words += words;
        next.ends.push_back(next.words.size());
        next.entries.push_back(entry);
    });
    IGAccountList list = next.entries.empty() ? IGAccountList() : IGAccountList::over(m_storage, next.entries);
    previous = std::move(next);
    return list;
}

void IGAccountPool::readAfresh(std::span<const JsonValue> elements, Reading& reading)
{
    thread_local std::string words;
    ArenaOfOne arena(*m_storage);
    reading.ends.reserve(elements.size());
    reading.entries.reserve(elements.size());
    for (const JsonValue element : elements) {
        wordsOf(element, words);
        // Nearly every account of a first reading is new, so looking its words up and keeping them took longer than
        // decoding it. The next reading recognises it by its place in this one.
        reading.entries.push_back(entryFor(element.as<IGAccount>(), arena));
        reading.words += words;
        reading.ends.push_back(reading.words.size());
    }
}

IGAccountPool::Reading IGAccountPool::readAfreshSideBySide(JsonValue json)
{
    // Fewer accounts are not worth a thread of their own; more parts than this only wait for cores.
    constexpr size_t accountsPerPart = 8192;
    constexpr size_t maxParts = 8;

    std::vector<JsonValue> elements;
    json.forEachElement([&elements](JsonValue element) { elements.push_back(element); });
    const size_t parts = std::clamp<size_t>(
        std::min(elements.size() / accountsPerPart, size_t(std::max(1U, std::thread::hardware_concurrency()))), 1,
        maxParts);
    // The shards would otherwise grow step by step while every thread waits on them.
    if (parts > 1) {
        for (Shard& shard : m_shards) {
            const QMutexLocker lock(&shard.mutex);
            if (const auto wanted = shard.names.size() + qsizetype(elements.size() / shardCount * 5 / 4);
                shard.names.capacity() < wanted)
                shard.names.reserve(wanted);
        }
    }
    std::vector<Reading> readings(parts);
    const auto partOf = [&elements, parts](size_t part) {
        const size_t begin = elements.size() * part / parts;
        return std::span<const JsonValue>(elements).subspan(begin, elements.size() * (part + 1) / parts - begin);
    };
    {
        std::vector<std::future<void>> others;
        for (size_t part = 1; part < parts; ++part)
            others.push_back(std::async(std::launch::async, [&, part] { readAfresh(partOf(part), readings[part]); }));
        // Each waits for its thread when it goes, so a failure here leaves no thread reading.
        readAfresh(partOf(0), readings[0]);
        for (std::future<void>& other : others)
            other.get();
    }

    Reading whole = std::move(readings[0]);
    for (Reading& part : readings | std::views::drop(1)) {
        const size_t offset = whole.words.size();
        whole.words += part.words;
        for (const size_t end : part.ends)
            whole.ends.push_back(offset + end);
        whole.entries.insert(whole.entries.end(), part.entries.begin(), part.entries.end());
    }
    return whole;
}

IGAccountList IGAccountPool::read(JsonValue json)
{
    Reading fresh;
    return read(json, fresh);
}

void IGAccountPool::forgetWords()
{
    // A long history leaves a word table too large to free in passing, so it goes on a thread of its own.
    std::vector<Written> forgotten(m_shards.size());
    for (size_t place = 0; place < m_shards.size(); ++place) {
        const QMutexLocker lock(&m_shards[place].mutex);
        std::swap(forgotten[place], m_shards[place].written);
    }
    m_forgetting = std::async(std::launch::async, [forgotten = std::move(forgotten)]() mutable { forgotten.clear(); });
}

size_t IGAccountPool::boundOf(const std::function<size_t(size_t shard)>& count) const
{
    size_t most = 0;
    for (size_t place = 0; place < m_shards.size(); ++place) {
        const QMutexLocker lock(&m_shards[place].mutex);
        most = std::max(most, count(place));
    }
    return most * shardCount;
}

size_t IGAccountPool::accountCount() const
{
    return boundOf([this](size_t shard) { return size_t(m_shards[shard].accountCount); });
}

size_t IGAccountPool::nameCount() const
{
    return boundOf([this](size_t shard) { return size_t(m_shards[shard].names.size()); });
}

IGAccountPool::Arena& IGAccountPool::ArenaOfOne::operator*()
{
    if (!m_arena) {
        const QMutexLocker lock(&m_storage.mutex);
        m_arena = &m_storage.arenas.emplace_back();
    }
    return *m_arena;
}

const IGAccountPool::Entry* IGAccountPool::entryFor(const IGAccount& account, ArenaOfOne& arena)
{
    const size_t place = shardOf<shardCount>(qHash(account.username));
    Shard& shard = m_shards[place];
    const QMutexLocker lock(&shard.mutex);
    // The shard's own count, spread so that no two shards give out one number.
    const auto numbered = [place](size_t count) { return quint32(count * shardCount + place); };
    const qsizetype namesBefore = shard.names.size();
    Bearers& bearers = shard.names[account.username];
    if (shard.names.size() > namesBefore)
        bearers.nameId = numbered(size_t(namesBefore));
    // The username is the same already.
    const auto isIt = [&account](const Entry* entry) {
        return entry->account.since == account.since && entry->account.pk == account.pk;
    };
    if (bearers.first && isIt(bearers.first))
        return bearers.first;
    if (const auto found = std::ranges::find_if(bearers.others, isIt); found != bearers.others.end())
        return *found;
    const Entry* entry = &(*arena).emplace_back(Entry{account, numbered(shard.accountCount++), bearers.nameId});
    if (!bearers.first)
        bearers.first = entry;
    else
        bearers.others.push_back(entry);
    return entry;
}

const IGAccountPool::Entry* IGAccountPool::entryFor(JsonValue json, std::string& words, ArenaOfOne& arena)
{
    Shard& shard = m_shards[shardOf<shardCount>(std::hash<std::string>()(words))];
    {
        const QMutexLocker lock(&shard.mutex);
        if (const auto found = shard.written.find(words); found != shard.written.end())
            return found->second;
    }
    const Entry* entry = entryFor(json.as<IGAccount>(), arena);
    const QMutexLocker lock(&shard.mutex);
    shard.written.emplace(words, entry);
    return entry;
}
