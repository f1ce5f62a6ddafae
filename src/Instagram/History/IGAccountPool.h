#pragma once

#include "Instagram/History/IGSnapshot.h"

#include <QHash>
#include <QMutex>

#include <array>
#include <future>
#include <span>
#include <string>
#include <unordered_map>

/// Holds each distinct account of a history once, however many snapshots list it, and numbers the accounts and the
/// usernames, so that comparing lists needs no text: one number an account and one a username, small enough to index
/// a table by, though not every number below the largest is given out. Any thread may use it, and many at once. Its
/// lists outlive it.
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

    /// Reads a JSON array of accounts straight into this pool's entries. An account that the reading before it, or a
    /// later reading, found in the same words is not decoded again, which is what makes reading a long history quick.
    /// A long list with no reading before it is read on several threads. Throws `JsonError`.
    IGAccountList read(JsonValue json, Reading& previous);
    IGAccountList read(JsonValue json);

    /// Drops what `read` keeps to recognise accounts, once the reading is over.
    void forgetWords();

    /// Every `id` and every `nameId` given out so far is below these. They are near the numbers of accounts and of
    /// usernames, but above them.
    size_t accountCount() const;
    size_t nameCount() const;

private:
    using Entry = IGAccountList::Entry;

    // Shards let the threads that decode a history intern side by side. Each numbers its own accounts and usernames,
    // so that a new account takes no lock but its shard's.
    static constexpr size_t shardCount = 64;

    /// By the words in which an account was written: its username, its start and its id.
    using Written = std::unordered_map<std::string, const Entry*>;

    /// A username's number and its accounts. Nearly every username has one account, which a single look-up of the
    /// username finds; others differ in their start or their id.
    struct Bearers {
        quint32 nameId = 0;
        const Entry* first = nullptr;
        std::vector<const Entry*> others;
    };

    /// The accounts of a username, and the username itself, belong to the shard of that username.
    struct alignas(64) Shard {
        QMutex mutex;
        QHash<QString, Bearers> names;
        quint32 accountCount = 0;
        /// Of the words that hash to this shard, which need not be the shard of their username.
        Written written;
    };

    /// Where one reader puts the accounts that it finds new, side by side in the order of its list, so that walking
    /// a list reads memory in order. An arena never moves an entry, so a pool can grow while others read its lists.
    using Arena = IGAccountList::Storage;

    struct Storage {
        QMutex mutex;
        std::deque<Arena> arenas;
    };

    /// An arena of one reader's own, made when it first needs one.
    class ArenaOfOne {
    public:
        explicit ArenaOfOne(Storage& storage)
            : m_storage(storage)
        {
        }

        Arena& operator*();

    private:
        Storage& m_storage;
        Arena* m_arena = nullptr;
    };

    const Entry* entryFor(const IGAccount& account, ArenaOfOne& arena);
    const Entry* entryFor(JsonValue json, std::string& words, ArenaOfOne& arena);
    /// Reads `elements` into `reading` with nothing to recognise them by.
    void readAfresh(std::span<const JsonValue> elements, Reading& reading);
    /// The same as `readAfresh`, on several threads, for a long list.
    Reading readAfreshSideBySide(JsonValue json);
    /// Above every number that the shards gave out so far, with `count` telling how many one shard gave.
    size_t boundOf(const std::function<size_t(size_t shard)>& count) const;

    mutable std::array<Shard, shardCount> m_shards;
    const std::shared_ptr<Storage> m_storage = std::make_shared<Storage>();
    /// Frees the words forgotten last; made last, so that it ends first.
    std::future<void> m_forgetting;
};
