// Timers on the program's clock: ticking, restarting by the interval,
// the window timers' 10 ms floor, exceptions going to the application, a
// timer freed by its own handler.
#include "platform/forms/Timer.h"
#include "platform/forms/Application.h"
#include "platform/rtl/Exceptions.h"
#include "platform/win/MessageIds.h"
#include "platform/win/Window.h"
#include "platform/win/WindowTimers.h"
#include "testkit/VirtualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace platform;

TEST(Timer, TicksOnlyWhileEnabledWithAnIntervalAndAHandler)
{
    testkit::VirtualClock clock;
    TTimer t(nullptr);
    int ticks = 0;
    t.SetInterval(100);
    clock.Advance(500);
    EXPECT_FALSE(t.Running()) << "no handler, no countdown";
    t.SetOnTimer([&](TObject* s) {
        EXPECT_EQ(s, &t);
        ++ticks;
    });
    clock.Advance(350);
    EXPECT_EQ(ticks, 3);
    t.SetEnabled(false);
    clock.Advance(500);
    EXPECT_EQ(ticks, 3);
    t.SetEnabled(true);
    t.SetInterval(0);
    clock.Advance(500);
    EXPECT_EQ(ticks, 3) << "a timer with interval 0 does not tick";
}

TEST(Timer, IntervalZeroThenValueRestartsTheCountdown)
{
    testkit::VirtualClock clock;
    TTimer t(nullptr);
    int ticks = 0;
    t.SetOnTimer([&](TObject*) { ++ticks; });
    t.SetInterval(1000);
    clock.Advance(600);
    t.SetInterval(0);
    t.SetInterval(1000);
    clock.Advance(600);
    EXPECT_EQ(ticks, 0);
    clock.Advance(400);
    EXPECT_EQ(ticks, 1);
    // Neither the same interval nor enabling an enabled timer restarts it.
    clock.Advance(600);
    t.SetInterval(1000);
    t.SetEnabled(true);
    clock.Advance(400);
    EXPECT_EQ(ticks, 2);
}

// The timer component and the window timers never fire more often than
// every 10 ms, as on the system the forms were made for: a shorter period
// is raised to it (a window timer's 0 too), 10 and longer are kept.
TEST(Timer, WindowTimersFireEveryTenMillisecondsAtMost)
{
    struct TimerWindow final : IWindowTarget {
        TimerWindow() { wnd = AllocateWindow(this); }
        ~TimerWindow() { ReleaseWindow(wnd); }
        void WindowMessage(TMessage& m) override
        {
            if (m.Msg == WM_TIMER)
                ticks.push_back(Clock::Now() - start);
        }
        HWND wnd = 0;
        Millis start = Clock::Now();
        std::vector<Millis> ticks;
    };
    struct Case {
        unsigned interval;
        Millis period;
    };
    const Case cases[] = {{0, 10}, {1, 10}, {5, 10}, {9, 10}, {10, 10}, {11, 11}, {25, 25}};
    testkit::VirtualClock clock;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        std::vector<Millis> expected;
        for (Millis t = c.period; t <= 60; t += c.period)
            expected.push_back(t);
        TimerWindow window;
        ASSERT_EQ(SetTimer(window.wnd, 1, c.interval), 1u);
        TTimer component(nullptr);
        std::vector<Millis> ticks;
        component.SetInterval(c.interval);
        component.SetOnTimer([&](TObject*) { ticks.push_back(Clock::Now() - window.start); });
        clock.Advance(60);
        EXPECT_EQ(window.ticks, expected);
        // A component whose interval is 0 does not tick.
        EXPECT_EQ(ticks, c.interval == 0 ? std::vector<Millis>{} : expected);
    }
}

TEST(Timer, ExceptionGoesToTheApplicationAndTheTimerGoesOn)
{
    testkit::VirtualClock clock;
    int handled = 0;
    AnsiString message;
    Application->OnException = [&](TObject*, std::exception_ptr e) {
        ++handled;
        try {
            std::rethrow_exception(e);
        } catch (const Exception& ex) {
            message = ex.Message;
        }
    };
    TTimer t(nullptr);
    int ticks = 0;
    t.SetInterval(100);
    t.SetOnTimer([&](TObject*) {
        ++ticks;
        throw EInvalidOperation("en panne");
    });
    clock.Advance(250);
    Application->OnException = nullptr;
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(handled, 2);
    EXPECT_EQ(message, "en panne");
}

TEST(Timer, FreedByItsOwnHandler)
{
    testkit::VirtualClock clock;
    auto* owner = new TComponent(nullptr);
    auto* t = new TTimer(owner);
    int ticks = 0;
    t->SetInterval(100);
    t->SetOnTimer([&](TObject*) {
        ++ticks;
        delete owner;
    });
    clock.Advance(1000);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(Timers::Count(), 0u);
}
