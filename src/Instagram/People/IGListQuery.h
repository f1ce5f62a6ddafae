#pragma once

#include "Instagram/History/IGAccountList.h"
#include "Instagram/People/IGKindFilter.h"
#include "Instagram/People/IGSort.h"

class IGProfileTable;

/// How the user has narrowed and ordered a list. Any thread may apply it to a snapshot of the profiles.
struct IGListQuery {
    /// Trimmed, in lower case and without "@".
    QString search{};
    IGKindFilter kind = IGKindFilter::all;
    IGSort sort = IGSort::standard;

    IGAccountList apply(const IGAccountList& accounts, const IGProfileTable& profiles) const;

    /// Whether a change of the profiles can change which rows there are, or their order.
    bool dependsOnProfiles() const;

    bool operator==(const IGListQuery&) const = default;
};
