/*
 * Lays out the sidebar as one flat list of headers and pages, with titles, badges and alerts. The
 * list from sections is the single source of the order: update builds the rows from it, pageAfter
 * steps through it, and rowOfPage counts through it to find a page's row. The last two must follow
 * the same layout as update, or the selection lands on the wrong row.
 */
#include "Views/Navigation/IGSidebarModel.h"

#include "Instagram/Actions/IGActionQueue.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/People/IGWatchlist.h"
#include "Instagram/Tracked/IGTrackedSync.h"
#include "Views/Navigation/PageBadges.h"

using namespace Qt::Literals::StringLiterals;

QList<IGSidebarModel::Section> IGSidebarModel::sections()
{
    // A section without a title gets no header row, which both update and rowOfPage take into
    // account.
    return {
        {{}, {IGTab::overview, IGTab::insights}},
        {localized(u"Changes", u"Mudanças"), {IGTab::lost, IGTab::gained, IGTab::gone}},
        {localized(u"Relationships", u"Relações"), {IGTab::notBack, IGTab::fans, IGTab::mutual}},
        {localized(u"Lists", u"Listas"), {IGTab::followers, IGTab::following}},
        {localized(u"Monitoring", u"Acompanhamento"),
         {IGTab::watchlist, IGTab::tracked, IGTab::history, IGTab::activity}},
        {{}, {IGTab::settings}},
    };
}

IGSidebarRow IGSidebarModel::rowOf(PageServices services, IGTab tab, const QSet<IGTab>& alerts)
{
    const QString shortcut = shortcutText(tab);
    return {
        .tab = int(tab),
        .title = titleOf(tab),
        .icon = iconOf(tab),
        .tint = tintOf(tab),
        .badge = badgeText(pageCount(services, tab)),
        .isAlert = alerts.contains(tab),
        .tip = shortcut.isEmpty() ? blurbOf(tab) : blurbOf(tab) + u" · "_s + shortcut,
    };
}

int IGSidebarModel::pageAfter(int tab, int step)
{
    QList<IGTab> pages;
    for (const Section& each : sections())
        pages.append(each.pages);
    const qsizetype at = pages.indexOf(IGTab(tab));
    // A page that is not in the sidebar has no neighbours, so it is returned unchanged.
    if (at < 0)
        return tab;
    // Stops at both ends instead of wrapping: a step of -1 from the overview, at position 0, stays
    // there.
    return int(pages[std::clamp<qsizetype>(at + step, 0, pages.size() - 1)]);
}

int IGSidebarModel::rowOfPage(int tab)
{
    int row = 0;
    for (const Section& each : sections()) {
        // For IGTab::lost, the two untitled pages take rows 0 and 1 and the "Changes" header takes
        // row 2, so the answer is 3.
        if (!each.title.isEmpty())
            ++row;
        if (const qsizetype at = each.pages.indexOf(IGTab(tab)); at >= 0)
            return row + int(at);
        row += int(each.pages.size());
    }
    return -1;
}

void IGSidebarModel::attached()
{
    refreshOn(*m_store, &InstagramStore::insightsChanged);
    refreshOn(*m_directory, &IGProfileDirectory::changed);
    refreshOn(*m_watchlist, &IGWatchlist::starChanged);
    refreshOn(*m_actions, &IGActionQueue::changed);
    // Additions and removals both change the number.
    refreshOn(*m_tracked, &IGTrackedSync::accountsChanged);
}

void IGSidebarModel::update()
{
    static constexpr QLatin1StringView section("section");
    static constexpr QLatin1StringView page("page");

    // The rows are built here, once, and the view reads them by key.
    QList<IGSidebarSection> headers;
    QList<IGSidebarRow> pages;
    std::vector<RowModel::Key> keys;
    const PageServices services(*m_store, *m_directory, *m_watchlist, *m_actions, *m_tracked);
    // Worked out once for the whole list, then looked up for each row.
    const QSet<IGTab> alerts = pageAlerts(services);
    for (const Section& each : sections()) {
        if (!each.title.isEmpty()) {
            keys.push_back({section, headers.size()});
            headers.append({each.title});
        }
        for (const IGTab tab : each.pages) {
            // The index counts within its own kind, not over all rows: the first four keys are
            // page 0, page 1, section 0 and page 2. It is read before the append, so it points at
            // the row added next.
            keys.push_back({page, pages.size()});
            pages.append(rowOf(services, tab, alerts));
        }
    }
    // The lists are captured by value, because the view asks for rows after this function has
    // returned.
    m_rows.setRows(std::move(keys), [headers, pages](RowModel::Key key) {
        return key.kind == section ? QVariant::fromValue(headers[key.index]) : QVariant::fromValue(pages[key.index]);
    });
}
