#pragma once

#include "Platform/Literals.h"

#include <QDateTime>

#include <optional>
#include <string_view>

using Duration = std::chrono::milliseconds;
using Instant = std::chrono::sys_time<Duration>;

constexpr Duration fromSeconds(double seconds)
{
    return std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
}

constexpr double toSeconds(Duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

/// The instant in the user's time zone.
QDateTime toDateTime(Instant instant);
Instant toInstant(const QDateTime& dateTime);

/// "2026-03-01T12:00:00Z": UTC, with the fraction of the second dropped.
QString toIso8601(Instant instant);

/// Reads whole seconds followed by "Z" or an offset, and nothing looser.
std::optional<Instant> fromIso8601(std::string_view text);
