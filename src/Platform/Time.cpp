/*
 * Converts instants to and from Qt's date type and a strict ISO 8601 text. Parsing checks the
 * shape of the text first, then reads digits at fixed positions, and last checks the ranges and
 * applies the zone's offset; text that fails a check gives no value.
 */
#include "Platform/Time.h"

using namespace std::chrono;

namespace {

/// Whether `text` has a digit wherever `pattern` has a 9, and the pattern's character elsewhere.
bool hasShape(std::string_view text, std::string_view pattern)
{
    // Ranges of different lengths are never equal, so a text that is too short or too long fails
    // as well.
    return std::ranges::equal(text, pattern, [](char c, char p) { return p == '9' ? c >= '0' && c <= '9' : c == p; });
}

int number(std::string_view text, size_t from, size_t length = 2)
{
    // Nothing is checked here: callers must have matched the shape, so that these characters exist
    // and are digits.
    int value = 0;
    for (const char digit : text.substr(from, length))
        value = value * 10 + (digit - '0');
    return value;
}

std::optional<minutes> zoneOffset(std::string_view zone)
{
    if (zone == "Z")
        return 0min;
    if (!zone.starts_with('+') && !zone.starts_with('-'))
        return std::nullopt;
    if (!hasShape(zone.substr(1), "99:99") && !hasShape(zone.substr(1), "9999"))
        return std::nullopt;
    // The minutes are taken from the end, so "+05:30" and "+0530" both give 5 × 60 + 30 = 330
    // minutes.
    const minutes offset = hours(number(zone, 1)) + minutes(number(zone, zone.size() - 2));
    return zone.front() == '-' ? -offset : offset;
}

} // namespace

QDateTime toDateTime(Instant instant)
{
    return QDateTime::fromMSecsSinceEpoch(instant.time_since_epoch().count());
}

Instant toInstant(const QDateTime& dateTime)
{
    return Instant(Duration(dateTime.toMSecsSinceEpoch()));
}

// Both directions are written out because a history holds millions of dates.
QString toIso8601(Instant instant)
{
    // Rounding down rather than towards zero keeps the time of day positive before 1970: one
    // millisecond before the epoch is 1969-12-31, 23:59:59.
    const sys_days day = floor<days>(instant);
    const year_month_day date(day);
    const hh_mm_ss time(floor<seconds>(instant - day));

    char text[] = "0000-00-00T00:00:00Z";
    // Writes digits from right to left and stops when none are left, so the zeros of the template
    // pad the rest: month 3 becomes "03".
    const auto put = [&text](int lastDigit, qint64 value) {
        for (; value > 0; value /= 10)
            text[lastDigit--] = char('0' + value % 10);
    };
    // A fifth digit would be written in front of the array.
    put(3, std::clamp(int(date.year()), 0, 9999));
    put(6, unsigned(date.month()));
    put(9, unsigned(date.day()));
    put(12, time.hours().count());
    put(15, time.minutes().count());
    put(18, time.seconds().count());
    return QString::fromLatin1(text, sizeof text - 1);
}

std::optional<Instant> fromIso8601(std::string_view text)
{
    constexpr std::string_view pattern = "9999-99-99T99:99:99";
    if (!hasShape(text.substr(0, pattern.size()), pattern))
        return std::nullopt;

    const year_month_day date(year(number(text, 0, 4)), month(number(text, 5)), day(number(text, 8)));
    const hours hour(number(text, 11));
    const minutes minute(number(text, 14));
    const seconds second(number(text, 17));
    // The shape matched, so the text is at least as long as the pattern and `substr` cannot throw.
    const auto offset = zoneOffset(text.substr(pattern.size()));
    // `ok` refuses days that the month lacks, such as February 30.
    if (!date.ok() || hour > 23h || minute > 59min || second > 59s || !offset)
        return std::nullopt;
    // Local time minus its offset is UTC: 12:00:00+02:00 becomes 10:00:00Z.
    return sys_days(date) + hour + minute + second - *offset;
}
