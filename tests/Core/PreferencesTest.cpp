/*
 * Checks values that live in the settings file, namely the language, a daily limit and a per-day
 * counter, and how service addresses are built and recognised. Opening a second Settings on the
 * same file shows what was really stored.
 */
#include "Core/IGDailyLimit.h"
#include "Core/ServiceAddress.h"
#include "Core/SettingsKeys.h"
#include "support/TestHome.h"

using Preferences = TestHome;

TEST_F(Preferences, OnlyAStoredPtMeansPortugueseAndEveryChoiceIsAnnounced)
{
    EXPECT_FALSE(settings.contains(Keys::igLanguage.name));
    settings.set(Keys::igLanguage, u"pt-BR"_s);
    EXPECT_EQ(currentLanguage(), IGLanguage::en);

    int announcements = 0;
    QObject::connect(&localization, &IGLocalization::languageChanged, [&] { ++announcements; });
    localization.setLanguage(IGLanguage::pt);
    // Choosing the current language again is announced too, hence two announcements.
    localization.setLanguage(IGLanguage::pt);
    EXPECT_EQ(announcements, 2);
    EXPECT_EQ(Settings(paths.settingsFile).get(Keys::igLanguage), "pt");
}

TEST_F(Preferences, ADailyLimitStaysInItsRange)
{
    const IGDailyLimit& limit = IGDailyLimit::actions;
    // Zero and negative values read as the default of 60; others are clamped to 10 through 150, so
    // 3 gives 10 and 1000 gives 150.
    for (const auto& [stored, read] : {std::pair(0, 60), {-5, 60}, {3, 10}, {1000, 150}}) {
        settings.setValue(limit.key, stored);
        EXPECT_EQ(limit.read(settings), read);
    }
    limit.write(settings, 5);
    EXPECT_EQ(settings.value(limit.key), 10);
}

TEST_F(Preferences, TheDayCountSurvivesARestartAndEndsAtMidnightUtc)
{
    DayCounter(settings, clock, u"count", u"day").add(2);
    Settings reopened(paths.settingsFile);
    const DayCounter counter(reopened, clock, u"count", u"day");

    ASSERT_EQ(counter.startOfNextDay(), at("2026-03-11T00:00:00Z"));
    // Stops one second short of midnight, so the next second alone must end the count.
    clock.advance(counter.startOfNextDay() - clock.now() - 1s);
    EXPECT_EQ(counter.today(), 2);
    clock.advance(1s);
    EXPECT_EQ(counter.today(), 0);
}

TEST(ServiceAddressTest, AUsernameIsOneSegmentAndALookAlikeHostIsForeign)
{
    const ServiceAddress service = ServiceAddress::instagram();
    // Slash, question mark and hash are escaped, which keeps the name in one segment. A bare ".."
    // has nothing to escape and would mean the parent, so it is refused.
    EXPECT_EQ(service.url(*ServiceAddress::profilePath(u"../a?b#c"_s)).toEncoded(),
              "https://www.instagram.com/..%2Fa%3Fb%23c/");
    EXPECT_EQ(ServiceAddress::profilePath(u".."_s), std::nullopt);
    EXPECT_TRUE(service.owns(u".instagram.com"));
    EXPECT_FALSE(service.owns(u"notinstagram.com"));
}
