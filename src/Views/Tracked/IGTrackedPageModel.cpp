/*
 * Feeds the page of tracked accounts with text and state taken from the tracking engine, and
 * passes the user's actions back to it. Signals from the engine and the downloader, and a timer,
 * are wired in attached(); update() then filters the accounts into card ids. Most getters compute
 * their answer from the engine at each call, so little is stored here that could go stale. The
 * strip's four getters share one function that picks a single state by priority.
 */
#include "Views/Tracked/IGTrackedPageModel.h"

#include "Core/IGDailyLimit.h"
#include "Core/IGFmt.h"
#include "Instagram/Sync/IGDirectDownloader.h"
#include "Instagram/Sync/IGSyncSchedule.h"
#include "Instagram/Tracked/IGTrackedSync.h"

void IGTrackedPageModel::attached()
{
    refreshOn(*m_tracked, &IGTrackedSync::accountsChanged);
    refreshOn(*m_tracked, &IGTrackedSync::stateChanged);
    // strip() has a waiting state that depends on the downloader alone, so the engine's signals
    // would not cover it.
    refreshOn(*m_downloader, &IGDirectDownloader::runningChanged);
    // For the relative time of a cool-down.
    refreshEvery(1min);
}

void IGTrackedPageModel::update()
{
    QStringList ids;
    for (const IGTrackedAccount& account : m_tracked->accounts()) {
        // An empty query keeps every account. The query is expected in lower case, so the full
        // name is lowered to meet it, while the username is compared as stored: "ana" finds the
        // full name "Ana Lima".
        const bool matches = m_query.isEmpty() || account.username.contains(m_query)
                             || (account.fullName && account.fullName->toLower().contains(m_query));
        if (matches)
            ids.append(account.id);
    }
    // The comparison includes order, so the same ids in a new order are announced too. The new
    // list is in place before the signal, because handlers read it back at once.
    if (ids != m_cardIDs) {
        m_cardIDs = std::move(ids);
        emit cardsChanged();
    }
}

void IGTrackedPageModel::setQuery(const QString& query)
{
    if (setInput(m_query, query))
        emit queryChanged();
}

bool IGTrackedPageModel::hasAccounts() const
{
    return !m_tracked->accounts().isEmpty();
}

QString IGTrackedPageModel::openID() const
{
    // An account that went away shows the list again; its id stays, and a new registration never reuses it.
    return m_openID && m_tracked->account(*m_openID) ? *m_openID : QString();
}

void IGTrackedPageModel::open(const QString& id)
{
    // The id is stored unchecked; openID() looks it up at each call and answers empty if the
    // engine has no such account.
    m_openID = id;
    refresh();
}

void IGTrackedPageModel::back()
{
    m_openID.reset();
    refresh();
}

void IGTrackedPageModel::setDraft(const QString& draft)
{
    // Setting an equal text emits nothing, which also keeps a two-way binding from looping. One
    // signal serves both draft and canAdd.
    if (draft == m_draft)
        return;
    m_draft = draft;
    emit draftChanged();
}

bool IGTrackedPageModel::canAdd() const
{
    // Only spaces and tabs count as blank here; a line break does not.
    return std::ranges::any_of(m_draft, [](QChar c) { return c != u' ' && c != u'\t'; });
}

bool IGTrackedPageModel::withFollowers() const
{
    // Until the user chooses, this follows the engine's default, even if that changes. An explicit
    // "off" is a stored value and differs from no choice.
    return m_withFollowers.value_or(m_tracked->followBothByDefault());
}

void IGTrackedPageModel::setWithFollowers(bool on)
{
    m_withFollowers = on;
    refresh();
}

void IGTrackedPageModel::add()
{
    // Each attempt replaces the last refusal, so a success also clears an old error. The followers
    // choice is kept for the next account.
    m_addRefusal = m_tracked->add(m_draft, withFollowers());
    if (!m_addRefusal)
        setDraft(QString());
    refresh();
}

QString IGTrackedPageModel::placeholder()
{
    return localized(u"username or profile link", u"usuario ou link do perfil");
}

QString IGTrackedPageModel::followersLabel()
{
    return localized(u"Followers too", u"Seguidores também");
}

QString IGTrackedPageModel::followersTip()
{
    return localized(u"In addition to who they follow, also reads who follows them. Large lists take much longer.",
                     u"Além de quem ela segue, lê quem segue ela. Listas grandes demoram bem mais.");
}

QString IGTrackedPageModel::trackLabel()
{
    return localized(u"Track", u"Acompanhar");
}

QString IGTrackedPageModel::paceNote()
{
    return localized(u"Public accounts, or private accounts you follow. Never runs during your own sync. Up to %1 "
                     u"accounts per list.",
                     u"Contas públicas, ou privadas que você segue. Nunca junto com o seu sync. Até %1 contas por "
                     u"lista.")
        .arg(systemGrouped(IGTrackedError::listLimit));
}

QStringList IGTrackedPageModel::paces()
{
    QStringList titles;
    for (const IGTrackedPace pace : allCases<IGTrackedPace>())
        titles.append(TrackedPace::title(pace));
    return titles;
}

int IGTrackedPageModel::paceIndex() const
{
    // The index is the enum's own number, so it points at the right title in paces() only while
    // allCases lists the values in order from 0.
    return int(m_tracked->pace());
}

void IGTrackedPageModel::setPaceIndex(int index)
{
    // Checked before the cast, so that −1, which a combo box reports without a selection, never
    // becomes a pace.
    if (index >= 0 && index < int(allCases<IGTrackedPace>().size()))
        m_tracked->setPace(IGTrackedPace(index));
}

QString IGTrackedPageModel::paceLabel()
{
    return localized(u"Pace", u"Ritmo");
}

QString IGTrackedPageModel::paceTip() const
{
    return localized(u"%1 · Default %2", u"%1 · Padrão %2")
        .arg(TrackedPace::detail(m_tracked->pace()), TrackedPace::title(IGTrackedPace::normal));
}

// The first state that applies wins, so the order of the tests is the priority: a paused engine
// that has also used up its daily limit shows "Paused", and a running read hides a cool-down.
IGTrackedPageModel::Strip IGTrackedPageModel::strip() const
{
    const IGTrackedSync& sync = *m_tracked;
    if (sync.isPaused())
        return {localized(u"Paused", u"Pausado"), u"pause.circle.fill"_s, u"Style.notBack"_s};
    // Both values go into one arg call, so a "%2" inside the first would not be replaced by the
    // second. The symbol stays empty because busy shows a spinner.
    if (const IGTrackedAccount* running = sync.running())
        return {u"@%1 · %2"_s.arg(running->username, sync.status()), {}, {}, true};
    // A time that has passed no longer counts, even if the engine still holds it.
    if (const auto until = sync.coolDownUntil(); until && *until > now()) {
        return {localized(u"Instagram asked to slow down. Resumes %1", u"O Instagram pediu calma. Volta %1")
                    .arg(IGFmt::relative(*until, now())),
                u"hourglass"_s, u"Style.notBack"_s};
    }
    if (m_downloader->isRunning())
        return {localized(u"Waiting for your sync to finish", u"Esperando o seu sync terminar"),
                u"arrow.triangle.2.circlepath"_s,
                {}};
    // Reached at equality, as with 200 of 200, and also when the limit is lowered below today's
    // count.
    if (sync.requestsToday() >= sync.dailyLimit())
        return {localized(u"Daily limit reached", u"Limite diário atingido"), u"moon.zzz"_s, u"Style.notBack"_s};
    if (sync.automaticReads()) {
        return {localized(u"Automatic reads · default %1", u"Leituras automáticas · padrão %1")
                    .arg(IGSyncSchedule::intervalLabel(sync.intervalHours()).toLower()),
                u"calendar.badge.clock"_s, u"Style.gained"_s};
    }
    return {localized(u"On-demand reads", u"Leituras sob demanda"), u"hand.tap"_s, {}};
}

QString IGTrackedPageModel::stripText() const
{
    return strip().text;
}

QString IGTrackedPageModel::stripSymbol() const
{
    return strip().symbol;
}

QString IGTrackedPageModel::stripColor() const
{
    return strip().color;
}

bool IGTrackedPageModel::stripBusy() const
{
    return strip().busy;
}

QString IGTrackedPageModel::counterText() const
{
    const IGTrackedSync& sync = *m_tracked;
    return localized(u"%1/%2 requests today", u"%1/%2 requisições hoje")
        .arg(QString::number(sync.requestsToday()), QString::number(sync.dailyLimit()));
}

QString IGTrackedPageModel::counterTip()
{
    return IGDailyLimit::trackedReads.guidance() + u'\n' + localized(u"Settings → Limits", u"Configurações → Limites");
}

QString IGTrackedPageModel::pauseLabel() const
{
    return m_tracked->isPaused() ? localized(u"Resume", u"Retomar") : localized(u"Pause", u"Pausar");
}

void IGTrackedPageModel::togglePause()
{
    // No refresh here, unlike in add(): the label follows through the engine signals wired in
    // attached().
    m_tracked->setPaused(!m_tracked->isPaused());
}

QString IGTrackedPageModel::emptyTitle()
{
    return localized(u"No tracked accounts", u"Nenhuma conta acompanhada");
}

QString IGTrackedPageModel::emptyText()
{
    return localized(u"Enter an account @ above. The first read sets the baseline; from the second read onward, you'll "
                     u"see who they followed and unfollowed.",
                     u"Digite o @ de uma conta acima. A primeira leitura vira o ponto de partida; da segunda em diante "
                     u"aparece quem ela seguiu e quem deixou de seguir.");
}
