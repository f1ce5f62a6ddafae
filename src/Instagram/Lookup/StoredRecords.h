#pragma once

#include "Instagram/People/IGProfile.h"

/// A record left behind by a change of username is not read, since merging into it would clear that mark.
inline bool isRenamed(const IGProfile* stored)
{
    return stored && stored->renamedTo;
}

inline bool isGone(const IGProfile* stored)
{
    return stored && stored->unavailable == true;
}

/// Drops the Open Graph photo when one is stored: it comes without an id, so merging it would lose the stored id.
inline IGProfile keepingStoredPhoto(IGProfile fromOpenGraph, const IGProfile* stored)
{
    if (stored && stored->picURL)
        fromOpenGraph.picURL.reset();
    return fromOpenGraph;
}
