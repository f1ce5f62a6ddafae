/*
 * Builds an event's display title and its text identifier, both from the kind's raw value.
 */
#include "Instagram/History/IGEvent.h"

#include "Core/Language.h"

#include <QLocale>

QString titleOf(IGEventKind kind)
{
    // In enumerator order, because the kind's number is the index.
    constexpr std::array english{u"Started following you", u"Unfollowed you", u"You followed", u"You unfollowed",
                                 u"Changed username"};
    return localized(english[size_t(kind)], rawValue(kind));
}

QString IGEvent::id() const
{
    // A whole number prints without a point, so 1700000000 becomes 1700000000.0 below.
    QString seconds = QString::number(toSeconds(date.time_since_epoch()), 'f', QLocale::FloatingPointShortest);
    if (!seconds.contains(u'.'))
        seconds += u".0";
    return rawValue(kind) + u'|' + username + u'|' + seconds;
}
