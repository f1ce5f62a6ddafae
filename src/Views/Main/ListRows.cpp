/*
 * Turns history events and accounts into the plain values that the list rows show. IGRenameTrail
 * is built once from the insights and then passed in the event context, so that eventRow can
 * follow an old username to the present one. The small functions in the unnamed namespace choose
 * the words, tints and icons by the kind of event, and eventRow puts them together. accountRow
 * does the like for a current account and decides which action its row offers.
 */
#include "Views/Main/ListRows.h"

#include "Core/IGFmt.h"
#include "Core/Language.h"
#include "Instagram/Actions/IGActionQueue.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Views/Kit/IGExplain.h"

IGRenameTrail::IGRenameTrail(const IGInsights& insights)
{
    const QList<IGEvent> renames = insights.eventsByKind.value(IGEventKind::renamed);
    // Newest first there; each old username keeps its steps oldest first.
    for (auto event = renames.crbegin(); event != renames.crend(); ++event) {
        // An event without an old username has nothing to be looked up by and is left out.
        if (event->oldUsername)
            m_steps[*event->oldUsername].append({event->date, event->username});
    }
}

QString IGRenameTrail::current(const QString& username, Instant after) const
{
    // With ana renamed to bia on 1 March and bia to cris on 5 March, asking for ana after 28
    // February walks ana, bia, cris. Asking for ana after 3 March finds no step late enough and
    // returns ana.
    QString name = username;
    // Each step moves forward in time, so a chain of renames ends; the bound guards against a history that loops.
    for (qsizetype hops = 0; hops <= m_steps.size(); ++hops) {
        const auto steps = m_steps.constFind(name);
        if (steps == m_steps.cend())
            break;
        // The steps are oldest first, so this is the earliest rename at or after the date. It
        // matters when a username was given up more than once: renames from before the event are
        // passed over.
        const auto next = std::ranges::find_if(*steps, [after](const Step& step) { return step.date >= after; });
        if (next == steps->cend())
            break;
        name = next->to;
        // The next rename must not be earlier than this one, but it may share its date. Two names
        // that swap on one date would therefore circle; with two entries in the trail the bound
        // stops that walk after three hops.
        after = next->date;
    }
    return name;
}

namespace {

QString kindTint(IGEventKind kind)
{
    switch (kind) {
    case IGEventKind::gainedFollower: return u"Style.gained"_s;
    case IGEventKind::lostFollower: return u"Style.lost"_s;
    case IGEventKind::startedFollowing: return u"Signal.info"_s;
    case IGEventKind::stoppedFollowing: return u"Signal.neutral"_s;
    case IGEventKind::renamed: return u"Signal.rename"_s;
    }
    // Each kind returns above. A kind added to the enum needs its case here and in the other
    // switches of this kind, since reaching this point is undefined behaviour.
    Q_UNREACHABLE();
}

QString markTipIcon(IGEventKind kind)
{
    switch (kind) {
    case IGEventKind::gainedFollower: return u"person.fill.badge.plus"_s;
    case IGEventKind::lostFollower: return u"person.fill.badge.minus"_s;
    case IGEventKind::startedFollowing: return u"plus.circle.fill"_s;
    case IGEventKind::stoppedFollowing: return u"minus.circle.fill"_s;
    case IGEventKind::renamed: return u"at.circle.fill"_s;
    }
    Q_UNREACHABLE();
}

QString subtitleOf(const IGEvent& event, const IGPersonDetail& person, Instant now)
{
    const QString range = IGFmt::range(event.fromDate, event.date, now);
    switch (event.kind) {
    case IGEventKind::gainedFollower:
        return localized(u"Started following you %1", u"Começou a te seguir %1").arg(range);
    case IGEventKind::startedFollowing:
        return localized(u"You started following %1", u"Você começou a seguir %1").arg(range);
    case IGEventKind::stoppedFollowing: return localized(u"You unfollowed %1", u"Você deixou de seguir %1").arg(range);
    case IGEventKind::renamed:
        return localized(u"Formerly @%1 · changed %2", u"Antes era @%1 · trocou %2")
            .arg(event.oldUsername.value_or(u"?"_s), range);
    case IGEventKind::lostFollower: {
        const std::optional<IGSince>& since = person.followerSince;
        // A start after the loss belongs to a later return, not to the stay that this event ended.
        if (!since || since->date > event.date)
            return localized(u"Left %1", u"Saiu %1").arg(range);
        // An exact start can be stated as the day the person followed; otherwise the text claims
        // only that the person was in the list since then. The duration runs up to the loss, not
        // up to now.
        const QString text =
            since->exact ? localized(u"Followed you since %1 (%2) · left %3", u"Te seguia desde %1 (%2) · saiu %3")
                         : localized(u"In your list since %1 (%2) · left %3", u"Na sua lista desde %1 (%2) · saiu %3");
        return text.arg(IGFmt::day(since->date, now), IGFmt::duration(since->date, event.date), range);
    }
    }
    Q_UNREACHABLE();
}

// How the account stands now, beside what the event once recorded. `icon` stays empty for the
// relations that show none.
struct Relation {
    QString text;
    QString tint;
    QString icon;
};

std::optional<Relation> relationOf(IGEventKind kind, const IGPersonDetail& person)
{
    if (kind == IGEventKind::lostFollower) {
        // Tested before `youFollow`: someone who left, came back and is followed by you reads as
        // returned, not as someone you still follow.
        if (person.followsYou)
            return Relation{localized(u"Followed you back again", u"Voltou a te seguir"), u"Style.gained"_s,
                            u"arrow.uturn.backward"_s};
        if (person.youFollow)
            return Relation{localized(u"You still follow", u"Você ainda segue"), u"Style.notBack"_s,
                            u"exclamationmark.circle.fill"_s};
        return std::nullopt;
    }
    if (kind == IGEventKind::gainedFollower) {
        if (!person.followsYou)
            return Relation{localized(u"Already left", u"Já saiu"), u"Style.lost"_s, {}};
        // Without a known following list neither "Mutual" nor "You don't follow" could be told, so
        // the row says nothing.
        if (!person.followingKnown)
            return std::nullopt;
        if (person.youFollow)
            return Relation{localized(u"Mutual", u"Mútuo"), u"Style.mutual"_s, u"arrow.left.arrow.right"_s};
        return Relation{localized(u"You don't follow", u"Você não segue"), u"Style.fans"_s, {}};
    }
    return std::nullopt;
}

} // namespace

IGEventGroupRow eventGroupRow(IGEventKind kind, const QList<IGEvent>& group, Instant now)
{
    const qsizetype count = group.size();
    // The events of a group share their date, so the first one speaks for all. An empty group
    // falls back to a default date and an empty range.
    const Instant date = group.isEmpty() ? Instant() : group.first().date;
    return {
        .day = IGFmt::dayLong(date),
        .range = group.isEmpty() ? QString() : IGFmt::range(group.first().fromDate, date, now),
        .count = QString::number(count) + u' '
                 + (count == 1 ? localized(u"person", u"pessoa") : localized(u"people", u"pessoas")),
        .tint = kindTint(kind),
    };
}

IGEventRowData eventRow(const IGEvent& event, const IGEventRowContext& context)
{
    const IGPersonDetail person = context.insights.person(event.username);
    // Someone who joined and then changed username is still a follower, under the new name.
    const QString current = event.kind == IGEventKind::gainedFollower
                                ? context.renames.current(event.username, event.date)
                                : event.username;
    // Only the relation reads `present`; the subtitle and the unfollow offer stay with the event's
    // own username. If ana joined and later became bia, a look at ana alone would say "Already
    // left", while bia shows the follower still there. An unchanged name saves the second lookup.
    const IGPersonDetail present = current == event.username ? person : context.insights.person(current);

    IGEventRowData row{
        .username = event.username,
        .name = context.directory.name(event.username).value_or(QString()),
        .subtitle = subtitleOf(event, person, context.now),
        .tint = kindTint(event.kind),
        .mark = event.kind == IGEventKind::renamed        ? u"at.circle.fill"_s
                : event.kind == IGEventKind::lostFollower ? u"minus.circle.fill"_s
                                                          : u"plus.circle.fill"_s,
        .markIcon = markTipIcon(event.kind),
        .markTitle = titleOf(event.kind),
        .markText = IGExplain::event(event.kind),
        .showsStatus = event.kind == IGEventKind::lostFollower,
    };
    // The profile may be absent or lack a follower count; `count` then stays empty.
    if (const IGProfile* profile = context.directory.profile(event.username); profile && profile->followerCount)
        row.count = localized(u"%1 fol.", u"%1 seg.").arg(IGNum::compact(*profile->followerCount));
    if (const auto relation = relationOf(event.kind, present)) {
        row.relation = relation->text;
        row.relationTint = relation->tint;
        row.relationIcon = relation->icon;
    }
    // Offered only for a loss where you still follow and the person has not returned. The queue is
    // asked only when this holds.
    row.offersUnfollow = event.kind == IGEventKind::lostFollower && person.youFollow && !person.followsYou;
    row.hasQueueStatus = row.offersUnfollow && context.queue.status(event.username).has_value();
    // Set for any kind of event while you follow the account, so it being filled does not mean
    // that the row offers the unfollow.
    if (person.youFollow)
        row.unfollowText = localized(u"Unfollow @", u"Deixar de seguir @") + event.username;
    return row;
}

IGAccountRowData accountRow(const IGAccount& account, const IGAccountRowContext& context)
{
    const IGInsights& insights = context.insights;
    const IGSnapshot* latest = insights.latest();
    const bool followsYou = insights.currentFollowers.contains(account.username);
    const bool youFollow = insights.currentFollowing.contains(account.username);
    // With only one list in the latest snapshot, the other side of the relation is not from the
    // same moment, so no action is offered.
    const bool canAct = latest && latest->hasBothLists();

    IGAccountRowData row{
        .username = account.username,
        .isMutual = followsYou && youFollow,
        .youFollow = youFollow,
        .lastSync = latest ? toDateTime(latest->date) : QDateTime(),
        .selecting = context.selecting,
        .isSelected = context.selecting && context.selected.contains(account.username),
    };
    // The full number chooses singular or plural, while the text shows its compact form.
    if (const IGProfile* profile = context.directory.profile(account.username); profile && profile->followerCount)
        row.count =
            localizedCount(*profile->followerCount, u"%1 follower", u"%1 followers", u"%1 seguidor", u"%1 seguidores")
                .arg(IGNum::compact(*profile->followerCount));
    if (account.since) {
        const QString day = IGFmt::day(*account.since, context.now);
        row.since = context.sinceLabel.isEmpty() ? day : context.sinceLabel + u' ' + day;
    }
    // Selection mode takes the row's own action away; the menu entry below does not depend on it.
    row.mayAct = canAct && (youFollow || followsYou) && !context.selecting;
    // The queue is asked last: it is the dearest of the terms.
    row.actionPinned = row.mayAct && (context.alwaysShowAction || context.queue.status(account.username));
    // Unfollow comes first, so a mutual account gets "Unfollow" and only a follower you don't
    // follow gets "Follow back". With neither relation the entry stays empty.
    if (canAct && youFollow) {
        row.menuAction = localized(u"Unfollow @", u"Deixar de seguir @") + account.username;
        row.menuActionIsUnfollow = true;
    } else if (canAct && followsYou) {
        row.menuAction = localized(u"Follow @%1 back", u"Seguir @%1 de volta").arg(account.username);
    }
    return row;
}
