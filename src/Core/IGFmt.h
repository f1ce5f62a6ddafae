#pragma once

#include "Platform/Time.h"

/// Dates, durations and percentages in the current language and the user's time zone.
namespace IGFmt {

/// "Mar 1", with the year when that is not the year of `now`.
QString day(Instant date, Instant now);

/// "March 1, 2026"
QString dayLong(Instant date);

/// "between Mar 1 and Mar 8"
QString range(Instant from, Instant to, Instant now);

/// "2 yrs and 3 mos", "12 days"
QString duration(Instant from, Instant to);

/// "13%" for 0.125
QString pct(double fraction);

/// "yesterday", "in 3 hours"
QString relative(Instant date, Instant now);

/// The locale's own arrangement of the fields in a CLDR skeleton: "jm" is "3:04 PM", "yMMMd" is "Mar 1, 2026".
QString date(Instant date, QStringView skeleton);

/// The abbreviated date and the short time: "Mar 10, 2024 at 12:00 PM", "10 de mar. de 2024 às 12:00".
QString dateAtTime(Instant date);

} // namespace IGFmt

/// Numbers in the current language.
namespace IGNum {

/// "1.2K", "12 mil"
QString compact(qint64 value);

/// "1,234", "1.234"
QString grouped(qint64 value);

/// With a decimal point in either language, rounded as printf does.
QString fixed(double value, int decimals);

} // namespace IGNum
