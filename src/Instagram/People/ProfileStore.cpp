/*
 * Loads the profile table from its file, builds the rankings and an index from id to usernames out
 * of it, and carries later puts through all three. Changes gather in one unpublished set, which
 * goes out 900 ms after the first of them, or later while the user scrolls. Saving is separate: it
 * happens through save() or scheduleSave(), and the destructor writes only if a scheduled save is
 * still pending.
 */
#include "Instagram/People/ProfileStore.h"

#include "Core/IGDiskWriter.h"
#include "Core/IGScroll.h"
#include "Core/JsonReader.h"

namespace {

constexpr Duration publicationDelay = 900ms;
constexpr Duration quietAfterScroll = 600ms;
constexpr Duration scrollPoll = 250ms;
constexpr Duration saveDelay = 2s;

/// Beyond this, refreshing every row on screen is cheaper than finding the rows that changed.
constexpr qsizetype mostNamedChanges = 2000;

} // namespace

ProfileStore::ProfileStore(QString path, Clock& clock, IGDiskWriter& writer, const IGScroll& scroll)
    : m_path(std::move(path))
    , m_writer(writer)
    , m_scroll(scroll)
    , m_publication(clock)
    , m_save(clock)
{
    auto stored = Json::readFile<IGProfileTable>(m_path);
    // Only an outer failure marks the file as unreadable; a result with nothing in it just leaves
    // the table empty.
    m_isFileUnreadable = !stored;
    if (stored && *stored)
        m_profiles = std::move(**stored);
    m_holders.reserve(m_profiles.size());
    m_profiles.forEach([this](const IGProfile& profile) {
        index(profile);
        m_rankings.replace(nullptr, &profile);
    });
}

ProfileStore::~ProfileStore()
{
    if (m_save.isActive())
        save();
}

QStringList ProfileStore::holdersOf(const QString& pk) const
{
    QStringList usernames = m_holders.values(pk);
    // The lookup is dereferenced unchecked: an indexed username must have a record, which put()
    // ensures by adding both.
    std::ranges::sort(usernames, {}, [this](const QString& username) { return m_profiles.find(username)->lastSeen; });
    return usernames;
}

std::optional<QString> ProfileStore::newestHolderOf(const QString& pk) const
{
    // Equal keys stand next to each other in a QMultiHash, so a look at the following entry tells
    // a lone holder from several.
    const auto holder = m_holders.constFind(pk);
    if (holder == m_holders.cend())
        return std::nullopt;
    // Nearly every id has one holder, and then no record need be read.
    if (const auto next = std::next(holder); next == m_holders.cend() || next.key() != pk)
        return *holder;
    return holdersOf(pk).last();
}

void ProfileStore::put(IGProfile profile, const IGProfileTable::NameForms* forms)
{
    const IGProfile* stored = m_profiles.find(profile.username);
    emit aboutToPut(stored, profile);
    // Most changes keep the id, and so the index as it is.
    const bool isSameHolder =
        stored && stored->pk == profile.pk && stored->renamedTo.has_value() == profile.renamedTo.has_value();
    if (stored && stored->pk && !isSameHolder)
        m_holders.remove(*stored->pk, stored->username);
    if (!isSameHolder)
        index(profile);
    // The insert comes last: `stored` points into the table, and `profile` is moved from there.
    m_rankings.replace(stored, &profile);
    noteChange(profile.username);
    m_profiles.insert(std::move(profile), forms);
}

void ProfileStore::forgetSavedPhotos()
{
    m_profiles.forgetSavedPhotos();
    noteChangeOfEverything();
}

void ProfileStore::scheduleSave()
{
    m_save.start(saveDelay, [this] { save(); });
}

void ProfileStore::save()
{
    // If the unreadable file cannot be set aside, nothing is written over it, and the mark stays
    // for the next attempt.
    if (m_isFileUnreadable && !Files::setAside(m_path))
        return;
    m_isFileUnreadable = false;
    m_writer.write(m_profiles, m_path);
}

void ProfileStore::index(const IGProfile& profile)
{
    if (profile.pk && !profile.pk->isEmpty() && !profile.renamedTo)
        m_holders.insert(*profile.pk, profile.username);
}

void ProfileStore::noteChange(const QString& username)
{
    // With 2000 names gathered, the next change turns the list into "everything", even if its name
    // is already there.
    if (m_unpublished.isEverything || m_unpublished.usernames.size() >= mostNamedChanges)
        return noteChangeOfEverything();
    m_unpublished.usernames.insert(username);
    schedulePublication();
}

void ProfileStore::noteChangeOfEverything()
{
    m_unpublished = {.isEverything = true, .usernames = {}};
    schedulePublication();
}

void ProfileStore::schedulePublication()
{
    // A running alarm is left alone, so a steady stream of changes cannot keep putting publication
    // off.
    if (!m_publication.isActive())
        m_publication.start(publicationDelay, [this] { publishUnlessScrolling(); });
}

void ProfileStore::publishUnlessScrolling()
{
    if (m_scroll.isQuietFor(quietAfterScroll))
        emit published(std::exchange(m_unpublished, {}));
    else
        m_publication.start(scrollPoll, [this] { publishUnlessScrolling(); });
}
