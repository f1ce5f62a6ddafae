/*
 * Turns instants and numbers into text for the current language, mostly through ICU formatters
 * that are cached per thread. Dates are shifted to local time by hand and printed by formatters
 * fixed to GMT. Durations and relative times share one calendar calculation, which counts real
 * months and days rather than fixed lengths of time.
 */
#include "Core/IGFmt.h"

#include "Core/Language.h"

#include <charconv>
#include <cmath>
#include <unicode/datefmt.h>
#include <unicode/numberformatter.h>
#include <unicode/reldatefmt.h>

namespace {

QString toQString(const icu::UnicodeString& text)
{
    return QString::fromUtf16(text.getBuffer(), text.length());
}

/// Formatters are slow to make and not for sharing between threads, so each thread keeps one per language and key.
template <typename Formatter>
Formatter& cached(QStringView key, auto make)
{
    // The map is separate for each Formatter type. Within one type the key must tell apart
    // everything that `make` does differently, since it runs only on a miss. Having the language
    // in the key means that a switch of language finds or makes another formatter, and the old one
    // stays for a switch back.
    thread_local std::map<std::pair<IGLanguage, QString>, std::unique_ptr<Formatter>> formatters;
    auto& formatter = formatters[{currentLanguage(), key.toString()}];
    if (!formatter)
        formatter.reset(make(icu::Locale(currentLocaleName())));
    return *formatter;
}

// The key must name the notation: a second notation under the same key would get the first one's
// formatter.
QString formatNumber(qint64 value, QStringView key, const icu::number::Notation& notation)
{
    using icu::number::LocalizedNumberFormatter;
    const auto& formatter = cached<LocalizedNumberFormatter>(key, [&](const icu::Locale& locale) {
        return new LocalizedNumberFormatter(icu::number::NumberFormatter::withLocale(locale).notation(notation));
    });
    UErrorCode status = U_ZERO_ERROR;
    return toQString(formatter.formatInt(value, status).toString(status));
}

struct CalendarDistance {
    int years = 0;
    int months = 0;
    qint64 days = 0;
};

/// Whole years, then whole months, then whole days; nothing when `to` is not later.
CalendarDistance calendarDistance(const QDateTime& from, const QDateTime& to)
{
    if (to <= from)
        return {};
    // An estimate from year and month alone, one too high when the day or time isn't reached yet.
    // From January 31 to March 1, 2026 it gives 2, but March 31 is past the end, so 1 is left; the
    // rest runs from February 28 and adds 1 day.
    int months = (to.date().year() - from.date().year()) * 12 + to.date().month() - from.date().month();
    if (from.addMonths(months) > to)
        --months;
    const QDateTime rest = from.addMonths(months);
    // daysTo counts changes of date, not full days: 23:00 to 01:00 gives 1, which is taken back
    // below.
    qint64 days = rest.daysTo(to);
    if (rest.addDays(days) > to)
        --days;
    return {months / 12, months % 12, days};
}

struct RelativeAmount {
    qint64 count;
    URelativeDateTimeUnit unit;
};

/// The largest unit that fits. Days are counted on the calendar, because they are named ("yesterday").
RelativeAmount relativeAmount(Instant earlier, Instant later)
{
    // Rounded before the unit is chosen, so 59.6 seconds is 1 minute, not 60 seconds. The
    // divisions below cut off: 119 minutes is 1 hour.
    const auto elapsed = std::chrono::round<std::chrono::seconds>(later - earlier);
    if (elapsed < 1min)
        return {elapsed.count(), UDAT_REL_UNIT_SECOND};
    if (elapsed < 1h)
        return {elapsed / 1min, UDAT_REL_UNIT_MINUTE};
    if (elapsed < 24h)
        return {elapsed / 1h, UDAT_REL_UNIT_HOUR};

    const QDateTime from = toDateTime(earlier);
    const QDateTime to = toDateTime(later);
    const CalendarDistance distance = calendarDistance(from, to);
    if (distance.years > 0)
        return {distance.years, UDAT_REL_UNIT_YEAR};
    if (distance.months > 0)
        return {distance.months, UDAT_REL_UNIT_MONTH};
    // Monday 23:00 to Wednesday 01:00 is 2 days, though only 26 hours. At least 1, because on a
    // day of 25 hours, when clocks go back, more than 24 can pass within one date. Weeks are cut
    // off too: 13 days is 1 week.
    const qint64 days = std::max<qint64>(from.daysTo(to), 1);
    return days >= 7 ? RelativeAmount{days / 7, UDAT_REL_UNIT_WEEK} : RelativeAmount{days, UDAT_REL_UNIT_DAY};
}

} // namespace

namespace {

/// In the user's time zone. Each formatter is set to GMT and the instant shifted here, because ICU would keep the time
/// zone that the process started in.
QString formatLocal(const icu::DateFormat& format, Instant date)
{
    // The offset is the one in force at that instant, so summer and winter dates each get their
    // own. At three hours behind UTC, 12:00 becomes 09:00, which GMT prints unchanged. UDate is in
    // milliseconds since 1970, so the count must be too.
    const Instant local = date + std::chrono::seconds(toDateTime(date).offsetFromUtc());
    icu::UnicodeString text;
    return toQString(format.format(UDate(local.time_since_epoch().count()), text));
}

// Hands the same pointer back; the cache becomes its owner.
icu::DateFormat* inGMT(icu::DateFormat* format)
{
    format->setTimeZone(*icu::TimeZone::getGMT());
    return format;
}

} // namespace

QString IGFmt::date(Instant date, QStringView skeleton)
{
    const auto& format = cached<icu::DateFormat>(skeleton, [skeleton](const icu::Locale& locale) {
        UErrorCode status = U_ZERO_ERROR;
        return inGMT(icu::DateFormat::createInstanceForSkeleton(
            icu::UnicodeString(skeleton.utf16(), int32_t(skeleton.size())), locale, status));
    });
    return formatLocal(format, date);
}

QString IGFmt::dateAtTime(Instant date)
{
    // Keys that no skeleton spells, in the same cache as the skeletons' formatters.
    const auto& day = cached<icu::DateFormat>(u"style:medium-date", [](const icu::Locale& locale) {
        return inGMT(icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, locale));
    });
    const auto& time = cached<icu::DateFormat>(u"style:short-time", [](const icu::Locale& locale) {
        return inGMT(icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, locale));
    });
    return localized(u"%1 at %2", u"%1 às %2").arg(formatLocal(day, date), formatLocal(time, date));
}

QString IGFmt::day(Instant date, Instant now)
{
    const bool isThisYear = toDateTime(date).date().year() == toDateTime(now).date().year();
    return IGFmt::date(date, isThisYear ? u"MMMd" : u"yMMMd");
}

QString IGFmt::dayLong(Instant date)
{
    return IGFmt::date(date, u"yMMMMd");
}

QString IGFmt::range(Instant from, Instant to, Instant now)
{
    return localized(u"between %1 and %2", u"entre %1 e %2").arg(day(from, now), day(to, now));
}

QString IGFmt::duration(Instant from, Instant to)
{
    const auto [years, months, days] = calendarDistance(toDateTime(from), toDateTime(to));
    QStringList parts;
    if (years > 0)
        parts << (years == 1 ? localized(u"1 yr", u"1 ano") : localized(u"%1 yrs", u"%1 anos").arg(years));
    if (months > 0)
        parts << (months == 1 ? localized(u"1 mo", u"1 mês") : localized(u"%1 mos", u"%1 meses").arg(months));
    // Days are dropped once there is a year or a month: 1 year, 2 months and 20 days reads "1 yr
    // and 2 mos". Equal or reversed instants fall through to "less than 1 day".
    if (!parts.isEmpty())
        return parts.join(localized(u" and ", u" e "));
    if (days < 1)
        return localized(u"less than 1 day", u"menos de 1 dia");
    return days == 1 ? localized(u"1 day", u"1 dia") : localized(u"%1 days", u"%1 dias").arg(days);
}

QString IGFmt::pct(double fraction)
{
    // Infinity and NaN, as a division by zero gives, read as 0%. Halves round away from zero.
    return QString::number(std::isfinite(fraction) ? std::llround(fraction * 100) : 0) + u'%';
}

QString IGFmt::relative(Instant date, Instant now)
{
    UErrorCode status = U_ZERO_ERROR;
    const auto& formatter = cached<icu::RelativeDateTimeFormatter>(
        {}, [&status](const icu::Locale& locale) { return new icu::RelativeDateTimeFormatter(locale, status); });
    // The distance is measured from earlier to later, and the sign is put back below: negative for
    // the past, so -1 day can read "yesterday".
    const auto [count, unit] = relativeAmount(std::min(date, now), std::max(date, now));
    icu::UnicodeString text;
    return toQString(formatter.format(double(date < now ? -count : count), unit, text, status));
}

QString IGNum::compact(qint64 value)
{
    return formatNumber(value, u"compact", icu::number::Notation::compactShort());
}

QString IGNum::grouped(qint64 value)
{
    return formatNumber(value, u"grouped", icu::number::Notation::simple());
}

QString IGNum::fixed(double value, int decimals)
{
    // Room for the largest double, which has 309 digits before the point, with a sign and up to 89
    // decimals. to_chars ignores the locale and writes no terminator, hence the explicit length.
    std::array<char, 400> text{};
    const auto written = std::to_chars(text.begin(), text.end(), value, std::chars_format::fixed, decimals);
    return QString::fromLatin1(text.data(), written.ptr - text.data());
}
