#pragma once

#include "Core/RawValue.h"
#include "Instagram/Web/Pacer.h"

/// How quickly the lists of tracked accounts are read.
enum class IGTrackedPace { careful, normal, fast };

constexpr auto rawValues(IGTrackedPace)
{
    return std::array{u"careful", u"normal", u"fast"};
}

namespace TrackedPace {

QString title(IGTrackedPace pace);
QString detail(IGTrackedPace pace);

/// Accounts asked for with each page of a list.
int pageSize(IGTrackedPace pace);

/// The gap between requests, and the longer pause after every so many.
Pace pacing(IGTrackedPace pace);

} // namespace TrackedPace
