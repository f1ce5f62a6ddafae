#include "Instagram/People/IGWatchlist.h"

#include "Core/JsonReader.h"
#include "Core/JsonWriter.h"
#include "Core/Language.h"
#include "Instagram/History/IGInsights.h"
#include "Platform/Clock.h"

#include <ranges>

namespace {

void storeNote(IGWatchlist::File& file, const QString& username, const QString& text)
{
    if (text.trimmed().isEmpty())
        file.notes.remove(username);
    else
        file.notes.insert(username, text);
}

/// The new username keeps a value of its own. Both usernames are added to `touched` when anything changed.
template <typename T>
void carry(QHash<QString, T>& values, const QString& from, const QString& to, QStringList& touched)
{
    if (!values.contains(from))
        return;
    const T value = values.take(from);
    if (!values.contains(to))
        values.insert(to, value);
    touched << from << to;
}

bool isHeldAfter(const QString& username, Instant date, const IGInsights& insights)
{
    const QList<IGEvent> events = insights.eventsByUser.value(username);
    return insights.currentFollowers.contains(username) || insights.currentFollowing.contains(username)
           || std::ranges::any_of(
               events, [&](const IGEvent& event) { return event.username == username && event.date > date; });
}

} // namespace

IGWatchlist::IGWatchlist(QString path, Clock& clock)
    : m_path(std::move(path))
    , m_clock(clock)
{
    const auto stored = Json::readFile<File>(m_path);
    m_isFileUnreadable = !stored;
    if (stored && *stored)
        m_file = **stored;
}

IGWatchlist::~IGWatchlist()
{
    // A last try for a change that no save has written yet; there is nobody left to tell of a failure.
    if (m_hasUnsavedChanges)
        (void)save();
}

void IGWatchlist::toggle(const QString& username)
{
    // A copy, since the caller's text may be the very key that is removed.
    const QString toggled = username;
    if (!m_file.starred.remove(toggled))
        m_file.starred.insert(toggled, m_clock.now());
    // A failed save is ignored: the change stays in memory and the next save writes it.
    (void)save();
    emit starChanged(toggled);
}

Result<> IGWatchlist::setNote(const QString& username, const QString& text)
{
    if (text.trimmed() == m_file.notes.value(username))
        return m_hasUnsavedChanges ? save() : Result<>();
    storeNote(m_file, username, text);
    const auto saved = save();
    emit noteChanged(username);
    return saved;
}

Result<> IGWatchlist::update(const QString& username, std::optional<bool> watched, const std::optional<QString>& note)
{
    File file = m_file;
    if (watched == true)
        file.starred.insert(username, file.starred.value(username, m_clock.now()));
    else if (watched == false)
        file.starred.remove(username);
    if (note)
        storeNote(file, username, *note);

    if (const auto written = write(file, JsonStyle::compact); !written)
        return written;
    m_hasUnsavedChanges = false;
    const File before = std::exchange(m_file, file);
    if (before.starred != file.starred)
        emit starChanged(username);
    if (before.notes != file.notes)
        emit noteChanged(username);
    return {};
}

void IGWatchlist::followRenames(const IGInsights& insights)
{
    const QList<IGEvent> renames = insights.eventsByKind.value(IGEventKind::renamed);
    QStringList stars;
    QStringList notes;
    // Oldest first, so that a chain of renames ends at the latest username.
    for (const IGEvent& rename : renames | std::views::reverse) {
        if (!rename.oldUsername || isHeldAfter(*rename.oldUsername, rename.date, insights))
            continue;
        carry(m_file.starred, *rename.oldUsername, rename.username, stars);
        carry(m_file.notes, *rename.oldUsername, rename.username, notes);
    }
    // A failed save is ignored, as after a toggle.
    if (!stars.isEmpty() || !notes.isEmpty())
        (void)save();
    for (const QString& username : stars)
        emit starChanged(username);
    for (const QString& username : notes)
        emit noteChanged(username);
}

QString IGWatchlist::starTip(bool isStarred)
{
    if (isStarred)
        return localized(u"Watching · click to stop", u"Observando · clique para parar");
    return localized(u"Watch this account (appears in Watchlist and alerts you if they unfollow)",
                     u"Observar esta conta (aparece em Observados e avisa se ela sair)");
}

Result<> IGWatchlist::save()
{
    const auto written = write(m_file, JsonStyle::pretty);
    m_hasUnsavedChanges = !written;
    return written;
}

Result<> IGWatchlist::write(const File& file, JsonStyle style)
{
    if (m_isFileUnreadable) {
        if (const auto preserved = Files::setAside(m_path); !preserved)
            return preserved;
        m_isFileUnreadable = false;
    }
    return IGMCPDisk::write(file, m_path, style);
}
