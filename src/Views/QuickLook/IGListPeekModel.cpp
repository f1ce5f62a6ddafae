/*
 * Turns a list of usernames into a short run of rows, with follower counts looked up in the
 * profile directory. The rows are rebuilt on each update, and directory changes ask for one, so
 * counts stored later still appear. The texts are worked out on demand from the full list and the
 * limit.
 */
#include "Views/QuickLook/IGListPeekModel.h"

#include "Core/IGFmt.h"
#include "Core/PlatformWords.h"
#include "Instagram/People/IGProfile.h"
#include "Instagram/People/IGProfileDirectory.h"

#include <QLocale>

void IGListPeekModel::attached()
{
    refreshOn(*m_directory, &IGProfileDirectory::changed);
}

void IGListPeekModel::update()
{
    m_rows.clear();
    // A negative limit must become 0, because mid() takes a negative length as everything up to
    // the end.
    for (const QString& username : m_usernames.mid(0, std::max(m_limit, 0))) {
        const IGProfile* profile = m_directory->profile(username);
        m_rows.append({.username = username,
                       .detail = profile && profile->followerCount
                                     ? localized(u"%1 fol.", u"%1 seg.").arg(IGNum::compact(*profile->followerCount))
                                     : QString()});
    }
}

QString IGListPeekModel::countText() const
{
    return QLocale::system().toString(m_usernames.size());
}

QString IGListPeekModel::emptyText() const
{
    return localized(u"Nobody here.", u"Ninguém por aqui.");
}

QString IGListPeekModel::footerText() const
{
    // With a limit of 12, 30 names give "See all (30)", while exactly 12 give the plain wording.
    if (m_usernames.size() > m_limit)
        return localized(u"See all (%1)", u"Ver todos (%1)").arg(m_usernames.size());
    return localized(u"Open list", u"Abrir lista");
}

QString IGListPeekModel::hint() const
{
    return localized(u"%1 a person to peek their profile", u"%1 numa pessoa para espiar o perfil")
        .arg(PlatformWords::forceTouch(true));
}
