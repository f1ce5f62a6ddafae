#pragma once

#include "Core/RawValue.h"

/// The status of an operation, of one account of an actions operation, and of an activity entry.
enum class IGMCPStatus {
    queued,
    running,
    completed,
    baseline,
    incomplete,
    saved,
    duplicate,
    failed,
    cancelled,
    unconfirmed,
    skipped,
};

constexpr auto rawValues(IGMCPStatus)
{
    return std::array{u"queued",    u"running", u"completed", u"baseline",    u"incomplete", u"saved",
                      u"duplicate", u"failed",  u"cancelled", u"unconfirmed", u"skipped"};
}

/// Every other status is final.
constexpr bool isPending(IGMCPStatus status)
{
    return status == IGMCPStatus::queued || status == IGMCPStatus::running;
}

QString title(IGMCPStatus status);
