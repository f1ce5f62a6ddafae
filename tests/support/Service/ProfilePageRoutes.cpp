/*
 * Describes an account inside its profile page in two ways. Everyone gets Open Graph tags with
 * rounded counts, and a viewer with a session also gets a JSON script with exact ones. A separate
 * API route tells the viewer their own username.
 */
#include "support/Service/StandInService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

namespace {

/// Escaped as thoroughly as a server may: the at sign and everything beyond ASCII become numeric entities.
QString metaTag(QStringView property, const QString& content)
{
    QString escaped;
    // HTML escaping comes first, as afterwards it would spoil the ampersands of the entities added
    // here. Going by code points keeps a character beyond 16 bits whole: an emoji becomes the
    // single entity "&#x1f600;" and not two surrogate halves. The at sign becomes "&#x40;".
    for (const uint code : content.toHtmlEscaped().toUcs4())
        escaped += code == U'@' || code > 127 ? u"&#x%1;"_s.arg(code, 0, 16) : QString(QChar(code));
    return uR"(<meta property="%1" content="%2" />)"_s.arg(property, escaped);
}

/// Exact below 10,000 and rounded from there on.
QString shownCount(int count)
{
    // The whole-number division cuts to one decimal before the point is set: 1,250,000 gives 12,
    // then "1.2M", and 2,000,000 gives "2M".
    if (count >= 1'000'000)
        return QString::number(count / 100'000 / 10.0) + u'M';
    // Thousands are cut, not rounded up, so 19,999 shows as "19K". Below 10,000 the fixed English
    // locale writes "9,999" whatever the machine's settings.
    return count >= 10'000 ? QString::number(count / 1000) + u'K' : QLocale(QLocale::English).toString(count);
}

QString openGraphTags(const StandInService& service, const StandInAccount& account)
{
    // Without a full name, the handle alone stands in, as "@ana" where there would be "Ana Silva
    // (@ana)".
    const QString who =
        account.fullName.isEmpty() ? u'@' + account.username : u"%1 (@%2)"_s.arg(account.fullName, account.username);
    const QString description = u"%1 Followers, %2 Following, %3 Posts - See photos and videos from %4"_s.arg(
        shownCount(account.followerCount()), shownCount(account.followingCount()), shownCount(account.posts), who);
    return metaTag(u"og:title", who + u" • Photos and videos"_s) + metaTag(u"og:description", description)
           + metaTag(u"og:image", service.photoUrl(account, 100));
}

/// The viewer comes first in it, so a reader has to look for the right account.
QString embeddedData(const StandInService& service, const StandInAccount& account, const StandInAccount& viewer)
{
    QJsonObject user = service.userRow(account);
    user[u"biography"] = account.biography;
    user[u"external_url"] = account.externalUrl;
    user[u"category_name"] = account.category;
    user[u"is_business_account"] = account.isBusiness;
    user[u"follower_count"] = account.followerCount();
    user[u"following_count"] = account.followingCount();

    const QJsonArray data{QJsonObject{{u"viewer"_s, service.userRow(viewer)}},
                          QJsonObject{{u"data"_s, QJsonObject{{u"user"_s, user}}}}};
    // A biography with "</script>" in it would otherwise end the script element early. In JSON the
    // sign can only occur inside strings, where a parser reads the escape back as the same
    // character.
    const QByteArray json = QJsonDocument(data).toJson(QJsonDocument::Compact).replace('<', "\\u003c");
    return uR"(<script type="application/json" data-sjs>%1</script>)"_s.arg(QString::fromUtf8(json));
}

} // namespace

void addProfilePageRoutes(StandInService& service)
{
    service.addToProfilePage([&service](StandInProfilePage& page) {
        page.head += openGraphTags(service, page.account);
        if (page.request.viewer)
            page.body += embeddedData(service, page.account, *page.request.viewer);
    });
    service.apiRoute("GET", u"/api/v1/accounts/edit/web_form_data/"_s, [](const StandInRequest& request) {
        return Reply::json({{u"form_data"_s, QJsonObject{{u"username"_s, request.viewer->username}}}});
    });
}
