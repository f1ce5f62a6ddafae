/*
 * Passes the web session's engine profile and login address to the visible login view.
 */
#include "Views/Import/IGLoginWebViewModel.h"

#include "Instagram/Web/IGWeb.h"

#include <QtWebEngineQuick/QQuickWebEngineProfile>

QQuickWebEngineProfile* IGLoginWebViewModel::profile() const
{
    return m_web->profile().engineProfile();
}

QUrl IGLoginWebViewModel::loginUrl() const
{
    return m_web->loginUrl();
}
