#include "support/Service/StandInService.h"

/// What a visitor sees of a profile page: a search field, the handle, the name, the counts, the biography and links
/// to a few of the accounts that it follows.
void addProfileViewRoutes(StandInService& service)
{
    service.addToProfilePage([](StandInProfilePage& page) {
        const StandInAccount& account = page.account;
        QString links;
        for (const QString& name : account.following.mid(0, 3))
            links += uR"(<a href="/%1/">@%2</a> )"_s.arg(QString::fromUtf8(QUrl::toPercentEncoding(name)),
                                                         name.toHtmlEscaped());
        page.body += uR"(<header style="font-family: sans-serif; padding: 16px">)"
                     uR"(<input type="search" id="search" placeholder="Search">)"
                     uR"(<h1>@%1</h1><p>%2</p><p>%3 posts · %4 followers · %5 following</p><p>%6</p>)"
                     uR"(<nav>%7</nav></header>)"_s.arg(
                         account.username.toHtmlEscaped(), account.fullName.toHtmlEscaped(),
                         QString::number(account.posts), QString::number(account.followerCount()),
                         QString::number(account.followingCount()), account.biography.toHtmlEscaped(), links);
    });
}
