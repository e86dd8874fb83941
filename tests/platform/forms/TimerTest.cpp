// Timers on the program's clock: ticking, restarting by the interval,
// exceptions going to the application, a timer freed by its own handler.
#include "platform/forms/Timer.h"
#include "platform/forms/Application.h"
#include "platform/rtl/Exceptions.h"
#include "testkit/VirtualClock.h"

#include <gtest/gtest.h>

#include <memory>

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
