#include "Instagram/People/IGProfileTable.h"

#include "Core/JsonReader.h"
#include "Core/JsonWriter.h"
#include "Instagram/People/TextKeys.h"

const IGProfile* IGProfileTable::find(const QString& username) const
{
    const Entry* found = entry(username);
    return found ? &found->profile : nullptr;
}

const IGProfileTable::Entry* IGProfileTable::entry(const QString& username) const
{
    const Shard& shard = m_shards[shardOf(username)];
    const auto found = shard.constFind(username);
    return found == shard.cend() ? nullptr : found->constData();
}

IGProfileTable::NameForms IGProfileTable::NameForms::of(const QString& name)
{
    return {.name = name, .folded = TextKeys::folded(name), .key = TextKeys::nameKey(name)};
}

void IGProfileTable::insert(IGProfile profile, const NameForms* forms)
{
    auto& entry = m_shards[shardOf(profile.username)][profile.username];
    if (entry.constData())
        count(entry.constData()->profile, -1);
    else
        entry.reset(new Entry);
    count(profile, +1);

    if (profile.fullName != entry->profile.fullName) {
        const auto name = profile.displayName();
        if (!name) {
            entry->foldedName.clear();
            entry->nameKey.clear();
        } else if (forms && forms->name == *name) {
            entry->foldedName = forms->folded;
            entry->nameKey = forms->key;
        } else {
            NameForms made = NameForms::of(*name);
            entry->foldedName = std::move(made.folded);
            entry->nameKey = std::move(made.key);
        }
    }
    entry->profile = std::move(profile);
}

void IGProfileTable::forgetSavedPhotos()
{
    for (Shard& shard : m_shards) {
        for (auto& entry : shard) {
            if (entry.constData()->profile.cachedPicID)
                entry->profile.cachedPicID.reset();
        }
    }
    m_counts.savedPhotos = 0;
}

size_t IGProfileTable::shardOf(const QString& username)
{
    size_t sum = 0;
    for (const QChar c : username)
        sum += c.unicode();
    return sum % shardCount;
}

void IGProfileTable::count(const IGProfile& profile, int step)
{
    m_counts.all += step;
    m_counts.blocked += profile.blockedYou == true ? step : 0;
    m_counts.unavailable += profile.unavailable == true ? step : 0;
    m_counts.gone += profile.blockedYou == true || profile.unavailable == true ? step : 0;
    // Saved photos are counted among the downloadable ones, so that "saved of total" never passes its total: the record
    // of an old username keeps the key of a photo that now belongs to the new one.
    m_counts.savedPhotos += profile.cachedPicID && profile.hasDownloadablePhoto() ? step : 0;
    m_counts.downloadablePhotos += profile.hasDownloadablePhoto() ? step : 0;
}

void fromJson(JsonValue json, IGProfileTable& table)
{
    table = {};
    json.forEachMember([&table](std::string_view key, JsonValue record) {
        auto profile = record.as<IGProfile>();
        profile.username = QString::fromUtf8(key.data(), qsizetype(key.size()));
        table.insert(std::move(profile));
    });
}

void toJson(JsonWriter& json, const IGProfileTable& table)
{
    std::vector<const IGProfile*> profiles;
    profiles.reserve(size_t(table.size()));
    table.forEach([&profiles](const IGProfile& profile) { profiles.push_back(&profile); });
    std::ranges::sort(profiles, std::less(), &IGProfile::username);

    json.beginObject();
    for (const IGProfile* profile : profiles) {
        json.mapKey(profile->username);
        toJson(json, *profile);
    }
    json.endObject();
}
