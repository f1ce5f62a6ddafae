#include "Views/Navigation/IGCommandPaletteModel.h"

#include "Core/PlatformWords.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/People/IGWatchlist.h"
#include "Views/Navigation/AppModel.h"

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

QList<IGCommandPaletteModel::Item> IGCommandPaletteModel::items() const
{
    const QString q = normalizedQuery();
    QList<Item> items;
    const IGWatchlist& watchlist = services().watchlist;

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

    const IGProfileDirectory& directory = services().directory;
    struct Match {
        QString username;
        bool isPrefix;
        bool isStarred;
        qint64 followers;
    };
    std::vector<Match> matches;
    const IGInsightsPtr insights = services().store.insights();
    for (const QString& username : insights->everyone) {
        if (!directory.matches(username, q))
            continue;
        const IGProfile* profile = directory.profile(username);
        matches.push_back({
            .username = username,
            .isPrefix = username.toLower().startsWith(q),
            .isStarred = watchlist.isStarred(username),
            .followers = profile && profile->followerCount ? *profile->followerCount : -1,
        });
    }
    const auto before = [](const Match& a, const Match& b) {
        return std::tuple(!a.isPrefix, !a.isStarred, -a.followers)
               < std::tuple(!b.isPrefix, !b.isStarred, -b.followers);
    };
    const auto kept = std::min<qsizetype>(mostAccounts, qsizetype(matches.size()));
    std::partial_sort(matches.begin(), matches.begin() + kept, matches.end(), before);
    for (qsizetype index = 0; index < kept; ++index)
        items.append(Account{matches[size_t(index)].username});
    return items;
}

QString IGCommandPaletteModel::section(const Item& item) const
{
    if (std::holds_alternative<IGTab>(item))
        return localized(u"Go to", u"Ir para");
    if (std::holds_alternative<Action>(item))
        return localized(u"Actions", u"Ações");
    const bool isWatchlist =
        normalizedQuery().isEmpty() && services().watchlist.isStarred(std::get<Account>(item).username);
    return isWatchlist ? localized(u"Watchlist", u"Observados") : localized(u"Accounts", u"Contas");
}

IGCommandPaletteModel::Relation IGCommandPaletteModel::relation(const QString& username) const
{
    const IGInsightsPtr insights = services().store.insights();
    const bool followsYou = insights->currentFollowers.contains(username);
    const bool youFollow = insights->currentFollowing.contains(username);
    if (followsYou && youFollow)
        return {localized(u"mutual", u"mútuo"), DSColor::Violet};
    if (followsYou)
        return {localized(u"follows you", u"te segue"), DSColor::Info};
    if (youFollow)
        return {localized(u"doesn't follow you", u"não te segue"), DSColor::Warn};
    return {localized(u"not in lists", u"fora das listas"), std::nullopt};
}

QVariantList IGCommandPaletteModel::entries() const
{
    QVariantList entries;
    QString previousSection;
    for (const Item& item : items()) {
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
                          {u"subtitle"_s, services().directory.name(username).value_or(QString())},
                          {u"relation"_s, relation.text},
                          {u"relationTint"_s, relation.tint ? int(*relation.tint) : -1},
                          {u"isStarred"_s, services().watchlist.isStarred(username)}});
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
    const QList<Item> items = this->items();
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
    const QList<Item> items = this->items();
    if (m_index < 0 || m_index >= items.size() || !std::holds_alternative<Account>(items[m_index]))
        return false;
    services().watchlist.toggle(std::get<Account>(items[m_index]).username);
    return true;
}

void IGCommandPaletteModel::close()
{
    if (m_app)
        m_app->setShowPalette(false);
}

void IGCommandPaletteModel::attached()
{
    refreshOn(services().store, &InstagramStore::insightsChanged);
    refreshOn(services().directory, &IGProfileDirectory::changed);
    refreshOn(services().watchlist, &IGWatchlist::starChanged);
}
