/*
 * Supplies the labels of an account's context menu and carries out its commands through the
 * desktop and the watchlist. The star is asked of the watchlist at each read and no copy is held
 * here, so the view has to be told to read again after a toggle or before the menu opens.
 */
#include "Views/Kit/IGAccountMenuModel.h"

#include "Core/ServiceAddress.h"
#include "Instagram/People/IGWatchlist.h"
#include "Platform/Desktop/Desktop.h"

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
    return m_watchlist->isStarred(m_username);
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
    // Serves purely as a test here: the path it yields is dropped and the segment is built below
    // from the username itself.
    if (!ServiceAddress::profilePath(username))
        return std::nullopt;
    // Every character that could end the segment or begin a query or a fragment is encoded.
    const QByteArray segment = QUrl::toPercentEncoding(username);
    // Removing the origin's path and trailing slash leaves exactly one slash before the segment.
    QUrl url(origin.toString(QUrl::RemovePath | QUrl::StripTrailingSlash) + u"/"_s + QString::fromLatin1(segment),
             QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

void IGAccountMenuModel::openProfile()
{
    if (const auto url = profileUrl(m_service->origin, m_username))
        m_desktop->openWebPage(*url);
}

void IGAccountMenuModel::copy()
{
    m_desktop->copyText(u"@"_s + m_username);
}

void IGAccountMenuModel::toggleWatch()
{
    // The toggle comes first, so that the refresh reads the new star.
    m_watchlist->toggle(m_username);
    refresh();
}
