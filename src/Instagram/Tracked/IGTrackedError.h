#pragma once

#include <QString>

/// Why a tracked account could not be read, or registered.
struct IGTrackedError {
    enum class Kind { tooBig, privateAccount, notFound, dailyLimit, ownAccount };

    /// Lists longer than this are not read, so that the service does not take the reader for a robot.
    static constexpr int listLimit = 7500;

    Kind kind = Kind::notFound;
    /// For `tooBig`: how many accounts it follows, or how many were seen.
    int count = 0;

    static IGTrackedError tooBig(int count) { return {Kind::tooBig, count}; }
    static IGTrackedError privateAccount() { return {Kind::privateAccount}; }
    static IGTrackedError notFound() { return {Kind::notFound}; }
    static IGTrackedError dailyLimit() { return {Kind::dailyLimit}; }
    static IGTrackedError ownAccount() { return {Kind::ownAccount}; }

    /// In the current language.
    QString errorDescription() const;

    bool operator==(const IGTrackedError&) const = default;
};

/// A whole number with the grouping of the system's own number format, whatever the interface language.
QString systemGrouped(qint64 number);
