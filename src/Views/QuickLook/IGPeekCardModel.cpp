/*
 * Copies what the card needs out of the history's insights on each update, so the getters answer
 * from plain fields. A change of the insights triggers that update. Opening the page goes through
 * the account menu's address builder and the desktop.
 */
#include "Views/QuickLook/IGPeekCardModel.h"

#include "Core/ServiceAddress.h"
#include "Instagram/History/InstagramStore.h"
#include "Platform/Desktop/Desktop.h"
#include "Views/Kit/IGAccountMenuModel.h"

void IGPeekCardModel::attached()
{
    refreshOn(*m_store, &InstagramStore::insightsChanged);
}

void IGPeekCardModel::update()
{
    const IGInsightsPtr insights = m_store->insights();
    // The same insights serve the relation and the date below; while there are none, a default
    // detail is used.
    const IGPersonDetail person = insights ? insights->person(m_username) : IGPersonDetail{};
    m_youFollow = person.youFollow;
    m_followsYou = person.followsYou;
    const IGSnapshot* latest = insights ? insights->latest() : nullptr;
    // Insights may exist without a newest snapshot, so this is checked apart.
    m_since = latest ? toDateTime(latest->date) : QDateTime();
}

QString IGPeekCardModel::hint() const
{
    return localized(u"Space or Esc to close", u"Espaço ou Esc para fechar");
}

QString IGPeekCardModel::openSheetText() const
{
    return localized(u"Open sheet", u"Abrir ficha");
}

QString IGPeekCardModel::browserText() const
{
    return localized(u"Browser", u"Navegador");
}

QString IGPeekCardModel::closeTip() const
{
    return localized(u"Close (Esc)", u"Fechar (Esc)");
}

void IGPeekCardModel::openInBrowser()
{
    // Nothing opens when no address can be made for the username.
    if (const auto url = IGAccountMenuModel::profileUrl(m_service->origin, m_username))
        m_desktop->openWebPage(*url);
}
