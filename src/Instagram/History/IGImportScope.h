#pragma once

#include "Core/RawValue.h"

/// Which lists a capture or a download covers.
enum class IGImportScope { both, followers, following };

constexpr auto rawValues(IGImportScope)
{
    return std::array{u"both", u"followers", u"following"};
}

constexpr bool coversFollowers(IGImportScope scope)
{
    return scope != IGImportScope::following;
}

constexpr bool coversFollowing(IGImportScope scope)
{
    return scope != IGImportScope::followers;
}

/// "Followers only"
QString titleOf(IGImportScope scope);
/// "Followers"
QString summaryOf(IGImportScope scope);
/// "Who joined and who unfollowed you."
QString detailOf(IGImportScope scope);
