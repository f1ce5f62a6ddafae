/*
 * Builds the service's addresses and recognises its hosts from the two values that the struct
 * holds.
 */
#include "Core/ServiceAddress.h"

#include "Platform/Literals.h"

ServiceAddress ServiceAddress::instagram()
{
    return {QUrl(u"https://www.instagram.com"_s), u"instagram.com"_s};
}

QString ServiceAddress::userAgent()
{
    return u"Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) "
           "Version/18.0 Safari/605.1.15"_s;
}

QUrl ServiceAddress::url(const QString& path) const
{
    return QUrl(origin.toString(QUrl::StripTrailingSlash) + path);
}

std::optional<QString> ServiceAddress::profilePath(const QString& username)
{
    // "." and ".." would be resolved as steps in the path, and percent-encoding leaves dots as
    // they are.
    if (username.isEmpty() || username == u"." || username == u"..")
        return std::nullopt;
    // A slash inside the name is encoded too: "a/b" gives "/a%2Fb/", still one segment.
    return u'/' + QString::fromLatin1(QUrl::toPercentEncoding(username)) + u'/';
}

bool ServiceAddress::owns(QStringView host) const
{
    return host.compare(domain, Qt::CaseInsensitive) == 0 || host.endsWith(u'.' + domain, Qt::CaseInsensitive);
}
