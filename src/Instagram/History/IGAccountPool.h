#pragma once

#include "Instagram/History/IGSnapshot.h"

#include <QHash>
#include <QMutex>

#include <array>
#include <future>
#include <string>
#include <unordered_map>

/// Holds each distinct account of a history once, however many snapshots list it, and numbers the accounts and the
/// usernames from zero, so that comparing lists needs no text. Any thread may use it, and many at once. Its lists
/// outlive it.
class IGAccountPool {
public:
    /// An equal list made of this pool's entries. It costs nothing when the list is one already.
    IGAccountList intern(const IGAccountList& list);
    IGSnapshot intern(IGSnapshot snapshot);

    /// What one thread read of one list last time. A list mostly repeats the one before it in the history, so an
    /// account in the same place is recognised by its words without a look-up.
    struct Reading {
        /// The words of every account, one after the other, and where each one ends.
        std::string words;
        std::vector<size_t> ends;
        std::vector<const IGAccountList::Entry*> entries;

        std::string_view wordsAt(size_t place) const;
    };

    /// Reads a JSON array of accounts straight into this pool's entries. An account that the pool has read before in
    /// the same words is not decoded again, which is what makes reading a long history quick. Throws `JsonError`.
    IGAccountList read(JsonValue json, Reading& previous);
    IGAccountList read(JsonValue json);

    /// Drops what `read` keeps to recognise accounts, once the reading is over.
    void forgetWords();

    /// Every `id` and every `nameId` given out so far is below these.
    size_t accountCount() const;
    size_t nameCount() const;

private:
    using Entry = IGAccountList::Entry;

    // Shards let the threads that decode a history intern side by side.
    static constexpr size_t shardCount = 64;

    /// By the words in which an account was written: its username, its start and its id.
    using Written = std::unordered_map<std::string, const Entry*>;

    struct alignas(64) Shard {
        QMutex mutex;
        QHash<IGAccount, const Entry*> entries;
        Written written;
    };

    const Entry* entryFor(const IGAccount& account);
    const Entry* entryFor(JsonValue json, std::string& words);
    const Entry* add(const IGAccount& account);

    std::array<Shard, shardCount> m_shards;
    /// Guards the storage and the names, which change only when an account is new.
    mutable QMutex m_mutex;
    const std::shared_ptr<IGAccountList::Storage> m_storage = std::make_shared<IGAccountList::Storage>();
    QHash<QString, quint32> m_nameIds;
    /// Frees the words forgotten last; made last, so that it ends first.
    std::future<void> m_forgetting;
};
