#pragma once

#include "Instagram/People/IGProfile.h"

#include <QHash>
#include <QSharedData>

#include <array>
#include <string>

/// Profiles by username. A copy costs next to nothing and never changes with the original, so it is the snapshot to
/// hand to a worker.
class IGProfileTable {
public:
    /// A profile with the forms of its display name that lists search and sort by. They are empty without one.
    struct Entry : QSharedData {
        IGProfile profile;
        QString foldedName;
        std::string nameKey;
    };

    /// The forms of a display name that `Entry` keeps. Making them is most of the cost of taking in a new name, so a
    /// long batch makes them on several threads before it goes in.
    struct NameForms {
        QString name;
        QString folded;
        std::string key;

        static NameForms of(const QString& name);
    };

    /// How many profiles have each trait, kept up to date with every change.
    struct Counts {
        int all = 0;
        int blocked = 0;
        int unavailable = 0;
        /// Blocked the user or unavailable, or both.
        int gone = 0;
        int savedPhotos = 0;
        int downloadablePhotos = 0;
    };

    /// Null when there is none. The pointers are valid until this table changes.
    const IGProfile* find(const QString& username) const;
    const Entry* entry(const QString& username) const;

    bool contains(const QString& username) const { return entry(username); }
    int size() const { return m_counts.all; }
    bool isEmpty() const { return size() == 0; }
    const Counts& counts() const { return m_counts; }

    /// Calls `visit(const IGProfile&)` for every profile, in no particular order.
    template <typename Visit>
    void forEach(Visit&& visit) const
    {
        for (const Shard& shard : m_shards) {
            for (const auto& entry : shard)
                visit(entry->profile);
        }
    }

    /// Adds the profile or replaces the one of its username. `forms`, when given, are used if they were made from the
    /// profile's display name.
    void insert(IGProfile profile, const NameForms* forms = nullptr);

    /// Clears `cachedPicID` everywhere.
    void forgetSavedPhotos();

private:
    // A change after a snapshot copies one shard instead of the whole table.
    using Shard = QHash<QString, QSharedDataPointer<Entry>>;
    static constexpr size_t shardCount = 64;

    static size_t shardOf(const QString& username);
    void count(const IGProfile& profile, int step);

    std::array<Shard, shardCount> m_shards;
    Counts m_counts;
};

void fromJson(JsonValue json, IGProfileTable& table);
void toJson(JsonWriter& json, const IGProfileTable& table);
