/*
 * Decides which follower changes deserve a desktop notification and words them in English or
 * Portuguese. The helpers at the top turn lists of usernames into titles and bodies;
 * insightsChanged and trackedChanged check the switches and then post the result. For the user's
 * own changes the id of the last one handled is kept in the settings, which stops repeats across
 * calls. Tracked accounts have no such memory, so each call with news posts again.
 */
#include "Instagram/Notifier/IGNotifier.h"

#include "Core/JsonWriter.h"
#include "Core/Language.h"
#include "Core/SettingsKeys.h"
#include "Instagram/History/IGInsights.h"
#include "Platform/Clock.h"
#include "Platform/Notifications.h"

namespace {

constexpr Keys::Text lastNotifiedKey{u"igLastNotifiedSnapshot", u""};
// Measured from the import, not from the date of the snapshot. A change imported exactly 15
// minutes ago is already too old.
constexpr Duration freshFor = 15min;
constexpr QStringView lineSeparator = u" · ";

/// "@ana, @bob"
QString handles(const QStringList& usernames, qsizetype limit)
{
    // The separator carries the "@" of every name but the first. An empty list would give a lone
    // "@", so callers pass at least one name.
    return u'@' + usernames.mid(0, limit).join(u", @");
}

QString firstFew(const QStringList& usernames)
{
    // Four names "a" to "d" become "@a, @b, @c…"; three are shown without the ellipsis.
    constexpr qsizetype few = 3;
    return usernames.size() > few ? handles(usernames, few) + u'…' : handles(usernames, few);
}

/// Names one account, or counts several.
QString phrase(const QStringList& usernames, const QString& forOne, const QString& forMany)
{
    // The placeholder takes a handle in one text and a number in the other. An empty list would
    // read as a count of 0, so callers rule it out.
    return usernames.size() == 1 ? forOne.arg(handles(usernames, 1)) : forMany.arg(usernames.size());
}

QString changeTitle(const IGChange& change, const QStringList& starredLost)
{
    const QString unfollowed = localized(u"%1 unfollowed you", u"%1 parou de te seguir");
    // A starred account takes the title even when others left too: with five lost and only ana
    // starred it reads "⭐ @ana unfollowed you", and the body still says "−5 lost". At most two
    // starred names are shown.
    if (!starredLost.isEmpty())
        return u"⭐ "_s + unfollowed.arg(handles(starredLost, 2));
    if (!change.lostFollowers.isEmpty()) {
        return phrase(change.lostFollowers, unfollowed,
                      localized(u"%1 people unfollowed you", u"%1 pessoas pararam de te seguir"));
    }
    // Reached only when nobody was lost; insightsChanged has made sure that someone was gained
    // then.
    return phrase(change.gainedFollowers, localized(u"%1 started following you", u"%1 começou a te seguir"),
                  localized(u"%1 new followers", u"%1 novos seguidores"));
}

QString changeBody(const IGChange& change)
{
    QStringList lines;
    if (!change.lostFollowers.isEmpty())
        lines.append(localizedCount(change.lostFollowers.size(), u"−%1 lost", u"−%1 lost", u"−%1 saiu", u"−%1 saíram")
                         .arg(change.lostFollowers.size()));
    if (!change.gainedFollowers.isEmpty())
        lines.append(
            localizedCount(change.gainedFollowers.size(), u"+%1 gained", u"+%1 gained", u"+%1 chegou", u"+%1 chegaram")
                .arg(change.gainedFollowers.size()));
    // A single lost follower is already named in the title. With ana and bob lost and one gained,
    // the body is "−2 lost · +1 gained · @ana, @bob".
    if (change.lostFollowers.size() >= 2)
        lines.append(firstFew(change.lostFollowers));
    return lines.join(lineSeparator);
}

QString trackedTitle(const IGTrackedChanges& changes)
{
    QStringList parts;
    if (!changes.followed.isEmpty()) {
        parts.append(phrase(changes.followed, localized(u"followed %1", u"seguiu %1"),
                            localized(u"followed %1 accounts", u"seguiu %1 contas")));
    }
    if (!changes.unfollowed.isEmpty()) {
        // One text serves both cases, as in "unfollowed @ana" and "unfollowed 3".
        const QString unfollowed = localized(u"unfollowed %1", u"deixou de seguir %1");
        parts.append(phrase(changes.unfollowed, unfollowed, unfollowed));
    }
    // Happens when only the follower numbers moved, which leaves the details to the body.
    if (parts.isEmpty())
        parts.append(localized(u"had follower changes", u"teve mudanças nos seguidores"));
    return u'@' + changes.username + u' ' + parts.join(localized(u" and ", u" e "));
}

QString trackedBody(const IGTrackedChanges& changes)
{
    QStringList lines;
    // A single account is named in the title, so names are listed from two upwards.
    if (changes.followed.size() >= 2)
        lines.append(u"+ "_s + firstFew(changes.followed));
    if (changes.unfollowed.size() >= 2)
        lines.append(u"− "_s + firstFew(changes.unfollowed));
    if (changes.newFollowers + changes.lostFollowers > 0) {
        lines.append(localized(u"followers: +%1 −%2", u"seguidores: +%1 −%2")
                         .arg(changes.newFollowers)
                         .arg(changes.lostFollowers));
    }
    return lines.join(lineSeparator);
}

} // namespace

IGNotifier::IGNotifier(Settings& settings, const Clock& clock, Notifications& notifications)
    : m_settings(settings)
    , m_clock(clock)
    , m_notifications(notifications)
{
    connect(&notifications, &Notifications::availableChanged, this, &IGNotifier::availableChanged);
}

bool IGNotifier::enabled() const
{
    return m_settings.get(Keys::igNotifyChanges);
}

bool IGNotifier::trackedEnabled() const
{
    return m_settings.get(Keys::igNotifyTracked);
}

bool IGNotifier::available() const
{
    return m_notifications.isAvailable();
}

void IGNotifier::insightsChanged(const IGInsights& insights, const std::function<bool(const QString&)>& isWatched)
{
    const IGChange* change = insights.latestChange();
    // Comes before the id is stored, so a change that arrives while the desktop cannot show
    // notifications is not used up and may still be announced while it is fresh.
    if (!available() || !change)
        return;
    const QString id = uuidString(change->id());
    if (m_settings.get(lastNotifiedKey) == id)
        return;
    // Also when nothing is posted, so that switching notifications on does not announce an old change.
    m_settings.set(lastNotifiedKey, id);

    const bool isFresh = m_clock.now() - change->snapshot.importedAt < freshFor;
    // A change with only renames or followed accounts stops here, after its id has been stored.
    if (!enabled() || !isFresh || (change->lostFollowers.isEmpty() && change->gainedFollowers.isEmpty()))
        return;
    QStringList starredLost;
    // Only the lost are checked against the watched accounts, and their order is kept.
    std::ranges::copy_if(change->lostFollowers, std::back_inserter(starredLost), isWatched);
    m_notifications.post(u"change-"_s + id, changeTitle(*change, starredLost), changeBody(*change));
}

void IGNotifier::trackedChanged(const IGTrackedChanges& changes)
{
    const bool hasNews = !changes.followed.isEmpty() || !changes.unfollowed.isEmpty()
                         || changes.newFollowers + changes.lostFollowers > 0;
    // Tracked accounts need both switches: the general one and their own.
    if (!available() || !enabled() || !trackedEnabled() || !hasNews)
        return;
    // Fixed notation with milliseconds keeps the ids of successive reads apart; the default format
    // would round the seconds to six digits.
    const QString time = QString::number(toSeconds(m_clock.now().time_since_epoch()), 'f', 3);
    m_notifications.post(u"tracked-%1-%2"_s.arg(changes.accountID, time), trackedTitle(changes), trackedBody(changes));
}
