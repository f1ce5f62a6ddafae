// A profile page's source, as the lookups read it without a browser.
#include "FuzzSupport.h"
#include "Instagram/Lookup/Html.h"
#include "Instagram/Lookup/ProfilePage.h"

#include <QUrl>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::application();
    const QString html = QString::fromUtf8(Fuzz::bytes(data, size));
    Html::metaProperties(html);
    Html::jsonScripts(html);
    const ProfilePage page(html, u"ana.silva"_s, Instant{});
    page.hasOpenGraph();
    page.openGraphProfile();
    page.embeddedProfile();
    ProfilePage::isLoginWall(QUrl(html.left(200)), u"ana.silva"_s);
    return 0;
}
