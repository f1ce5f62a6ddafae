#include "Instagram/Lookup/ProfileCheck.h"

#include "Instagram/Lookup/IGAnonymousProfile.h"
#include "Instagram/Lookup/ProfilePage.h"
#include "Instagram/Lookup/StoredRecords.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/Web/IGWeb.h"
#include "Platform/Clock.h"
#include "Platform/Random.h"
#include "Platform/Web/PageScript.h"

namespace {

/// The embedded record over the one from the tags. Either alone will do.
std::optional<IGProfile> profileOn(const ProfilePage& page, const IGProfile* stored)
{
    const auto tagged = page.openGraphProfile();
    auto embedded = page.embeddedProfile();
    if (!tagged)
        return embedded;

    IGProfile profile = keepingStoredPhoto(*tagged, stored);
    if (embedded) {
        profile = profile.merged(*embedded);
        profile.prevFollowerCount.reset(); // The rounded count of the tags is no earlier count.
    }
    return profile;
}

} // namespace

ProfileCheck::ProfileCheck(const LookupContext& context, IGWeb& web)
    : m_context(context)
    , m_web(web)
    , m_page(web)
{
    // Its pages are only fetched from, never looked at.
    m_page.setSize({1, 1});
}

QCoro::Task<ProfileCheck::PageOutcome> ProfileCheck::ensurePage(std::stop_token stop)
{
    if (m_isPageReady)
        co_return Nothing();
    const auto loaded = m_pageLoaded.value_or(Completion<PageOutcome>());
    if (!std::exchange(m_pageLoaded, loaded))
        m_pageLoad.start(std::bind_front(&ProfileCheck::loadPage, this));
    co_return co_await loaded.wait(stop);
}

QCoro::Task<> ProfileCheck::loadPage(std::stop_token stop)
{
    const PageOutcome outcome = co_await m_page.loadOrigin(stop);
    if (outcome)
        co_await m_context.clock.sleep(m_context.random.between(3s, 6s), stop);
    m_isPageReady = outcome.ok();
    std::exchange(m_pageLoaded, std::nullopt)->resolve(outcome);
}

QCoro::Task<ProfileCheck::Verdict> ProfileCheck::run(QString username, std::function<void()> onAnswer,
                                                     std::stop_token stop)
{
    const auto path = ServiceAddress::profilePath(username);
    if (!path)
        co_return Verdict::failed;

    const QJsonObject arguments{{u"url"_s, m_web.service().url(*path).toString(QUrl::FullyEncoded)}};
    const auto answer = co_await m_page.fetchWith(pageScript(u"profileFetch.js"_s), arguments, stop);
    if (!answer) {
        forgetPage(); // It may have navigated away or lost its renderer.
        co_return Verdict::failed;
    }
    onAnswer();
    co_return co_await judge(username, *answer, stop);
}

QCoro::Task<ProfileCheck::Verdict> ProfileCheck::judge(QString username, IGAnswer answer, std::stop_token stop)
{
    if (ProfilePage::isLoginWall(QUrl(answer.url), username)) {
        forgetPage();
        co_return Verdict::sessionLost;
    }
    if (answer.status != 200 && answer.asksToWait())
        co_return Verdict::rateLimited;
    if (answer.status == 404)
        co_return co_await askAsVisitor(username, true, stop);
    if (answer.status != 200)
        co_return Verdict::failed;

    const ProfilePage page(answer.body, username, m_context.clock.now());
    if (const auto profile = profileOn(page, m_context.directory.profile(username))) {
        store(*profile, false);
        m_hasFoundAny = true;
        co_return Verdict::found;
    }
    if (page.hasOpenGraph())
        co_return Verdict::unreadable;
    // Until some page has been read, an empty one may only mean that the service has changed its pages.
    co_return co_await askAsVisitor(username, m_hasFoundAny, stop);
}

QCoro::Task<ProfileCheck::Verdict> ProfileCheck::askAsVisitor(QString username, bool isSurelyHidden,
                                                              std::stop_token stop)
{
    using Kind = IGAnonymousProfile::Result::Kind;

    const auto visit = co_await m_context.anonymous.fetch(username, stop);
    const IGProfile* stored = m_context.directory.profile(username);
    if (visit.kind == Kind::unknown || isRenamed(stored))
        co_return Verdict::failed;
    if (visit.kind == Kind::missing) {
        m_context.directory.markUnavailable(username);
        co_return Verdict::unavailable;
    }
    if (!isSurelyHidden)
        co_return Verdict::unreadable;
    store(keepingStoredPhoto(visit.profile, stored), true);
    co_return Verdict::blocked;
}

void ProfileCheck::store(IGProfile profile, bool blockedYou)
{
    if (isRenamed(m_context.directory.profile(profile.username)))
        return;
    profile.unavailable = false;
    profile.blockedYou = blockedYou;
    profile.checkedAt = profile.statusCheckedAt = m_context.clock.now();
    if (profile.followerCount)
        profile.countsAt = profile.checkedAt;
    m_context.directory.upsert(profile);
}
