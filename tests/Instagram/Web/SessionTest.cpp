#include "Instagram/Web/IGWeb.h"
#include "Platform/Web/HiddenPage.h"
#include "support/Service/WebTest.h"

#include <QJsonDocument>

namespace {

using SessionTest = TestHome;

QJsonObject cookie(const QString& name, const QString& domain, const QString& value = u"x"_s)
{
    // The value of sessionid is never written out; isEmpty, taken from the value passed in, is all
    // that tells whether there was one.
    return {{u"name"_s, name},
            {u"domain"_s, domain},
            {u"path"_s, u"/"_s},
            {u"isEmpty"_s, value.isEmpty()},
            {u"value"_s, name == u"sessionid" ? QString() : value}};
}

TEST_F(SessionTest, OnlyANonEmptySessionOfTheServicesOwnDomainsLogsTheUserIn)
{
    const QString site = u".instagram.com"_s;
    const struct {
        const char* what;
        QJsonArray cookies;
        std::optional<QString> userID;
    } cases[] = {
        {"session", {cookie(u"sessionid"_s, site), cookie(u"ds_user_id"_s, site, u"42"_s)}, u"42"_s},
        {"host cookies",
         {cookie(u"sessionid"_s, u"www.instagram.com"_s), cookie(u"ds_user_id"_s, site, u"7"_s)},
         u"7"_s},
        {"empty session", {cookie(u"sessionid"_s, site, {}), cookie(u"ds_user_id"_s, site, u"42"_s)}, std::nullopt},
        {"no user", {cookie(u"sessionid"_s, site)}, std::nullopt},
        {"empty user", {cookie(u"sessionid"_s, site), cookie(u"ds_user_id"_s, site, u""_s)}, u""_s},
        {"look-alike",
         {cookie(u"sessionid"_s, u".notinstagram.com"_s), cookie(u"ds_user_id"_s, u".notinstagram.com"_s, u"6"_s)},
         std::nullopt},
        {"look-alike user",
         {cookie(u"sessionid"_s, site), cookie(u"ds_user_id"_s, u"instagram.com.evil.net"_s, u"6"_s)},
         std::nullopt},
    };
    for (const auto& [what, cookies, userID] : cases) {
        // Each case overwrites the notes before a new IGWeb is built over them, so no case sees
        // the cookies of the one before.
        writeFile(paths.file(u"web/cookie-notes.json"_s), QJsonDocument(cookies).toJson());
        const IGWeb web(paths, ServiceAddress::instagram(), clock);
        EXPECT_EQ(web.loggedUserID(), userID) << what;
    }
}

TEST_F(SessionTest, TheLoginOutlivesARestartUntilTheUserLogsOut)
{
    // Declared before web, so the service is still there while web is being destroyed.
    StandInService standIn(clock);
    std::optional<IGWeb> web(std::in_place, paths, standIn.address(), clock);
    logIn(*web, standIn, clock);
    // Tells by the final path whether the engine's own cookies still log the user in, apart from
    // what the notes say. The page lives only inside the call, because it must be gone before
    // emplace() destroys the profile it uses.
    const auto landsOn = [&] {
        HiddenPage page(web->profile());
        return clock.await(page.load(standIn.address().url(u"/"_s), {}))->path();
    };

    ASSERT_EQ(landsOn(), u"/");
    // Known at once, though the engine announces nothing of what it kept.
    web.emplace(paths, standIn.address(), clock);
    EXPECT_EQ(web->loggedUserID(), u"1000");

    clock.await(web->logout({}));
    EXPECT_FALSE(web->loggedUserID());
    web.emplace(paths, standIn.address(), clock);
    // The logout has to reach the disk too, or the new IGWeb would bring the user back.
    EXPECT_FALSE(web->loggedUserID());
    EXPECT_EQ(landsOn(), u"/accounts/login/");
}

TEST_F(SessionTest, ALoginRightAfterALogOutIsNoticedAndTheCacheGoesAtTheNextStart)
{
    StandInService standIn(clock);
    std::optional<IGWeb> web(std::in_place, paths, standIn.address(), clock);
    logIn(*web, standIn, clock);
    // An ordinary file in the cache folder, whose disappearance shows that the folder was cleared.
    const QString sentinel = paths.file(u"web/cache/sentinel"_s);
    writeFile(sentinel, "cached");

    clock.await(web->logout({}));
    logIn(*web, standIn, clock);
    EXPECT_EQ(web->loggedUserID(), u"1000");
    // Logging out leaves the cache in place while this IGWeb runs, even across the new login.
    EXPECT_TRUE(QFile::exists(sentinel));

    web.emplace(paths, standIn.address(), clock);
    // Declared after web, so it is destroyed first, as a page must go before its profile.
    HiddenPage page(web->profile());
    EXPECT_TRUE(clock.await(page.load(standIn.address().url(u"/"_s), {})));
    // Looked at only after a page has loaded, when the new profile has been put to use.
    EXPECT_FALSE(QFile::exists(sentinel));
}

} // namespace
