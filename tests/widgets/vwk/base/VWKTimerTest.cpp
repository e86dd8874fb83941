// The high-resolution timer: window-timer mode on the virtual clock, thread
// mode in real time with the ticks handed to this (the user-interface)
// thread.
#include "widgets/vwk/base/VWKTimer.h"
#include "platform/rtl/ExceptionHandoff.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtti/Published.h"
#include "testkit/VirtualClock.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

using namespace platform;
using namespace widgets;

TEST(VWKHiTimer, DefaultsAndIntervalLimits)
{
    TVWKHiTimer t(nullptr);
    EXPECT_FALSE(t.Enabled());
    EXPECT_EQ(t.Interval(), 1000u);
    EXPECT_TRUE(t.Synchronize());
    EXPECT_TRUE(t.UseThread());
    EXPECT_EQ(t.ThreadPriority(), tpNormal);
    const std::uint32_t max = t.GetInteger(0), min = t.GetInteger(1);
    EXPECT_EQ(t.GetInteger(2), 0u);
    EXPECT_LT(min, max);
    t.SetInterval(0);
    EXPECT_EQ(t.Interval(), min);
    t.SetInterval(max + 1);
    EXPECT_EQ(t.Interval(), max);
    TVWKHiTimer raw(nullptr, 0); // the constructor's interval is kept as given
    EXPECT_EQ(raw.Interval(), 0u);
}

TEST(VWKHiTimer, WindowTimerMode)
{
    testkit::VirtualClock clock;
    auto* t = new TVWKHiTimer(nullptr, 100);
    t->SetUseThread(false);
    std::vector<Millis> ticks;
    t->SetEnabled(true);
    // Enabled without a handler starts nothing.
    EXPECT_FALSE(t->WindowTimerRunning());
    t->SetOnTimer([&](TObject* sender) {
        EXPECT_EQ(sender, t);
        ticks.push_back(clock.Now());
    });
    EXPECT_TRUE(t->WindowTimerRunning());
    EXPECT_FALSE(t->ThreadRunning());
    clock.Advance(350);
    EXPECT_EQ(ticks, (std::vector<Millis>{100, 200, 300}));

    // The thread priority matters only to thread mode: the countdown goes on.
    clock.Advance(20);
    t->SetThreadPriority(tpHigher);
    clock.Advance(30);
    EXPECT_EQ(ticks.back(), 400);

    t->SetEnabled(false);
    clock.Advance(500);
    EXPECT_EQ(ticks.size(), 4u);
    delete t;
    EXPECT_EQ(Timers::Count(), 0u);
}

// As the system's multimedia timer, and unlike a window timer, it keeps a
// period under 10 ms.
TEST(VWKHiTimer, WindowTimerModeKeepsOneMillisecond)
{
    testkit::VirtualClock clock;
    TVWKHiTimer t(nullptr, 1);
    t.SetUseThread(false);
    int ticks = 0;
    t.SetOnTimer([&](TObject*) { ++ticks; });
    t.SetEnabled(true);
    clock.Advance(20);
    EXPECT_EQ(ticks, 20);
}

TEST(VWKHiTimer, TicksDuringTheHandlerAreDropped)
{
    testkit::VirtualClock clock;
    TVWKHiTimer t(nullptr, 10);
    t.SetUseThread(false);
    int calls = 0, nested = 0;
    t.SetOnTimer([&](TObject*) {
        ++calls;
        if (calls == 1) {
            // The handler takes long and pumps: the tick that fell due
            // meanwhile is dropped.
            Clock::Sleep(10);
            nested = Timers::RunDue();
        }
    });
    t.SetEnabled(true);
    clock.Advance(10);
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(calls, 1);
    clock.Advance(100);
    EXPECT_GT(calls, 1);
}

TEST(VWKHiTimer, HandlerFailuresAndSelfRemoval)
{
    testkit::VirtualClock clock;
    std::vector<AnsiString> handled;
    auto old = SetExceptionHandler([&](std::exception_ptr e) { handled.push_back(ExceptionMessage(e)); });
    {
        TVWKHiTimer t(nullptr, 50);
        t.SetUseThread(false);
        int calls = 0;
        t.SetOnTimer([&](TObject*) {
            if (++calls == 1)
                throw Exception(AnsiString("tick failed"));
        });
        t.SetEnabled(true);
        clock.Advance(200);
        EXPECT_EQ(calls, 4); // the timer keeps running
    }
    SetExceptionHandler(old);
    EXPECT_EQ(handled, std::vector<AnsiString>{"tick failed"});

    // A handler may free its own timer.
    auto* t = new TVWKHiTimer(nullptr, 50);
    t->SetUseThread(false);
    int calls = 0;
    t->SetOnTimer([&](TObject*) {
        ++calls;
        delete t;
    });
    t->SetEnabled(true);
    clock.Advance(200);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Timers::Count(), 0u);
}

namespace {

// Pumps this thread's Qt events until pred holds or the time is up.
template <class Pred>
bool PumpUntil(Pred pred, int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void PumpFor(int ms)
{
    PumpUntil([] { return false; }, ms);
}

} // namespace

TEST(VWKHiTimerRealTime, ThreadModeHandsTicksToThisThread)
{
    const auto self = std::this_thread::get_id();
    for (bool synchronize : {true, false}) {
        TVWKHiTimer t(nullptr, 10);
        t.SetSynchronize(synchronize);
        int calls = 0;
        t.SetOnTimer([&](TObject* sender) {
            EXPECT_EQ(sender, &t);
            EXPECT_EQ(std::this_thread::get_id(), self);
            ++calls;
        });
        EXPECT_FALSE(t.ThreadRunning());
        t.SetEnabled(true);
        EXPECT_TRUE(t.ThreadRunning());
        EXPECT_TRUE(PumpUntil([&] { return calls >= 3; }, 3000)) << synchronize;
        // Stopped: no tick after that, even one already handed over.
        t.SetEnabled(false);
        EXPECT_FALSE(t.ThreadRunning());
        const int at = calls;
        PumpFor(60);
        EXPECT_EQ(calls, at) << synchronize;
    }
}

TEST(VWKHiTimerRealTime, ThreadModeDropsTicksWhileUnhandled)
{
    int calls = 0;
    {
        TVWKHiTimer t(nullptr, 5);
        t.SetSynchronize(false);
        t.SetOnTimer([&](TObject*) { ++calls; });
        t.SetEnabled(true);
        // Nobody pumps for a while: the worker keeps one tick waiting, not
        // a pile of them.
        std::this_thread::sleep_for(std::chrono::milliseconds(80));
        t.SetEnabled(false);
        t.SetEnabled(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        QCoreApplication::processEvents();
        EXPECT_LE(calls, 1);
        // Switching modes moves the ticks to the window timer.
        t.SetUseThread(false);
        EXPECT_FALSE(t.ThreadRunning());
        EXPECT_TRUE(t.WindowTimerRunning());
    }
    // The timer is gone while a tick may still be queued: nothing runs.
    const int at = calls;
    PumpFor(30);
    EXPECT_EQ(calls, at);
}

TEST(VWKHiTimer, PublishedInStreamingOrder)
{
    EnsurePublished<TVWKHiTimer>();
    std::vector<AnsiString> names;
    for (const TPropInfo* p : GetPropList(TVWKHiTimer::StaticClass()))
        names.push_back(p->Name);
    EXPECT_EQ(names, (std::vector<AnsiString>{"About", "Enabled", "Interval", "OnTimer", "Synchronize", "UseThread",
                                              "ThreadPriority"}));
    TVWKHiTimer t(nullptr);
    SetEnumProp(&t, "ThreadPriority", "tpLowest");
    EXPECT_EQ(t.ThreadPriority(), tpLowest);
    SetOrdProp(&t, "Interval", 0);
    EXPECT_EQ(t.Interval(), t.GetInteger(1));
}
