/*
 * Checks the text that the date, duration, percentage, number and count formatters produce, in
 * English and Portuguese where the wording differs. The tests share the fixture's localization
 * object, whose current language the formatters read when they are called, so the language has to
 * be set before the text is built. Instants are fixed and the current time is passed in, which
 * keeps the results independent of the clock.
 */
#include "Core/IGFmt.h"
#include "support/TestHome.h"

using Formats = TestHome;

TEST_F(Formats, FollowTheLanguage)
{
    const Instant now = at("2026-03-10T15:00:00Z");
    // Already January 1 in UTC, but expected as Dec 31, 2025, so the case holds only in a local
    // time zone more than one hour behind UTC.
    const Instant lateOnNewYearsEve = at("2026-01-01T01:00:00Z");
    // Each case stores a callable, not a finished string, so that the same call can run once per
    // language. Partial units are dropped: 71 hours give 2 days, and 200 minutes ahead give 3
    // hours.
    const std::tuple<std::function<QString()>, const char*, const char*> cases[] = {
        {[&] { return IGFmt::range(lateOnNewYearsEve, now, now); }, "between Dec 31, 2025 and Mar 10",
         "entre 31 de dez. de 2025 e 10 de mar."},
        {[&] { return IGFmt::dayLong(now); }, "March 10, 2026", "10 de março de 2026"},
        {[&] { return IGFmt::duration(now, now - 48h); }, "less than 1 day", "menos de 1 dia"},
        {[&] { return IGFmt::duration(now - 71h, now); }, "2 days", "2 dias"},
        {[&] { return IGFmt::duration(at("2025-02-18T15:00:00Z"), now); }, "1 yr", "1 ano"},
        {[&] { return IGFmt::duration(at("2024-02-10T15:00:00Z"), now); }, "2 yrs and 1 mo", "2 anos e 1 mês"},
        {[&] { return IGFmt::relative(now, now); }, "now", "agora"},
        {[&] { return IGFmt::relative(now + 200min, now); }, "in 3 hours", "em 3 horas"},
        {[&] { return IGFmt::relative(now - 25h, now); }, "yesterday", "ontem"},
        {[&] { return IGFmt::relative(now - 15 * 24h, now); }, "2 weeks ago", "há 2 semanas"},
        {[] { return IGNum::compact(999); }, "999", "999"},
        {[] { return IGNum::compact(1234); }, "1.2K", "1,2\u00a0mil"},
        {[] { return IGNum::grouped(1234567); }, "1,234,567", "1.234.567"},
    };
    for (const auto& [format, english, portuguese] : cases) {
        localization.setLanguage(IGLanguage::en);
        EXPECT_EQ(format(), english);
        localization.setLanguage(IGLanguage::pt);
        EXPECT_EQ(format(), portuguese);
    }
}

TEST_F(Formats, PercentagesRoundHalvesAwayFromZero)
{
    EXPECT_EQ(IGFmt::pct(0.125), "13%");
    EXPECT_EQ(IGFmt::pct(-0.125), "-13%");
    // -0.4 percent rounds to zero and must lose its minus sign.
    EXPECT_EQ(IGFmt::pct(-0.004), "0%");
    // Unlike pct, fixed does not move this half away from zero: 2.25 becomes 2.2, not 2.3.
    EXPECT_EQ(IGNum::fixed(2.25, 1), "2.2");
}

TEST_F(Formats, DurationsCountYearsAndMonthsOrElseDays)
{
    localization.setLanguage(IGLanguage::en);
    const Instant start = at("2026-01-10T12:00:00Z");
    const std::pair<Instant, const char*> cases[] = {
        {start, "less than 1 day"},
        {start - 24h, "less than 1 day"}, // an end before the start
        {start + 24h, "1 day"},
        {at("2026-02-10T12:00:00Z"), "1 mo"},
        {at("2026-02-20T12:00:00Z"), "1 mo"}, // days never join months
        {at("2027-02-10T12:00:00Z"), "1 yr and 1 mo"},
        {at("2027-01-30T12:00:00Z"), "1 yr"},
    };
    for (const auto& [end, text] : cases)
        EXPECT_EQ(IGFmt::duration(start, end), QLatin1StringView(text));
}

TEST_F(Formats, DaysShowTheYearOutsideTheCurrentOne)
{
    localization.setLanguage(IGLanguage::en);
    const Instant now = at("2026-06-10T15:00:00Z");
    EXPECT_EQ(IGFmt::day(at("2026-03-01T15:00:00Z"), now), u"Mar 1"_s);
    EXPECT_EQ(IGFmt::day(at("2027-03-01T15:00:00Z"), now), u"Mar 1, 2027"_s);
    // The bounds stay in argument order, even when the first is the later one.
    EXPECT_EQ(IGFmt::range(at("2026-03-08T15:00:00Z"), at("2026-03-01T15:00:00Z"), now), u"between Mar 8 and Mar 1"_s);
    EXPECT_EQ(IGFmt::pct(0.995), IGFmt::pct(1));
    EXPECT_EQ(IGFmt::pct(0), u"0%"_s);
    EXPECT_EQ(IGFmt::pct(0.005), u"1%"_s);
}

TEST_F(Formats, ACountTakesTheSingularForOneAndMinusOneOnly)
{
    // 21 shows that the whole number decides, not its last digit, and 0 takes the plural in
    // Portuguese too.
    const std::tuple<qint64, const char*, const char*> cases[] = {
        {1, "1 account", "1 conta"},      {-1, "-1 account", "-1 conta"},   {0, "0 accounts", "0 contas"},
        {2, "2 accounts", "2 contas"},    {-2, "-2 accounts", "-2 contas"}, {11, "11 accounts", "11 contas"},
        {21, "21 accounts", "21 contas"},
    };
    for (const auto& [count, english, portuguese] : cases) {
        const auto text = [count] {
            return localizedCount(count, u"%1 account", u"%1 accounts", u"%1 conta", u"%1 contas").arg(count);
        };
        localization.setLanguage(IGLanguage::en);
        EXPECT_EQ(text(), english);
        localization.setLanguage(IGLanguage::pt);
        EXPECT_EQ(text(), portuguese);
    }
}
