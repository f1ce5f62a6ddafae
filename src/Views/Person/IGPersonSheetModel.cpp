/*
 * Gathers what is known of one account and turns it into the texts, colours and rows of the person
 * sheet. Two sources meet here: m_person, the relation and history from the snapshots, which
 * update() takes from the store's insights and keeps, and profile(), which the getters ask of the
 * directory anew at each read. setUsername() and attached() both lead to lookUp(), which sends the
 * fetcher for the profile, and the signals joined in attached() refresh the sheet when something
 * arrives. The copy, open and star methods act through the desktop and the watchlist.
 */
#include "Views/Person/IGPersonSheetModel.h"

#include "Core/IGFmt.h"
#include "Core/PlatformWords.h"
#include "Core/ServiceAddress.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/Lookup/IGProfileFetcher.h"
#include "Instagram/People/IGProfile.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/People/IGWatchlist.h"
#include "Platform/Desktop/Desktop.h"
#include "Views/Kit/IGAccountMenuModel.h"
#include "Views/QuickLook/IGProfilePageAhead.h"

#include <QLocale>
#include <QTimer>

namespace {

// `known` outranks `value`: without an imported list a false `value` says nothing, so the tile
// shows a question mark and "Not imported" rather than "No". The symbol, colour and word start as
// those of a relation that holds, and each branch replaces all three.
IGPersonTile tile(const QString& title, bool value, bool known, const std::optional<IGSince>& since, Instant now)
{
    QString symbol = u"checkmark.circle.fill"_s;
    QString color = u"Style.gained"_s;
    QString word = localized(u"Yes", u"Sim");
    if (!known) {
        symbol = u"questionmark.circle"_s;
        color = u"Label.secondary"_s;
        word = localized(u"Not imported", u"Não importado");
    } else if (!value) {
        symbol = u"xmark.circle.fill"_s;
        color = u"Style.lost"_s;
        word = localized(u"No", u"Não");
    }
    // A single space keeps both tiles at one height.
    QString sinceText = u" "_s;
    // An inexact date is worded "in list since", which claims no more than that the account was
    // listed by then.
    if (since) {
        sinceText = (since->exact ? localized(u"since %1 · %2", u"desde %1 · %2")
                                  : localized(u"in list since %1 · %2", u"na lista desde %1 · %2"))
                        .arg(IGFmt::day(since->date, now), IGFmt::duration(since->date, now));
    }
    return {.title = title.toUpper(), .symbol = symbol, .color = color, .word = word, .since = sinceText};
}

/// `labelForOne` names a count of one in the tooltip; the caption under the figure keeps `label`.
IGPersonStat stat(std::optional<qint64> value, const QString& label, const QString& labelForOne)
{
    // Minus one takes the singular too. A value of 1 with "followers" and "follower" gives the
    // caption "followers" and the tooltip "1 follower". A missing value gives a dash and no
    // tooltip, while a known 0 is written as a number.
    const bool one = value && (*value == 1 || *value == -1);
    return {.value = value ? IGNum::compact(*value) : u"—"_s,
            .label = label,
            .tip = value ? QLocale::system().toString(*value) + u" "_s + (one ? labelForOne : label) : QString()};
}

} // namespace

// Before the model is attached the name is only stored; attached() then starts the lookup for it.
void IGPersonSheetModel::setUsername(const QString& username)
{
    if (!setInput(m_username, username))
        return;
    emit usernameChanged();
    if (isAttached())
        lookUp();
}

QString IGPersonSheetModel::handle() const
{
    return m_username.isEmpty() ? QString() : u"@"_s + m_username;
}

void IGPersonSheetModel::attached()
{
    refreshOn(*m_directory, &IGProfileDirectory::changed);
    refreshOn(*m_profileFetcher, &IGProfileFetcher::changed);
    refreshOn(*m_store, &InstagramStore::insightsChanged);
    refreshOn(*m_watchlist, &IGWatchlist::starChanged);
    lookUp();
}

IGPersonSheetModel::IGPersonSheetModel() = default;

// Defaulted here, where IGProfilePageAhead is a complete type, which the unique_ptr in
// m_browserAhead needs in order to delete its object.
IGPersonSheetModel::~IGPersonSheetModel() = default;

// Takes effect once for each model: a second call finds m_browserAhead set and returns, even if
// the start is still pending. With the history loaded it starts at once, otherwise one second
// after the next insightsChanged.
void IGPersonSheetModel::prepareBrowser()
{
    if (m_browserAhead)
        return;
    // This object is also the context of the connection and of the timer below, so destroying it
    // together with the model drops a start that has not happened yet.
    m_browserAhead = std::make_unique<IGProfilePageAhead>(*m_web);
    if (m_store->isLoaded()) {
        m_browserAhead->start();
        return;
    }
    // A history still being read comes first, and so does the page that shows it once read: the browser's things
    // follow a little after.
    connect(
        &*m_store, &InstagramStore::insightsChanged, m_browserAhead.get(),
        [ahead = m_browserAhead.get()] { QTimer::singleShot(1s, ahead, &IGProfilePageAhead::start); },
        Qt::SingleShotConnection);
}

// Without a username, or while detached, a default IGPersonDetail replaces the old one, so that
// nothing of the account shown before stays behind.
void IGPersonSheetModel::update()
{
    m_person = isAttached() && !m_username.isEmpty() ? m_store->insights()->person(m_username) : IGPersonDetail{};
}

void IGPersonSheetModel::lookUp()
{
    // Another username withdraws the request for the one before.
    m_lookup.cancel();
    // Tested after the cancel, since clearing the username must also end the request still under
    // way.
    if (m_username.isEmpty())
        return;
    // The name is captured by value: the coroutine asks for the account it was started for, even
    // if m_username has changed by the time it runs.
    m_lookup.start([this, username = m_username](std::stop_token stop) -> QCoro::Task<> {
        co_await m_profileFetcher->ensure(username, true, stop);
    });
}

// Null while detached, without a username, or when the directory has no profile for it, so callers
// test it first. They ask again at each read and do not keep the pointer, because the directory
// can change in between.
const IGProfile* IGPersonSheetModel::profile() const
{
    return isAttached() && !m_username.isEmpty() ? m_directory->profile(m_username) : nullptr;
}

// Compares names, so a fetch the shared fetcher is doing for another account does not show as
// loading here.
bool IGPersonSheetModel::loading() const
{
    return isAttached() && !m_username.isEmpty() && m_profileFetcher->current() == m_username;
}

QString IGPersonSheetModel::closeTip() const
{
    return localized(u"Close (Esc)", u"Fechar (Esc)");
}

QString IGPersonSheetModel::photoTip() const
{
    return localized(u"Click or %1 to view full-size photo", u"Clique ou %1 para ver a foto grande")
        .arg(PlatformWords::forceTouch());
}

bool IGPersonSheetModel::starred() const
{
    return isAttached() && m_watchlist->isStarred(m_username);
}

QString IGPersonSheetModel::starTip() const
{
    return IGWatchlist::starTip(starred());
}

QString IGPersonSheetModel::displayName() const
{
    const IGProfile* profile = this->profile();
    return profile ? profile->displayName().value_or(QString()) : QString();
}

QString IGPersonSheetModel::category() const
{
    const IGProfile* profile = this->profile();
    return profile ? profile->category.value_or(QString()).trimmed() : QString();
}

// Joins the names seen in the snapshots with those the profile lists, the snapshots' first. [old1,
// old2] and [old2, "", old3] give old1, old2, old3: the repeated name stays at its first place,
// and the empty one is dropped so that formerly() never writes a bare "@".
QStringList IGPersonSheetModel::olds() const
{
    QStringList names = m_person.previousUsernames;
    if (const IGProfile* profile = this->profile())
        names += profile->previousUsernames.value_or(QStringList());
    names.removeDuplicates();
    names.removeAll(QString());
    return names;
}

QString IGPersonSheetModel::formerly() const
{
    const QStringList names = olds();
    if (names.isEmpty())
        return {};
    QStringList handles;
    for (const QString& name : names)
        handles.append(u"@"_s + name);
    return localized(u"formerly: %1", u"antes: %1").arg(handles.join(u", "));
}

// Both lists must be known before any relation is named: with only the followers imported, even a
// person who follows the user gets the "after importing both lists" text. The mutual case has to
// come before the two single ones, which would otherwise catch it. badgeColor() and badgeIcon()
// repeat these tests in the same order, so a new case belongs in all three.
QString IGPersonSheetModel::badgeText() const
{
    if (!m_person.followersKnown || !m_person.followingKnown)
        return localized(u"Relationship available after importing both lists",
                         u"Relação disponível após importar as duas listas");
    if (m_person.followsYou && m_person.youFollow)
        return localized(u"Mutual · you follow each other", u"Mútuo · vocês se seguem");
    if (m_person.followsYou)
        return localized(u"Follows you · you don't follow", u"Te segue · você não segue");
    if (m_person.youFollow)
        return localized(u"Doesn't follow you back", u"Não te segue de volta");
    return localized(u"No current relationship", u"Sem relação atual");
}

QString IGPersonSheetModel::badgeColor() const
{
    if (!m_person.followersKnown || !m_person.followingKnown)
        return u"Label.secondary"_s;
    if (m_person.followsYou && m_person.youFollow)
        return u"Style.mutual"_s;
    if (m_person.followsYou)
        return u"Style.fans"_s;
    if (m_person.youFollow)
        return u"Style.notBack"_s;
    return u"Label.secondary"_s;
}

QString IGPersonSheetModel::badgeIcon() const
{
    if (!m_person.followersKnown || !m_person.followingKnown)
        return u"info.circle"_s;
    if (m_person.followsYou && m_person.youFollow)
        return u"arrow.left.arrow.right"_s;
    if (m_person.followsYou)
        return u"heart.fill"_s;
    if (m_person.youFollow)
        return u"person.fill.xmark"_s;
    // No relation has a text and a colour but no icon.
    return {};
}

// Gives 1 for figures to show, 2 while they are being fetched and 0 for neither. Known figures win
// over loading, so a repeated fetch does not hide them. The following count alone is not enough
// for 1, but a known follower or post count of 0 is.
int IGPersonSheetModel::statsForm() const
{
    const IGProfile* profile = this->profile();
    if (profile && (profile->followerCount || profile->postCount))
        return 1;
    return loading() ? 2 : 0;
}

QString IGPersonSheetModel::fetchingText() const
{
    return localized(u"Fetching profile details…", u"Buscando dados do perfil…");
}

QList<IGPersonStat> IGPersonSheetModel::stats() const
{
    const IGProfile* profile = this->profile();
    if (!profile)
        return {};
    const QString following = localized(u"following", u"seguindo");
    return {stat(profile->postCount, u"posts"_s, u"post"_s),
            stat(profile->followerCount, localized(u"followers", u"seguidores"), localized(u"follower", u"seguidor")),
            stat(profile->followingCount, following, following)};
}

// Both readings must exist and differ; an unchanged count is treated as no delta.
bool IGPersonSheetModel::hasFollowerDelta() const
{
    const IGProfile* profile = this->profile();
    return profile && profile->followerCount && profile->prevFollowerCount
           && *profile->followerCount != *profile->prevFollowerCount;
}

int IGPersonSheetModel::followerDelta() const
{
    const IGProfile* profile = this->profile();
    // hasFollowerDelta() is what makes the dereferences valid, as it has tested the profile and
    // both counts. From 1,250 to 1,200 followers gives -50.
    return hasFollowerDelta() ? int(*profile->followerCount - *profile->prevFollowerCount) : 0;
}

QString IGPersonSheetModel::followerDeltaTip() const
{
    if (!hasFollowerDelta())
        return {};
    const int delta = followerDelta();
    // A negative number brings its own sign, so only a gain needs one added: "+12 followers"
    // against "-50 followers".
    return localizedCount(delta, u"%1 follower since last read", u"%1 followers since last read",
                          u"%1 seguidor desde a leitura anterior", u"%1 seguidores desde a leitura anterior")
        .arg((delta > 0 ? u"+"_s : QString()) + QString::number(delta));
}

QString IGPersonSheetModel::biography() const
{
    const IGProfile* profile = this->profile();
    return profile ? profile->biography.value_or(QString()).trimmed() : QString();
}

std::optional<QString> IGPersonSheetModel::linkLabel(const QString& text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (text.trimmed().isEmpty() || !url.isValid())
        return std::nullopt;
    QString host = url.host(QUrl::FullyDecoded);
    // Text that parses but has no host, such as an address written without its scheme, is shown as
    // it stands. isOpenable() then refuses it, so it is a label without a link.
    if (host.isEmpty())
        return text;
    if (host.startsWith(u"www.", Qt::CaseInsensitive))
        host = host.mid(4);
    return host;
}

// Only web addresses with a host pass. QUrl keeps the scheme in lower case, so "HTTPS" matches as
// well.
bool IGPersonSheetModel::isOpenable(const QUrl& url)
{
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty();
}

QString IGPersonSheetModel::linkText() const
{
    const IGProfile* profile = this->profile();
    if (!profile || !profile->externalURL)
        return {};
    return linkLabel(*profile->externalURL).value_or(QString());
}

// Empty whenever there is nothing to open, even if linkText() still has a label to show.
QUrl IGPersonSheetModel::linkUrl() const
{
    const IGProfile* profile = this->profile();
    if (!profile || !profile->externalURL || !linkLabel(*profile->externalURL))
        return {};
    const QUrl url(profile->externalURL->trimmed(), QUrl::StrictMode);
    return isOpenable(url) ? url : QUrl();
}

// A date is handed on only while its relation holds, so a "No" tile never carries a "since" text.
QList<IGPersonTile> IGPersonSheetModel::tiles() const
{
    const Instant now = this->now();
    return {tile(localized(u"Follows you", u"Te segue"), m_person.followsYou, m_person.followersKnown,
                 m_person.followsYou ? m_person.followerSince : std::nullopt, now),
            tile(localized(u"You follow", u"Você segue"), m_person.youFollow, m_person.followingKnown,
                 m_person.youFollow ? m_person.followingSince : std::nullopt, now)};
}

QString IGPersonSheetModel::detailsTitle() const
{
    return localized(u"Details", u"Detalhes");
}

// Three outcomes, by followers divided by following. 300 and 200 give 1.5, worded as 1.5× more
// followers; 100 and 200 give 0.5, turned round to 1 / 0.5 and worded as following 2× more than
// followed. Anything between the two bounds, such as 110 and 100, is "balanced".
std::optional<QString> IGPersonSheetModel::ratioText(qint64 followers, qint64 following)
{
    // Nobody following leaves no ratio to tell, nor does an account that follows nobody.
    if (followers <= 0 || following <= 0)
        return std::nullopt;
    const double x = double(followers) / double(following);
    // The Portuguese text takes a decimal comma in place of the point.
    const auto number = [](double value) {
        QString text = IGNum::fixed(value, 1);
        if (currentLanguage() == IGLanguage::pt)
            text.replace(u'.', u',');
        return text;
    };
    if (x >= 1.5)
        return localized(u"%1× more followers than following", u"%1× mais seguidores que seguindo").arg(number(x));
    if (x <= 0.67)
        return localized(u"follows %1× more than followed", u"segue %1× mais do que é seguido").arg(number(1 / x));
    return localized(u"balanced", u"equilibrada");
}

QList<IGPersonFact> IGPersonSheetModel::details() const
{
    const IGProfile* profile = this->profile();
    // Without a profile a single row tells whether one is on its way, so the list is never empty.
    if (!profile) {
        return {{u"questionmark.circle"_s, localized(u"Profile", u"Perfil"),
                 loading() ? localized(u"Fetching…", u"Buscando…")
                           : localized(u"No data yet (from export)", u"Ainda sem dados (vem de um export)")}};
    }
    QList<IGPersonFact> rows;
    // An unset flag adds no row, rather than passing the account off as public.
    if (profile->isPrivate) {
        const bool isPrivate = *profile->isPrivate;
        // The values fill IGPersonFact in the order its fields are declared: symbol, title, value,
        // copy. The first three are all strings, so reordering the fields would swap them without
        // a compile error.
        rows.append(IGPersonFact(isPrivate ? u"lock.fill"_s : u"globe"_s, localized(u"Account", u"Conta"),
                                 isPrivate ? localized(u"Private", u"Privada") : localized(u"Public", u"Pública")));
    }
    if (profile->isBusiness == true)
        rows.append(IGPersonFact(u"briefcase.fill"_s, localized(u"Type", u"Tipo"),
                                 localized(u"Business / creator", u"Comercial / criador de conteúdo")));
    // ratioText() can still decline when a count is zero, and then the row is left out.
    if (profile->followerCount && profile->followingCount) {
        if (const auto ratio = ratioText(*profile->followerCount, *profile->followingCount))
            rows.append(IGPersonFact(u"scalemass"_s, localized(u"Ratio", u"Proporção"), *ratio));
    }
    rows.append(IGPersonFact(u"eye"_s, localized(u"In your lists since", u"Nas suas listas desde"),
                             IGFmt::dayLong(profile->firstSeen)));
    if (profile->checkedAt)
        rows.append(IGPersonFact(u"arrow.clockwise"_s, localized(u"Profile updated", u"Perfil atualizado"),
                                 IGFmt::relative(*profile->checkedAt, now())));
    // The only row that sets `copy`, and so the only one that offers to copy its value.
    if (profile->pk)
        rows.append(IGPersonFact(u"number"_s, localized(u"Account ID", u"ID da conta"), *profile->pk, true));
    return rows;
}

QString IGPersonSheetModel::copyTip() const
{
    return localized(u"Copy", u"Copiar");
}

QString IGPersonSheetModel::historyTitle() const
{
    return localized(u"History", u"Histórico");
}

QString IGPersonSheetModel::historyEmpty() const
{
    return localized(u"No changes recorded across your snapshots.",
                     u"Nenhuma mudança registrada entre as suas listagens.");
}

// Keeps the order of m_person.events and marks the final row as `last`. The mark falls on the
// newest change only as long as the events run from oldest to newest.
QList<IGPersonPeriod> IGPersonSheetModel::history() const
{
    QList<IGPersonPeriod> rows;
    const Instant now = this->now();
    for (qsizetype index = 0; index < m_person.events.size(); ++index) {
        const IGEvent& event = m_person.events[index];
        QString symbol, color, title = titleOf(event.kind);
        switch (event.kind) {
        case IGEventKind::gainedFollower: symbol = u"person.fill.badge.plus"_s, color = u"Style.gained"_s; break;
        case IGEventKind::lostFollower: symbol = u"person.fill.badge.minus"_s, color = u"Style.lost"_s; break;
        case IGEventKind::startedFollowing: symbol = u"plus.circle.fill"_s, color = u"Signal.info"_s; break;
        case IGEventKind::stoppedFollowing: symbol = u"minus.circle.fill"_s, color = u"Signal.neutral"_s; break;
        // A rename replaces the general title with the two handles, and a missing old one is
        // written as "?".
        case IGEventKind::renamed:
            symbol = u"at.circle.fill"_s, color = u"Signal.rename"_s;
            title = localized(u"Changed from @%1 to @%2", u"Mudou de @%1 para @%2")
                        .arg(event.oldUsername.value_or(u"?"_s), event.username);
            break;
        }
        rows.append({.id = event.id(),
                     .symbol = symbol,
                     .color = color,
                     .title = title,
                     .range = IGFmt::range(event.fromDate, event.date, now),
                     .last = index == m_person.events.size() - 1});
    }
    return rows;
}

QString IGPersonSheetModel::copyMenuText() const
{
    return localized(u"Copy", u"Copiar");
}

QString IGPersonSheetModel::copyUsernameText() const
{
    return localized(u"Copy @%1", u"Copiar @%1").arg(m_username);
}

QString IGPersonSheetModel::copyLinkText() const
{
    return localized(u"Copy profile link", u"Copiar link do perfil");
}

// Empty without a display name, the same case in which copyName() copies nothing.
QString IGPersonSheetModel::copyNameText() const
{
    return displayName().isEmpty() ? QString() : localized(u"Copy name", u"Copiar nome");
}

QString IGPersonSheetModel::openText() const
{
    return localized(u"Open on Instagram", u"Abrir no Instagram");
}

// Needs an imported following list and a relation in at least one direction.
bool IGPersonSheetModel::showsFollow() const
{
    return m_person.followingKnown && (m_person.youFollow || m_person.followsYou);
}

void IGPersonSheetModel::copyUsername()
{
    m_desktop->copyText(u"@"_s + m_username);
}

// Copies nothing when no address can be made for the username. The slash is added to the copied
// text only; openProfile() opens the address without it.
void IGPersonSheetModel::copyLink()
{
    if (const auto url = IGAccountMenuModel::profileUrl(m_service->origin, m_username))
        m_desktop->copyText(url->toString() + u"/"_s);
}

void IGPersonSheetModel::copyName()
{
    if (const QString name = displayName(); !name.isEmpty())
        m_desktop->copyText(name);
}

void IGPersonSheetModel::copyValue(const QString& value)
{
    m_desktop->copyText(value);
}

void IGPersonSheetModel::openProfile()
{
    if (const auto url = IGAccountMenuModel::profileUrl(m_service->origin, m_username))
        m_desktop->openWebPage(*url);
}

void IGPersonSheetModel::openLink()
{
    // linkUrl() returns an empty QUrl when there is no link to open, and the test stops that from
    // reaching the desktop.
    if (const QUrl url = linkUrl(); isOpenable(url))
        m_desktop->openWebPage(url);
}

void IGPersonSheetModel::toggleStar()
{
    m_watchlist->toggle(m_username);
}
