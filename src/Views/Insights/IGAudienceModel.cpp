/*
 * Sums up the current followers' profiles and the people who left for the audience card. A change
 * of insights or profiles leads to a new count, which update() requests and describe() turns into
 * rows. count() does the work from its two arguments alone, scanning followers in parts and
 * merging the partial results. The texts, gauge and tiles read the latest counts, or zeros while
 * there are none.
 */
#include "Views/Insights/IGAudienceModel.h"

#include "Core/IGFmt.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/People/IGKindFilter.h"
#include "Instagram/People/IGProfile.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Views/Base/ScanInParts.h"
#include "Views/Design/DSColor.h"
#include "Views/Navigation/IGTab.h"

#include <QLocale>

#include <algorithm>

namespace {

QString grouped(int value)
{
    return QLocale::system().toString(value);
}

} // namespace

void IGAudienceModel::attached()
{
    refreshOn(*m_store, &InstagramStore::insightsChanged);
    connect(m_directory.get(), &IGProfileDirectory::changed, this, [this] {
        m_counts.profilesChanged();
        refresh();
    });
}

void IGAudienceModel::update()
{
    // The store and the directory are not to be used before the model is attached.
    if (!isAttached())
        return;
    const IGInsightsPtr insights = m_store->insights();
    m_counts.request(insights, m_directory->profiles(), insights->currentFollowers.size() >= m_backgroundFrom);
    describe();
}

IGAudienceModel::Counts IGAudienceModel::count(const IGInsights& insights, const IGProfileTable& profiles)
{
    // Ties are broken by username, which makes the order independent of how the entries were
    // gathered. That matters for the lost followers, who come out of a set in no fixed order.
    const auto larger = [](const Counted& a, const Counted& b) {
        return a.count != b.count ? a.count > b.count : a.username < b.username;
    };
    // The `limit` largest, of equal counts the first username.
    const auto largest = [&larger](QList<Counted> counted, qsizetype limit) {
        // Keeps the sort within the list when it is shorter than the limit: with 3 entries and a
        // limit of 5, all 3 are sorted and kept.
        const qsizetype kept = std::min(limit, counted.size());
        std::partial_sort(counted.begin(), counted.begin() + kept, counted.end(), larger);
        counted.resize(kept);
        return counted;
    };
    Counts counts{.total = int(insights.currentFollowers.size())};
    constexpr qsizetype mostTop = 5;
    struct Part {
        int known = 0, isPrivate = 0, verified = 0, business = 0;
        QList<Counted> top;
    };
    const QStringList& followers = insights.sortedFollowers;
    // Each part fills its own Part, so the scan shares no counter. Keeping five per part loses
    // nothing: a follower among the five largest overall is also among the five largest of its
    // part. Three parts thus leave at most 15 entries to merge.
    const auto parts = scanInParts<Part>(followers.size(), [&](Part& part, qsizetype begin, qsizetype end) {
        for (qsizetype at = begin; at < end; ++at) {
            const IGProfile* profile = profiles.find(followers[at]);
            // A profile counts as known once it has a picture or has been checked. A bare entry in
            // the table is passed over, even for the top list.
            if (!profile || (!profile->picURL && !profile->checkedAt))
                continue;
            ++part.known;
            part.isPrivate += profile->isPrivate == true;
            part.verified += profile->isVerified == true;
            // Either sign is enough, and a profile with both still adds one.
            part.business += profile->isBusiness == true || profile->category.has_value();
            // Without a follower count a profile stays in the known total but cannot be ranked.
            if (profile->followerCount)
                part.top.append({followers[at], *profile->followerCount});
        }
        part.top = largest(std::move(part.top), mostTop);
    });
    QList<Counted> top;
    for (const Part& part : parts) {
        counts.known += part.known;
        counts.isPrivate += part.isPrivate;
        counts.verified += part.verified;
        counts.business += part.business;
        top.append(part.top);
    }
    counts.top = largest(std::move(top), mostTop);

    // A set, because the same person may have left more than once and should be counted and listed
    // once.
    QSet<QString> lost;
    for (const IGEvent& event : insights.eventsByKind.value(IGEventKind::lostFollower))
        lost.insert(event.username);
    QList<Counted> lostTop;
    for (const QString& username : lost) {
        const IGProfile* profile = profiles.find(username);
        if (!profile)
            continue;
        // Counted over everyone who left and has a profile, not just over the three shown.
        counts.lostUnavailable += profile->unavailable == true;
        if (profile->followerCount)
            lostTop.append({username, *profile->followerCount});
    }
    counts.lostTop = largest(std::move(lostTop), 3);
    return counts;
}

const IGAudienceModel::Counts& IGAudienceModel::counts() const
{
    // The function returns a reference, so the empty result has to outlive the call.
    static const Counts none;
    return m_counts.value() ? *m_counts.value() : none;
}

void IGAudienceModel::describe()
{
    // The word form is chosen by the exact count, while the number shown is the compact one.
    const auto rows = [](const QList<Counted>& counted) {
        QList<IGPersonRemark> rows;
        for (const Counted& entry : counted)
            rows.append({.username = entry.username,
                         .detail = localizedCount(entry.count, u"%1 follower", u"%1 followers", u"%1 seguidor",
                                                  u"%1 seguidores")
                                       .arg(IGNum::compact(entry.count))});
        return rows;
    };
    // The rows are built here once per update, so groups() can hand them out without formatting
    // them again.
    m_top = rows(counts().top);
    m_lostTop = rows(counts().lostTop);
}

QString IGAudienceModel::title() const
{
    return localized(u"Your audience", u"Sua audiência");
}

QString IGAudienceModel::subtitle() const
{
    if (!ready())
        return {};
    if (total() == 0)
        return localized(u"Import your followers to view", u"Importe seus seguidores para ver");
    return localizedCount(total(), u"%1 of %2 follower with known profile", u"%1 of %2 followers with known profile",
                          u"%1 de %2 seguidor com perfil conhecido", u"%1 de %2 seguidores com perfil conhecido")
        .arg(grouped(known()), grouped(total()));
}

double IGAudienceModel::gauge() const
{
    // The divisor is at least 1, so an empty audience gives 0 and not a division by zero. With 150
    // known of 600 followers the gauge is 0.25.
    return double(known()) / double(total() < 2 ? 1 : total());
}

QString IGAudienceModel::gaugeText() const
{
    return IGFmt::pct(gauge());
}

QString IGAudienceModel::gaugeTip() const
{
    return localized(u"Completed profiles. The rest are fetched in the background.",
                     u"Perfis completos. O resto vai sendo completado em segundo plano.");
}

QList<IGAudienceTile> IGAudienceModel::tiles() const
{
    const Counts& counts = this->counts();
    // Also keeps the share of private accounts below from dividing by zero.
    if (counts.known == 0)
        return {};
    const auto tile = [](const QString& symbol, const QVariant& color, const QString& value, const QString& name,
                         IGKindFilter filter) {
        return IGAudienceTile{
            .symbol = symbol,
            .color = color,
            .value = value,
            .name = name,
            .tip = localized(u"Show only %1 accounts among your followers", u"Ver só as %1 entre seus seguidores")
                       .arg(name),
            .filter = int(filter)};
    };
    // The private tile shows a share of the known profiles, not of all followers: 30 private among
    // 120 known is 25 percent, even with 600 followers. The other two tiles show plain counts.
    return {tile(u"lock.fill"_s, u"Label.secondary"_s, IGFmt::pct(double(counts.isPrivate) / counts.known),
                 localized(u"private", u"privadas"), IGKindFilter::privateOnly),
            tile(u"checkmark.seal.fill"_s, int(DSColor::SystemBlue), grouped(counts.verified),
                 localized(u"verified", u"verificadas"), IGKindFilter::verified),
            tile(u"briefcase.fill"_s, u"Style.orange"_s, grouped(counts.business),
                 localized(u"business", u"comerciais"), IGKindFilter::business)};
}

QList<IGAudienceGroup> IGAudienceModel::groups() const
{
    // Both groups are returned even when their rows are empty.
    return {{.title = localized(u"LARGEST REACH AMONG FOLLOWERS", u"MAIOR ALCANCE ENTRE SEUS SEGUIDORES"),
             .color = u"Brand.violet"_s,
             .rows = m_top},
            {.title = localized(u"WHO LEFT", u"QUEM SAIU"),
             .color = u"Style.lost"_s,
             .rows = m_lostTop,
             .note = unavailableText()}};
}

QString IGAudienceModel::unavailableText() const
{
    const int unavailable = counts().lostUnavailable;
    if (unavailable == 0)
        return {};
    return localizedCount(unavailable, u"%1 unfollower no longer exists (deactivated, renamed, or blocked you)",
                          u"%1 unfollowers no longer exist (deactivated, renamed, or blocked you)",
                          u"%1 conta que saiu não existe mais (desativadas, trocaram de @ ou te bloquearam)",
                          u"%1 contas que saíram não existem mais (desativadas, trocaram de @ ou te bloquearam)")
        .arg(unavailable);
}

QString IGAudienceModel::hint() const
{
    // Shown only while there are followers but not one known profile. The first known profile
    // removes it, and an empty audience has the subtitle's call to import instead.
    if (known() != 0 || total() == 0)
        return {};
    return localized(
        u"Profiles are fetched gradually (photo, name, followers). Follow progress in the status pill above.",
        u"Os perfis vão sendo completados aos poucos (foto, nome, seguidores). Acompanhe pela pílula no "
        u"topo.");
}

int IGAudienceModel::followersTab() const
{
    // Given as a number, like the tiles' filter.
    return int(IGTab::followers);
}
