/*
 * Builds a CSV text in memory: one localized header line, then one line for each event in the
 * order given. The display name comes from the profile table, the last column from the insights'
 * current following list, and the address from the service's origin and the username. Text fields
 * go through `csvField`; the dates and the yes or no are joined as they are, as they hold no comma
 * or quote.
 */
#include "Views/Main/EventsCsv.h"

#include "Core/Language.h"
#include "Core/ServiceAddress.h"
#include "Instagram/History/IGInsights.h"
#include "Instagram/People/Csv.h"
#include "Instagram/People/IGProfileTable.h"

namespace {

/// The calendar date in GMT.
QString dayOf(Instant date)
{
    // Converting before formatting keeps the day independent of the machine's zone: 23:30 on March
    // 1 at UTC-3 gives 2026-03-02.
    return toDateTime(date).toUTC().toString(u"yyyy-MM-dd");
}

// No profile, no full name and a name of spaces alone all give nullopt.
std::optional<QString> nameOf(const IGProfileTable& profiles, const QString& username)
{
    const IGProfile* profile = profiles.find(username);
    if (!profile || !profile->fullName)
        return std::nullopt;
    const QString name = profile->fullName->trimmed();
    return name.isEmpty() ? std::nullopt : std::optional(name);
}

} // namespace

QString eventsCSV(const QList<IGEvent>& events, const IGInsights& insights, const IGProfileTable& profiles,
                  const ServiceAddress& service)
{
    const QString origin = service.origin.toString(QUrl::FullyEncoded | QUrl::StripTrailingSlash);
    const IGSnapshot* latest = insights.latest();
    // Decided once for the table, so the last column is filled in every row or empty in every row.
    const bool knowsFollowing = latest && latest->followingDate();
    // Both header texts name six columns in the order joined below; a column added or moved must
    // change in all three places.
    QString table = localized(u"username,name,profile_url,detected_on,previous_snapshot,still_following",
                              u"username,nome,profile_url,detectado_em,listagem_anterior,voce_ainda_segue");
    table += u'\n';
    for (const IGEvent& event : events) {
        QString stillFollowing;
        if (knowsFollowing) {
            stillFollowing = insights.currentFollowing.contains(event.username) ? localized(u"yes", u"sim")
                                                                                : localized(u"no", u"não");
        }
        table +=
            QStringList{
                csvField(event.username),
                csvField(nameOf(profiles, event.username)),
                csvField(origin + u'/' + event.username),
                dayOf(event.date),
                dayOf(event.fromDate),
                stillFollowing,
            }
                .join(u',');
        table += u'\n';
    }
    return table;
}
