/*
 * Holds the state of the main window's page, such as search, filter, sort and selection, and
 * builds the rows that show it. Setters change a field, emit its signal and call refresh; update
 * then gathers the state into one value and fills the row models. Short pages are built at once,
 * long ones on a builder thread, with a newer build cancelling the older. Batch actions pass from
 * the selection through a pending confirmation to the action queue. A change of tab resets most of
 * this state before the new page is built.
 */
#include "Views/Main/PellarineModel.h"

#include "Core/IGFmt.h"
#include "Core/PlatformWords.h"
#include "Instagram/Actions/IGActionQueue.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/Lookup/IGProfileFetcher.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Platform/Memory.h"
#include "Views/Main/IGToolbarModel.h"

void PellarineModel::setApp(AppModel* app)
{
    if (m_app == app)
        return;
    // Cuts all connections from the former app to this model, so that its tab changes no longer
    // reset the page.
    if (m_app)
        disconnect(m_app, nullptr, this, nullptr);
    m_app = app;
    if (m_app) {
        connect(m_app, &AppModel::tabChanged, this, &PellarineModel::tabChanged);
        connect(m_app, &AppModel::focusSearchChanged, this, &PellarineModel::focusSearch);
        connect(m_app, &AppModel::importPresentationChanged, this, [this] {
            // A login in the sheet may be what the profile lookup waits for.
            if (m_app && !m_app->isImportPresented())
                m_profileFetcher->retryAfterLogin();
        });
    }
    emit appChanged();
    refresh();
}

void PellarineModel::setSearch(const QString& search)
{
    if (m_search == search)
        return;
    m_search = search;
    emit searchChanged();
    refresh();
}

QString PellarineModel::normalizedQuery(const QString& search)
{
    // Trims spaces and tabs at both ends, then lowers the case and drops each @, wherever it
    // stands: "  @Ana " becomes "ana".
    qsizetype first = 0;
    qsizetype last = search.size();
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (first < last && isBlank(search[first]))
        ++first;
    while (last > first && isBlank(search[last - 1]))
        --last;
    return search.mid(first, last - first).toLower().remove(u'@');
}

void PellarineModel::setKind(IGKindFilter kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    emit listStateChanged();
    refresh();
}

void PellarineModel::setKindIndex(int index)
{
    if (index >= 0 && size_t(index) < allCases<IGKindFilter>().size())
        setKind(IGKindFilter(index));
}

QString PellarineModel::activeFilterTitle() const
{
    return IGToolbarModel::activeTitle(int(m_sort), int(m_kind));
}

QString PellarineModel::peekHint()
{
    return localized(u"Space or %1 to peek", u"Espaço ou %1 para espiar").arg(PlatformWords::forceTouch());
}

QString PellarineModel::metricTip()
{
    return localized(u"Click to open · %1 to peek", u"Clique para abrir · %1 para espiar")
        .arg(PlatformWords::forceTouch(true));
}

void PellarineModel::clearFilters()
{
    // Both fields are reset together, so the list is announced and refreshed once instead of once
    // for each setter.
    if (m_sort == IGSort::standard && m_kind == IGKindFilter::all)
        return;
    m_sort = IGSort::standard;
    m_kind = IGKindFilter::all;
    emit listStateChanged();
    refresh();
}

void PellarineModel::setSortIndex(int index)
{
    if (index < 0 || size_t(index) >= allCases<IGSort>().size() || m_sort == IGSort(index))
        return;
    m_sort = IGSort(index);
    emit listStateChanged();
    refresh();
}

void PellarineModel::setSelecting(bool on)
{
    // Switching off when already off still goes on if a selection is left, so that it gets
    // cleared. Switching on twice keeps what is selected.
    if (m_selecting == on && (on || m_selected.isEmpty()))
        return;
    m_selecting = on;
    m_selected.clear();
    emit listStateChanged();
    refresh();
}

void PellarineModel::toggleSelected(const QString& username)
{
    if (!m_selecting)
        return;
    // `remove` tells whether the name was in the set; if it was not, this click selects it.
    if (!m_selected.remove(username))
        m_selected.insert(username);
    emit listStateChanged();
    refresh();
}

void PellarineModel::selectAll(const QStringList& usernames)
{
    if (!m_selecting)
        return;
    // Replaces the selection, so names outside the given list drop out of it.
    m_selected = QSet<QString>(usernames.begin(), usernames.end());
    emit listStateChanged();
    refresh();
}

void PellarineModel::clearSelection()
{
    if (m_selected.isEmpty())
        return;
    m_selected.clear();
    emit listStateChanged();
    refresh();
}

QString PellarineModel::selectedText() const
{
    const qsizetype count = m_selected.size();
    return (count == 1 ? localized(u"%1 selected", u"%1 selecionada") : localized(u"%1 selected", u"%1 selecionadas"))
        .arg(IGNum::grouped(count));
}

QString PellarineModel::followBatchText() const
{
    return IGBatchRow::verbOf(true) + u' ' + IGNum::grouped(selectedCount());
}

QString PellarineModel::unfollowBatchText() const
{
    return IGBatchRow::verbOf(false) + u' ' + IGNum::grouped(selectedCount());
}

void PellarineModel::confirmSelection(bool follow)
{
    if (m_selected.isEmpty())
        return;
    QStringList accounts(m_selected.begin(), m_selected.end());
    // A set has no fixed order; sorting gives the same selection the same order in the queue each
    // time.
    std::ranges::sort(accounts);
    // The batch is a copy: what is selected afterwards does not alter what the user is asked to
    // confirm.
    m_confirm = PendingBatch{accounts, follow};
    emit confirmationChanged();
}

QString PellarineModel::confirmTitle() const
{
    if (!m_confirm)
        return {};
    // The button's text opens the question, so both show the same number: "Unfollow 3" and "
    // accounts?" give "Unfollow 3 accounts?".
    return confirmButton()
           + localizedCount(m_confirm->accounts.size(), u" account?", u" accounts?", u" conta?", u" contas?");
}

QString PellarineModel::confirmButton() const
{
    if (!m_confirm)
        return {};
    const QString verb =
        m_confirm->isFollow ? localized(u"Follow", u"Seguir") : localized(u"Unfollow", u"Deixar de seguir");
    return verb + u' ' + IGNum::grouped(m_confirm->accounts.size());
}

QString PellarineModel::confirmMessage() const
{
    return m_confirm ? batchMessage(int(m_confirm->accounts.size()), m_actions->dailyLimit()) : QString();
}

void PellarineModel::acceptBatch()
{
    if (!m_confirm)
        return;
    // The pending batch is taken out before anything is announced, so listeners find the question
    // closed and a second accept does nothing.
    const PendingBatch batch = *std::exchange(m_confirm, std::nullopt);
    emit confirmationChanged();
    m_actions->enqueue(batch.accounts, batch.isFollow ? IGActionKind::follow : IGActionKind::unfollow);
    // Also empties the selection that the batch came from.
    setSelecting(false);
}

void PellarineModel::rejectBatch()
{
    if (std::exchange(m_confirm, std::nullopt))
        emit confirmationChanged();
}

QString PellarineModel::windowTitle() const
{
    const QString sub = subtitle();
    return sub.isEmpty() ? titleOf(tab()) : titleOf(tab()) + u" — "_s + sub;
}

QString PellarineModel::subtitle() const
{
    if (isSettings())
        return {};
    const IGInsightsPtr insights = m_store->insights();
    const IGSnapshot* last = insights->latest();
    if (!last)
        return localized(u"Track who follows and who leaves", u"Acompanhe quem entra e quem sai");
    const qsizetype count = insights->ordered.size();
    return (count == 1 ? localized(u"%1 snapshot · last %2", u"%1 listagem · última %2")
                       : localized(u"%1 snapshots · last %2", u"%1 listagens · última %2"))
        .arg(QString::number(count), IGFmt::relative(last->date, now()));
}

bool PellarineModel::isSettings() const
{
    return tab() == IGTab::settings;
}

bool PellarineModel::isTracked() const
{
    return tab() == IGTab::tracked;
}

bool PellarineModel::showsFirstRun() const
{
    // An empty store counts as a first run only once it has loaded; before that, awaitsHistory
    // holds instead.
    return !isSettings() && m_store->isLoaded() && m_store->snapshots().isEmpty();
}

bool PellarineModel::awaitsHistory() const
{
    return !m_store->isLoaded();
}

bool PellarineModel::drop(const QList<QUrl>& urls)
{
    // Refused while an import runs or its sheet is open, so a drop cannot start a second one.
    if (urls.isEmpty() || !m_app || m_store->isImporting() || m_app->isImportPresented())
        return false;
    QStringList paths;
    // Local files go on as paths; any other address is kept as its full text.
    for (const QUrl& url : urls)
        paths.append(url.isLocalFile() ? url.toLocalFile() : url.toString());
    m_app->openImport(IGImportSource::files, paths);
    return true;
}

void PellarineModel::openPerson(const QString& username)
{
    if (m_app)
        m_app->setPerson(username);
}

void PellarineModel::setListWidth(qreal width)
{
    if (qFuzzyCompare(m_listWidth, width))
        return;
    m_listWidth = width;
    emit listWidthChanged();
    // Only the timeline lays its rows out by the width.
    if (tab() == IGTab::history)
        refresh();
}

QStringList PellarineModel::usernamesOf(int tab) const
{
    if (tab < 0 || size_t(tab) >= allCases<IGTab>().size())
        return {};
    return pageUsernames(*m_store->insights(), m_directory->profiles(), IGTab(tab));
}

void PellarineModel::act(const QString& username, bool follow)
{
    // A single account goes to the queue directly, without the confirmation that a batch asks for.
    if (!username.isEmpty())
        m_actions->enqueue({username}, follow ? IGActionKind::follow : IGActionKind::unfollow);
}

void PellarineModel::attached()
{
    m_pageLeft.setSingleShot(true);
    m_pageLeft.setInterval(std::chrono::seconds(2));
    connect(&m_pageLeft, &QTimer::timeout, this, &PellarineModel::releaseLeftPage, Qt::UniqueConnection);
    // An import that ends publishes its insights and, at once, its outcome: the page is built once, from both. Insights
    // that come while an import is under way without an outcome behind them, as an edit's, show a moment later.
    connect(m_store.get(), &InstagramStore::insightsChanged, this, [this] {
        if (!m_store->isImporting()) {
            refresh();
            return;
        }
        // Refreshing waits one turn of the event loop. If statusChanged arrives first, it clears
        // the flag and refreshes, and the queued call finds false and does nothing. If none
        // arrives, the queued call refreshes.
        m_awaitsOutcome = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (std::exchange(m_awaitsOutcome, false))
                    refresh();
            },
            Qt::QueuedConnection);
    });
    connect(m_store.get(), &InstagramStore::statusChanged, this, [this] {
        m_awaitsOutcome = false;
        refresh();
    });
    refreshOn(*m_directory, &IGProfileDirectory::changed);
    refreshOn(*m_actions, &IGActionQueue::changed);
    // Texts such as the age of the last snapshot go stale without any signal, so time itself has
    // to trigger a refresh.
    refreshEvery(std::chrono::minutes(1));
}

void PellarineModel::update()
{
    DashboardState state{
        .tab = tab(),
        .query = {.search = normalizedQuery(m_search), .kind = m_kind, .sort = m_sort},
        .selecting = m_selecting,
        .selected = m_selected,
        .listWidth = m_listWidth,
    };
    if (showsFirstRun()) {
        // A page still being built would otherwise deliver its rows into the list emptied below.
        m_building.cancel();
        state.bannersOnly = true;
        dashboardRows(DashboardServices(*m_store, *m_directory, *m_actions), state, now()).applyTo(m_firstRunBanners);
        std::move(RowList()).applyTo(m_rows);
        // With no tab remembered, the first page after an import counts as new and gets its header
        // early.
        m_shownTab.reset();
        m_showsHeadOnly = false;
    } else {
        // An empty row list clears the first-run banners once there is a history, or while it
        // loads.
        std::move(RowList()).applyTo(m_firstRunBanners);
        showRows(state);
    }
}

void PellarineModel::showRows(const DashboardState& state)
{
    // The running build was made from older inputs; left alone, it could finish and replace the
    // newer rows.
    m_building.cancel();
    DashboardInputs inputs = dashboardInputs(DashboardServices(*m_store, *m_directory, *m_actions), state, now());
    // Below this size the page is built right here, so the list goes straight to its final rows.
    if (inputs.pageSize() < m_backgroundFrom) {
        dashboardRows(inputs).applyTo(m_rows);
        m_shownTab = state.tab;
        m_showsHeadOnly = false;
        return;
    }
    // A page new to the list shows its banners and header at once, and the rest when it is built; a page that shows
    // keeps its rows until the new ones replace them. Neither flashes an empty state meanwhile.
    if (m_shownTab != state.tab) {
        // A copy, because the full inputs are still needed for the build that follows.
        DashboardInputs head = inputs;
        head.state.headOnly = true;
        dashboardRows(head).applyTo(m_rows);
        m_shownTab = state.tab;
        m_showsHeadOnly = true;
    }
    // The task owns its inputs, so the builder does not read this model's fields while they
    // change.
    m_building.start([this, inputs = std::move(inputs)](std::stop_token stop) -> QCoro::Task<> {
        auto build = [inputs] { return dashboardRows(inputs); };
        RowList rows = co_await m_builder.run(std::move(build), stop);
        // Sent before the rows are applied, so the count is that of the head alone. The exchange
        // makes it happen once for each head shown; a later rebuild of the same page stays silent.
        if (std::exchange(m_showsHeadOnly, false))
            emit pageArriving(m_rows.count());
        std::move(rows).applyTo(m_rows);
    });
}

void PellarineModel::tabChanged()
{
    // The new page starts unfiltered and out of selection; the sort stays. Whatever the same action sets next, such
    // as a kind filter, comes after this.
    m_search.clear();
    m_kind = IGKindFilter::all;
    m_selecting = false;
    m_selected.clear();
    // A question still open was about the selection of the page just left.
    rejectBatch();
    emit searchChanged();
    emit listStateChanged();
    refresh();
    // Each change of tab restarts the two seconds, so quick switching brings one release, after
    // the last change.
    m_pageLeft.start();
}

void PellarineModel::releaseLeftPage()
{
    // Listeners are told first, so that what they let go of directly is already freed when the
    // builder releases memory. Posting it there keeps this work off the calling thread.
    emit leftPageSettled();
    m_builder.post(&Memory::releaseFreed);
}

void PellarineModel::focusSearch()
{
    // A tab without a list has nothing to search, so followers opens first. The request for focus
    // comes last, when the tab has been asked to change.
    if (m_app && !isList(m_app->tab()))
        m_app->go(int(IGTab::followers));
    emit searchFocusRequested();
}
