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

struct Counted {
    QString username;
    qint64 count = 0;
};

bool larger(const Counted& a, const Counted& b)
{
    return a.count != b.count ? a.count > b.count : a.username < b.username;
}

/// The `limit` largest, of equal counts the first username.
QList<IGPersonRemark> largest(QList<Counted> counted, qsizetype limit)
{
    const qsizetype kept = std::min(limit, counted.size());
    std::partial_sort(counted.begin(), counted.begin() + kept, counted.end(), larger);
    QList<IGPersonRemark> rows;
    for (qsizetype index = 0; index < kept; ++index)
        rows.append({.username = counted[index].username,
                     .detail = localizedCount(counted[index].count, u"%1 follower", u"%1 followers", u"%1 seguidor",
                                              u"%1 seguidores")
                                   .arg(IGNum::compact(counted[index].count))});
    return rows;
}

QString grouped(int value)
{
    return QLocale::system().toString(value);
}

} // namespace

void IGAudienceModel::attached()
{
    refreshOn(*m_store, &InstagramStore::insightsChanged);
    refreshOn(*m_directory, &IGProfileDirectory::changed);
}

void IGAudienceModel::update()
{
    m_total = m_known = m_private = m_verified = m_business = m_lostUnavailable = 0;
    m_top.clear();
    m_lostTop.clear();
    if (!isAttached())
        return;
    const IGInsightsPtr insights = m_store->insights();
    const IGProfileDirectory& directory = *m_directory;
    m_total = int(insights->currentFollowers.size());
    constexpr qsizetype mostTop = 5;
    struct Part {
        int known = 0, isPrivate = 0, verified = 0, business = 0;
        QList<Counted> top;
    };
    const QStringList& followers = insights->sortedFollowers;
    const auto parts = scanInParts<Part>(followers.size(), [&](Part& part, qsizetype begin, qsizetype end) {
        for (qsizetype at = begin; at < end; ++at) {
            const IGProfile* profile = directory.profile(followers[at]);
            if (!profile || (!profile->picURL && !profile->checkedAt))
                continue;
            ++part.known;
            part.isPrivate += profile->isPrivate == true;
            part.verified += profile->isVerified == true;
            part.business += profile->isBusiness == true || profile->category.has_value();
            if (profile->followerCount)
                part.top.append({followers[at], *profile->followerCount});
        }
        std::partial_sort(part.top.begin(), part.top.begin() + std::min(mostTop, part.top.size()), part.top.end(),
                          larger);
        part.top.resize(std::min(mostTop, part.top.size()));
    });
    QList<Counted> top;
    for (const Part& part : parts) {
        m_known += part.known;
        m_private += part.isPrivate;
        m_verified += part.verified;
        m_business += part.business;
        top.append(part.top);
    }
    m_top = largest(top, mostTop);

    QSet<QString> lost;
    for (const IGEvent& event : insights->eventsByKind.value(IGEventKind::lostFollower))
        lost.insert(event.username);
    QList<Counted> lostTop;
    for (const QString& username : lost) {
        const IGProfile* profile = directory.profile(username);
        if (!profile)
            continue;
        m_lostUnavailable += profile->unavailable == true;
        if (profile->followerCount)
            lostTop.append({username, *profile->followerCount});
    }
    m_lostTop = largest(lostTop, 3);
}

QString IGAudienceModel::title() const
{
    return localized(u"Your audience", u"Sua audiência");
}

QString IGAudienceModel::subtitle() const
{
    if (m_total == 0)
        return localized(u"Import your followers to view", u"Importe seus seguidores para ver");
    return localizedCount(m_total, u"%1 of %2 follower with known profile", u"%1 of %2 followers with known profile",
                          u"%1 de %2 seguidor com perfil conhecido", u"%1 de %2 seguidores com perfil conhecido")
        .arg(grouped(m_known), grouped(m_total));
}

double IGAudienceModel::gauge() const
{
    return double(m_known) / double(m_total < 2 ? 1 : m_total);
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
    if (m_known == 0)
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
    return {tile(u"lock.fill"_s, u"Label.secondary"_s, IGFmt::pct(double(m_private) / m_known),
                 localized(u"private", u"privadas"), IGKindFilter::privateOnly),
            tile(u"checkmark.seal.fill"_s, int(DSColor::SystemBlue), grouped(m_verified),
                 localized(u"verified", u"verificadas"), IGKindFilter::verified),
            tile(u"briefcase.fill"_s, u"Style.orange"_s, grouped(m_business), localized(u"business", u"comerciais"),
                 IGKindFilter::business)};
}

QList<IGAudienceGroup> IGAudienceModel::groups() const
{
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
    if (m_lostUnavailable == 0)
        return {};
    return localizedCount(m_lostUnavailable, u"%1 unfollower no longer exists (deactivated, renamed, or blocked you)",
                          u"%1 unfollowers no longer exist (deactivated, renamed, or blocked you)",
                          u"%1 conta que saiu não existe mais (desativadas, trocaram de @ ou te bloquearam)",
                          u"%1 contas que saíram não existem mais (desativadas, trocaram de @ ou te bloquearam)")
        .arg(m_lostUnavailable);
}

QString IGAudienceModel::hint() const
{
    if (m_known != 0 || m_total == 0)
        return {};
    return localized(
        u"Profiles are fetched gradually (photo, name, followers). Follow progress in the status pill above.",
        u"Os perfis vão sendo completados aos poucos (foto, nome, seguidores). Acompanhe pela pílula no "
        u"topo.");
}

int IGAudienceModel::followersTab() const
{
    return int(IGTab::followers);
}
