/*
 * Checks VWKIsChild, which walks a control's parent chain, and VWKWait, which lets time pass on a
 * virtual clock while timers keep firing.
 */
#include "widgets/vwk/graphics/VwkutilsWindows.h"

#include "platform/controls/GraphicControl.h"
#include "platform/controls/WinControl.h"
#include "platform/sys/Clock.h"
#include "testkit/VirtualClock.h"

#include <gtest/gtest.h>

using namespace widgets;
using namespace platform;

TEST(VwkutilsWindows, IsChildFollowsTheParents)
{
    TWinControl root(nullptr), panel(nullptr), other(nullptr);
    panel.SetParent(&root);
    TGraphicControl label(nullptr);
    label.SetParent(&panel);

    // A control counts as its own child; a null on either side gives false.
    EXPECT_TRUE(VWKIsChild(&label, &label));
    EXPECT_TRUE(VWKIsChild(&label, &panel));
    EXPECT_TRUE(VWKIsChild(&label, &root));
    EXPECT_FALSE(VWKIsChild(&panel, &label));
    EXPECT_FALSE(VWKIsChild(&label, &other));
    EXPECT_FALSE(VWKIsChild(nullptr, &root));
    EXPECT_FALSE(VWKIsChild(&label, nullptr));
    label.SetParent(nullptr);
    panel.SetParent(nullptr);
}

TEST(VwkutilsWindows, WaitKeepsTheTimersRunning)
{
    testkit::VirtualClock clock;
    int ticks = 0;
    const TimerHandle t = Timers::Start(30, [&] { ++ticks; });
    const Millis start = clock.Now();
    // A 30 ms timer fires 3 times during a 100 ms wait, and the wait ends after 100 ms and at most
    // 11 ms late.
    VWKWait(100);
    EXPECT_GT(clock.Now(), start + 100);
    EXPECT_LE(clock.Now(), start + 111);
    EXPECT_EQ(ticks, 3);

    // A wait of 0 returns at once, handling nothing.
    clock.Advance(0);
    const Millis before = clock.Now();
    VWKWait(0);
    EXPECT_EQ(clock.Now(), before);
    Timers::Stop(t);
}
