/*
 * Reads whether the user is logged in when the model is attached, after a log-out and after the
 * log-in sheet closes, each time through `readSession`, which also refreshes what is shown.
 */
#include "Views/Settings/IGAccountSettingsModel.h"

#include "Instagram/Lookup/IGProfileFetcher.h"
#include "Instagram/Watcher/IGWatcher.h"
#include "Instagram/Web/IGWeb.h"

void IGAccountSettingsModel::attached()
{
    readSession();
}

void IGAccountSettingsModel::readSession()
{
    m_loggedIn = m_web->loggedUserID().has_value();
    refresh();
}

QString IGAccountSettingsModel::loginState() const
{
    if (!m_loggedIn)
        return u"unknown"_s;
    return *m_loggedIn ? u"in"_s : u"out"_s;
}

QString IGAccountSettingsModel::sessionText() const
{
    if (!m_loggedIn)
        return localized(u"checking…", u"verificando…");
    return *m_loggedIn ? localized(u"Connected", u"Conectado") : localized(u"Not connected", u"Não conectado");
}

QString IGAccountSettingsModel::storedHandle() const
{
    return m_watcher->ownUsername();
}

void IGAccountSettingsModel::saveHandle(const QString& draft)
{
    QString handle = draft;
    handle.remove(u'@');
    m_watcher->setOwnUsername(handle);
}

void IGAccountSettingsModel::logOut()
{
    // The log-out finishes even when the section is closed first.
    IGWeb& web = *m_web;
    // The task's own stop token is ignored and `logout` gets an empty one, so closing the section
    // does not cancel it through a token. The model may be gone when it ends, hence the guarded
    // pointer and the separate reference to `web`.
    auto logout = [&web, self = QPointer(this)](std::stop_token) -> QCoro::Task<> {
        co_await web.logout({});
        if (self)
            self->readSession();
    };
    m_tasks.start(std::move(logout));
}

void IGAccountSettingsModel::loginClosed()
{
    readSession();
    m_profileFetcher->retryAfterLogin();
}
