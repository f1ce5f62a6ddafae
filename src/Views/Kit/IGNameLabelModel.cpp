/*
 * Takes one account's display name and its verified and private marks from the directory's stored
 * profile. The directory's change signal is tied to a refresh on attachment, and update() copies
 * the values into the members that the getters read.
 */
#include "Views/Kit/IGNameLabelModel.h"

#include "Instagram/People/IGProfileDirectory.h"

void IGNameLabelModel::attached()
{
    refreshOn(*m_directory, &IGProfileDirectory::changed);
}

void IGNameLabelModel::update()
{
    // With no profile, the name becomes empty and both marks false, which also clears earlier
    // values.
    const IGProfile* profile = m_directory->profile(m_username);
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
