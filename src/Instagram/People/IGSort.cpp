#include "Instagram/People/IGSort.h"

#include "Core/Language.h"

QString titleOf(IGSort sort)
{
    constexpr std::array english{u"Default", u"Most followers", u"Most recent", u"@ A to Z", u"Name A to Z"};
    return localized(english[size_t(sort)], rawValue(sort));
}
