/*
 * Builds the texts of the account header from the settings, the watcher and the stored history.
 * Nothing is cached here: the getters read their sources on each call, and attached ties the
 * shared changed signal to those sources so that bindings read again.
 */
#include "Views/Navigation/IGAccountHeaderModel.h"

#include "Core/SettingsKeys.h"
#include "Instagram/History/InstagramStore.h"
#include "Instagram/Watcher/IGWatcher.h"

#include <QLocale>

QString IGAccountHeaderModel::username() const
{
    return m_watcher->ownUsername();
}

QString IGAccountHeaderModel::heading() const
{
    const QString own = username();
    return own.isEmpty() ? u"Quenlith"_s : u'@' + own;
}

QString IGAccountHeaderModel::detail() const
{
    const auto followers = [](qint64 count) {
        return localizedCount(count, u"%1 follower", u"%1 followers", u"%1 seguidor", u"%1 seguidores")
            .arg(QLocale::system().toString(count));
    };
    // The latest quick check knows the profile's own count, however old it is and whatever snapshot is newer.
    if (const std::optional<IGWatcher::Check>& check = m_watcher->lastCheck(); check && check->followers)
        return followers(*check->followers);
    const IGInsightsPtr insights = m_store->insights();
    const IGSnapshot* last = insights->latest();
    // Without a dated followers list the current set says nothing about the count, so a neutral
    // title stands in for "0 followers".
    if (!last || !last->followersDate())
        return localized(u"Instagram Followers", u"Seguidores do Instagram");
    return followers(insights->currentFollowers.size());
}

QString IGAccountHeaderModel::tip() const
{
    return username().isEmpty()
               ? localized(u"Set your @ in Settings → Account", u"Defina o seu @ em Configurações → Conta")
               : QString();
}

QString IGAccountHeaderModel::languageCode() const
{
    return currentLanguage() == IGLanguage::pt ? u"PT"_s : u"EN"_s;
}

void IGAccountHeaderModel::attached()
{
    refreshOn(*m_store, &InstagramStore::insightsChanged);
    refreshOn(*m_watcher, &IGWatcher::changed);
    connect(m_settings.get(), &Settings::changed, this, [this](const QString& name) {
        // Settings reports changes by name, and the handle is the one setting that the header
        // reacts to.
        if (name == Keys::igOwnUsername.name)
            refresh();
    });
}
