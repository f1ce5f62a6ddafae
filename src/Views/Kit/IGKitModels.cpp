/*
 * Gives small account views their texts, symbols, colours and pictures, and carries out the
 * actions of the account menu. The status and name models copy what they need out of the
 * directory's stored profile in update(), and their getters read only those copies. The avatar
 * works asynchronously: a new username or a new photo address leads to restart(), which cancels
 * the running task, empties the picture and starts bringForward(). The menu model keeps no copy of
 * the star and asks the watchlist on each read.
 */
#include "Views/Kit/IGKitModels.h"

#include "Core/ServiceAddress.h"
#include "Instagram/Lookup/IGCountsWorker.h"
#include "Instagram/Lookup/IGProfileFetcher.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/People/IGWatchlist.h"
#include "Platform/Desktop/Desktop.h"
#include "Views/Design/DSColor.h"
#include "Views/Kit/IGExplain.h"

QString IGDeltaPillModel::text() const
{
    // Only a rise needs a sign added, because QString::number() writes the minus of a negative
    // figure itself.
    return rising() ? u"+"_s + QString::number(m_delta) : QString::number(m_delta);
}

QString IGDeltaPillModel::tip() const
{
    return text() + localized(u" since previous snapshot", u" desde a listagem anterior");
}

QString IGBadgeModel::tip() const
{
    // A label without an explanation gives an empty tip.
    return IGExplain::badge(m_text).value_or(QString());
}

void IGStatusBadgeModel::attached()
{
    refreshOn(services().directory, &IGProfileDirectory::changed);
}

void IGStatusBadgeModel::update()
{
    const IGProfile* profile = services().directory.profile(m_username);
    // Both flags are optional, and an unknown one counts as false, so a badge needs a stored true.
    // The last branch clears a badge that no longer applies.
    if (profile && profile->blockedYou.value_or(false))
        m_status = Status::blocked;
    else if (profile && profile->unavailable.value_or(false))
        m_status = Status::gone;
    else
        m_status = Status::none;
}

QString IGStatusBadgeModel::text() const
{
    switch (m_status) {
    case Status::blocked: return localized(u"Blocked you?", u"Te bloqueou?");
    case Status::gone: return localized(u"Account gone", u"Conta sumiu");
    case Status::none: break;
    }
    return {};
}

QString IGStatusBadgeModel::symbol() const
{
    return m_status == Status::blocked ? u"hand.raised.fill"_s
           : m_status == Status::gone  ? u"person.fill.questionmark"_s
                                       : QString();
}

QString IGStatusBadgeModel::tint() const
{
    // Status::none gets the secondary colour too, so the tint does not tell whether there is a
    // badge; shown() does.
    return m_status == Status::blocked ? u"Style.lost"_s : u"Label.secondary"_s;
}

void IGNameLabelModel::attached()
{
    refreshOn(services().directory, &IGProfileDirectory::changed);
}

void IGNameLabelModel::update()
{
    // The values are copied into members, so the profile pointer is not kept beyond this call.
    const IGProfile* profile = services().directory.profile(m_username);
    m_displayName = profile ? profile->displayName().value_or(QString()) : QString();
    m_verified = profile && profile->isVerified.value_or(false);
    m_private = profile && profile->isPrivate.value_or(false);
}

QString IGNameLabelModel::verifiedTitle() const
{
    return localized(u"Verified account", u"Conta verificada");
}

QString IGNameLabelModel::verifiedText() const
{
    return localized(u"Blue badge: authentic profile or Meta Verified.",
                     u"Selo azul: perfil autêntico ou Meta Verified.");
}

QString IGNameLabelModel::privateTitle() const
{
    return localized(u"Private account", u"Conta privada");
}

QString IGNameLabelModel::privateText() const
{
    return localized(u"Only approved followers can see posts.", u"Só seguidores aprovados veem os posts.");
}

namespace {

// paletteIndexOf() takes its hash modulo the size of this table, so adding, removing or moving a
// pair changes the colours of existing accounts.
constexpr std::array<std::pair<DSColor::Token, DSColor::Token>, 8> avatarPalette{{
    {DSColor::SystemPink, DSColor::SystemOrange},
    {DSColor::SystemPurple, DSColor::SystemPink},
    {DSColor::SystemBlue, DSColor::SystemPurple},
    {DSColor::SystemTeal, DSColor::SystemBlue},
    {DSColor::SystemOrange, DSColor::SystemYellow},
    {DSColor::SystemIndigo, DSColor::SystemCyan},
    {DSColor::SystemMint, DSColor::SystemTeal},
    {DSColor::SystemRed, DSColor::SystemPink},
}};

} // namespace

QString IGAvatarModel::initialOf(const QString& username)
{
    // Walks whole characters, so that a letter outside the basic plane counts as one.
    for (qsizetype at = 0; at < username.size();) {
        // The bounds check keeps a high surrogate at the very end from reading past the string; it
        // then counts as one unit that is no letter and is skipped.
        const char32_t code = username.at(at).isHighSurrogate() && at + 1 < username.size()
                                  ? QChar::surrogateToUcs4(username.at(at), username.at(at + 1))
                                  : char32_t(username.at(at).unicode());
        const qsizetype length = code > 0xffff ? 2 : 1;
        // For "_.maria" the first two characters are passed over and the result is "M". Taking
        // `length` units keeps both halves of a surrogate pair together.
        if (QChar::isLetterOrNumber(code))
            return username.mid(at, length).toUpper();
        at += length;
    }
    return u"@"_s;
}

int IGAvatarModel::paletteIndexOf(const QString& username)
{
    // For "a" this gives 5381 * 33 + 97 = 177670, and 177670 % 8 = 6, the mint and teal pair. An
    // empty username gives 5381 % 8 = 5. Long names wrap around, which is well defined for an
    // unsigned type, and the quint8 cast keeps bytes above 127 from counting as negative where
    // char is signed.
    quint64 hash = 5381;
    for (const char byte : username.toUtf8())
        hash = hash * 33 + quint8(byte);
    return int(hash % avatarPalette.size());
}

int IGAvatarModel::firstColor() const
{
    return avatarPalette[size_t(paletteIndexOf(m_username))].first;
}

int IGAvatarModel::secondColor() const
{
    return avatarPalette[size_t(paletteIndexOf(m_username))].second;
}

QImage IGAvatarModel::photo() const
{
    // Until the task has delivered a picture, an attached model falls back to the one the
    // directory holds in memory, if any.
    if (!m_fetched.isNull() || !isAttached())
        return m_fetched;
    return services().directory.imageInMemory(m_username);
}

void IGAvatarModel::setUsername(const QString& username)
{
    if (!setInput(m_username, username))
        return;
    emit usernameChanged();
    // Before attachment only the name is stored; attached() then starts the work for it.
    if (isAttached())
        restart();
}

void IGAvatarModel::attached()
{
    connect(&services().directory, &IGProfileDirectory::changed, this, [this](const IGProfileChanges& changes) {
        if (!changes.contains(m_username))
            return;
        // Only a new photo address starts the work again; other changes merely redraw.
        if (identity() != m_identity)
            restart();
        else
            emit photoChanged();
    });
    restart();
}

QString IGAvatarModel::identity() const
{
    const IGProfile* profile = services().directory.profile(m_username);
    // Without a profile or an address the part after the bar is empty, so the first address to
    // arrive counts as a change as well.
    return m_username + u"|"_s + (profile ? profile->picURL.value_or(QString()) : QString());
}

void IGAvatarModel::restart()
{
    m_tasks.cancel();
    // Recorded before the task starts, so that a directory change during the work restarts it only
    // if the address differs from this one.
    m_identity = identity();
    m_fetched = QImage();
    emit photoChanged();
    if (m_username.isEmpty())
        return;
    // The task gets its own copy of the username, because m_username may change while it runs.
    m_tasks.start([this, username = m_username](std::stop_token stop) { return bringForward(username, stop); });
}

// Shows the saved picture first, then has the profile ensured, and only then asks for a fresh
// photo. The parameters are taken by value because the coroutine outlives the call that starts it.
QCoro::Task<> IGAvatarModel::bringForward(QString username, std::stop_token stop)
{
    const Services& services = this->services();
    if (QImage saved = co_await services.directory.loadImage(username, stop); !saved.isNull()) {
        m_fetched = saved;
        emit photoChanged();
    }
    // A run cancelled while loading ends here, before it moves its account forward in the counts
    // queue.
    throwIfCancelled(stop);
    services.counts.prioritize(username);
    co_await services.profileFetcher.ensure(username, false, stop);
    throwIfCancelled(stop);
    // A null result leaves the saved picture in place.
    if (QImage fresh = co_await services.directory.fetchAvatar(username, stop); !fresh.isNull()) {
        m_fetched = fresh;
        emit photoChanged();
    }
}

QString IGAccountMenuModel::peekText() const
{
    return localized(u"Quick Look (Space)", u"Pré-visualizar (Espaço)");
}

QString IGAccountMenuModel::openText() const
{
    return localized(u"Open profile on Instagram", u"Abrir perfil no Instagram");
}

QString IGAccountMenuModel::copyText() const
{
    return localized(u"Copy @", u"Copiar @") + m_username;
}

bool IGAccountMenuModel::starred() const
{
    return services().watchlist.isStarred(m_username);
}

QString IGAccountMenuModel::watchText() const
{
    return starred() ? localized(u"Unwatch", u"Parar de observar") : localized(u"Watch ★", u"Observar ★");
}

QString IGAccountMenuModel::watchSymbol() const
{
    return starred() ? u"star.slash"_s : u"star"_s;
}

std::optional<QUrl> IGAccountMenuModel::profileUrl(const QUrl& origin, const QString& username)
{
    // Usernames that cannot form a profile path are refused before an address is built.
    if (!ServiceAddress::profilePath(username))
        return std::nullopt;
    // Every character that could end the segment or begin a query or a fragment is encoded.
    const QByteArray segment = QUrl::toPercentEncoding(username);
    // Path and trailing slash are removed from the origin, so the slash added here is the only one
    // before the segment. StrictMode makes a malformed address invalid instead of repairing it.
    QUrl url(origin.toString(QUrl::RemovePath | QUrl::StripTrailingSlash) + u"/"_s + QString::fromLatin1(segment),
             QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

void IGAccountMenuModel::openProfile()
{
    // Without a valid address the action does nothing.
    if (const auto url = profileUrl(services().service.origin, m_username))
        services().desktop.openWebPage(*url);
}

void IGAccountMenuModel::copy()
{
    services().desktop.copyText(u"@"_s + m_username);
}

void IGAccountMenuModel::toggleWatch()
{
    services().watchlist.toggle(m_username);
    // This class does not listen to the watchlist, so the star's text and symbol are refreshed by
    // hand after the toggle.
    refresh();
}
