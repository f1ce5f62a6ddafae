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
    qsizetype first = 0;
    qsizetype last = m_query.size();
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (first < last && isBlank(m_query[first]))
        ++first;
    while (last > first && isBlank(m_query[last - 1]))
        --last;
    return m_query.mid(first, last - first).toLower().remove(u'@');
}

QStringList IGCommandPaletteModel::matchingAccounts(const QString& q)
{
    const IGInsightsPtr insights = m_store->insights();
    const IGProfileTable& profiles = m_directory->profiles();
    if (m_pool.insights != insights || m_pool.profiles != m_profilesVersion) {
        m_pool = {.insights = insights, .profiles = m_profilesVersion};
        m_pool.candidates.reserve(size_t(insights->everyone.size()));
        for (const QString& username : insights->everyone)
            m_pool.candidates.push_back({username});
    }
    // Who matches a longer text matched the shorter one too, so the next key searches only those.
    if (!m_pool.query || !q.contains(*m_pool.query)) {
        m_pool.matched.resize(m_pool.candidates.size());
        std::iota(m_pool.matched.begin(), m_pool.matched.end(), qsizetype(0));
    }

    const IGWatchlist& watchlist = *m_watchlist;
    const IGProfileSearch search(q);
    struct Match {
        qsizetype candidate;
        bool isPrefix;
        bool isStarred;
        qint64 followers;
    };
    // Of equals, the first username, so that the order does not hang on that of the set.
    const auto before = [this](const Match& a, const Match& b) {
        return std::tuple(!a.isPrefix, !a.isStarred, -a.followers,
                          std::cref(m_pool.candidates[size_t(a.candidate)].username))
               < std::tuple(!b.isPrefix, !b.isStarred, -b.followers,
                            std::cref(m_pool.candidates[size_t(b.candidate)].username));
    };
    struct Part {
        std::vector<qsizetype> matched;
        std::vector<Match> best;
    };
    std::vector<Candidate>& candidates = m_pool.candidates;
    const std::vector<qsizetype>& pool = m_pool.matched;
    // Each thread has candidates of its own, so it may fill in their counts.
    const auto scan = [&](Part& part, qsizetype begin, qsizetype end) {
        for (qsizetype at = begin; at < end; ++at) {
            Candidate& candidate = candidates[size_t(pool[size_t(at)])];
            if (!search.matchesUsername(candidate.username)
                && !search.matchesProfile(profiles.entry(candidate.username)))
                continue;
            part.matched.push_back(pool[size_t(at)]);
            if (!candidate.followers) {
                const IGProfile* profile = profiles.find(candidate.username);
                candidate.followers = profile && profile->followerCount ? *profile->followerCount : -1;
            }
            part.best.push_back({
                .candidate = pool[size_t(at)],
                .isPrefix = candidate.username.startsWith(q, Qt::CaseInsensitive),
                .isStarred = watchlist.isStarred(candidate.username),
                .followers = *candidate.followers,
            });
        }
        const auto kept = std::min(size_t(mostAccounts), part.best.size());
        std::partial_sort(part.best.begin(), part.best.begin() + qsizetype(kept), part.best.end(), before);
        part.best.resize(kept);
    };
    const std::vector<Part> parts = scanInParts<Part>(qsizetype(pool.size()), scan);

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
    m_pool.query = q;
    m_pool.matched = std::move(narrowed);
    return found;
}

QList<IGCommandPaletteModel::Item> IGCommandPaletteModel::itemsNow()
{
    const QString q = normalizedQuery();
    QList<Item> items;
    const IGWatchlist& watchlist = *m_watchlist;

    if (q.isEmpty()) {
        QStringList starred = watchlist.starred().keys();
        std::ranges::sort(starred);
        for (const QString& username : starred.mid(0, mostStarred))
            items.append(Account{username});
        for (const IGTab tab : allCases<IGTab>())
            items.append(tab);
        for (const Action& action : actions())
            items.append(action);
        return items;
    }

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

    for (const QString& username : matchingAccounts(q))
        items.append(Account{username});
    return items;
}

QString IGCommandPaletteModel::section(const Item& item) const
{
    if (std::holds_alternative<IGTab>(item))
        return localized(u"Go to", u"Ir para");
    if (std::holds_alternative<Action>(item))
        return localized(u"Actions", u"Ações");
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
    return {localized(u"not in lists", u"fora das listas"), std::nullopt};
}

void IGCommandPaletteModel::update()
{
    m_items = itemsNow();
    m_entries = entriesOf(m_items);
}

QVariantList IGCommandPaletteModel::entriesOf(const QList<Item>& items) const
{
    QVariantList entries;
    QString previousSection;
    for (const Item& item : items) {
        const QString title = section(item);
        QVariantMap entry{{u"header"_s, entries.isEmpty() || title != previousSection ? title : QString()}};
        previousSection = title;
        if (const auto* tab = std::get_if<IGTab>(&item)) {
            entry.insert({{u"kind"_s, u"page"_s},
                          {u"title"_s, titleOf(*tab)},
                          {u"subtitle"_s, blurbOf(*tab)},
                          {u"icon"_s, iconOf(*tab)},
                          {u"tint"_s, int(tintOf(*tab))},
                          {u"shortcut"_s, shortcutText(*tab)}});
        } else if (const auto* action = std::get_if<Action>(&item)) {
            entry.insert({{u"kind"_s, u"action"_s},
                          {u"title"_s, action->title},
                          {u"icon"_s, action->symbol},
                          {u"tint"_s, int(DSColor::Pink)}});
        } else {
            const QString& username = std::get<Account>(item).username;
            const Relation relation = this->relation(username);
            entry.insert({{u"kind"_s, u"account"_s},
                          {u"title"_s, username},
                          {u"subtitle"_s, m_directory->name(username).value_or(QString())},
                          {u"relation"_s, relation.text},
                          {u"relationTint"_s, relation.tint ? int(*relation.tint) : -1},
                          {u"isStarred"_s, m_watchlist->isStarred(username)}});
        }
        entries.append(entry);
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
    setIndex(std::min(m_index + 1, std::max(int(items().size()) - 1, 0)));
}

void IGCommandPaletteModel::moveUp()
{
    setIndex(std::max(m_index - 1, 0));
}

void IGCommandPaletteModel::run()
{
    const QList<Item> items = m_items;
    if (m_index < 0 || m_index >= items.size() || !m_app)
        return;
    const Item item = items[m_index];
    close();
    if (const auto* tab = std::get_if<IGTab>(&item)) {
        m_app->go(int(*tab));
    } else if (const auto* action = std::get_if<Action>(&item)) {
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
    refreshOn(*m_directory, &IGProfileDirectory::changed);
    refreshOn(*m_watchlist, &IGWatchlist::starChanged);
}
