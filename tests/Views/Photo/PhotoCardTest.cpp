#include "Core/Language.h"
#include "Instagram/People/IGProfile.h"
#include "Instagram/People/IGProfileDirectory.h"
#include "Instagram/Photos/IGHDPhotos.h"
#include "Views/Harness/ViewTest.h"
#include "Views/Kit/IGAccountMenuModel.h"
#include "Views/Photo/IGPhotoCardModel.h"
#include "support/Service/StandInPhotoPages.h"
#include "support/Service/WebTest.h"

namespace {

/// Outlives the application, whose pages talk to it until they close.
struct StandInFirst {
    TestClock serviceClock;
    StandInService standIn{serviceClock};
};

// StandInFirst has to stay the first base. Bases are built in the order listed and destroyed in
// reverse, so the service still answers while ViewTest is torn down.
struct PhotoCardTest : StandInFirst, ViewTest {
    PhotoCardTest()
    {
        service = standIn.address();
        ana.fullName = u"Ana Lima"_s;
        standIn.accounts[u"bruno"_s].hasPhoto = false;
        logIn(services().web, standIn, clock);
        standIn.state<StandInPhotoPages>().carrier = StandInPhotoPages::Carrier::embedded;
    }

    /// Stores the profile of `username` with the stand-in's photo, and has it downloaded.
    void savePhoto(const QString& username)
    {
        IGProfile profile;
        profile.username = username;
        profile.fullName = standIn.accounts[username].fullName;
        profile.picURL = standIn.photoUrl(standIn.accounts[username]);
        services().directory.upsert(profile);
        // An ASSERT that fails here leaves only this helper, not the test that called it.
        ASSERT_FALSE(clock.await(services().directory.fetchAvatar(username, {})).isNull());
    }

    // The username is set before attach(), so the card already knows whom to load when it gets the
    // services.
    std::unique_ptr<IGPhotoCardModel> card(const QString& username)
    {
        auto model = std::make_unique<IGPhotoCardModel>();
        model->setUsername(username);
        model->attach(services());
        return model;
    }

    // True means that the attempt ended, not that it succeeded: bruno's card with the carrier
    // `nowhere` finishes without any image.
    bool finished(const IGPhotoCardModel& model)
    {
        return clock.runUntil([&] { return !model.loading(); });
    }

    StandInAccount& ana = standIn.accounts[u"ana"_s];
};

TEST_F(PhotoCardTest, ShowsTheSavedPhotoAtOnceAndTheFullSizeOneWhenItComes)
{
    savePhoto(u"ana"_s);
    const auto model = card(u"ana"_s);
    EXPECT_TRUE(model->hasBase());
    EXPECT_FALSE(model->isFullSize());
    EXPECT_TRUE(model->loading());
    EXPECT_EQ(model->hint(), u"Esc, Space, or click outside to close"_s);
    EXPECT_EQ(model->handle(), u"@ana"_s);
    EXPECT_EQ(model->displayName(), u"Ana Lima"_s);

    ASSERT_TRUE(finished(*model));
    EXPECT_TRUE(model->isFullSize());
    EXPECT_EQ(model->image().size(), QSize(1080, 1080));
    EXPECT_EQ(model->hint(), u"Esc, Space, or click outside to close"_s);

    model->copyPhoto();
    EXPECT_EQ(desktop.clipboardImage, model->hd());
    model->openInBrowser();
    EXPECT_EQ(desktop.openedPages, QList{*IGAccountMenuModel::profileUrl(standIn.address().origin, u"ana"_s)});

    // Kept for the rest of the process: a card opened again has it at once.
    standIn.forgetRequests();
    // The request log has just been emptied, so an empty list for "/ana/" proves that this second
    // card did not ask for the page again.
    const auto again = card(u"ana"_s);
    ASSERT_TRUE(finished(*again));
    EXPECT_TRUE(again->isFullSize());
    EXPECT_TRUE(standIn.requests("/ana/").isEmpty());
}

TEST_F(PhotoCardTest, WithoutAnyPhotoItKeepsTheInitialAndOffersNoCopy)
{
    standIn.state<StandInPhotoPages>().carrier = StandInPhotoPages::Carrier::nowhere;
    const auto model = card(u"bruno"_s);
    EXPECT_FALSE(model->hasImage());
    ASSERT_TRUE(finished(*model));
    EXPECT_FALSE(model->hasImage());
    EXPECT_EQ(model->hint(), u"HD photo unavailable · showing cached"_s);
    model->copyPhoto();
    EXPECT_TRUE(desktop.clipboardImage.isNull());

    services().localization.setLanguage(IGLanguage::pt);
    EXPECT_EQ(model->hint(), u"Foto em alta indisponível · mostrando a salva"_s);
}

TEST_F(PhotoCardTest, ASecondCardWhileTheProbeWorksForAnotherEndsAtOnceWithTheSavedPhoto)
{
    savePhoto(u"ana"_s);
    const auto first = card(u"bruno"_s);
    const auto second = card(u"ana"_s);
    // The clock has not run since the first card was made, so that one is still busy and the
    // second must give up within attach() rather than wait its turn.
    EXPECT_FALSE(second->loading());
    EXPECT_TRUE(second->hasBase());
    EXPECT_FALSE(second->isFullSize());
    EXPECT_EQ(second->hint(), u"HD photo unavailable · showing cached"_s);
    ASSERT_TRUE(finished(*first));
}

TEST_F(PhotoCardTest, AnotherUsernameBeginsAnew)
{
    savePhoto(u"ana"_s);
    const auto model = card(u"ana"_s);
    ASSERT_TRUE(finished(*model));
    model->setUsername(u"bruno"_s);
    // A new name on an attached model restarts the load by itself; no second attach() is needed.
    EXPECT_TRUE(model->loading());
    EXPECT_FALSE(model->isFullSize());
    EXPECT_EQ(model->handle(), u"@bruno"_s);
    ASSERT_TRUE(finished(*model));
    EXPECT_TRUE(model->isFullSize());
    EXPECT_NE(model->hd(), services().hdPhotos.cached(u"ana"_s));
}

} // namespace
