/*
 * Turns the starred accounts into cards, filtered by the search and sorted by when they were
 * starred. usernames() picks and orders the names; update() then rebuilds every card from the
 * store's insights, the profile directory and the notes, and keeps them in m_cards. state() reads
 * that list, so it matches the search once update() has run. The remaining methods give fixed
 * texts in the current language.
 */
#include "Views/Watchlist/IGWatchlistPageModel.h"

#include "Core/IGFmt.h"
#include "Core/PlatformWords.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/People/IGProfile.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/People/IGWatchlist.h"

namespace {

// `known` outranks `value`: when the list behind the answer is unknown, the pill shows a question
// mark, even though `value` is false, rather than claiming a "no". Symbol and colour test the same
// conditions in the same order and must change together.
IGWatchPill pill(const QString& text, bool value, bool known)
{
    return {.text = text,
            .symbol = !known  ? u"questionmark.circle.fill"_s
                      : value ? u"checkmark.circle.fill"_s
                              : u"xmark.circle.fill"_s,
            .color = !known  ? u"Label.secondary"_s
                     : value ? u"Style.gained"_s
                             : u"Style.lost"_s};
}

} // namespace

void IGWatchlistPageModel::attached()
{
    refreshOn(*m_watchlist, &IGWatchlist::starChanged);
    refreshOn(*m_watchlist, &IGWatchlist::noteChanged);
    // The directory matters twice: it supplies the follower counts and decides which accounts
    // match the search.
    refreshOn(*m_directory, &IGProfileDirectory::changed);
    refreshOn(*m_store, &InstagramStore::insightsChanged);
}

QStringList IGWatchlistPageModel::usernames() const
{
    if (!isAttached())
        return {};
    const QHash<QString, Instant>& starred = m_watchlist->starred();
    QStringList names;
    // A QHash iterates in no fixed order, so the names have no meaningful order until the sort
    // below.
    for (auto it = starred.begin(); it != starred.end(); ++it) {
        if (m_query.isEmpty() || m_directory->matches(it.key(), m_query))
            names.append(it.key());
    }
    // Equal dates fall back to the username, so that the order is the same at every redraw.
    std::sort(names.begin(), names.end(), [&](const QString& a, const QString& b) {
        const Instant first = starred.value(a), second = starred.value(b);
        return first != second ? first > second : a < b;
    });
    return names;
}

QString IGWatchlistPageModel::state() const
{
    // Nobody starred is tested before the cards, so an empty watchlist gives "empty" even while a
    // search is typed; "none" needs at least one starred account.
    if (!isAttached() || m_watchlist->starred().isEmpty())
        return u"empty"_s;
    return m_cards.isEmpty() ? u"none"_s : u"cards"_s;
}

void IGWatchlistPageModel::update()
{
    // Cleared before the check, so that a model that is not attached holds no old cards.
    m_cards.clear();
    if (!isAttached())
        return;
    const IGInsightsPtr insights = m_store->insights();
    // Read once, so that the days on all the cards are told from the same moment.
    const Instant now = this->now();
    for (const QString& username : usernames()) {
        const IGPersonDetail person = insights->person(username);
        // Takes the last event as the newest, which relies on the events running from oldest to
        // newest.
        const IGEvent* latest = person.events.isEmpty() ? nullptr : &person.events.last();
        // `lost` needs both tests: someone who left and is back has `followsYou` set, and someone
        // who left before a later rename has the rename as the newest event. Neither is marked.
        IGWatchCardData card{
            .username = username,
            .lost = latest && latest->kind == IGEventKind::lostFollower && !person.followsYou,
            .follows = pill(localized(u"Follows you", u"Te segue"), person.followsYou, person.followersKnown),
            .followed = pill(localized(u"You follow", u"Você segue"), person.youFollow, person.followingKnown),
            .note = m_watchlist->notes().value(username),
        };
        const IGProfile* profile = m_directory->profile(username);
        // Tests that a count is stored, not its value, so a stored 0 still shows.
        if (profile && profile->followerCount)
            card.count = localized(u"%1 fol.", u"%1 seg.").arg(IGNum::compact(*profile->followerCount));
        if (latest) {
            QString symbol, color, text = titleOf(latest->kind);
            // There is no default: a kind without a case of its own would keep its title but get
            // an empty symbol and colour.
            switch (latest->kind) {
            case IGEventKind::gainedFollower: symbol = u"person.fill.badge.plus"_s, color = u"Style.gained"_s; break;
            case IGEventKind::lostFollower: symbol = u"person.fill.badge.minus"_s, color = u"Style.lost"_s; break;
            case IGEventKind::startedFollowing: symbol = u"plus.circle.fill"_s, color = u"Signal.info"_s; break;
            case IGEventKind::stoppedFollowing: symbol = u"minus.circle.fill"_s, color = u"Signal.neutral"_s; break;
            case IGEventKind::renamed:
                symbol = u"at.circle.fill"_s, color = u"Signal.rename"_s;
                // Replaces the kind's general title with the old name, or "@?" when the event does
                // not hold one.
                text = localized(u"Changed from @%1", u"Trocou de @%1").arg(latest->oldUsername.value_or(u"?"_s));
                break;
            }
            card.change = text;
            card.changeSymbol = symbol;
            card.changeColor = color;
            card.changeDay = u"· %1"_s.arg(IGFmt::day(latest->date, now));
        }
        m_cards.append(card);
    }
}

QString IGWatchlistPageModel::emptyTitle() const
{
    return localized(u"No one watched yet", u"Ninguém observado ainda");
}

QString IGWatchlistPageModel::emptyText() const
{
    // Both translations need their %1, which takes the platform's wording of the shortcut.
    return localized(
               u"Star ★ the accounts that matter to you: from their profile sheet, by right-clicking any row, or "
               u"via the command palette (%1). They appear here with your current relationship, and the app "
               u"notifies you if any unfollow you.",
               u"Marque com ★ as contas que importam: na ficha da pessoa, no clique direito de qualquer linha ou "
               u"pela paleta (%1). Elas aparecem aqui com a relação de vocês, e o app avisa se alguma parar de te "
               u"seguir.")
        .arg(PlatformWords::shortcut(u'K'));
}

QString IGWatchlistPageModel::findText() const
{
    return localized(u"Find account (%1)", u"Procurar conta (%1)").arg(PlatformWords::shortcut(u'K'));
}

QString IGWatchlistPageModel::noneTitle() const
{
    return localized(u"No accounts", u"Nenhuma conta");
}

QString IGWatchlistPageModel::noneText() const
{
    return localized(u"Nothing found matching this search.", u"Nada encontrado com essa busca.");
}
