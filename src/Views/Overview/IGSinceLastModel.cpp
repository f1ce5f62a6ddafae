/*
 * Turns the newest comparison in the insights into the columns and texts of a card. update() takes
 * the insights from the store, unless setInsights() has supplied others, and then has columnsOf()
 * build the columns, which are kept in m_columns until the next update. The subtitle and the
 * renames line are worked out at each read from the same m_insights, so they and the columns
 * describe one comparison. A comparison may be absent or lack an earlier snapshot, and each method
 * that reads it checks for that first.
 */
#include "Views/Overview/IGSinceLastModel.h"

#include "Core/IGFmt.h"
#include "Instagram/History/InstagramStore.h"
#include "Views/Kit/IGExplain.h"
#include "Views/Navigation/IGTab.h"

#include <functional>

// The flag is set before refresh(), so that update() keeps these insights instead of taking the
// store's again. Nothing here clears it: later changes of the store only rebuild the columns from
// the same insights.
void IGSinceLastModel::setInsights(IGInsightsPtr insights)
{
    m_insights = std::move(insights);
    m_ownInsights = true;
    refresh();
}

void IGSinceLastModel::attached()
{
    refreshOn(*m_store, &InstagramStore::insightsChanged);
}

void IGSinceLastModel::update()
{
    // The store is read only once the model is attached; until then the empty insights made with
    // the model stand in.
    if (!m_ownInsights && isAttached())
        m_insights = m_store->insights();
    // Made once a change rather than at each read: the card reads them for its layout and for its rows.
    m_columns = columnsOf();
}

QString IGSinceLastModel::title() const
{
    return localized(u"Since last snapshot", u"Desde a última listagem");
}

// A first snapshot has a change but no `previous`, so both are tested before any date is read. The
// hint about a second snapshot covers the two cases.
QString IGSinceLastModel::subtitle() const
{
    const IGChange* change = m_insights->latestChange();
    if (!change || !change->previous)
        return localized(u"Changes appear starting from the second snapshot",
                         u"As mudanças aparecem a partir da segunda listagem");
    const Instant from = change->previous->date, to = change->snapshot.date;
    const Instant now = this->now();
    // Whole elapsed days, not midnights: 23:00 to 01:00 is the same day.
    const bool sameDay = to - from < std::chrono::hours(24);
    // A gap of exactly 24 hours is no longer the same day: it is written as a duration, as is
    // anything longer.
    return IGFmt::day(from, now) + u" → "_s + IGFmt::day(to, now) + u" · "_s
           + (sameDay ? localized(u"same day", u"mesmo dia") : IGFmt::duration(from, to));
}

IGBaseline IGSinceLastModel::baseline()
{
    return {.title = localized(u"Nothing to compare yet", u"Ainda não há com o que comparar"),
            .text = localized(u"This is the first snapshot for the selected lists. Import these lists again later "
                              u"to discover what changed.",
                              u"Esta é a primeira coleta das listas selecionadas. Importe essas listas novamente "
                              u"para descobrir o que mudou."),
            .button = localized(u"Refresh now", u"Atualizar agora")};
}

// columnsOf() copies this text into each column, so a change of language reaches the columns only
// when update() builds them again.
QString IGSinceLastModel::nobodyText() const
{
    return localized(u"Nobody", u"Ninguém");
}

int IGSinceLastModel::historyTab() const
{
    return int(IGTab::history);
}

// Gives two columns for each list that was compared, so none, two or four. A compared list without
// changes still gets its columns, marked empty and with the "Nobody" text, which keeps "no one
// left" apart from "not compared".
QVariantList IGSinceLastModel::columnsOf() const
{
    const IGChange* change = m_insights->latestChange();
    if (!change)
        return {};
    using Remark = std::function<std::pair<QString, QString>(const QString&)>;
    // The count is that of all users while the rows stop at `limit`. Seven users give the count
    // "7", five rows and "See all (7)"; five users give five rows and an empty `seeAll`, because
    // nothing is left out.
    const auto column = [&](IGEventKind kind, const QString& icon, const QString& color, const QString& title,
                            const QStringList& users, const Remark& remark, IGTab tab) {
        // The column's count and its see-all button write the number in plain digits.
        IGSinceLastColumn column{.icon = icon,
                                 .color = color,
                                 .title = title,
                                 .tipTitle = titleOf(kind),
                                 .tip = IGExplain::event(kind),
                                 .count = QString::number(users.size()),
                                 .empty = users.isEmpty(),
                                 .nobody = nobodyText(),
                                 .rows = {},
                                 .seeAll = users.size() > limit
                                               ? localized(u"See all (%1)", u"Ver todos (%1)").arg(users.size())
                                               : QString(),
                                 .tab = int(tab)};
        for (qsizetype index = 0; index < std::min<qsizetype>(limit, users.size()); ++index) {
            // An empty `remark` is allowed and leaves the detail blank. Calling an empty
            // std::function would throw, hence the test.
            const auto [detail, detailColor] = remark ? remark(users[index]) : std::pair<QString, QString>();
            column.rows.append(QVariant::fromValue(IGPersonRemark{
                .username = users[index],
                .detail = detail,
                .color = detailColor.isEmpty() ? u"Label.secondary"_s : detailColor,
            }));
        }
        return QVariant::fromValue(column);
    };
    // The remarks tell how things stand now, by the current sets, and not how they stood when the
    // change took place.
    const QSet<QString>& following = m_insights->currentFollowing;
    const QSet<QString>& followers = m_insights->currentFollowers;
    const IGSnapshot* newest = m_insights->latest();
    // Without a following list in the newest snapshot, a name missing from `following` proves
    // nothing. The new followers then get no remark, rather than a "you don't follow" that may be
    // untrue.
    const bool newestHasFollowing = newest && newest->followingDate();
    const IGImportScope scope = change->snapshot.scope();
    QVariantList columns;
    // The newest snapshot must cover followers and the earlier one must have a followers list to
    // measure against. An import of the following list alone skips this pair and leaves only the
    // two columns below.
    if (scope != IGImportScope::following && change->previous && change->previous->followersDate()) {
        columns.append(column(
            IGEventKind::lostFollower, u"person.fill.badge.minus"_s, u"Style.lost"_s,
            localized(u"Unfollowed you", u"Pararam de te seguir"), change->lostFollowers,
            [&](const QString& u) {
                // Only a match is remarked on, so this needs no test for a missing following list:
                // an empty set simply yields no remark.
                return following.contains(u)
                           ? std::pair(localized(u"you still follow", u"você ainda segue"), u"Style.notBack"_s)
                           : std::pair<QString, QString>();
            },
            IGTab::lost));
        columns.append(column(
            IGEventKind::gainedFollower, u"person.fill.badge.plus"_s, u"Style.gained"_s,
            localized(u"New followers", u"Novos seguidores"), change->gainedFollowers,
            [&](const QString& u) {
                if (!newestHasFollowing)
                    return std::pair<QString, QString>();
                return following.contains(u)
                           ? std::pair(localized(u"mutual", u"mútuo"), u"Style.mutual"_s)
                           : std::pair(localized(u"you don't follow", u"você não segue"), u"Label.secondary"_s);
            },
            IGTab::gained));
    }
    // The same two conditions for the following list. Both of its columns lead to the history tab,
    // whereas the follower columns each have a tab of their own.
    if (scope != IGImportScope::followers && change->previous && change->previous->followingDate()) {
        columns.append(column(IGEventKind::stoppedFollowing, u"minus.circle.fill"_s, u"Signal.neutral"_s,
                              localized(u"You unfollowed", u"Você deixou de seguir"), change->stoppedFollowing, {},
                              IGTab::history));
        columns.append(column(
            IGEventKind::startedFollowing, u"plus.circle.fill"_s, u"Signal.info"_s,
            localized(u"You followed", u"Você começou a seguir"), change->startedFollowing,
            [&](const QString& u) {
                return followers.contains(u) ? std::pair(localized(u"follows you", u"te segue"), u"Style.gained"_s)
                                             : std::pair<QString, QString>();
            },
            IGTab::history));
    }
    return columns;
}

// Lists at most three renames but counts them all. Four renames give the count 4, three pairs and
// a closing "…"; three give three pairs and no ellipsis.
QString IGSinceLastModel::renamesText() const
{
    const IGChange* change = m_insights->latestChange();
    if (!change || change->renames.isEmpty())
        return {};
    const qsizetype count = change->renames.size();
    QStringList pairs;
    for (qsizetype index = 0; index < std::min<qsizetype>(3, count); ++index)
        pairs.append(u"@"_s + change->renames[index].from + u" → @"_s + change->renames[index].to);
    // The `count >= 4` below belongs to the limit of 3 in the loop above, and the two must change
    // together. Both values go into one arg() call, so that nothing within the first is taken for
    // a placeholder of the second.
    return localizedCount(count, u"%1 account changed @handle (don't count as unfollows): %2",
                          u"%1 accounts changed @handle (don't count as unfollows): %2",
                          u"%1 conta trocou de @ (não contam como saída): %2",
                          u"%1 contas trocaram de @ (não contam como saída): %2")
        .arg(QString::number(count), pairs.join(u", ") + (count >= 4 ? u"…"_s : QString()));
}
