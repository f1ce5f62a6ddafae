/*
 * Loads pages through one waiter against a test server and checks how a load can end: landing on
 * an address, being replaced by a newer load, or failing. Timing hangs on the fixture's clock,
 * which the waits run on and which a test can move forward by hand.
 */
#include "Instagram/Actions/IGNavWaiter.h"
#include "Platform/Web/HiddenPage.h"
#include "Platform/Web/WebProfile.h"
#include "support/Service/StandInService.h"
#include "support/TestHome.h"

namespace {

// Each initialiser names members set up before it, down to the waiter, which needs the page, so
// the declaration order matters.
struct NavWaiterTest : TestHome {
    QUrl address(const QString& path) const { return standIn.address().url(path); }

    StandInService standIn{clock};
    WebProfile profile{clock, {paths.file(u"web"_s), u"Agent/1"_s}};
    HiddenPage page{profile};
    IGNavWaiter waiter{page};
};

TEST_F(NavWaiterTest, ANewLoadEndsTheWaitForTheOneBeforeIt)
{
    standIn.route("GET", u"/hang/"_s, [](const StandInRequest&) { return Reply::Hang(); });
    auto first = waiter.load(address(u"/hang/"_s), {});
    // The first request must have arrived, or the second load would have nothing under way to
    // replace.
    ASSERT_TRUE(waitUntil([&] { return !standIn.requests("/hang/").isEmpty(); }));

    auto second = waiter.load(address(u"/me.myself/"_s), {});
    EXPECT_THROW(clock.await(std::move(first)), Cancelled);
    const auto landed = clock.await(std::move(second));
    ASSERT_TRUE(landed);
    EXPECT_EQ(landed->path(), u"/me.myself/"_s);
}

TEST_F(NavWaiterTest, AFailedOrHangingLoadCouldNotOpenTheProfile)
{
    standIn.route("GET", u"/broken/"_s, [](const StandInRequest&) { return Reply::Reset(); });
    const auto broken = clock.await(waiter.load(address(u"/broken/"_s), {}));
    ASSERT_FALSE(broken);
    EXPECT_EQ(broken.error(), IGActionError::profileNotOpened());
    EXPECT_EQ(broken.error().message(), u"Could not open the profile."_s);

    standIn.route("GET", u"/hang/"_s, [](const StandInRequest&) { return Reply::Hang(); });
    auto hanging = waiter.load(address(u"/hang/"_s), {});
    ASSERT_TRUE(waitUntil([&] { return !standIn.requests("/hang/").isEmpty(); }));
    // Time passes on the test clock, so the hanging load gives up without a real minute's wait.
    clock.advance(60s);
    EXPECT_FALSE(clock.await(std::move(hanging)));
}

} // namespace
