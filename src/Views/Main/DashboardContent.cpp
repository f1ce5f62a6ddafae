/*
 * Turns the state of the dashboard into the list of rows that one page shows. dashboardInputs()
 * collects what a page needs from the services, and dashboardRows() hands it to a PageBuilder,
 * which adds the banners, then the header, then the rows of the chosen tab. Long lists are added
 * as runs whose rows are made from an index, so what their closures capture must outlive the
 * builder. The free functions at the end work out figures, names and messages from the same
 * insights and profiles without building rows.
 */
#include "Views/Main/DashboardContent.h"

#include "Core/IGFmt.h"
#include "Core/Language.h"
#include "Instagram/Actions/IGActionQueue.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/People/IGProfileSearch.h"
#include "Views/Main/DashboardRows.h"
#include "Views/Main/ListRows.h"
#include "Views/Main/TimelineRows.h"

#include <QLocale>

#include <cmath>

namespace {

using namespace Qt::Literals::StringLiterals;

// Each row is added under one of these kinds together with its data, so a kind and the type of its
// row have to change together. Several kinds carry an empty IGOwnModelRow, so there the kind alone
// tells the rows apart.
constexpr QLatin1StringView latestImportKind("latestImport");
constexpr QLatin1StringView activityKind("importActivity");
constexpr QLatin1StringView headerKind("header");
constexpr QLatin1StringView heroKind("hero");
constexpr QLatin1StringView cardGridKind("cardGrid");
constexpr QLatin1StringView sinceLastKind("sinceLast");
constexpr QLatin1StringView insightsKind("insights");
constexpr QLatin1StringView watchlistKind("watchlist");
constexpr QLatin1StringView activityPageKind("activityPage");
constexpr QLatin1StringView metricsKind("metrics");
constexpr QLatin1StringView noticeKind("notice");
constexpr QLatin1StringView sectionKind("section");
constexpr QLatin1StringView eventGroupKind("eventGroup");
constexpr QLatin1StringView eventKind("event");
constexpr QLatin1StringView accountKind("account");
constexpr QLatin1StringView noteKind("note");
constexpr QLatin1StringView batchKind("batch");

// Holds views, not strings, which works because headerTextOf() fills them from literals that live
// as long as the program. A view of a temporary QString would dangle.
struct HeaderText {
    QStringView title;
    QStringView titlePortuguese;
    QStringView blurb;
    QStringView blurbPortuguese;
};

// Both languages are returned and pageHeaderOf() picks one, so the choice falls at the moment the
// header is built. A tab without a case, such as the overview, gets no header row.
std::optional<HeaderText> headerTextOf(IGTab tab)
{
    switch (tab) {
    case IGTab::insights:
        return HeaderText{u"Insights", u"Destaques",
                          u"What only appears when looking at your full history: who stays, who goes, who comes back.",
                          u"O que só aparece olhando o histórico inteiro: quem fica, quem vai, quem volta."};
    case IGTab::lost:
        return HeaderText{u"Unfollowed you", u"Pararam de te seguir",
                          u"Who left, snapshot by snapshot. \"Still following\" marks someone who left but is still in "
                          u"your following list.",
                          u"Quem saiu, listagem por listagem. \"Você ainda segue\" marca quem saiu mas continua na sua "
                          u"lista de seguindo."};
    case IGTab::gained:
        return HeaderText{u"New followers", u"Novos seguidores", u"Who started following you, snapshot by snapshot.",
                          u"Quem começou a te seguir, listagem por listagem."};
    case IGTab::gone:
        return HeaderText{u"Gone", u"Sumiram",
                          u"Who left and no longer exists for you. Checked by opening their profile with your account "
                          u"and as a logged-out guest.",
                          u"Quem saiu e não existe mais para você. Verificado abrindo o perfil com a sua conta e como "
                          u"visitante sem login."};
    case IGTab::notBack:
        return HeaderText{u"Not following back", u"Não te seguem de volta",
                          u"You follow them, but they don't follow you back.",
                          u"Você segue, mas essas contas não te seguem."};
    case IGTab::fans:
        return HeaderText{u"You don't follow back", u"Você não segue de volta",
                          u"They follow you, but you don't follow them.",
                          u"Te seguem, mas você não segue essas contas."};
    case IGTab::mutual:
        return HeaderText{u"Mutual", u"Mútuo", u"Accounts that follow you and that you also follow.",
                          u"Contas que te seguem e que você também segue."};
    case IGTab::followers:
        return HeaderText{u"Followers", u"Seguidores", u"All accounts following you in the latest snapshot.",
                          u"Todas as contas que te seguem na última listagem."};
    case IGTab::following:
        return HeaderText{u"Following", u"Seguindo", u"All accounts you follow in the latest snapshot.",
                          u"Todas as contas que você segue na última listagem."};
    case IGTab::history:
        return HeaderText{u"Timeline", u"Linha do tempo",
                          u"Everything that changed in each snapshot. Click someone to view their profile.",
                          u"Tudo o que mudou em cada listagem. Clique em alguém para ver a ficha."};
    case IGTab::watchlist:
        return HeaderText{u"Watchlist", u"Observados",
                          u"Accounts you starred ★. If any of them stops following you, the card turns red and the app "
                          u"notifies you.",
                          u"Contas que você marcou com ★. Se alguma parar de te seguir, o card fica vermelho e o app "
                          u"avisa."};
    case IGTab::tracked:
        return HeaderText{u"Other accounts", u"Outras contas",
                          u"See who other accounts started or stopped following. The app re-reads their lists "
                          u"periodically, slowly, using your session.",
                          u"Veja quem outras contas começaram a seguir ou deixaram de seguir. O app relê as listas "
                          u"delas de tempos em tempos, devagar, com a sua sessão."};
    default: return std::nullopt;
    }
}

QString grouped(qsizetype count)
{
    // The separators come from the system locale: 1234 reads "1,234" in US English and "1.234" in
    // Brazilian Portuguese.
    return QLocale::system().toString(count);
}

/// "+3", "−2"; empty for none or 0.
QString deltaText(std::optional<int> delta)
{
    if (!delta || *delta == 0)
        return {};
    // The sign is put in front by hand and the number formatted without it, so −3 becomes "−"
    // followed by "3" and never carries two signs.
    return (*delta > 0 ? u"+"_s : u"−"_s) + grouped(std::abs(*delta));
}

// Builds the rows of one page and is then spent. It keeps references into the inputs, so those
// must outlive it, while the insights and profiles are held as members of their own. Closures
// passed to addRun() must not capture the builder itself, since it is gone once the rows are
// handed over.
class PageBuilder {
public:
    explicit PageBuilder(const DashboardInputs& inputs)
        : m_inputs(inputs)
        , m_directory(*inputs.directory)
        , m_queue(*inputs.queue)
        , m_state(inputs.state)
        , m_now(inputs.now)
        , m_insights(inputs.insights)
        , m_profiles(inputs.profiles)
    {
    }

    // Callable only on a temporary, because it moves the rows out and leaves the builder empty.
    // The order of the calls is the order on the page. bannersOnly stops after the banners, and
    // headOnly after the header, so neither pays for filtering and sorting a long list.
    RowList build() &&
    {
        addBanners();
        if (m_state.bannersOnly)
            return std::move(m_rows);
        if (const auto header = pageHeaderOf(m_state.tab))
            m_rows.add(headerKind, *header);
        if (!m_state.headOnly)
            addPage();
        return std::move(m_rows);
    }

private:
    // Null when there is no snapshot yet, so callers test it before reading through it.
    const IGSnapshot* latest() const { return m_insights->latest(); }

    void addBanners()
    {
        const IGSnapshot* last = latest();
        // Shown only when the latest snapshot came from an import of a single list. A snapshot
        // without an import scope, or with both lists imported, needs no explanation.
        if (last && last->importedScope && *last->importedScope != IGImportScope::both) {
            const QString title = localized(u"Latest import: %1", u"Última importação: %1")
                                      .arg(summaryOf(*last->importedScope).toLower());
            // The two dates are optional and are read only on the branch where both lists are
            // present. They can differ, as each list keeps the date of its own latest fetch.
            const QString detail =
                last->hasBothLists()
                    ? localized(u"Followers: %1 · following: %2. Relationships use the latest fetch for each list.",
                                u"Seguidores: %1 · seguindo: %2. As relações usam a última coleta de cada lista.")
                          .arg(IGFmt::day(*last->followersDate(), m_now), IGFmt::day(*last->followingDate(), m_now))
                    : localized(u"The other list hasn't been imported yet. Account relationships appear once both are "
                                u"available.",
                                u"A outra lista ainda não foi importada. As relações entre contas aparecem quando as "
                                u"duas estiverem disponíveis.");
            m_rows.add(latestImportKind, IGLatestImportRow{title, detail});
        }

        // The row outlasts the import itself: a message or an error left by the last run is enough
        // to keep it.
        if (m_inputs.isImporting || m_inputs.lastMessage || !m_inputs.lastErrors.isEmpty()) {
            m_rows.add(activityKind, IGImportActivityRow{
                                         .isImporting = m_inputs.isImporting,
                                         .message = m_inputs.lastMessage.value_or(QString()),
                                         .errors = m_inputs.lastErrors,
                                     });
        }
    }

    void addPage()
    {
        // Pages that compare the two lists need both of them, while the followers and following
        // pages need only their own. The last argument of addRelation() tells whether you follow
        // the accounts shown, which decides the wording of the date label. A tab without a case
        // here adds nothing below its header.
        switch (m_state.tab) {
        case IGTab::overview: addOverview(); break;
        case IGTab::lost: addEvents(IGEventKind::lostFollower); break;
        case IGTab::gained: addEvents(IGEventKind::gainedFollower); break;
        case IGTab::gone: addGone(); break;
        case IGTab::notBack:
            addRelation(latest() && latest()->hasBothLists(), m_insights->notFollowingBack, true);
            break;
        case IGTab::fans: addRelation(latest() && latest()->hasBothLists(), m_insights->fans, false); break;
        case IGTab::mutual: addRelation(latest() && latest()->hasBothLists(), m_insights->mutualAccounts, false); break;
        case IGTab::followers:
            addRelation(latest() && latest()->followersDate(), latest() ? latest()->followers : IGAccountList(), false);
            break;
        case IGTab::following:
            addRelation(latest() && latest()->followingDate(), latest() ? latest()->following : IGAccountList(), true);
            break;
        case IGTab::insights: m_rows.add(insightsKind, IGOwnModelRow()); break;
        case IGTab::watchlist: m_rows.add(watchlistKind, IGWatchlistRow{m_state.query.search}); break;
        case IGTab::activity: m_rows.add(activityPageKind, IGOwnModelRow()); break;
        // The note comes first so that the limits of the data are read before the changes. The
        // timeline rows get the list width and the time along with the changes and profiles.
        case IGTab::history:
            addNote(localized(u"@ changes are recognized in snapshots downloaded by the app (via account ID). In "
                              u"Instagram exports, they appear as a leave and a join. Deactivated accounts or accounts "
                              u"that blocked you appear as leaves.",
                              u"Trocas de @ são reconhecidas nas listagens baixadas pelo app (pelo ID da conta). Em "
                              u"exports do Instagram, aparecem como uma saída e uma entrada. Contas desativadas ou que "
                              u"te bloquearam aparecem como saída."));
            addTimelineRows(m_rows, m_insights->changes, m_profiles, m_state.listWidth, m_now);
            break;
        default: break;
        }
    }

    // The overview

    void addOverview()
    {
        const IGInsights& ins = *m_insights;
        const IGSnapshot* last = latest();
        // The second newest snapshot, against which the deltas are measured. With fewer than two
        // snapshots it is null and the followers and following figures carry no delta.
        const IGSnapshot* previous = ins.ordered.size() >= 2 ? &ins.ordered[ins.ordered.size() - 2] : nullptr;
        const bool hasBoth = last && last->hasBothLists();

        const auto bothFlags = [](const IGSeriesPoint& point) { return point.hasFollowers && point.hasFollowing; };
        // Whoever you follow and isn't mutual doesn't follow you back: following 300 with 180
        // mutual gives 120. The mutual count means something only when the point has both lists,
        // so other points give 0.
        const auto notBackOf = [&](const IGSeriesPoint& point) {
            return bothFlags(point) ? point.following - point.mutual : 0;
        };
        // The mirror of notBackOf: 240 followers with 180 mutual leave 60 that you don't follow.
        const auto fansOf = [&](const IGSeriesPoint& point) {
            return bothFlags(point) ? point.followers - point.mutual : 0;
        };
        const auto seriesDelta = [&](auto count) -> std::optional<int> {
            if (ins.series.size() < 2 || !bothFlags(ins.series[ins.series.size() - 2]))
                return std::nullopt;
            return count(ins.series.last()) - count(ins.series[ins.series.size() - 2]);
        };
        // Points that fail the include test are left out instead of counted as 0, which would draw
        // a false drop. The result can therefore be shorter than the history, and its positions
        // don't match those of ins.series.
        const auto seriesOf = [&](auto include, auto value) {
            QList<int> values;
            for (const IGSeriesPoint& point : ins.series) {
                if (include(point))
                    values.append(int(value(point)));
            }
            return values;
        };

        // The hero and since-last cards read the history themselves.
        if (last) {
            m_rows.add(heroKind, IGOwnModelRow());
            m_rows.add(sinceLastKind, IGOwnModelRow());
        }

        // The earlier snapshot must really have had a followers list, or everyone would count as
        // new. With 1,250 now and 1,253 before, the delta is −3.
        std::optional<int> followersDelta;
        if (previous && previous->followersDate())
            followersDelta = int(ins.currentFollowers.size() - previous->followers.size());
        // Checked apart from the followers, because a snapshot may hold one list and not the
        // other.
        std::optional<int> followingDelta;
        if (previous && previous->followingDate())
            followingDelta = int(ins.currentFollowing.size() - previous->following.size());

        // Makes one figure of the metrics row. Without the needed list it shows a dash, with no
        // delta text and no series, so that a missing list isn't taken for a count of 0.
        const auto metric = [](QString title, qsizetype value, std::optional<int> delta, bool positiveIsGood,
                               QString icon, DSColor::Token tint, IGTab tab, bool available, QList<int> series) {
            const QString figure = available ? grouped(value) : u"—"_s;
            // A change is good when its direction matches positiveIsGood: −8 accounts not
            // following back is good, +8 isn't. A delta of 0 counts as not positive, so isGood has
            // a meaning only together with hasDelta.
            return QVariant::fromValue(IGMetricFigure{
                .title = title,
                .value = figure,
                .accessibleName = title + u' ' + figure,
                .delta = available ? deltaText(delta) : QString(),
                .isGood = delta && ((*delta > 0) == positiveIsGood),
                .hasDelta = delta && *delta != 0,
                .deltaValue = delta.value_or(0),
                .positiveIsGood = positiveIsGood,
                .icon = icon,
                .tint = int(tint),
                .tab = int(tab),
                .isAvailable = available,
                .series = available ? series : QList<int>(),
            });
        };
        // The first two figures depend on one list each and compare snapshots. The last two need
        // both lists and compare points of the series, and for accounts not following back a fall
        // is the good direction.
        IGMetricsRow metrics;
        metrics.metrics = QVariantList{
            metric(localized(u"Followers", u"Seguidores"), ins.currentFollowers.size(), followersDelta, true,
                   u"person.2.fill"_s, DSColor::Pink, IGTab::followers, last && last->followersDate(),
                   seriesOf([](const IGSeriesPoint& p) { return p.hasFollowers; },
                            [](const IGSeriesPoint& p) { return p.followers; })),
            metric(localized(u"Following", u"Seguindo"), ins.currentFollowing.size(), followingDelta, true,
                   u"person.crop.circle.badge.checkmark"_s, DSColor::Violet, IGTab::following,
                   last && last->followingDate(),
                   seriesOf([](const IGSeriesPoint& p) { return p.hasFollowing; },
                            [](const IGSeriesPoint& p) { return p.following; })),
            metric(localized(u"Not following back", u"Não te seguem de volta"), ins.notFollowingBack.size(),
                   seriesDelta(notBackOf), false, u"person.fill.xmark"_s, DSColor::Warn, IGTab::notBack, hasBoth,
                   seriesOf(bothFlags, notBackOf)),
            metric(localized(u"You don't follow back", u"Você não segue de volta"), ins.fans.size(),
                   seriesDelta(fansOf), true, u"heart.fill"_s, DSColor::Info, IGTab::fans, hasBoth,
                   seriesOf(bothFlags, fansOf)),
        };
        m_rows.add(metricsKind, metrics);
        // The notice is always filled in, while the relationship is set only when both lists
        // exist. hasRelationship tells which of the two applies.
        IGCardGridRow cards{.hasRelationship = hasBoth, .notice = missingLists(), .hasAudience = bool(last)};
        if (hasBoth) {
            // The mutual count is read from the last point of the series and falls back to 0 when
            // the series is empty, since last() must not be called on an empty list.
            const int mutual = ins.series.isEmpty() ? 0 : ins.series.last().mutual;
            cards.relationship = relationshipRow(mutual, int(ins.fans.size()), int(ins.notFollowingBack.size()));
        }
        m_rows.add(cardGridKind, cards);
    }

    // Event pages

    bool passes(const IGEvent& event, const QString& query, const IGProfileSearch& search) const
    {
        // An event also matches by the @ the account had before a rename, so someone can be found
        // under the old name. Only the old @ is lowered here, so the query has to arrive in lower
        // case for that part. An empty query lets every event through to the kind filter.
        if (!query.isEmpty() && !search.matches(event.username, m_profiles)
            && !(event.oldUsername && event.oldUsername->toLower().contains(query)))
            return false;
        return accepts(m_state.query.kind, m_profiles.find(event.username));
    }

    void addEvents(IGEventKind kind)
    {
        // A kind without events gives an empty list, which ends in the notice below.
        const QList<IGEvent> all = m_insights->eventsByKind.value(kind);
        // Built once for the whole loop and passed to passes() for each event.
        const IGProfileSearch search(m_state.query.search);
        QList<IGEvent> events;
        for (const IGEvent& event : all) {
            if (passes(event, m_state.query.search, search))
                events.append(event);
        }
        // An empty page gets one notice and no groups. The subtitle depends on the number of
        // snapshots, because a change needs two of them to be seen: with a single one, the page
        // can't have entries yet.
        if (events.isEmpty()) {
            const bool isLost = kind == IGEventKind::lostFollower;
            m_rows.add(noticeKind,
                       IGNoticeRow{
                           .icon = isLost ? u"hand.thumbsup.fill"_s : u"person.badge.clock.fill"_s,
                           .title = isLost ? localized(u"No one unfollowed you", u"Ninguém parou de te seguir")
                                           : localized(u"No new followers", u"Nenhum seguidor novo"),
                           .subtitle = m_insights->ordered.size() < 2
                                           ? localized(u"Changes appear starting from the second snapshot.",
                                                       u"As mudanças aparecem a partir da segunda listagem.")
                                           : localized(u"Nothing here across the snapshots you've taken.",
                                                       u"Nada por aqui entre as listagens que você fez."),
                       });
            return;
        }

        // Groups by the exact date of the snapshot that showed them, newest first, keeping the order inside.
        std::stable_sort(events.begin(), events.end(),
                         [](const IGEvent& a, const IGEvent& b) { return a.date > b.date; });
        // Made once and shared by the closures of all groups, which need it after this method has
        // returned.
        const auto renames = std::make_shared<const IGRenameTrail>(*m_insights);
        qsizetype start = 0;
        // Walks the sorted events in half-open ranges of equal date: three events dated 9, 9 and 7
        // give the ranges 0 to 2 and 2 to 3. It relies on the sort above, as equal dates lying
        // apart would yield several groups for one snapshot. The inner loop always takes at least
        // the event at start, so the outer one ends.
        while (start < events.size()) {
            qsizetype end = start;
            while (end < events.size() && events[end].date == events[start].date)
                ++end;
            // A copy, so that the closure below owns its events and doesn't depend on the local
            // list.
            const QList<IGEvent> group = events.mid(start, end - start);
            m_rows.add(eventGroupKind, eventGroupRow(kind, group, m_now));
            // The closure holds the insights and the renames by shared pointer, which keeps them
            // alive as long as the run. The directory and the queue are plain pointers, so those
            // services must outlive the rows. The time is captured too, so all rows of the page
            // measure from the same moment.
            m_rows.addRun(eventKind, group.size(),
                          [directory = &m_directory, queue = &m_queue, group, insights = m_insights, renames,
                           now = m_now](qsizetype index) {
                              IGEventRowData row = eventRow(group[index], {.insights = *insights,
                                                                           .renames = *renames,
                                                                           .directory = *directory,
                                                                           .queue = *queue,
                                                                           .now = now});
                              // Positions count within the group, not the page, so each date has
                              // its own first and last row. A group of one is both.
                              row.isFirst = index == 0;
                              row.isLast = index == group.size() - 1;
                              return QVariant::fromValue(row);
                          });
            start = end;
        }
    }

    // Account lists

    static IGNoticeRow missingLists()
    {
        // Used as a row of its own on the relation pages and as the notice inside the card grid of
        // the overview, so both say the same.
        return {
            .icon = u"tray.and.arrow.down"_s,
            .title = localized(u"Missing a list import", u"Falta importar uma lista"),
            .subtitle = localized(u"Import both followers and following to see all account relationships.",
                                  u"Importe seguidores e seguindo para ver todas as relações entre contas."),
        };
    }

    void addMissingLists() { m_rows.add(noticeKind, missingLists()); }

    void addAccounts(const IGAccountList& accounts, QString sinceLabel, bool selectable, bool alwaysShowAction)
    {
        // Covers a filter that leaves nobody as well as a list that was empty to begin with; the
        // run below is added only for at least one account.
        if (accounts.isEmpty()) {
            m_rows.add(noticeKind, IGNoticeRow{
                                       .icon = u"magnifyingglass"_s,
                                       .title = localized(u"No accounts", u"Nenhuma conta"),
                                       .subtitle = localized(u"Nothing found matching this filter.",
                                                             u"Nada encontrado com esse filtro."),
                                   });
            return;
        }
        // One context serves every row, so the selection and the label are copied once and not per
        // account. Selecting takes effect only where the page allows it, even if the state still
        // has it switched on.
        const auto context = std::make_shared<const IGAccountRowContext>(IGAccountRowContext{
            .insights = *m_insights,
            .directory = m_directory,
            .queue = m_queue,
            .sinceLabel = sinceLabel,
            .alwaysShowAction = alwaysShowAction,
            .selecting = selectable && m_state.selecting,
            .selected = m_state.selected,
            .now = m_now,
        });
        // The context refers to the insights, which the closure keeps alive with it.
        m_rows.addRun(accountKind, accounts.size(), [context, accounts, insights = m_insights](qsizetype index) {
            // Made from the index alone, so rows can be asked for in any order.
            IGAccountRowData row = accountRow(accounts[index], *context);
            row.isFirst = index == 0;
            row.isLast = index == accounts.size() - 1;
            return QVariant::fromValue(row);
        });
    }

    void addRelation(bool shows, const IGAccountList& source, bool youFollowThem)
    {
        // The caller decides whether the needed lists are there. Without them an empty result
        // would read as "no accounts", so the page explains what to import.
        if (!shows) {
            addMissingLists();
            return;
        }
        // The query is applied before the batch bar is built, so "All" covers just the accounts
        // that pass the current filter.
        const IGAccountList accounts = m_state.query.apply(source, m_profiles);
        // Of the pages that come through here, this leaves not following back, fans and following.
        // Only fans can be followed in a batch; the other two unfollow.
        const bool selectable = m_state.tab != IGTab::mutual && m_state.tab != IGTab::followers;
        if (selectable)
            addBatchBar(accounts, m_state.tab == IGTab::fans);
        // The pages of one-sided relations offer the follow control on every row.
        const bool alwaysShowAction = m_state.tab == IGTab::notBack || m_state.tab == IGTab::fans;
        addAccounts(accounts,
                    youFollowThem ? localized(u"following since", u"você segue desde")
                                  : localized(u"follows since", u"te segue desde"),
                    selectable, alwaysShowAction);
    }

    void addGone()
    {
        // The counts in the two headings are those of the whole lists, while addGoneList() applies
        // the query to the rows. During a search a heading can therefore show more accounts than
        // are listed under it.
        const IGGoneAccounts gone = goneAccounts(*m_insights, m_profiles);
        m_rows.add(
            sectionKind,
            IGSectionRow{
                .icon = u"hand.raised.fill"_s,
                .title =
                    localized(u"Likely blocked you · %1", u"Provavelmente te bloquearam · %1").arg(gone.blocked.size()),
                .tip = localized(u"The profile is visible when logged out, but not from your account.",
                                 u"O perfil aparece para quem não está logado, mas não para a sua conta."),
                .isAlert = true,
            });
        addGoneList(gone.blocked);
        m_rows.add(sectionKind, IGSectionRow{
                                    .icon = u"person.fill.questionmark"_s,
                                    .title = localized(u"Deactivated, deleted, or changed @ · %1",
                                                       u"Desativadas, apagadas ou trocaram de @ · %1")
                                                 .arg(gone.missing.size()),
                                });
        addGoneList(gone.missing);
        addNote(localized(u"Verification runs in the background for anyone who stopped following you since the last "
                          u"snapshot.",
                          u"A verificação roda em segundo plano para quem saiu dos seus seguidores desde a última "
                          u"listagem."));
    }

    void addGoneList(const IGAccountList& accounts)
    {
        // Tests the list before filtering, which keeps two cases apart: nobody in this section
        // gives the note, and a search without matches gives the notice of addAccounts(). These
        // rows carry no date label and can't be selected.
        if (accounts.isEmpty())
            m_rows.add(noteKind, IGNoteRow{localized(u"Nobody for now.", u"Ninguém por enquanto."), true});
        else
            addAccounts(m_state.query.apply(accounts, m_profiles), {}, false, false);
    }

    void addBatchBar(const IGAccountList& accounts, bool isFollow)
    {
        // Collects the accounts a batch can still act on. Of 40 accounts on the page with 5
        // already settled, 35 are eligible and the button reads "All (35)".
        IGBatchRow bar{.isFollow = isFollow};
        for (const IGAccount& account : accounts) {
            // dashboardInputs() fills the settled accounts only for tabs where isList() holds. A
            // page that gains a batch bar must be one of them, or nobody would be left out here.
            if (!m_inputs.settledActions.contains(account.username))
                bar.eligible.append(account.username);
        }
        // Left empty when nothing waits, so the bar never says "0 in queue".
        if (m_inputs.queuedActions > 0)
            bar.queued = localized(u"%1 in queue", u"%1 na fila").arg(IGNum::grouped(m_inputs.queuedActions));
        bar.allText = localized(u"All (%1)", u"Todas (%1)").arg(IGNum::grouped(bar.eligible.size()));
        bar.verb = IGBatchRow::verbOf(isFollow);
        // The verb is lowered because it lands in the middle of the sentence.
        bar.tip = localized(u"Select multiple accounts and queue them: %1 gradually, with pauses and a daily limit.",
                            u"Marque várias contas e mande para a fila: %1 aos poucos, com pausas e limite diário.")
                      .arg(bar.verb.toLower());
        m_rows.add(batchKind, bar);
    }

    void addNote(const QString& text) { m_rows.add(noteKind, IGNoteRow{text}); }

    // These references and the state behind them are valid only while the page is being built. A
    // closure that runs later has to take what it needs by value or by shared pointer.
    const DashboardInputs& m_inputs;
    const IGProfileDirectory& m_directory;
    const IGActionQueue& m_queue;
    const DashboardState& m_state;
    Instant m_now;
    IGInsightsPtr m_insights;
    IGProfileTable m_profiles;
    RowList m_rows;
};

} // namespace

IGRelationshipRow relationshipRow(int mutual, int fans, int notBack)
{
    // The three groups don't overlap, so their sum is the number of accounts related to you in
    // either direction.
    const int total = mutual + fans + notBack;
    // Guards against dividing by 0 when all three groups are empty; then every share is 0.
    const int divisor = total >= 2 ? total : 1;
    const auto share = [divisor](int count) { return IGFmt::pct(double(count) / divisor); };
    // With 180 mutual, 60 fans and 120 not following back the divisor is 360, so the segments are
    // 0.5, about 0.167 and about 0.333. Reciprocity looks only at the accounts you follow, 180 of
    // 300 or 0.6, and stays empty when you follow nobody.
    return {
        .mutual = mutual,
        .fans = fans,
        .notBack = notBack,
        .divisor = divisor,
        .mutualText = grouped(mutual),
        .fansText = grouped(fans),
        .notBackText = grouped(notBack),
        .mutualShare = share(mutual),
        .fansShare = share(fans),
        .notBackShare = share(notBack),
        .reciprocity = mutual + notBack > 0 ? IGFmt::pct(double(mutual) / (mutual + notBack)) : QString(),
        .segments = {{double(mutual) / divisor, u"Style.mutual"_s},
                     {double(fans) / divisor, u"Style.fans"_s},
                     {double(notBack) / divisor, u"Style.notBack"_s}},
    };
}

std::optional<IGPageHeaderRow> pageHeaderOf(IGTab tab)
{
    // No text means no header at all, so build() adds the row only for tabs that have one. Whether
    // the header offers a search follows from isList(), the same test that decides about the queue
    // data in dashboardInputs().
    const auto header = headerTextOf(tab);
    if (!header)
        return std::nullopt;
    return IGPageHeaderRow{
        .title = localized(header->title, header->titlePortuguese),
        .blurb = localized(header->blurb, header->blurbPortuguese),
        .icon = iconOf(tab),
        .tint = tintOf(tab),
        .isSearchable = isList(tab),
    };
}

// Estimates how much there is to go through for a page, before any filter, and not how many rows
// it will have. Pages without a long list give 0.
qsizetype DashboardInputs::pageSize() const
{
    const IGSnapshot* last = insights->latest();
    switch (state.tab) {
    case IGTab::lost: return insights->eventsByKind.value(IGEventKind::lostFollower).size();
    case IGTab::gained: return insights->eventsByKind.value(IGEventKind::gainedFollower).size();
    // goneAccounts() walks both the profiles and the events, so their sum stands for the work even
    // when few accounts end up listed.
    case IGTab::gone: return profiles.size() + insights->events.size();
    case IGTab::notBack: return insights->notFollowingBack.size();
    case IGTab::fans: return insights->fans.size();
    case IGTab::mutual: return insights->mutualAccounts.size();
    case IGTab::followers: return last ? last->followers.size() : 0;
    case IGTab::following: return last ? last->following.size() : 0;
    case IGTab::history: {
        // Counts every person in every change, since one change can hold hundreds: one with 3
        // lost, 2 gained and 1 rename adds 6.
        qsizetype chips = 0;
        for (const IGChange& change : insights->changes) {
            chips += change.lostFollowers.size() + change.gainedFollowers.size() + change.stoppedFollowing.size()
                     + change.startedFollowing.size() + change.renames.size();
        }
        return chips;
    }
    default: return 0;
    }
}

// Gathers everything from the services in one place, so that the rows can then be built from the
// result alone. The language is recorded here as well, because the building may happen on another
// thread.
DashboardInputs dashboardInputs(DashboardServices services, const DashboardState& state, Instant now)
{
    const InstagramStore& store = services.get<InstagramStore>();
    const IGActionQueue& queue = services.get<IGActionQueue>();
    // The directory and the queue remain pointers to the services themselves, which the rows go on
    // using, so they must outlive both the inputs and the rows.
    DashboardInputs inputs{
        .directory = &services.get<IGProfileDirectory>(),
        .queue = &queue,
        .state = state,
        .now = now,
        .language = currentLanguage(),
        .insights = store.insights(),
        .profiles = services.get<IGProfileDirectory>().profiles(),
        .isImporting = store.isImporting(),
        .lastMessage = store.lastMessage(),
        .lastErrors = store.lastErrors(),
    };
    // Only the batch bar reads these two, so other pages skip the cost and keep the defaults.
    if (isList(state.tab)) {
        inputs.settledActions = queue.settledAccounts();
        inputs.queuedActions = queue.items().size();
    }
    return inputs;
}

// Builds from inputs gathered earlier and touches no service locator. Use it when gathering and
// building happen at different moments.
RowList dashboardRows(const DashboardInputs& inputs)
{
    // spokenIn() takes a closure that returns a string, so the rows leave through this captured
    // variable, and the empty string returned only satisfies the signature.
    RowList rows;
    // In the language of the moment the rows were asked for, on whichever thread builds them.
    (void)spokenIn(inputs.language, [&] {
        rows = PageBuilder(inputs).build();
        return QString();
    });
    return rows;
}

// Gathers and builds in one go, for callers that don't need to separate the two.
RowList dashboardRows(DashboardServices services, const DashboardState& state, Instant now)
{
    return dashboardRows(dashboardInputs(services, state, now));
}

// Lists the accounts whose profile is marked as blocking you or unavailable, provided they have
// something to do with you: they left, you stopped following them, or they are still in a current
// list. Other marked profiles are ignored. Both lists come out sorted by username, and no account
// is in both.
IGGoneAccounts goneAccounts(const IGInsights& insights, const IGProfileTable& profiles)
{
    // Few profiles carry a mark, so they are found first and only they are looked for among those who left.
    QSet<QString> left;
    // Either direction counts, so an account you had followed is found even if it never followed
    // you. The set also folds repeated departures of one account into a single entry.
    for (const IGEvent& event : insights.events) {
        if (event.kind == IGEventKind::lostFollower || event.kind == IGEventKind::stoppedFollowing)
            left.insert(event.username);
    }
    QStringList marked;
    profiles.forEach([&](const IGProfile& profile) {
        // An unset mark counts as false: a profile that was never checked isn't reported as gone.
        if (!profile.blockedYou.value_or(false) && !profile.unavailable.value_or(false))
            return;
        // Current members are tested too, because a profile can be marked before a new snapshot
        // shows the account leaving.
        if (left.contains(profile.username) || insights.currentFollowers.contains(profile.username)
            || insights.currentFollowing.contains(profile.username))
            marked.append(profile.username);
    });
    // Gives a fixed order that doesn't rest on how the profile table is walked. The split below
    // keeps it in both lists.
    std::ranges::sort(marked);

    std::vector<IGAccount> blocked;
    std::vector<IGAccount> missing;
    for (const QString& username : marked) {
        // The lookup can be read without a test because every name was taken from this same table.
        // A profile with both marks goes to the blocked list only.
        if (profiles.find(username)->blockedYou.value_or(false))
            blocked.push_back({.username = username});
        else
            missing.push_back({.username = username});
    }
    return {std::move(blocked), std::move(missing)};
}

QString batchMessage(int count, int dailyLimit)
{
    // The limit must be above 0. The division is done on doubles so that a partial day counts as a
    // whole one: 45 accounts at 20 a day are 2.25, so 3 days. In whole numbers it would come to 2.
    const int days = int(std::ceil(double(count) / dailyLimit));
    QString pace;
    if (days > 1) {
        pace = localized(u"%1 days (up to %2 per day)", u"%1 dias (até %2 por dia)").arg(days).arg(dailyLimit);
    } else {
        // When everything fits in one day, the time is reckoned at 35 seconds an account: 12
        // accounts take 420 seconds, shown as 7 minutes. The lower bound keeps a very small batch
        // from reading "0 min".
        const int minutes = std::max(1, int(std::lround(count * 35.0 / 60.0)));
        pace = localized(u"about %1 min", u"cerca de %1 min").arg(minutes);
    }
    return localized(
               u"Runs gradually, one account at a time: %1. The queue stays saved and continues even if you close "
               u"the app. If Instagram blocks it, it pauses automatically and resumes in the next window.",
               u"Vai aos poucos, uma conta por vez: %1. A fila fica salva e continua mesmo se você fechar o app. "
               u"Se o Instagram barrar, ela para sozinha e retoma numa próxima janela.")
        .arg(pace);
}

// Gives the usernames behind a page without building its rows. The query isn't applied, so the
// result can hold more names than the page shows. Tabs without a list of accounts give an empty
// one.
QStringList pageUsernames(const IGInsights& insights, const IGProfileTable& profiles, IGTab tab)
{
    QStringList usernames;
    const auto addAll = [&usernames](const IGAccountList& accounts) {
        for (const IGAccount& account : accounts)
            usernames.append(account.username);
    };
    const IGSnapshot* last = insights.latest();
    switch (tab) {
    // Names are added once per event and aren't made unique, so someone with two departures
    // appears twice. They keep the stored order and aren't sorted by date as addEvents() does.
    case IGTab::lost:
    case IGTab::gained:
        for (const IGEvent& event :
             insights.eventsByKind.value(tab == IGTab::lost ? IGEventKind::lostFollower : IGEventKind::gainedFollower))
            usernames.append(event.username);
        break;
    case IGTab::gone: {
        // Blocked accounts come before the missing ones, in the order of the sections on the page.
        const IGGoneAccounts gone = goneAccounts(insights, profiles);
        addAll(gone.blocked);
        addAll(gone.missing);
        break;
    }
    case IGTab::notBack: addAll(insights.notFollowingBack); break;
    case IGTab::fans: addAll(insights.fans); break;
    case IGTab::mutual: addAll(insights.mutualAccounts); break;
    case IGTab::followers:
        if (last)
            addAll(last->followers);
        break;
    case IGTab::following:
        if (last)
            addAll(last->following);
        break;
    default: break;
    }
    return usernames;
}

// The one source for the wording of the batch action, which addBatchBar() uses both as it stands
// and lowered inside the tip.
QString IGBatchRow::verbOf(bool isFollow)
{
    return isFollow ? localized(u"Follow back", u"Seguir de volta") : localized(u"Unfollow", u"Deixar de seguir");
}
