/*
 * Checks where the backdrop puts its blips and how its rings fade, by calling the static functions
 * for hash, position and opacity directly, and takes pictures of two whole backdrops. A blip's
 * place follows from its key alone once centre and radius are given, so the same name comes back
 * to the same spot.
 */
#include "Views/Design/DSVeskelBackground.h"
#include "Views/Harness/ViewTest.h"

#include <cmath>

namespace {

qreal distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

} // namespace

TEST(Backdrop, PlacesEachKeyByItsHash)
{
    struct Case {
        const char16_t* key;
        quint64 hash;
        double degrees;
        double radius;
    };
    const Case cases[] = {
        {u"", 0x14650fb0739d0383ULL, 40.3, 0.34558},
        {u"abc", 0xe16801510db89efdULL, 290.9, 0.6841},
    };
    const QPointF center(100, 50);
    for (const Case& item : cases) {
        EXPECT_EQ(DSVeskelBackground::hashOf(item.key), item.hash);
        const QPointF at = DSVeskelBackground::position(item.key, center, 100);
        EXPECT_NEAR(distance(at, center), item.radius * 100, 1e-9);
        // atan2 answers from -180 to 180, so 360 is added and the remainder taken: 290.9 degrees
        // arrives as -69.1 and becomes 290.9 again, while 40.3 passes through 400.3.
        const double angle = std::atan2(at.y() - center.y(), at.x() - center.x()) * 180 / M_PI;
        EXPECT_NEAR(std::fmod(angle + 360, 360), item.degrees, 1e-9);
    }
    // Over the bytes of UTF-8, so that ç counts as its two bytes.
    quint64 twoBytes = 0x14650fb0739d0383ULL;
    // For each byte, first the XOR and then the multiplication, which wraps at 64 bits; the other
    // order would give another hash.
    for (const quint8 byte : {0xc3, 0xa7})
        twoBytes = (twoBytes ^ byte) * 0x100000001b3ULL;
    EXPECT_EQ(DSVeskelBackground::hashOf(u"ç"), twoBytes);
    EXPECT_EQ(DSVeskelBackground::position(u"ana", center, 80), DSVeskelBackground::position(u"ana", center, 80));
}

TEST(Backdrop, RingsFadeOutwards)
{
    EXPECT_NEAR(DSVeskelBackground::ringOpacity(1), 0.098, 1e-12);
    EXPECT_NEAR(DSVeskelBackground::ringOpacity(5), 0.05, 1e-12);
    // From ring 1 to ring 5 the opacity falls by 0.012 a ring. At that pace ring 10 would reach
    // -0.01, so the result has to stop at 0.
    EXPECT_EQ(DSVeskelBackground::ringOpacity(10), 0);
}

using Backdrops = ViewTest;

TEST_F(Backdrops, DrawTheirBlipsInsideTheOuterRing)
{
    QQuickItem* shown = show(uR"(
Row {
    spacing: 12
    DSVeskelBackground {
        width: 400; height: 200
        center: Qt.point(1, 1)
        rings: 4
        lost: ["bruno"]
        gained: ["ana", "carla"]
    }
    DSVeskelBackground {
        width: 320; height: 200
        DSTheme.forceDark: true
        lost: Array.from({length: 20}, (_, i) => "lost" + i)
        gained: Array.from({length: 20}, (_, i) => "gained" + i)
    }
}
)"_s);
    ASSERT_TRUE(shown);
    eachLook([&](const QString& look) {
        // The scene holds no translated text, so the English looks are enough.
        if (look.endsWith(u"-en"))
            shoot(u"backdrop-"_s + look);
    });
    // Blips lie between 0.2024 and 0.92 of the outer ring's radius from the centre.
    for (const QString& key : {u"ana"_s, u"bruno"_s, u"carla"_s, u"é"_s}) {
        // The centre (1, 1) is relative to the size, hence the corner (400, 200) here. The lower
        // bound is 0.22 of the radius passed in, as 0.22 * 0.92 = 0.2024.
        const qreal spread = distance(DSVeskelBackground::position(key, {400, 200}, 248 * 0.92), {400, 200});
        EXPECT_GE(spread, 0.2024 * 248 - 1e-9);
        EXPECT_LE(spread, 0.92 * 248);
    }
}
