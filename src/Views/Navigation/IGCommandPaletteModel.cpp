/*
 * Turns a typed query into a ranked list of pages, actions and accounts, and runs the selected
 * one. Blank queries and small account sets are answered within update; larger sets go to
 * searchAside, which runs matchingAccounts on a worker. Both paths share the pool, which remembers
 * the candidates and the last matches so that a longer query scans fewer. The pool is moved into
 * the worker's job, so m_pool stays null until the result is back and no second search can touch
 * it meanwhile. Finished lists go through show, which keeps the items and the rows in step, since
 * the selection is a position in both.
 */
#include "Views/Navigation/IGCommandPaletteModel.h"

#include "Core/PlatformWords.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/People/IGProfileSearch.h"
#include "Instagram/People/IGWatchlist.h"
#include "Views/Base/ScanInParts.h"
#include "Views/Navigation/AppModel.h"

#include <numeric>

namespace {

constexpr qsizetype mostPages = 4;
// Applied twice in matchingAccounts: to each thread's part and to the merged result.
constexpr qsizetype mostAccounts = 40;
constexpr qsizetype mostStarred = 6;

QList<IGCommandPaletteModel::Action> actions()
{
    return {
        {u"sync"_s, localized(u"Sync now", u"Sincronizar agora"), u"arrow.triangle.2.circlepath"_s},
        {u"import"_s, localized(u"Import Instagram export…", u"Importar export do Instagram…"), u"doc.zipper"_s},
        {u"snapshot"_s, localized(u"Manage snapshots…", u"Gerenciar listagens…"), u"clock.arrow.circlepath"_s},
    };
}

} // namespace

void IGCommandPaletteModel::setApp(AppModel* app)
{
    if (m_app == app)
        return;
    m_app = app;
    emit appChanged();
}

void IGCommandPaletteModel::setQuery(const QString& query)
{
    // Typing always brings the selection back to the first entry.
    setIndex(0);
    if (m_query == query)
        return;
    // Stored before the refresh, because update reads the text back through normalizedQuery.
    m_query = query;
    emit queryChanged();
    refresh();
}

void IGCommandPaletteModel::setIndex(int index)
{
    if (m_index == index)
        return;
    m_index = index;
    emit indexChanged();
}

QString IGCommandPaletteModel::normalizedQuery() const
{
    // Trims spaces and tabs at the ends, lowers the case and drops each @, so "  @Ana " becomes
    // "ana". A lone "@" becomes empty and shows the same list as no query. Callers compare the
    // result with lowered titles, so the lower case matters.
    qsizetype first = 0;
    qsizetype last = m_query.size();
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (first < last && isBlank(m_query[first]))
        ++first;
    while (last > first && isBlank(m_query[last - 1]))
        --last;
    return m_query.mid(first, last - first).toLower().remove(u'@');
}

QStringList IGCommandPaletteModel::matchingAccounts(const Search& search, Pool& pool)
{
    const QString& q = search.query;
    const IGProfileTable& profiles = search.profiles;
    // A new pool starts with profiles at -1, which no version counted up from 0 equals, so the
    // first search fills it. A new profiles version also discards the follower counts looked up so
    // far.
    if (pool.insights != search.insights || pool.profiles != search.profilesVersion) {
        // The assignment leaves query unset, which makes the next check start from all candidates.
        pool = {.insights = search.insights, .profiles = search.profilesVersion};
        pool.candidates.reserve(size_t(search.insights->everyone.size()));
        for (const QString& username : search.insights->everyone)
            pool.candidates.push_back({username});
    }
    // Who matches a longer text matched the shorter one too, so the next key searches only those.
    if (!pool.query || !q.contains(*pool.query)) {
        // Puts every position from 0 up back in play. After "an", the query "jan" contains the old
        // text and keeps the narrowed list; going back to "a" does not, and the search starts
        // again from everyone.
        pool.matched.resize(pool.candidates.size());
        std::iota(pool.matched.begin(), pool.matched.end(), qsizetype(0));
    }

    const IGProfileSearch matcher(q);
    struct Match {
        qsizetype candidate;
        bool isPrefix;
        bool isStarred;
        qint64 followers;
    };
    std::vector<Candidate>& candidates = pool.candidates;
    // Of equals, the first username, so that the order does not hang on that of the set.
    const auto before = [&candidates](const Match& a, const Match& b) {
        // Tuples compare from the left and false sorts before true, hence the negations. For
        // "ana", the username "ana.b" with 10 followers comes before a starred "joana" with 5,000,
        // because the prefix counts first. An unknown count of -1 turns into 1 and so sorts after
        // a known 0, which stays 0.
        return std::tuple(!a.isPrefix, !a.isStarred, -a.followers, std::cref(candidates[size_t(a.candidate)].username))
               < std::tuple(!b.isPrefix, !b.isStarred, -b.followers,
                            std::cref(candidates[size_t(b.candidate)].username));
    };
    struct Part {
        std::vector<qsizetype> matched;
        std::vector<Match> best;
    };
    // The threads read this list together, so it must not change during the scan; their finds go
    // into their own parts and replace it afterwards.
    const std::vector<qsizetype>& matched = pool.matched;
    // Each thread has candidates of its own, so it may fill in their counts.
    const auto scan = [&](Part& part, qsizetype begin, qsizetype end) {
        for (qsizetype at = begin; at < end; ++at) {
            Candidate& candidate = candidates[size_t(matched[size_t(at)])];
            // The profile is looked up only when the username itself does not match.
            if (!matcher.matchesUsername(candidate.username)
                && !matcher.matchesProfile(profiles.entry(candidate.username)))
                continue;
            part.matched.push_back(matched[size_t(at)]);
            // An empty count means not looked up yet, while -1 means looked up and unknown, so an
            // account without a count is not looked up again with the next key.
            if (!candidate.followers) {
                const IGProfile* profile = profiles.find(candidate.username);
                candidate.followers = profile && profile->followerCount ? *profile->followerCount : -1;
            }
            part.best.push_back({
                .candidate = matched[size_t(at)],
                .isPrefix = candidate.username.startsWith(q, Qt::CaseInsensitive),
                .isStarred = search.starred.contains(candidate.username),
                .followers = *candidate.followers,
            });
        }
        // An account among the best 40 of all is also among the best 40 of its own part, so
        // cutting here loses nothing and keeps the merge small. partial_sort needs its middle
        // within the range, hence the smaller of the two sizes.
        const auto kept = std::min(size_t(mostAccounts), part.best.size());
        std::partial_sort(part.best.begin(), part.best.begin() + qsizetype(kept), part.best.end(), before);
        part.best.resize(kept);
    };
    const std::vector<Part> parts = scanInParts<Part>(qsizetype(matched.size()), scan);

    // Holds all matches, not just the 40 shown: an account ranked 200th for "a" may come first for
    // "ana".
    std::vector<qsizetype> narrowed;
    std::vector<Match> best;
    for (const Part& part : parts) {
        narrowed.insert(narrowed.end(), part.matched.begin(), part.matched.end());
        best.insert(best.end(), part.best.begin(), part.best.end());
    }
    const auto kept = std::min(size_t(mostAccounts), best.size());
    std::partial_sort(best.begin(), best.begin() + qsizetype(kept), best.end(), before);
    QStringList found;
    for (size_t index = 0; index < kept; ++index)
        found.append(candidates[size_t(best[index].candidate)].username);
    // The query and its matches must be stored together, since the next search trusts the list to
    // belong to that text.
    pool.query = q;
    pool.matched = std::move(narrowed);
    return found;
}

QList<IGCommandPaletteModel::Item> IGCommandPaletteModel::itemsBesideAccounts(const QString& q) const
{
    QList<Item> items;
    if (q.isEmpty()) {
        QStringList starred = m_watchlist->starred().keys();
        // The keys of a hash come in no fixed order, so they are sorted before the cut; otherwise
        // the six shown could differ from one refresh to the next.
        std::ranges::sort(starred);
        for (const QString& username : starred.mid(0, mostStarred))
            items.append(Account{username});
        for (const IGTab tab : allCases<IGTab>())
            items.append(tab);
        for (const Action& action : actions())
            items.append(action);
        return items;
    }

    // The limit applies to pages alone, and the first four in tab order win. A page is found by
    // its title or its blurb, an action by its title only.
    qsizetype pages = 0;
    for (const IGTab tab : allCases<IGTab>()) {
        if (pages < mostPages && (titleOf(tab).toLower().contains(q) || blurbOf(tab).toLower().contains(q))) {
            items.append(tab);
            ++pages;
        }
    }
    for (const Action& action : actions()) {
        if (action.title.toLower().contains(q))
            items.append(action);
    }
    return items;
}

QString IGCommandPaletteModel::section(const Item& item) const
{
    if (std::holds_alternative<IGTab>(item))
        return localized(u"Go to", u"Ir para");
    if (std::holds_alternative<Action>(item))
        return localized(u"Actions", u"Ações");
    // In a search, starred accounts stay under the accounts heading. They are ranked among the
    // others there, and a heading of their own would split the list wherever a star begins or
    // ends.
    const bool isWatchlist = normalizedQuery().isEmpty() && m_watchlist->isStarred(std::get<Account>(item).username);
    return isWatchlist ? localized(u"Watchlist", u"Observados") : localized(u"Accounts", u"Contas");
}

IGCommandPaletteModel::Relation IGCommandPaletteModel::relation(const QString& username) const
{
    const IGInsightsPtr insights = m_store->insights();
    const bool followsYou = insights->currentFollowers.contains(username);
    const bool youFollow = insights->currentFollowing.contains(username);
    if (followsYou && youFollow)
        return {localized(u"mutual", u"mútuo"), DSColor::Violet};
    if (followsYou)
        return {localized(u"follows you", u"te segue"), DSColor::Info};
    if (youFollow) {
        // Without a followers list nobody is known not to follow.
        const IGSnapshot* latest = insights->latest();
        if (!latest || !latest->followersDate())
            return {};
        return {localized(u"doesn't follow you", u"não te segue"), DSColor::Warn};
    }
    // Reached by an account in neither current list, such as a starred one that neither follows
    // nor is followed. Having no tint becomes -1 in the entry.
    return {localized(u"not in lists", u"fora das listas"), std::nullopt};
}

void IGCommandPaletteModel::update()
{
    const QString q = normalizedQuery();
    // With the default threshold of 5,000, a set of 4,999 accounts is searched right here and one
    // of 5,000 on the worker. Before the model is attached, everything is answered here.
    if (q.isEmpty() || m_store->insights()->everyone.size() < m_backgroundFrom || !isAttached()) {
        // Nothing that a search under way finds is wanted any more.
        m_searching.cancel();
        m_waiting.reset();
        // A search that was let go keeps the pool that it took.
        if (!m_pool)
            m_pool = std::make_unique<Pool>();
        QList<Item> items = itemsBesideAccounts(q);
        if (!q.isEmpty()) {
            // Both paths hand over the same kind of Search, so matchingAccounts reads no member of
            // the model and can be static.
            const Search search{q, m_store->insights(), m_directory->profiles(), m_watchlist->starred(),
                                m_profilesVersion};
            for (const QString& username : matchingAccounts(search, *m_pool))
                items.append(Account{username});
        }
        show(std::move(items));
        return;
    }
    searchAside(q);
}

void IGCommandPaletteModel::show(QList<Item> items)
{
    // run and toggleStar look up the selected row in m_items, so the two lists must have the same
    // order and length.
    m_items = std::move(items);
    m_entries.setValues(entriesOf(m_items));
}

void IGCommandPaletteModel::searchAside(const QString& q)
{
    // One search at a time, each on the pool that the one before narrowed; of the keys typed meanwhile, the last.
    if (!m_pool) {
        // While "a" is being searched, typing "an" and then "ana" leaves only "ana" here; "an" is
        // never searched.
        m_waiting = q;
        return;
    }
    m_waiting.reset();
    m_searching.start([this, q](std::stop_token stop) -> QCoro::Task<> {
        // Takes the lists, profiles and stars as they are now, and empties m_pool. The pool is
        // shared because both the job and the result that it returns hold on to it.
        auto search = [search = Search{q, m_store->insights(), m_directory->profiles(), m_watchlist->starred(),
                                       m_profilesVersion},
                       pool = std::shared_ptr<Pool>(std::move(m_pool))] {
            QStringList found = matchingAccounts(search, *pool);
            return std::pair(std::move(found), pool);
        };
        auto outcome = co_await m_searcher.run(std::move(search), stop);
        auto& [found, pool] = outcome;
        // The pool must be back before the waiting query is looked at: searchAside would otherwise
        // find m_pool null and put that query back to wait, with no search left to pick it up.
        m_pool = std::make_unique<Pool>(std::move(*pool));
        if (m_waiting) {
            // Emptied before the call, and the result just found is dropped, as a newer text has
            // replaced it.
            searchAside(*std::exchange(m_waiting, std::nullopt));
            co_return;
        }
        // The text may have changed during the search; entries for an old one must not appear
        // under it.
        if (q != normalizedQuery())
            co_return;
        QList<Item> items = itemsBesideAccounts(q);
        for (const QString& username : found)
            items.append(Account{username});
        show(std::move(items));
        // emptyText is announced through changed, and this result arrives after the update that
        // asked for it has returned.
        emit changed();
    });
}

std::vector<IGPaletteEntry> IGCommandPaletteModel::entriesOf(const QList<Item>& items) const
{
    std::vector<IGPaletteEntry> entries;
    QString previousSection;
    for (const Item& item : items) {
        const QString title = section(item);
        // Only the first entry of a run carries the title: of three actions in a row, the first
        // has it and the other two have an empty header. This relies on the items arriving grouped
        // by section.
        IGPaletteEntry entry{.header = entries.empty() || title != previousSection ? title : QString()};
        previousSection = title;
        if (const auto* tab = std::get_if<IGTab>(&item)) {
            entry.title = titleOf(*tab);
            entry.subtitle = blurbOf(*tab);
            entry.icon = iconOf(*tab);
            entry.tint = int(tintOf(*tab));
            entry.shortcut = shortcutText(*tab);
        } else if (const auto* action = std::get_if<Action>(&item)) {
            entry.title = action->title;
            entry.icon = action->symbol;
            entry.tint = int(DSColor::Pink);
        } else {
            const QString& username = std::get<Account>(item).username;
            const Relation relation = this->relation(username);
            entry.isAccount = true;
            entry.title = u'@' + username;
            entry.username = username;
            entry.subtitle = m_directory->name(username).value_or(QString());
            entry.relation = relation.text;
            entry.relationTint = relation.tint ? int(*relation.tint) : -1;
            entry.isStarred = m_watchlist->isStarred(username);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

QString IGCommandPaletteModel::emptyText() const
{
    return items().isEmpty() ? localized(u"Nothing found for “", u"Nada encontrado para “") + m_query + u"”."_s
                             : QString();
}

QString IGCommandPaletteModel::openShortcut() const
{
    return u"↩"_s;
}

QString IGCommandPaletteModel::watchShortcut() const
{
    return PlatformWords::shortcut(u'↩');
}

void IGCommandPaletteModel::moveDown()
{
    // Stops at the last entry instead of wrapping: with three entries, 2 stays 2. The inner max
    // keeps the index at 0 rather than -1 for an empty list.
    setIndex(std::min(m_index + 1, std::max(int(items().size()) - 1, 0)));
}

void IGCommandPaletteModel::moveUp()
{
    setIndex(std::max(m_index - 1, 0));
}

void IGCommandPaletteModel::run()
{
    const QList<Item> items = m_items;
    // A refresh can shorten the list without moving the index, so the range is checked here and
    // not assumed.
    if (m_index < 0 || m_index >= items.size() || !m_app)
        return;
    // Copied out before the palette closes, so that what follows does not depend on the list any
    // more.
    const Item item = items[m_index];
    close();
    if (const auto* tab = std::get_if<IGTab>(&item)) {
        m_app->go(int(*tab));
    } else if (const auto* action = std::get_if<Action>(&item)) {
        // The ids must match those in actions(). The last branch takes whatever is neither of the
        // first two, which today is "snapshot"; a new action needs a branch of its own.
        if (action->id == u"sync")
            m_app->openDownload();
        else if (action->id == u"import")
            m_app->openExportFiles();
        else
            m_app->setShowManager(true);
    } else {
        m_app->setPerson(std::get<Account>(item).username);
    }
}

bool IGCommandPaletteModel::toggleStar()
{
    const QList<Item> items = m_items;
    if (m_index < 0 || m_index >= items.size() || !std::holds_alternative<Account>(items[m_index]))
        return false;
    // A star change refreshes the model and replaces m_items; the local copy keeps the username
    // valid throughout the call.
    m_watchlist->toggle(std::get<Account>(items[m_index]).username);
    return true;
}

void IGCommandPaletteModel::close()
{
    if (m_app)
        m_app->setShowPalette(false);
}

void IGCommandPaletteModel::attached()
{
    refreshOn(*m_store, &InstagramStore::insightsChanged);
    // A changed name can match where it did not before.
    connect(m_directory.get(), &IGProfileDirectory::changed, this, [this] { ++m_profilesVersion; });
    // Connected after the counter above. Qt calls slots in the order of connection, so the version
    // has already gone up when this refresh reads it, and the pool is rebuilt.
    refreshOn(*m_directory, &IGProfileDirectory::changed);
    refreshOn(*m_watchlist, &IGWatchlist::starChanged);
}
