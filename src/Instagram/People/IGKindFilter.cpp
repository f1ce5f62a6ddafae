/*
 * Hands out a title for each kind of the filter and decides whether a profile, or the lack of one,
 * belongs to that kind.
 */
#include "Instagram/People/IGKindFilter.h"

#include "Core/Language.h"
#include "Instagram/People/IGProfile.h"

QString titleOf(IGKindFilter kind)
{
    // The titles stand in the order of the enumerators, because the kind itself is the index.
    constexpr std::array english{
        u"All",         u"Verified",           u"Private",    u"Public", u"Business / creators",
        u"Blocked you", u"Deactivated / gone", u"No data yet"};
    return localized(english[size_t(kind)], rawValue(kind));
}

bool accepts(IGKindFilter kind, const IGProfile* profile)
{
    switch (kind) {
    case IGKindFilter::all: return true;
    case IGKindFilter::verified: return profile && profile->isVerified == true;
    case IGKindFilter::privateOnly: return profile && profile->isPrivate == true;
    // A profile whose privacy is not known passes neither this test nor the one for private
    // accounts.
    case IGKindFilter::publicOnly: return profile && profile->isPrivate == false;
    case IGKindFilter::business: return profile && (profile->isBusiness == true || profile->category);
    case IGKindFilter::blocked: return profile && profile->blockedYou == true;
    case IGKindFilter::unavailable: return profile && profile->unavailable == true;
    // An account marked as gone counts as known, even without the address of a photo.
    case IGKindFilter::unknown: return !profile || (!profile->picURL && profile->unavailable != true);
    }
    Q_UNREACHABLE();
}
