#include "Views/Main/PellarineModel.h"

#include "Core/IGFmt.h"
#include "Instagram/History/InstagramStore.h"

namespace {

struct PageHeader {
    QStringView title;
    QStringView titlePortuguese;
    QStringView blurb;
    QStringView blurbPortuguese;
    bool searchable = false;
};

/// The header that opens a page; the list pages have their own.
std::optional<PageHeader> headerOf(IGTab tab)
{
    switch (tab) {
    case IGTab::insights:
        return PageHeader{u"Insights", u"Destaques",
                          u"What only appears when looking at your full history: who stays, who goes, who comes back.",
                          u"O que só aparece olhando o histórico inteiro: quem fica, quem vai, quem volta."};
    case IGTab::lost:
        return PageHeader{u"Unfollowed you", u"Pararam de te seguir",
                          u"Who left, snapshot by snapshot. \"Still following\" marks someone who left but is still in "
                          u"your following list.",
                          u"Quem saiu, listagem por listagem. \"Você ainda segue\" marca quem saiu mas continua na sua "
                          u"lista de seguindo.",
                          true};
    case IGTab::gained:
        return PageHeader{u"New followers", u"Novos seguidores", u"Who started following you, snapshot by snapshot.",
                          u"Quem começou a te seguir, listagem por listagem.", true};
    case IGTab::history:
        return PageHeader{u"Timeline", u"Linha do tempo",
                          u"Everything that changed in each snapshot. Click someone to view their profile.",
                          u"Tudo o que mudou em cada listagem. Clique em alguém para ver a ficha."};
    case IGTab::watchlist:
        return PageHeader{u"Watchlist", u"Observados",
                          u"Accounts you starred ★. If any of them stops following you, the card turns red and the app "
                          u"notifies you.",
                          u"Contas que você marcou com ★. Se alguma parar de te seguir, o card fica vermelho e o app "
                          u"avisa."};
    case IGTab::tracked:
        return PageHeader{u"Other accounts", u"Outras contas",
                          u"See who other accounts started or stopped following. The app re-reads their lists "
                          u"periodically, slowly, using your session.",
                          u"Veja quem outras contas começaram a seguir ou deixaram de seguir. O app relê as listas "
                          u"delas de tempos em tempos, devagar, com a sua sessão."};
    default: return std::nullopt;
    }
}

} // namespace

void PellarineModel::setApp(AppModel* app)
{
    if (m_app == app)
        return;
    if (m_app)
        disconnect(m_app, nullptr, this, nullptr);
    m_app = app;
    if (m_app) {
        connect(m_app, &AppModel::tabChanged, this, &PellarineModel::tabChanged);
        connect(m_app, &AppModel::focusSearchChanged, this, &PellarineModel::focusSearch);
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
}

QString PellarineModel::normalizedQuery(const QString& search)
{
    qsizetype first = 0;
    qsizetype last = search.size();
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (first < last && isBlank(search[first]))
        ++first;
    while (last > first && isBlank(search[last - 1]))
        --last;
    return search.mid(first, last - first).toLower().remove(u'@');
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
    const IGInsightsPtr insights = services().store.insights();
    const IGSnapshot* last = insights->latest();
    if (!last)
        return localized(u"Track who follows and who leaves", u"Acompanhe quem entra e quem sai");
    const qsizetype count = insights->ordered.size();
    const QString noun = count == 1 ? localized(u"snapshot", u"listagem") : localized(u"snapshots", u"listagens");
    return QString::number(count) + u' ' + noun + u" · "_s + localized(u"last", u"última") + u' '
           + IGFmt::relative(last->date, now());
}

bool PellarineModel::isSettings() const
{
    return tab() == IGTab::settings;
}

bool PellarineModel::showsFirstRun() const
{
    return !isSettings() && services().store.snapshots().isEmpty();
}

bool PellarineModel::hasHeader() const
{
    return headerOf(tab()).has_value();
}

QString PellarineModel::headerTitle() const
{
    const auto header = headerOf(tab());
    return header ? localized(header->title, header->titlePortuguese) : QString();
}

QString PellarineModel::headerBlurb() const
{
    const auto header = headerOf(tab());
    return header ? localized(header->blurb, header->blurbPortuguese) : QString();
}

QString PellarineModel::headerIcon() const
{
    return iconOf(tab());
}

QString PellarineModel::headerTint() const
{
    return tintOf(tab());
}

bool PellarineModel::isSearchable() const
{
    const auto header = headerOf(tab());
    return header && header->searchable;
}

bool PellarineModel::drop(const QList<QUrl>& urls)
{
    if (urls.isEmpty() || !m_app || services().store.isImporting() || m_app->isImportPresented())
        return false;
    QStringList paths;
    for (const QUrl& url : urls)
        paths.append(url.isLocalFile() ? url.toLocalFile() : url.toString());
    m_app->openImport(IGImportSource::files, paths);
    return true;
}

void PellarineModel::attached()
{
    refreshOn(services().store, &InstagramStore::insightsChanged);
    refreshEvery(std::chrono::minutes(1));
}

void PellarineModel::tabChanged()
{
    // The new page starts unfiltered; the sort stays.
    setSearch({});
    refresh();
}

void PellarineModel::focusSearch()
{
    if (m_app && !isList(m_app->tab()))
        m_app->go(int(IGTab::followers));
    emit searchFocusRequested();
}
