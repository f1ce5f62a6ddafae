#include "Instagram/People/IGProfileDirectory.h"

#include "Core/IGPaths.h"
#include "Instagram/People/IGProfileSearch.h"
#include "Platform/Settings.h"

#include <future>
#include <ranges>
#include <thread>

namespace {

constexpr SettingKey<bool> igUnavailableResetV2{u"igUnavailableResetV2", false};
constexpr std::chrono::days detailsLifetime{7};
constexpr size_t namesForThreads = 5'000;
constexpr int mostThreads = 4;

IGProfile dueForLookup(IGProfile profile)
{
    profile.unavailable.reset();
    profile.checkedAt.reset();
    return profile;
}

} // namespace

IGProfileDirectory::IGProfileDirectory(const IGPaths& paths, Settings& settings, Clock& clock, Random& random,
                                       HttpClient& http, IGDiskWriter& writer, const IGScroll& scroll)
    : m_clock(clock)
    , m_store(paths.file(u"profiles.json"_s), clock, writer, scroll)
    , m_avatars(paths.file(u"avatars"_s), m_store, clock, random, http)
    , m_prefetch(m_avatars, settings, clock)
{
    connect(&m_store, &ProfileStore::published, this, &IGProfileDirectory::changed);
    resetUnavailableOnce(settings);
}

std::optional<QString> IGProfileDirectory::name(const QString& username) const
{
    const IGProfile* stored = profile(username);
    return stored ? stored->displayName() : std::nullopt;
}

std::optional<QString> IGProfileDirectory::usernameForPK(const QString& pk) const
{
    return m_store.newestHolderOf(pk);
}

bool IGProfileDirectory::matches(const QString& username, const QString& query) const
{
    return IGProfileSearch(query).matches(username, profiles());
}

bool IGProfileDirectory::needsDetails(const QString& username) const
{
    const IGProfile* stored = profile(username);
    if (!stored)
        return true;
    // A check dated further ahead of the clock than the details last was dated by a clock since set back.
    const auto isStale = [this](Instant checked) {
        const Duration age = m_clock.now() - checked;
        return age > detailsLifetime || -age > detailsLifetime;
    };
    return stored->unavailable != true && (!stored->checkedAt || isStale(*stored->checkedAt));
}

bool IGProfileDirectory::needsLookup(const IGProfile* stored)
{
    return stored && stored->countsAt && !stored->picURL && !stored->statusCheckedAt && stored->unavailable != true;
}

bool IGProfileDirectory::needsStatus(const IGProfile* stored, Instant since)
{
    return !stored || !stored->statusCheckedAt || *stored->statusCheckedAt < since;
}

void IGProfileDirectory::upsert(IGProfile profile)
{
    const IGProfile result = mergedWithStored(std::move(profile));
    m_store.put(result);
    m_avatars.pending().forgive(result.username);
    m_store.scheduleSave();
    if (result.picURL)
        prefetchAvatars();
}

void IGProfileDirectory::ingest(const QList<IGProfile>& batch)
{
    if (batch.isEmpty())
        return;
    const std::vector<IGProfileTable::NameForms> forms = newNameForms(batch);
    for (qsizetype position = 0; position < batch.size(); ++position) {
        const IGProfile& seen = batch[position];
        IGProfile result = mergedWithStored(seen);
        QStringList left = m_store.holdersOf(result.pk.value_or(QString()));
        left.removeAll(result.username);
        if (!left.isEmpty())
            carryOver(left, result);
        result.renamedTo.reset();
        m_store.put(std::move(result), &forms[size_t(position)]);
    }
    m_avatars.pending().forgiveAll();
    m_store.save();
    prefetchAvatars();
}

void IGProfileDirectory::markUnavailable(const QString& username)
{
    const Instant now = m_clock.now();
    const IGProfile* stored = profile(username);
    IGProfile gone = stored ? *stored : IGProfile{.username = username, .firstSeen = now, .lastSeen = now};
    gone.unavailable = true;
    gone.blockedYou = false;
    gone.checkedAt = now;
    gone.statusCheckedAt = now;
    m_store.put(std::move(gone));
    m_store.scheduleSave();
}

void IGProfileDirectory::clearUnavailable(const QString& username)
{
    if (const IGProfile* stored = profile(username)) {
        m_store.put(dueForLookup(*stored));
        m_store.scheduleSave();
    }
}

QCoro::Task<QImage> IGProfileDirectory::loadImage(QString username, std::stop_token stop)
{
    return m_avatars.load(std::move(username), std::move(stop));
}

QCoro::Task<QImage> IGProfileDirectory::fetchAvatar(QString username, std::stop_token stop)
{
    return m_avatars.fetch(std::move(username), std::move(stop));
}

QCoro::Task<IGAvatarCacheSize> IGProfileDirectory::avatarCacheSize(std::stop_token stop)
{
    return m_avatars.measure(std::move(stop));
}

/// The marks that earlier versions set cannot be trusted, so those accounts are looked up again.
void IGProfileDirectory::resetUnavailableOnce(Settings& settings)
{
    if (settings.get(igUnavailableResetV2))
        return;
    const IGProfileTable snapshot = profiles();
    snapshot.forEach([this](const IGProfile& stored) {
        if (stored.unavailable == true)
            m_store.put(dueForLookup(stored));
    });
    settings.set(igUnavailableResetV2, true);
    m_store.save();
}

/// Whoever takes over a username inherits nothing from the person who had it.
/// The name forms of each record whose display name is not the stored one, in the batch's order; the others are empty.
/// A first download brings tens of thousands of new names, and their forms take a microsecond each.
std::vector<IGProfileTable::NameForms> IGProfileDirectory::newNameForms(const QList<IGProfile>& batch) const
{
    std::vector<IGProfileTable::NameForms> forms(size_t(batch.size()));
    std::vector<qsizetype> wanted;
    for (qsizetype position = 0; position < batch.size(); ++position) {
        const std::optional<QString> name = batch[position].displayName();
        const IGProfile* stored = profile(batch[position].username);
        if (name && (!stored || stored->displayName() != name)) {
            forms[size_t(position)].name = *name;
            wanted.push_back(position);
        }
    }
    const auto make = [&forms, &wanted](size_t begin, size_t end) {
        for (size_t index = begin; index < end; ++index) {
            IGProfileTable::NameForms& made = forms[size_t(wanted[index])];
            made = IGProfileTable::NameForms::of(made.name);
        }
    };
    const size_t count = wanted.size();
    const size_t partCount =
        count < namesForThreads ? 1 : size_t(std::clamp(int(std::thread::hardware_concurrency()), 1, mostThreads));
    std::vector<std::future<void>> helpers;
    for (size_t part = 1; part < partCount; ++part)
        helpers.push_back(
            std::async(std::launch::async, make, count * part / partCount, count * (part + 1) / partCount));
    make(0, count / partCount);
    for (auto& helper : helpers)
        helper.get();
    return forms;
}

IGProfile IGProfileDirectory::mergedWithStored(IGProfile newer) const
{
    const IGProfile* stored = profile(newer.username);
    return stored && !stored->isOtherAccountThan(newer) ? stored->merged(std::move(newer)) : newer;
}

/// `left` holds the usernames that the account had until now, the one seen last at the end. Records that were fed
/// one at a time can share an id, and every one of them is marked as left.
void IGProfileDirectory::carryOver(const QStringList& left, IGProfile& renamed)
{
    QStringList earlier;
    std::optional<IGProfile> photoHolder;
    for (const QString& username : left | std::views::reverse) {
        IGProfile old = *profile(username);
        earlier << old.username << old.previousUsernames.value_or(QStringList());
        renamed.firstSeen = std::min(renamed.firstSeen, old.firstSeen);
        if (!photoHolder && old.cachedPicID)
            photoHolder = old;
        old.renamedTo = renamed.username;
        m_store.put(std::move(old));
    }
    earlier.removeAll(renamed.username);
    earlier.removeDuplicates();
    renamed.previousUsernames = earlier;
    // The key goes along only with the file, so that a photo that could not be copied is fetched again.
    if (!renamed.cachedPicID && photoHolder && m_avatars.copy(photoHolder->username, renamed.username))
        renamed.cachedPicID = photoHolder->cachedPicID;
}
