/*
 * Supplies one card with the state of the tracked account whose id it holds. The account is looked
 * up again whenever a getter needs it, not kept as a pointer, and the getters fall back to an
 * empty text or a dash when the lookup finds nothing. Only the week's two counts are worked out
 * ahead, in update(), because they need a walk through the events; the pills read them.
 * statusKind() ranks the possible states, and statusText() and nextText() build on its answer so
 * that the three agree.
 */
#include "Views/Tracked/IGTrackedCardModel.h"

#include "Core/IGFmt.h"
#include "Core/ServiceAddress.h"
#include "Instagram/Tracked/IGTrackedSync.h"
#include "Platform/Desktop/Desktop.h"

namespace {

// The count given for the profile wins over the length of the list that was read. A list that was
// read but is empty counts as 0, not as unknown; the dash is for having neither.
QString figure(std::optional<int> count, const std::optional<QList<IGAccount>>& list)
{
    if (!count && list)
        count = int(list->size());
    return count ? IGNum::compact(*count) : u"—"_s;
}

} // namespace

void IGTrackedCardModel::attached()
{
    refreshOn(*m_tracked, &IGTrackedSync::accountsChanged);
    // The read's status and progress change at every page; the week's counts do not.
    connect(m_tracked.get(), &IGTrackedSync::stateChanged, this, &ViewModel::changed);
    connect(m_tracked.get(), &IGTrackedSync::progressChanged, this, &ViewModel::changed);
    // The seven-day window and the relative times move with the clock, without any signal.
    refreshEvery(1min);
}

void IGTrackedCardModel::setAccountID(const QString& id)
{
    if (setInput(m_accountID, id))
        emit accountIDChanged();
}

const IGTrackedAccount* IGTrackedCardModel::account() const
{
    return m_tracked->account(m_accountID);
}

void IGTrackedCardModel::update()
{
    // Cleared first, so that an id without an account leaves both pills empty.
    m_followed = 0;
    m_unfollowed = 0;
    if (const IGTrackedAccount* tracked = account()) {
        for (const IGTrackedEvent& event : tracked->eventsSince(now() - 7 * 24h)) {
            // Each comparison adds 0 or 1, so events about the account's followers change neither
            // count.
            m_followed += event.kind == IGTrackedEvent::Kind::followed;
            m_unfollowed += event.kind == IGTrackedEvent::Kind::unfollowed;
        }
    }
}

QString IGTrackedCardModel::username() const
{
    const IGTrackedAccount* tracked = account();
    return tracked ? tracked->username : QString();
}

QString IGTrackedCardModel::handle() const
{
    return u'@' + username();
}

QString IGTrackedCardModel::fullName() const
{
    const IGTrackedAccount* tracked = account();
    return tracked && tracked->fullName ? *tracked->fullName : u"—"_s;
}

bool IGTrackedCardModel::isPrivate() const
{
    const IGTrackedAccount* tracked = account();
    return tracked && tracked->isPrivate == true;
}

bool IGTrackedCardModel::running() const
{
    // The test for an empty id keeps a card that has no account yet from matching an empty running
    // id.
    return !m_accountID.isEmpty() && m_tracked->runningID() == m_accountID;
}

QString IGTrackedCardModel::followingFigure() const
{
    const IGTrackedAccount* tracked = account();
    return tracked ? figure(tracked->followingCount, tracked->following) : u"—"_s;
}

QString IGTrackedCardModel::followersFigure() const
{
    const IGTrackedAccount* tracked = account();
    return tracked ? figure(tracked->followerCount, tracked->followers) : u"—"_s;
}

QString IGTrackedCardModel::followingLabel()
{
    return localized(u"following", u"seguindo");
}

QString IGTrackedCardModel::followersLabel()
{
    return localized(u"followers", u"seguidores");
}

QString IGTrackedCardModel::gainedPill() const
{
    return m_followed > 0 ? u'+' + QString::number(m_followed) : QString();
}

QString IGTrackedCardModel::gainedTip()
{
    return localized(u"followed in the last 7 days", u"seguiu nos últimos 7 dias");
}

QString IGTrackedCardModel::lostPill() const
{
    return m_unfollowed > 0 ? u"−"_s + QString::number(m_unfollowed) : QString();
}

QString IGTrackedCardModel::lostTip()
{
    return localized(u"unfollowed in the last 7 days", u"deixou de seguir nos últimos 7 dias");
}

QString IGTrackedCardModel::statusKind() const
{
    const IGTrackedAccount* tracked = account();
    // The order of the tests is the priority: a running read hides the error of an earlier one, an
    // error hides a warning, and a warning hides the time of the last check. An account with both
    // a warning and a last check is therefore "warning".
    if (running())
        return u"progress"_s;
    if (!tracked)
        return u"first"_s;
    if (tracked->lastError)
        return u"error"_s;
    if (tracked->lastWarning)
        return u"warning"_s;
    return tracked->lastCheck ? u"checked"_s : u"first"_s;
}

QString IGTrackedCardModel::statusText() const
{
    const IGTrackedAccount* tracked = account();
    if (!tracked)
        return {};
    // The kind also proves which optional is set, so the dereferences below need no test of their
    // own. Reordering statusKind() must keep that true.
    const QString kind = statusKind();
    if (kind == u"progress")
        return m_tracked->status();
    if (kind == u"error")
        return tracked->lastError->description();
    if (kind == u"warning")
        return tracked->lastWarning->description();
    if (kind == u"checked")
        return localized(u"Checked %1", u"Lido %1").arg(IGFmt::relative(*tracked->lastCheck, now()));
    return m_tracked->firstReadStatus(*tracked);
}

QString IGTrackedCardModel::nextText() const
{
    const IGTrackedAccount* tracked = account();
    if (!tracked || statusKind() != u"checked")
        return {};
    const std::optional<Instant> next = m_tracked->nextCheck(*tracked);
    return next ? localized(u"· next %1", u"· próxima %1").arg(IGFmt::relative(*next, now())) : QString();
}

bool IGTrackedCardModel::hasProgressBar() const
{
    // A total of at least 1 is also what keeps progress() from dividing by zero.
    return running() && m_tracked->progressTotal().value_or(0) >= 1;
}

double IGTrackedCardModel::progress() const
{
    if (!hasProgressBar())
        return 0;
    const int total = *m_tracked->progressTotal();
    // Progress can pass the expected total, so it is capped: 130 of 120 gives 1.0.
    return double(std::min(m_tracked->progress(), total)) / total;
}

QString IGTrackedCardModel::tint() const
{
    const IGTrackedAccount* tracked = account();
    // Here an error outranks a running read, the reverse of statusKind(): while a failed account
    // is read again its text shows progress and its tint stays "lost".
    if (tracked && tracked->lastError)
        return u"lost"_s;
    return running() ? u"amber"_s : u"plain"_s;
}

QStringList IGTrackedCardModel::menu()
{
    return {localized(u"Check now", u"Verificar agora"),
            localized(u"Open profile on Instagram", u"Abrir perfil no Instagram"),
            localized(u"Stop tracking", u"Parar de acompanhar")};
}

void IGTrackedCardModel::checkNow()
{
    m_tracked->checkNow(m_accountID);
}

void IGTrackedCardModel::openProfile()
{
    // No page opens when the name yields no profile path.
    if (const auto path = ServiceAddress::profilePath(username()))
        m_desktop->openWebPage(m_service->url(*path));
}

void IGTrackedCardModel::stopTracking()
{
    m_tracked->remove(m_accountID);
}
