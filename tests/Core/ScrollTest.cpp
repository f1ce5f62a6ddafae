/*
 * Checks how scroll events are grouped into gestures by the pauses between them.
 */
#include "Core/IGScroll.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

TEST(Scroll, AGestureBeginsOnlyAfterAPause)
{
    TestClock clock;
    IGScroll scroll(clock);
    int gestures = 0;
    QObject::connect(&scroll, &IGScroll::gestureBegan, [&] { ++gestures; });
    EXPECT_TRUE(scroll.isQuietFor(24h));

    for (int event = 0; event < 5; ++event) {
        scroll.noteScroll();
        clock.advance(100ms);
    }
    EXPECT_EQ(gestures, 1);
    EXPECT_FALSE(scroll.isQuietFor());

    // With the 100 ms after the last event this makes a pause of 250 ms.
    clock.advance(150ms);
    scroll.noteScroll();
    EXPECT_EQ(gestures, 2);
}
