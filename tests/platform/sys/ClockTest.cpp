/*
 * Checks the timer service on a virtual clock. Timers start with an interval and a handler, and
 * advancing the clock fires each due tick at its exact time, so tests need no real waiting. A zero
 * interval stays idle, Restart begins a new countdown, and handlers may stop timers mid-run. Sleep
 * and WaitReadable move virtual time without firing handlers, which leaves RunDue to catch up
 * afterwards.
 */
#include "testkit/VirtualClock.h"

#include <gtest/gtest.h>

#include <vector>

#include <unistd.h>

using platform::Timers;

TEST(Clock, TimersFireAtTheirDueTimesOnVirtualTime)
{
    testkit::VirtualClock clock;
    std::vector<platform::Millis> ticksA, ticksB;
    Timers::Start(200, [&] { ticksA.push_back(clock.Now()); });
    Timers::Start(500, [&] { ticksB.push_back(clock.Now()); });
    clock.Advance(1000);
    // With a 200 ms period over 1000 ms the timer fires five times, and each handler sees its own
    // due time rather than the end of the advance.
    EXPECT_EQ(ticksA, (std::vector<platform::Millis>{200, 400, 600, 800, 1000}));
    EXPECT_EQ(ticksB, (std::vector<platform::Millis>{500, 1000}));
}

TEST(Clock, ZeroIntervalDoesNotTickAndRestartStartsANewCountdown)
{
    testkit::VirtualClock clock;
    int ticks = 0;
    auto h = Timers::Start(0, [&] { ++ticks; });
    clock.Advance(5000);
    EXPECT_EQ(ticks, 0);
    Timers::Restart(h, 1000);
    clock.Advance(900);
    Timers::Restart(h, 1000); // countdown starts again at 900
    clock.Advance(900);
    EXPECT_EQ(ticks, 0);
    // The restart at 900 puts the next tick at 1900. Advancing 900 stops short of it, and the next
    // 100 reach it exactly, for one tick.
    clock.Advance(100);
    EXPECT_EQ(ticks, 1);
}

TEST(Clock, AHandlerMayStopItselfAndOthers)
{
    testkit::VirtualClock clock;
    int a = 0, b = 0;
    platform::TimerHandle hb = 0;
    platform::TimerHandle ha = Timers::Start(100, [&] {
        ++a;
        Timers::Stop(ha);
        Timers::Stop(hb);
    });
    hb = Timers::Start(100, [&] { ++b; });
    clock.Advance(1000);
    EXPECT_EQ(a, 1);
    // Both timers were due at 100. a ran, stopped itself and stopped b before b's handler could
    // run, so b never ticked and no timer remains.
    EXPECT_EQ(b, 0);
    EXPECT_EQ(Timers::Count(), 0u);
}

TEST(Clock, SleepMovesVirtualTimeWithoutFiringAndLateTicksMerge)
{
    testkit::VirtualClock clock;
    int ticks = 0;
    Timers::Start(100, [&] { ++ticks; });
    platform::Clock::Sleep(1000);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(clock.Now(), 1000);
    // Ten periods passed during Sleep, yet RunDue fires the handler once, merging the missed
    // ticks, and reports 1.
    EXPECT_EQ(Timers::RunDue(), 1);
    EXPECT_EQ(ticks, 1);
}

TEST(Clock, WaitReadableOnVirtualTimeTakesNoRealTimeForTheTimeout)
{
    testkit::VirtualClock clock;
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    int ticks = 0;
    Timers::Start(100, [&] { ++ticks; });
    // On the empty pipe the 10 s timeout moves the clock forward instead of blocking.
    EXPECT_FALSE(platform::Clock::WaitReadable(fds[0], 10'000));
    EXPECT_EQ(clock.Now(), 10'000);
    EXPECT_EQ(ticks, 0); // a blocking wait runs no timer
    ASSERT_EQ(::write(fds[1], "x", 1), 1);
    EXPECT_TRUE(platform::Clock::WaitReadable(fds[0], 10'000));
    // With a byte waiting, the call returns at once and the clock stays at 10 000.
    EXPECT_EQ(clock.Now(), 10'000);
    ::close(fds[0]);
    ::close(fds[1]);
}
