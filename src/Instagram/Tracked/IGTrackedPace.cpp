/*
 * Maps each reading pace to its name, its explanation, its page size and its waiting times.
 */
#include "Instagram/Tracked/IGTrackedPace.h"

#include "Core/Language.h"

namespace TrackedPace {

QString title(IGTrackedPace pace)
{
    switch (pace) {
    case IGTrackedPace::careful: return localized(u"Careful", u"Cuidadoso");
    case IGTrackedPace::normal: return localized(u"Normal", u"Normal");
    case IGTrackedPace::fast: return localized(u"Fast", u"Rápido");
    }
    return {};
}

QString detail(IGTrackedPace pace)
{
    switch (pace) {
    // The figures in these texts are typed by hand. They have to be changed together with pageSize
    // and pacing, or the user is told something else than what happens.
    case IGTrackedPace::careful:
        return localized(u"12 accounts per page, 5–10 s between pages (like scrolling slowly)",
                         u"12 contas por página, 5–10 s entre páginas (como rolar devagar)");
    case IGTrackedPace::normal:
        return localized(u"50 accounts per page, 2–4 s between pages", u"50 contas por página, 2–4 s entre páginas");
    case IGTrackedPace::fast:
        return localized(u"50 accounts per page, 1–2 s between pages (higher chance Instagram asks to slow down)",
                         u"50 contas por página, 1–2 s entre páginas (mais chance do Instagram pedir calma)");
    }
    return {};
}

int pageSize(IGTrackedPace pace)
{
    return pace == IGTrackedPace::careful ? 12 : 50;
}

Pace pacing(IGTrackedPace pace)
{
    switch (pace) {
    // The gap comes first, then the longer pause, then how many requests lead up to it: careful
    // waits 5 to 10 s each time, and 15 to 25 s after every 10.
    case IGTrackedPace::careful: return {{5s, 10s}, {15s, 25s}, 10};
    case IGTrackedPace::normal: return {{2s, 4s}, {8s, 15s}, 25};
    case IGTrackedPace::fast: return {{1s, 2s}, {8s, 15s}, 25};
    }
    return {};
}

} // namespace TrackedPace
