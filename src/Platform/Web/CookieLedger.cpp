/*
 * Keeps cookie notes in memory and mirrors them to a JSON file. The constructor fills the list
 * from disk, adding and removing change memory only, and saving writes when the list differs from
 * the copy last read or written. Expired notes stay in the list and are filtered out on reading
 * and on writing.
 */
#include "Platform/Web/CookieLedger.h"

#include "Platform/Files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonObject encode(const CookieNote& note)
{
    QJsonObject object{{u"name"_s, note.name},
                       {u"domain"_s, note.domain},
                       {u"path"_s, note.path},
                       {u"isEmpty"_s, note.isEmpty},
                       {u"value"_s, note.value}};
    if (note.expiresAt)
        object[u"expiresAt"] = toIso8601(*note.expiresAt);
    return object;
}

CookieNote decode(const QJsonObject& object)
{
    return {.name = object[u"name"].toString(),
            .domain = object[u"domain"].toString(),
            .path = object[u"path"].toString(),
            .isEmpty = object[u"isEmpty"].toBool(),
            .value = object[u"value"].toString(),
            .expiresAt = fromIso8601(object[u"expiresAt"].toString().toStdString())};
}

} // namespace

CookieLedger::CookieLedger(QString path)
    : m_path(std::move(path))
{
    // The notes only mirror the engine's store: losing them costs one more login.
    const auto bytes = Files::read(m_path);
    // A failed read and a read without content both leave the ledger empty.
    if (!bytes || !*bytes)
        return;
    for (const QJsonValue entry : QJsonDocument::fromJson(**bytes).array())
        m_notes.append(decode(entry.toObject()));
    m_saved = m_notes;
}

QList<CookieNote> CookieLedger::notes() const
{
    const Instant now = toInstant(QDateTime::currentDateTimeUtc());
    QList<CookieNote> alive = m_notes;
    // A note that expires at exactly this instant already counts as expired.
    alive.removeIf([now](const CookieNote& note) { return note.expiresAt && *note.expiresAt <= now; });
    return alive;
}

void CookieLedger::add(const CookieNote& note)
{
    // Name, domain and path identify a cookie. Removing the old note first prevents duplicates and
    // moves a renewed cookie to the end, which keeps the order oldest first.
    remove(note);
    m_notes.append(note);
}

void CookieLedger::remove(const CookieNote& note)
{
    m_notes.removeIf([&note](const CookieNote& other) {
        return other.name == note.name && other.domain == note.domain && other.path == note.path;
    });
}

void CookieLedger::save()
{
    if (m_notes == m_saved)
        return;
    QJsonArray entries;
    for (const CookieNote& note : notes())
        entries.append(encode(note));
    // The saved copy follows only a successful write, so after a failure the next save tries
    // again.
    if (Files::writeAtomically(m_path, QJsonDocument(entries).toJson(QJsonDocument::Compact)))
        m_saved = m_notes;
}
