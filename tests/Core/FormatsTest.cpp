#include "Core/IGFmt.h"
#include "support/TestHome.h"

using Formats = TestHome;

TEST_F(Formats, FollowTheLanguage)
{
    const Instant now = at("2026-03-10T15:00:00Z");
    const Instant lateOnNewYearsEve = at("2026-01-01T01:00:00Z");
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
    EXPECT_EQ(IGFmt::pct(-0.004), "0%");
    EXPECT_EQ(IGNum::fixed(2.25, 1), "2.2");
}
