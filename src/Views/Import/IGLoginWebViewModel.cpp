#include "Views/Import/IGLoginWebViewModel.h"

#include "Instagram/Web/IGWeb.h"

#include <QtWebEngineQuick/QQuickWebEngineProfile>

QObject* IGLoginWebViewModel::profile() const
{
    return services().web.profile().engineProfile();
}

QUrl IGLoginWebViewModel::loginUrl() const
{
    return services().web.loginUrl();
}
