/*
 * Prepares the overview's main card: the follower count with its change, the smaller figures, the
 * notes below them and the names for the background's blips. Everything is derived on demand from
 * `m_insights`, which update() takes from the store unless setInsights() has supplied its own. The
 * newest snapshot is compared with the one just before it. A snapshot may have collected only one
 * of the two lists, so the getters check its scope and the lists' dates before they call a
 * difference a change.
 */
#include "Views/Overview/IGHeroModel.h"

#include "Core/IGFmt.h"
#include "Core/PlatformWords.h"
#include "Instagram/History/InstagramStore.h"
#include "Views/Design/DSVeskelBackground.h"
#include "Views/Navigation/IGTab.h"

#include <QLocale>

namespace {

QString grouped(qsizetype value)
{
    return QLocale::system().toString(qint64(value));
}

QString signedText(int change)
{
    return change > 0 ? u"+"_s + QString::number(change) : QString::number(change);
}

// The default tab of -1 matches no IGTab, whose values start at 0, so a plain note names no page.
QVariant chip(const QString& text, const QString& icon, const QString& color = {}, int tab = -1)
{
    return QVariant::fromValue(IGHeroNote{.text = text, .icon = icon, .color = color, .tab = tab});
}

} // namespace

void IGHeroModel::setInsights(IGInsightsPtr insights)
{
    m_insights = std::move(insights);
    // From here on update() keeps these insights, whatever the store reports.
    m_ownInsights = true;
    refresh();
}

void IGHeroModel::attached()
{
    refreshOn(*m_store, &InstagramStore::insightsChanged);
}

void IGHeroModel::update()
{
    // The store is read only while the model is attached; before that `m_insights` stays as it is.
    if (!m_ownInsights && isAttached())
        m_insights = m_store->insights();
}

const IGSnapshot* IGHeroModel::snapshot() const
{
    return m_insights->latest();
}

const IGSnapshot* IGHeroModel::previous() const
{
    const QList<IGSnapshot>& ordered = m_insights->ordered;
    // The second to last entry of the ordered snapshots. The pointer leads into `m_insights`, so
    // it must not be kept across an update.
    return ordered.size() >= 2 ? &ordered[ordered.size() - 2] : nullptr;
}

std::optional<Instant> IGHeroModel::previousFollowersDate() const
{
    const IGSnapshot* before = previous();
    // None has two causes: there is no earlier snapshot, or the earlier one holds no followers
    // list. A date therefore also proves that previous() is not null, which followersChange()
    // relies on.
    return before ? before->followersDate() : std::nullopt;
}

std::optional<Instant> IGHeroModel::previousFollowingDate() const
{
    const IGSnapshot* before = previous();
    return before ? before->followingDate() : std::nullopt;
}

std::optional<int> IGHeroModel::followersChange() const
{
    const IGSnapshot* last = snapshot();
    // A snapshot that collected only the following says nothing new about followers, so it yields
    // no change even if it holds a followers list.
    if (!last || !previousFollowersDate() || last->scope() == IGImportScope::following)
        return std::nullopt;
    const int change = int(last->followers.size() - previous()->followers.size());
    // 1,200 followers after 1,185 give 15, and 1,185 after 1,200 give -15. Equal sizes give none,
    // although different people may have joined and left.
    return change != 0 ? std::optional(change) : std::nullopt;
}

QString IGHeroModel::updateText() const
{
    const IGSnapshot* last = snapshot();
    const auto date = last ? last->followersDate() : std::nullopt;
    if (!date)
        return localized(u"Followers not imported yet", u"Seguidores ainda não importados");
    const QString collected = IGFmt::relative(*date, now());
    // The comparison is named only when this snapshot collected followers itself; otherwise just
    // the age of the followers list is shown.
    if (last->scope() != IGImportScope::following) {
        if (const auto before = previousFollowersDate()) {
            return localized(u"Collected %1 · compared to %2", u"Coletado %1 · comparado a %2")
                .arg(collected, IGFmt::day(*before, now()));
        }
    }
    return localized(u"Collected %1", u"Coletado %1").arg(collected);
}

QString IGHeroModel::followersTitle() const
{
    return localized(u"Followers", u"Seguidores");
}

QString IGHeroModel::followersValue() const
{
    const IGSnapshot* last = snapshot();
    // The date, not the size, tells whether the list was imported: an imported empty list shows 0,
    // a missing one a dash.
    return last && last->followersDate() ? grouped(last->followers.size()) : u"—"_s;
}

QVariantList IGHeroModel::stats() const
{
    const IGSnapshot* last = snapshot();
    if (!last)
        return {};
    QString followingChange;
    // The counterpart of followersChange() for the other list: previousFollowingDate() vouches for
    // previous(), and a snapshot of followers alone gives no change.
    if (previousFollowingDate() && last->scope() != IGImportScope::followers) {
        if (const int change = int(last->following.size() - previous()->following.size()); change != 0)
            followingChange = signedText(change);
    }
    const bool both = last->hasBothLists();
    const int mutual = m_insights->series.isEmpty() ? 0 : m_insights->series.last().mutual;
    // The share of the followed accounts that follow back: 150 mutuals among 600 followed give
    // 0.25. Following no one gives 0 instead of a division by zero.
    const double reciprocity = last->following.isEmpty() ? 0 : double(mutual) / double(last->following.size());
    const auto stat = [](const QString& title, const QString& value, const QString& change, double progress) {
        return QVariant::fromValue(
            IGHeroFigure{.title = title, .value = value, .change = change, .progress = progress});
    };
    // All three figures are present whenever a snapshot exists, with a dash for what cannot be
    // known. A progress of -1 lies outside the range of a share and marks a figure without one.
    return {stat(localized(u"Following", u"Seguindo"), last->followingDate() ? grouped(last->following.size()) : u"—"_s,
                 followingChange, -1),
            stat(localized(u"Mutuals", u"Mútuos"), both ? grouped(mutual) : u"—"_s, {}, -1),
            stat(localized(u"Reciprocity", u"Reciprocidade"), both ? IGFmt::pct(reciprocity) : u"—"_s, {},
                 both ? reciprocity : -1)};
}

QVariantList IGHeroModel::chips() const
{
    const IGSnapshot* last = snapshot();
    if (!last)
        return {};
    // The order of the cases matters. The insights may still hold a change from before, so a
    // snapshot without new followers, or without earlier ones to compare with, is explained first
    // and returns before latestChange() is read.
    if (last->scope() == IGImportScope::following)
        return {chip(
            localized(u"This snapshot updated only who you follow", u"Esta listagem atualizou apenas quem você segue"),
            u"info.circle.fill"_s)};
    if (!previousFollowersDate())
        return {chip(localized(u"First followers snapshot. Refresh later to compare",
                               u"Primeira coleta de seguidores. Atualize depois para comparar"),
                     u"sparkles"_s)};
    if (const IGChange* change = m_insights->latestChange()) {
        QVariantList chips;
        // Losses come before gains, and a side without people adds no note. Each of these notes
        // carries the page that lists its people.
        if (const qsizetype lost = change->lostFollowers.size(); lost > 0)
            chips.append(chip(localizedCount(lost, u"%1 unfollowed you", u"%1 unfollowed you", u"%1 parou de te seguir",
                                             u"%1 pararam de te seguir")
                                  .arg(lost),
                              u"person.fill.badge.minus"_s, u"Signal.lost"_s, int(IGTab::lost)));
        if (const qsizetype gained = change->gainedFollowers.size(); gained > 0)
            chips.append(chip(localizedCount(gained, u"%1 new follower", u"%1 new followers", u"%1 novo seguidor",
                                             u"%1 novos seguidores")
                                  .arg(gained),
                              u"person.fill.badge.plus"_s, u"Signal.gained"_s, int(IGTab::gained)));
        // A change exists but touched no followers, which is said outright so that the card does
        // not look as if it were still waiting for data.
        if (chips.isEmpty())
            chips.append(chip(localized(u"No one joined or left since the last snapshot",
                                        u"Ninguém entrou ou saiu desde a última listagem"),
                              u"checkmark.seal.fill"_s));
        return chips;
    }
    return {chip(localized(u"First snapshot. Refresh later to see who joined and left",
                           u"Primeira listagem. Atualize mais tarde para ver quem entrou e saiu"),
                 u"sparkles"_s)};
}

QStringList IGHeroModel::lostBlips() const
{
    const IGChange* change = m_insights->latestChange();
    return change ? change->lostFollowers.mid(0, DSVeskelBackground::mostBlips) : QStringList();
}

QStringList IGHeroModel::gainedBlips() const
{
    const IGChange* change = m_insights->latestChange();
    if (!change)
        return {};
    // Both kinds of blip share one limit and the lost ones take their places first: if it were 10,
    // 7 lost would leave room for 3 gained. The floor of 0 is needed because mid() with a negative
    // length returns the whole list.
    return change->gainedFollowers.mid(
        0, std::max<qsizetype>(DSVeskelBackground::mostBlips - change->lostFollowers.size(), 0));
}

QString IGHeroModel::refreshText() const
{
    return localized(u"Refresh now", u"Atualizar agora");
}

QString IGHeroModel::refreshTip() const
{
    // The sidebar footer's sync tip names the same key, so a new shortcut has to be changed in
    // both texts.
    return localized(u"Download a new snapshot from Instagram (%1)", u"Baixar uma nova listagem do Instagram (%1)")
        .arg(PlatformWords::shortcut(u'R'));
}
