/*
 * Derives what a stored tracked account does not hold as such: an event's id, title and hash, the
 * events since a given moment, and the time of the next automatic read. It works from the stored
 * fields alone and changes none of them.
 */
#include "Instagram/Tracked/IGTrackedAccount.h"

#include "Core/JsonReader.h"
#include "Core/JsonWriter.h"
#include "Core/Language.h"

#include <charconv>

namespace {

/// The shortest decimal text that reads back as the same number, always with a fraction.
QString shortestSeconds(Instant date)
{
    // The instant counts milliseconds. 1717243200500 gives "1717243200.5", while 1717243200000
    // comes out of to_chars without a point and gets ".0" added.
    const double seconds = double(date.time_since_epoch().count()) / 1000.0;
    std::array<char, 64> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), seconds, std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer.data(), end - buffer.data());
    if (error != std::errc() || !text.contains(u'.'))
        text += u".0"_s;
    return text;
}

} // namespace

QString IGTrackedEvent::id() const
{
    return rawValue(kind) + u'|' + pk.value_or(username) + u'|' + shortestSeconds(date);
}

QString IGTrackedEvent::title(Kind kind)
{
    switch (kind) {
    case Kind::followed: return localized(u"Started following", u"Começou a seguir");
    case Kind::unfollowed: return localized(u"Unfollowed", u"Deixou de seguir");
    case Kind::newFollower: return localized(u"New follower", u"Novo seguidor");
    case Kind::lostFollower: return localized(u"Lost follower", u"Perdeu seguidor");
    }
    return {};
}

size_t qHash(const IGTrackedEvent& event, size_t seed)
{
    // Covers the same fields as the equality operator. Hashing has_value sets a missing pk apart
    // from an empty one.
    return qHashMulti(seed, int(event.kind), event.username, event.pk.has_value(),
                      event.pk ? QStringView(*event.pk) : QStringView(), event.date.time_since_epoch().count(),
                      event.fromDate.time_since_epoch().count());
}

QList<IGTrackedEvent> IGTrackedAccount::eventsSince(Instant since) const
{
    QList<IGTrackedEvent> found;
    for (const IGTrackedEvent& event : events) {
        if (event.date >= since)
            found.append(event);
    }
    return found;
}

std::optional<Instant> IGTrackedAccount::automaticCheckDate(int defaultIntervalHours) const
{
    // The account's own interval wins even when it is 0, which turns automatic reads off for this
    // account alone.
    const int hours = automaticIntervalHours.value_or(defaultIntervalHours);
    if (hours < 1)
        return std::nullopt;
    // Checked at 10:00 with 24 hours, it is due at 10:00 the next day. If a read started then and
    // failed, the next is due at 11:00.
    const Instant base = lastCheck ? *lastCheck + std::chrono::hours(hours) : firstReadNotBefore.value_or(addedAt);
    // A failed read is not tried again by itself within the hour after it started.
    if (lastError && lastAttempt)
        return std::max(base, *lastAttempt + 1h);
    return base;
}
