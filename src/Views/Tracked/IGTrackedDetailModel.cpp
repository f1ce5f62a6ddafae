/*
 * Lays out one tracked account as a header, a filterable feed of its changes and the list of whom
 * it follows. update() filters the events, groups them into cards, lines and people, and gives the
 * row model only keys made of a kind and an index; buildRow() turns a key into contents by looking
 * that index up in the same members. Keys and members must therefore come from the same run of
 * update(). Progress of a running read only emits `changed`, which leaves the rows alone. Once the
 * rows are set, the usernames on view go to publishProfiles().
 */
#include "Views/Tracked/IGTrackedDetailModel.h"

#include "Core/IGFmt.h"
#include "Core/ServiceAddress.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/Sync/IGSyncSchedule.h"
#include "Instagram/Tracked/IGTrackedSync.h"
#include "Instagram/Watcher/IGWatcher.h"
#include "Platform/Desktop/Desktop.h"

namespace {

using Kind = IGTrackedEvent::Kind;

// Indexed by the numeric value of the kind, so the entries must follow the order of the enum. A
// further kind needs an entry here and in colorOf(), and longer arrays in chips() and update(),
// which are indexed the same way.
QString symbolOf(Kind kind)
{
    static const std::array symbols{u"plus.circle.fill"_s, u"minus.circle.fill"_s, u"person.fill.badge.plus"_s,
                                    u"person.fill.badge.minus"_s};
    return symbols[size_t(kind)];
}

QString colorOf(Kind kind)
{
    static const std::array colors{u"Signal.gained"_s, u"Signal.lost"_s, u"Signal.info"_s, u"Signal.warn"_s};
    return colors[size_t(kind)];
}

// Intervals in hours, listed after two fixed choices. The position matters: frequencyLabels(),
// frequencyIndex() and setFrequencyIndex() all count on these entries starting at index 2.
constexpr std::array hourEntries{6, 12, 24, 48, 72, 168};

} // namespace

void IGTrackedDetailModel::attached()
{
    refreshOn(*m_tracked, &IGTrackedSync::accountsChanged);
    // The relation shown beside each person and the "you also follow" figure are drawn from the
    // insights.
    refreshOn(*m_store, &InstagramStore::insightsChanged);
    // A running read changes its status at every page: the header follows it, and the feed stays as it is.
    connect(m_tracked.get(), &IGTrackedSync::stateChanged, this, &ViewModel::changed);
    // Keeps relative times such as the last and next read current when no signal comes.
    refreshEvery(1min);
}

void IGTrackedDetailModel::setAccountID(const QString& id)
{
    if (id == m_accountID)
        return;
    // Another account starts from the view's first state.
    m_filter.reset();
    m_showList = false;
    m_listLimit = listStep;
    m_confirmRemove = false;
    // Without this, an account whose last check equals the previous one's, for instance when
    // neither has been read, would be taken as already published.
    m_hasPublished = false;
    m_listKey.clear();
    m_accountID = id;
    // Must follow the new id, because update() finds its account through it.
    refresh();
    emit accountIDChanged();
}

void IGTrackedDetailModel::setQuery(const QString& query)
{
    if (setInput(m_query, query))
        emit queryChanged();
}

const IGTrackedAccount* IGTrackedDetailModel::account() const
{
    return m_tracked->account(m_accountID);
}

// The header.

QString IGTrackedDetailModel::backLabel()
{
    return localized(u"Tracked Accounts", u"Outras contas");
}

QString IGTrackedDetailModel::handle() const
{
    const IGTrackedAccount* tracked = account();
    return tracked ? u'@' + tracked->username : QString();
}

QString IGTrackedDetailModel::fullName() const
{
    const IGTrackedAccount* tracked = account();
    return tracked ? tracked->fullName.value_or(QString()) : QString();
}

bool IGTrackedDetailModel::isPrivate() const
{
    const IGTrackedAccount* tracked = account();
    return tracked && tracked->isPrivate == true;
}

QString IGTrackedDetailModel::figure(std::optional<int> count, const std::optional<QList<IGAccount>>& list) const
{
    // The profile's count wins, then the length of the list that was read; an empty list counts as
    // 0, and only the lack of both gives the dash.
    if (!count && list)
        count = int(list->size());
    return count ? IGNum::compact(*count) : u"—"_s;
}

QString IGTrackedDetailModel::username() const
{
    const IGTrackedAccount* tracked = account();
    return tracked ? tracked->username : QString();
}

QString IGTrackedDetailModel::followingFigure() const
{
    const IGTrackedAccount* tracked = account();
    return tracked ? figure(tracked->followingCount, tracked->following) : QString();
}

QString IGTrackedDetailModel::followingSuffix()
{
    // The leading space belongs to the suffix, since followingText() joins figure and suffix
    // without adding one.
    return localized(u" following", u" seguindo");
}

QString IGTrackedDetailModel::followingText() const
{
    return account() ? followingFigure() + followingSuffix() : QString();
}

QString IGTrackedDetailModel::followersFigure() const
{
    const IGTrackedAccount* tracked = account();
    return tracked ? figure(tracked->followerCount, tracked->followers) : QString();
}

QString IGTrackedDetailModel::followersSuffix() const
{
    const IGTrackedAccount* tracked = account();
    // The word must agree with the number beside it, so the count is chosen in the same order as
    // in figure(). A count of 1 takes " follower"; an unknown count takes the form for 0.
    std::optional<int> count = tracked ? tracked->followerCount : std::nullopt;
    if (!count && tracked && tracked->followers)
        count = int(tracked->followers->size());
    return localizedCount(count.value_or(0), u" follower", u" followers", u" seguidor", u" seguidores");
}

QString IGTrackedDetailModel::moreLabel()
{
    return localized(u"More", u"Mais");
}

QString IGTrackedDetailModel::followingTip() const
{
    const IGTrackedAccount* tracked = account();
    // The tip explains why the list can be shorter than the profile's number, so it needs a list
    // that was read.
    if (!tracked || !tracked->following)
        return {};
    return localized(u"%1 visible in the list. The profile count includes deactivated, restricted, or blocked "
                     u"accounts that Instagram omits.",
                     u"%1 aparecem para você na lista. O número do perfil inclui contas desativadas, restritas ou que "
                     u"te bloquearam, que o Instagram não lista.")
        .arg(systemGrouped(tracked->following->size()));
}

QString IGTrackedDetailModel::followersText() const
{
    return account() ? followersFigure() + followersSuffix() : QString();
}

QString IGTrackedDetailModel::trackedSince() const
{
    const IGTrackedAccount* tracked = account();
    return tracked ? localized(u"tracked since %1", u"acompanhada desde %1").arg(IGFmt::day(tracked->addedAt, now()))
                   : QString();
}

bool IGTrackedDetailModel::running() const
{
    return !m_accountID.isEmpty() && m_tracked->runningID() == m_accountID;
}

QString IGTrackedDetailModel::statusText() const
{
    const IGTrackedAccount* tracked = account();
    if (!tracked)
        return {};
    // The first state that applies wins: running, error, warning, never read, and last the time of
    // the check. statusColor() follows the same order and has to change along with it.
    if (running())
        return m_tracked->status();
    if (tracked->lastError)
        return tracked->lastError->description();
    if (tracked->lastWarning)
        return tracked->lastWarning->description();
    if (!tracked->lastCheck)
        return m_tracked->firstReadStatus(*tracked);
    const QString checked = IGFmt::relative(*tracked->lastCheck, now());
    if (const auto next = m_tracked->nextCheck(*tracked)) {
        return localized(u"Checked %1 · next read %2", u"Lido %1 · próxima leitura %2")
            .arg(checked, IGFmt::relative(*next, now()));
    }
    return localized(u"Checked %1", u"Lido %1").arg(checked);
}

QString IGTrackedDetailModel::statusColor() const
{
    const IGTrackedAccount* tracked = account();
    // A running read takes no colour even after a failure, because statusText() then shows the
    // progress and not the error.
    if (!tracked || running())
        return {};
    if (tracked->lastError)
        return u"Style.lost"_s;
    return tracked->lastWarning ? u"Style.notBack"_s : QString();
}

QString IGTrackedDetailModel::checkLabel()
{
    return localized(u"Check now", u"Verificar agora");
}

QStringList IGTrackedDetailModel::menu()
{
    return {localized(u"Open profile on Instagram", u"Abrir perfil no Instagram"),
            localized(u"View profile sheet", u"Ver ficha"), localized(u"Stop tracking…", u"Parar de acompanhar…")};
}

void IGTrackedDetailModel::checkNow()
{
    m_tracked->checkNow(m_accountID);
}

void IGTrackedDetailModel::openProfile()
{
    const IGTrackedAccount* tracked = account();
    if (!tracked)
        return;
    if (const auto path = ServiceAddress::profilePath(tracked->username))
        m_desktop->openWebPage(m_service->url(*path));
}

bool IGTrackedDetailModel::trackFollowers() const
{
    const IGTrackedAccount* tracked = account();
    return tracked && tracked->trackFollowers;
}

void IGTrackedDetailModel::setTrackFollowers(bool on)
{
    m_tracked->setTrackFollowers(m_accountID, on);
}

QString IGTrackedDetailModel::followersSwitchLabel()
{
    return localized(u"Also read followers", u"Ler seguidores também");
}

QString IGTrackedDetailModel::frequencyLabel()
{
    return localized(u"Frequency", u"Frequência");
}

QStringList IGTrackedDetailModel::frequencyLabels()
{
    // These two take indexes 0 and 1, which stand for the frequencies -1 and 0.
    QStringList labels{localized(u"Use global schedule", u"Usar agenda geral"),
                       localized(u"Only when I ask", u"Só quando eu pedir")};
    for (const int hours : hourEntries)
        labels.append(IGSyncSchedule::intervalLabel(hours));
    return labels;
}

int IGTrackedDetailModel::frequencyIndex() const
{
    const int value = frequency();
    // Maps -1 to 0 and 0 to 1. An interval of 24 is found at position 2 of the table and gives
    // index 4, while one that the table lacks, such as 36, gives -1 so that no choice is marked.
    if (value < 1)
        return value + 1;
    const auto found = std::ranges::find(hourEntries, value);
    return found == hourEntries.end() ? -1 : int(found - hourEntries.begin()) + 2;
}

void IGTrackedDetailModel::setFrequencyIndex(int index)
{
    // The inverse of frequencyIndex(): 0 gives -1, 1 gives 0 and 4 gives 24. Indexes out of range
    // are ignored, so handing back the -1 of an unlisted interval leaves that interval as it is.
    if (index >= 0 && index < int(hourEntries.size()) + 2)
        setFrequency(index < 2 ? index - 1 : hourEntries[size_t(index - 2)]);
}

int IGTrackedDetailModel::frequency() const
{
    const IGTrackedAccount* tracked = account();
    // -1 means that the account has no interval of its own and follows the global schedule. It
    // differs from 0, which means reading only on request. A missing account also reads as -1.
    return tracked ? tracked->automaticIntervalHours.value_or(-1) : -1;
}

void IGTrackedDetailModel::setFrequency(int value)
{
    // Turns -1 back into "no interval of its own"; 0 is stored as a real value.
    m_tracked->setAutomaticInterval(m_accountID, value == -1 ? std::nullopt : std::optional(value));
}

void IGTrackedDetailModel::askToRemove()
{
    // No row depends on this flag, so `changed` is enough and the rows need no rebuilding.
    m_confirmRemove = true;
    emit changed();
}

void IGTrackedDetailModel::dismissRemove()
{
    m_confirmRemove = false;
    emit changed();
}

void IGTrackedDetailModel::remove()
{
    // Lowered before the removal, so that whatever the removal sets off already finds the question
    // closed.
    m_confirmRemove = false;
    m_tracked->remove(m_accountID);
}

QString IGTrackedDetailModel::confirmTitle() const
{
    const IGTrackedAccount* tracked = account();
    const QString username = tracked ? tracked->username : QString();
    return localized(u"Stop tracking @%1?", u"Parar de acompanhar @%1?").arg(username);
}

QString IGTrackedDetailModel::confirmMessage()
{
    return localized(u"Recorded reads and changes for this account will be deleted.",
                     u"As leituras e as mudanças registradas desta conta serão apagadas.");
}

QString IGTrackedDetailModel::confirmAction()
{
    return localized(u"Stop and clear history", u"Parar e apagar o histórico");
}

// The chips and the feed.

QList<IGTrackedEvent> IGTrackedDetailModel::events() const
{
    QList<IGTrackedEvent> kept;
    if (const IGTrackedAccount* tracked = account()) {
        for (const IGTrackedEvent& event : tracked->events) {
            // Both conditions must hold; no filter admits every kind and an empty query every
            // name. The order of the account's events is kept.
            if ((!m_filter || *m_filter == event.kind) && (m_query.isEmpty() || event.username.contains(m_query)))
                kept.append(event);
        }
    }
    return kept;
}

QList<IGTrackedChip> IGTrackedDetailModel::chips() const
{
    const IGTrackedAccount* tracked = account();
    if (!tracked)
        return {};
    // Counted over all the events, without filter or query, so the figures on the chips stay put
    // while the user narrows the feed.
    std::array<qsizetype, 4> counts{};
    for (const IGTrackedEvent& event : tracked->events)
        ++counts[size_t(event.kind)];
    // The kind -1 stands for no filter; setFilter() turns it back into an empty optional.
    QList<IGTrackedChip> chips{{.kind = -1,
                                .title = localized(u"All", u"Tudo"),
                                .count = systemGrouped(tracked->events.size()),
                                .color = u"Brand.pink"_s,
                                .selected = !m_filter}};
    for (const Kind kind : allCases<Kind>()) {
        const bool isFollowerKind = kind == Kind::newFollower || kind == Kind::lostFollower;
        // Follower chips are left out while followers are not read, unless such events were
        // recorded earlier: those must stay reachable after the switch is turned off.
        if (isFollowerKind && !tracked->trackFollowers && counts[size_t(kind)] == 0)
            continue;
        chips.append({.kind = int(kind),
                      .title = IGTrackedEvent::title(kind),
                      .count = systemGrouped(counts[size_t(kind)]),
                      .symbol = symbolOf(kind),
                      .color = colorOf(kind),
                      .selected = m_filter == kind});
    }
    return chips;
}

void IGTrackedDetailModel::setFilter(int kind)
{
    // The range is checked before the cast because the kind later serves as an array index.
    // Anything outside it, like the -1 of the "All" chip, clears the filter.
    m_filter = kind >= 0 && kind < int(allCases<Kind>().size()) ? std::optional(Kind(kind)) : std::nullopt;
    refresh();
}

void IGTrackedDetailModel::toggleList()
{
    m_showList = !m_showList;
    refresh();
}

void IGTrackedDetailModel::showMore()
{
    // The larger limit also changes the key in publishListRows(), so the longer list is published
    // in turn.
    m_listLimit += listStep;
    refresh();
}

std::optional<std::pair<QString, QString>> IGTrackedDetailModel::relation(const QString& username) const
{
    // Only the own name is lowered here, so `username` has to arrive in lower case to match it.
    // The own account is tested first and gets no other relation.
    const QString own = m_watcher->ownUsername().toLower();
    if (!own.isEmpty() && username == own)
        return std::pair(localized(u"you", u"você"), u"Brand.pink"_s);
    const IGInsights& insights = *m_store->insights();
    const bool followsYou = insights.currentFollowers.contains(username);
    const bool youFollow = insights.currentFollowing.contains(username);
    // The mutual case must come first, since either single test below would accept it too.
    if (followsYou && youFollow)
        return std::pair(localized(u"mutual with you", u"mútuo com você"), u"Style.mutual"_s);
    if (followsYou)
        return std::pair(localized(u"follows you", u"te segue"), u"Style.fans"_s);
    if (youFollow)
        return std::pair(localized(u"you follow", u"você segue"), u"Style.notBack"_s);
    return std::nullopt;
}

IGTrackedPerson IGTrackedDetailModel::person(const QString& username) const
{
    const auto found = relation(username);
    // Someone without any relation keeps an empty detail and colour.
    return {.username = username,
            .detail = found ? found->first : QString(),
            .detailColor = found ? found->second : QString()};
}

void IGTrackedDetailModel::setBoxColumns(int columns)
{
    // At least 1, because update() advances its loop over the boxes by this number and would never
    // finish with 0. More columns than kinds could never be filled.
    setInput(m_boxColumns, std::clamp(columns, 1, int(allCases<Kind>().size())));
}

void IGTrackedDetailModel::setListColumns(int columns)
{
    // Also a loop step in update(), and so never below 1.
    setInput(m_listColumns, std::max(columns, 1));
}

void IGTrackedDetailModel::update()
{
    const IGTrackedAccount* tracked = account();
    // The groups built below hold positions in this filtered list, not copies of events, so it is
    // replaced together with them.
    m_events = events();
    m_cards.clear();
    m_lines.clear();
    m_people.clear();
    m_entries.clear();
    m_placeholder.clear();
    std::vector<RowModel::Key> keys;
    if (!tracked) {
        // Without an account the rows are emptied and nothing is published.
        m_rows.setRows({}, {});
        return;
    }

    // The first case that applies wins. No finished read means "waiting", even if events exist;
    // events that are all filtered out mean "nomatch"; and with no events at all, fewer than 2
    // reads mean "baseline" and more mean "nothing". If none applies the text stays empty and the
    // feed is built.
    if (!tracked->lastCheck || !tracked->following)
        m_placeholder = u"waiting"_s;
    else if (!tracked->events.isEmpty() && m_events.isEmpty())
        m_placeholder = u"nomatch"_s;
    else if (tracked->events.isEmpty())
        m_placeholder = tracked->followingReads.value_or(0) < 2 ? u"baseline"_s : u"nothing"_s;

    // Each kind numbers its own rows, so that a row keeps its delegate when others come or go.
    std::map<QLatin1StringView, qsizetype> counters;
    // Appends the key of the next row of this kind: the third "read" becomes {"read", 2}.
    // buildRow() uses that number as an index, so each push must match one append to the member
    // behind it. The view does not copy its text, so `kind` has to be a string literal.
    const auto push = [&keys, &counters](const char* kind) {
        const QLatin1StringView name(kind);
        keys.push_back({name, counters[name]++});
    };
    if (!m_placeholder.isEmpty()) {
        push("placeholder");
    } else {
        // One card a read, newest first; in it one box a kind, in the kinds' order, `m_boxColumns` to a line.
        std::map<Instant, QList<qsizetype>, std::greater<>> byRead;
        for (qsizetype index = 0; index < m_events.size(); ++index)
            byRead[m_events[index].date].append(index);
        for (const auto& [date, indexes] : byRead) {
            push("read");
            // An entry of the map exists only once an index was added to it, so first() is valid.
            // That event supplies the start of the period for the whole read.
            m_cards.append(ReadCard{date, m_events[indexes.first()].fromDate});
            std::array<KindBox, 4> boxes{};
            for (const qsizetype index : indexes) {
                KindBox& box = boxes[size_t(m_events[index].kind)];
                box.kind = m_events[index].kind;
                box.events.append(index);
            }
            QList<KindBox> present;
            for (const KindBox& box : boxes) {
                if (!box.events.isEmpty())
                    present.append(box);
            }
            // Three kinds present in two columns give a line of two boxes and a line of one, as
            // mid() stops at the end of the list. Only the first line of a card is marked as such.
            for (qsizetype first = 0; first < present.size(); first += m_boxColumns) {
                const BoxLine line{present.mid(first, m_boxColumns), first == 0};
                qsizetype longest = 0;
                for (const KindBox& box : line.boxes)
                    longest = std::max(longest, box.events.size());
                push("boxTitles");
                // The longest box sets the number of rows: boxes of 3 and 1 people need three, and
                // the shorter one closes on the second.
                for (qsizetype row = 0; row < longest; ++row) {
                    push("boxPeople");
                    // The line is appended only after this loop, so the current size is the index
                    // it will get. Appending it earlier would point the people at the wrong line.
                    m_people.append({m_lines.size(), row});
                }
                push("boxEnd");
                m_lines.append(line);
            }
            push("readEnd");
        }
    }

    if (tracked->following) {
        push("listHeading");
        const QList<IGAccount>& following = *tracked->following;
        // `m_entries` keeps positions in the account's list, not names, so it is valid only for
        // the list seen in this run.
        for (qsizetype index = 0; index < following.size(); ++index) {
            const QString& username = following[index].username;
            bool matches = m_query.isEmpty() || username.contains(m_query);
            // The display name is consulted only when the username fails. It is lowered for the
            // comparison while the query is used as it is, so the query has to be in lower case.
            if (!matches) {
                const auto profile = tracked->profiles.constFind(username);
                matches = profile != tracked->profiles.cend() && profile->displayName()
                          && profile->displayName()->toLower().contains(m_query);
            }
            if (matches)
                m_entries.append(index);
        }
        if (m_showList) {
            const qsizetype shown = std::min<qsizetype>(m_listLimit, m_entries.size());
            // One row for each started group of columns: 7 names in 3 columns give 3 rows, the
            // last with one name.
            for (qsizetype first = 0; first < shown; first += m_listColumns)
                push("entries");
            if (m_listLimit < m_entries.size())
                push("more");
        }
        push("listEnd");
    }
    // The row builder reads the members filled above, so they must be complete by now.
    m_rows.setRows(std::move(keys), [this](RowModel::Key key) { return buildRow(key); });

    publishOnOpening();
    publishListRows();
}

QVariant IGTrackedDetailModel::boxRow(QLatin1StringView kind, qsizetype line, qsizetype row) const
{
    IGTrackedBoxLine boxes{.first = m_lines[line].first};
    for (const KindBox& box : m_lines[line].boxes) {
        IGTrackedBoxCell cell{.color = colorOf(box.kind)};
        if (kind == u"boxTitles") {
            cell.kind = int(box.kind);
            cell.title = IGTrackedEvent::title(box.kind);
            cell.symbol = symbolOf(box.kind);
            cell.count = systemGrouped(box.events.size());
        } else if (kind == u"boxEnd") {
            // The box ends here unless a shorter one ended on an earlier row.
            cell.cap = row == box.events.size();
        } else {
            cell.inBox = row < box.events.size();
            // True on the one row just below the box's last person. In a line whose longest box
            // has 4 people, a box of 2 has people on rows 0 and 1, its cap on row 2 and nothing on
            // row 3. The longest box has no such row, so its cap falls to "boxEnd".
            cell.cap = row == box.events.size();
            if (cell.inBox)
                cell.person = person(m_events[box.events[row]].username);
        }
        boxes.cells.append(cell);
    }
    return QVariant::fromValue(boxes);
}

QVariant IGTrackedDetailModel::buildRow(RowModel::Key key) const
{
    const IGTrackedAccount* tracked = account();
    // The account is looked up anew, so it may be gone although its keys were made.
    if (!tracked)
        return {};
    const QLatin1StringView kind = key.kind;
    if (kind == u"placeholder") {
        if (m_placeholder == u"waiting") {
            return QVariant::fromValue(IGTrackedPlaceholder{
                .symbol = u"hourglass"_s,
                .title = localized(u"Waiting for first read", u"Esperando a primeira leitura"),
                .text = localized(u"The first read establishes the baseline. Changes appear starting from the "
                                  u"second read.",
                                  u"A primeira leitura é o ponto de partida. As mudanças aparecem a partir da "
                                  u"segunda.")});
        }
        if (m_placeholder == u"nomatch") {
            return QVariant::fromValue(
                IGTrackedPlaceholder{.symbol = u"magnifyingglass"_s,
                                     .title = localized(u"Nothing matches this filter", u"Nada com esse filtro"),
                                     .text = localized(u"Try another filter or clear your search.",
                                                       u"Tente outro filtro ou limpe a busca.")});
        }
        if (m_placeholder == u"baseline") {
            const int reads = tracked->followingReads.value_or(0);
            return QVariant::fromValue(IGTrackedPlaceholder{
                .symbol = u"hourglass"_s,
                .title = localized(u"Building baseline (%1 of 2 reads)", u"Montando o ponto de partida (%1 de 2 "
                                                                         u"leituras)")
                             .arg(reads),
                .text = localized(u"Instagram shuffles list order between pages, so the app combines a couple of reads "
                                  u"before recording changes. That prevents false follow or unfollow events.",
                                  u"O Instagram embaralha a lista entre uma página e outra, então o app soma algumas "
                                  u"leituras antes de começar a registrar mudanças. Assim não aparece \"seguiu\" ou "
                                  u"\"deixou de seguir\" que não aconteceu.")});
        }
        // Only "nothing" is left at this point. The baseline is dated by the read of the list, or
        // by the day tracking began when that date is absent.
        const QString day = IGFmt::day(tracked->followingAt.value_or(tracked->addedAt), now());
        return QVariant::fromValue(IGTrackedPlaceholder{
            .symbol = u"checkmark.seal.fill"_s,
            .title = localized(u"Nothing changed yet", u"Nada mudou ainda"),
            .text = localized(u"Baseline from %1. When @%2 follows or unfollows someone, it will appear here.",
                              u"Ponto de partida em %1. Quando @%2 seguir ou deixar de seguir alguém, aparece aqui.")
                        .arg(day, tracked->username)});
    }
    if (kind == u"read") {
        const ReadCard& card = m_cards[key.index];
        return QVariant::fromValue(IGTrackedReadRow{.title = IGFmt::dayLong(card.date),
                                                    .range = IGFmt::range(card.fromDate, card.date, now())});
    }
    // Titles do not depend on a row, so 0 is merely a filler.
    if (kind == u"boxTitles")
        return boxRow(kind, key.index, 0);
    if (kind == u"boxPeople") {
        // These rows are numbered across all the lines, so the index leads first to a place, which
        // names the line and the row within it.
        const PeopleRow& place = m_people[key.index];
        return boxRow(kind, place.line, place.row);
    }
    if (kind == u"boxEnd") {
        // The same maximum as in update(): passed as the row, it equals the size of just those
        // boxes that are still open, and they get their cap here.
        qsizetype longest = 0;
        for (const KindBox& box : m_lines[key.index].boxes)
            longest = std::max(longest, box.events.size());
        return boxRow(kind, key.index, longest);
    }
    // These rows only close a card or the list and carry no data.
    if (kind == u"readEnd" || kind == u"listEnd")
        return {};
    if (kind == u"listHeading") {
        const QList<IGAccount>& following = *tracked->following;
        const QSet<QString>& yours = m_store->insights()->currentFollowing;
        // Counted over the whole list, so a search does not change the figure in the heading.
        const auto alsoFollowed = std::ranges::count_if(
            following, [&yours](const IGAccount& entry) { return yours.contains(entry.username); });
        return QVariant::fromValue(IGTrackedListHead{
            .title = localized(u"Who @%1 follows now", u"Quem @%1 segue agora").arg(tracked->username),
            .count = systemGrouped(following.size()),
            .alsoFollowed = alsoFollowed > 0
                                ? localized(u"%1 you also follow", u"%1 que você também segue").arg(alsoFollowed)
                                : QString(),
            .open = m_showList});
    }
    if (kind == u"entries") {
        IGTrackedEntriesRow line;
        // Must be the same limit that update() used to count the rows. With 7 names shown in 3
        // columns, row 2 would cover places 6 to 8 and is cut to place 6 alone.
        const qsizetype shown = std::min<qsizetype>(m_listLimit, m_entries.size());
        for (qsizetype place = key.index * m_listColumns; place < std::min(shown, (key.index + 1) * m_listColumns);
             ++place)
            line.cells.append(person((*tracked->following)[m_entries[place]].username));
        return QVariant::fromValue(line);
    }
    // Whatever kind was not handled above ends here, so a new one needs its test before this
    // point. The row exists only when matches exceed the limit, which keeps the difference
    // positive: 130 matches with a limit of 100 leave 30, and the label offers that or the step,
    // whichever is less.
    const qsizetype more = std::min<qsizetype>(m_entries.size() - m_listLimit, listStep);
    return QVariant::fromValue(IGTrackedMore{localized(u"Show %1 more", u"Mostrar mais %1").arg(more)});
}

void IGTrackedDetailModel::publishOnOpening()
{
    // When the view opens, and again after each finished read of the account.
    const IGTrackedAccount* tracked = account();
    if (!tracked || (m_hasPublished && m_publishedFor == tracked->lastCheck))
        return;
    // Marked before the call, so that if publishing leads back into update() the same read is not
    // published twice.
    m_hasPublished = true;
    m_publishedFor = tracked->lastCheck;
    // The account itself comes first, then the people of its first events, taken without regard to
    // filter or query. first() must not be asked for more than the list holds, hence the minimum.
    QStringList usernames{tracked->username};
    for (const IGTrackedEvent& event :
         tracked->events.first(std::min<qsizetype>(tracked->events.size(), profilesOnOpening)))
        usernames.append(event.username);
    // A copy, so that the argument stays valid even if the call changes the stored account.
    const QString id = tracked->id;
    m_tracked->publishProfiles(id, usernames);
}

void IGTrackedDetailModel::publishListRows()
{
    const IGTrackedAccount* tracked = account();
    if (!tracked || !tracked->following || !m_showList) {
        // Forgetting the key makes a list that is closed and opened again publish its names once
        // more.
        m_listKey.clear();
        return;
    }
    // A limit of 50 and the query "cat" give "50|cat". The minute's refresh finds the same key and
    // stops, while a longer list or another search goes on. The account is not part of the key
    // because setAccountID() clears it.
    const QString key = QString::number(m_listLimit) + u'|' + m_query;
    if (key == m_listKey)
        return;
    m_listKey = key;
    QStringList usernames;
    for (const qsizetype index : m_entries.first(std::min<qsizetype>(m_listLimit, m_entries.size())))
        usernames.append((*tracked->following)[index].username);
    const QString id = tracked->id;
    m_tracked->publishProfiles(id, usernames);
}
