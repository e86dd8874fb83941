// The timer pool, the library's timer object and the application's timer
// idents, on the virtual clock.
#include "widgets/vwk/base/VwkclassTimerPool.h"
#include "platform/rtl/ExceptionHandoff.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtti/Published.h"
#include "testkit/VirtualClock.h"
#include "widgets/vwk/base/VwkclassApplication.h"
#include "widgets/vwk/base/VwkclassTimer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace platform;
using namespace widgets;

namespace {

// Runs f and returns the Message of any Exception it raises, or a fixed text when none is raised;
// other exception types pass through.
std::string MessageOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.Message;
    }
    return "(nothing raised)";
}

} // namespace

TEST(VWKTimerPool, ItemsFireOnEveryNthTick)
{
    testkit::VirtualClock clock;
    TVWKTimerPool pool(nullptr, 50);
    std::map<int, std::vector<Millis>> fired;
    // All items share the pool's single platform timer, which ticks every 50 ms; an item fires on
    // each tick that completes its interval, so 200 fires on every fourth tick.
    for (int interval : {50, 100, 200, 1000})
        pool.AddTimer(static_cast<std::uint16_t>(interval), static_cast<std::uint16_t>(interval),
                      [&, interval](TObject* sender) {
                          EXPECT_EQ(sender, &pool);
                          fired[interval].push_back(clock.Now());
                      });
    EXPECT_TRUE(pool.Active());
    EXPECT_EQ(Timers::Count(), 1u); // one platform timer for all
    // 1000 ms is 20 ticks: 20 calls at 50, 10 at 100, 5 at 200 and one at 1000.
    clock.Advance(1000);
    EXPECT_EQ(fired[50].size(), 20u);
    EXPECT_EQ(fired[100].size(), 10u);
    EXPECT_EQ(fired[200], (std::vector<Millis>{200, 400, 600, 800, 1000}));
    EXPECT_EQ(fired[1000], (std::vector<Millis>{1000}));
}

// The pool ticks on a window timer: a minimum interval under 10 ms ticks
// every 10 ms, and its items fire at that pace.
TEST(VWKTimerPool, AMinimumUnderTenMillisecondsTicksEveryTen)
{
    testkit::VirtualClock clock;
    TVWKTimerPool pool(nullptr, 5);
    std::vector<Millis> fired;
    // The interval of 10 is two steps of the minimum 5, so the item fires on every second 10 ms
    // tick: at 20, 40 and 60.
    pool.AddTimer(1, 10, [&](TObject*) { fired.push_back(clock.Now()); });
    clock.Advance(60);
    EXPECT_EQ(fired, (std::vector<Millis>{20, 40, 60}));
}

TEST(VWKTimerPool, RefusesBadIntervalsAndDuplicateIdents)
{
    testkit::VirtualClock clock;
    TVWKTimerPool pool(nullptr, 50);
    pool.AddTimer(1, 100, nullptr);
    const std::string incompatible = "Interval not compatible with MinInterval property!";
    // Only positive multiples of MinInterval are taken: 75, 25, 0 and 130 all raise the same
    // message.
    for (int interval : {75, 25, 0, 130})
        EXPECT_EQ(MessageOf([&] { pool.AddTimer(2, static_cast<std::uint16_t>(interval), nullptr); }), incompatible)
            << interval;
    // A second item with ident 1 raises an exception and is not added, so the count stays 1.
    EXPECT_EQ(MessageOf([&] { pool.AddTimer(1, 100, nullptr); }), "Indice de liste hors limites (1)");
    EXPECT_EQ(pool.GetCount(), 1);
    // AddTimer returns the new item's index in the pool.
    EXPECT_EQ(pool.AddTimer(2, 150, nullptr), 1);
    EXPECT_EQ(pool.IndexOf(2), 1);
    EXPECT_EQ(pool.IndexOf(3), -1);
    EXPECT_EQ(pool.GetTimer(3), nullptr);

    // The default pool ticks by the second.
    TVWKTimerPool slow(nullptr);
    EXPECT_EQ(slow.MinInterval(), 1000);
    // 500 is not a multiple of 1000.
    EXPECT_EQ(MessageOf([&] { slow.AddTimer(1, 500, nullptr); }), incompatible);
}

TEST(VWKTimerPool, CallCountLimitsTheTicks)
{
    testkit::VirtualClock clock;
    TVWKTimerPool pool(nullptr, 50);
    std::vector<std::pair<int, int>> events; // ident, counter
    // The pool-wide OnTimer gets the ident and the item's call counter on each firing.
    pool.OnTimer = [&](TObject* sender, std::uint16_t ident, int counter) {
        EXPECT_EQ(sender, &pool);
        events.emplace_back(ident, counter);
    };
    // AddTimerExt takes ident, interval, enabled and call count. After its third call the item
    // switches itself off, so 2000 ms gives only three events, numbered 1 to 3.
    pool.AddTimerExt(7, 200, true, 3, nullptr);
    clock.Advance(2000);
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{7, 1}, {7, 2}, {7, 3}}));
    TVWKTimerItem* item = pool.GetTimer(7);
    EXPECT_FALSE(item->Enabled());
    EXPECT_EQ(pool.GetActiveTimers(), 0);
    // Switched on again, it counts from 0 once more.
    item->SetEnabled(true);
    EXPECT_EQ(item->Counter(), 0);
    // 1000 ms spans five ticks of 200, but the call count stops the item after three more, making
    // six events in all.
    clock.Advance(1000);
    EXPECT_EQ(events.size(), 6u);

    // CallCount 0 disables the item and keeps it off.
    item->SetCallCount(0);
    EXPECT_FALSE(item->Enabled());
    item->SetEnabled(true);
    EXPECT_FALSE(item->Enabled());
    item->SetCallCount(-5);
    // -5 is stored as -1.
    EXPECT_EQ(item->CallCount(), -1);
}

TEST(VWKTimerPool, ItemIntervals)
{
    testkit::VirtualClock clock;
    TVWKTimerPool pool(nullptr, 50);
    pool.AddTimer(1, 100, nullptr);
    TVWKTimerItem* item = pool.GetTimer(1);
    struct Case {
        int set;
        int result;
    };
    // Not a multiple of MinInterval: ignored; 0 is MinInterval.
    const Case cases[] = {{75, 100}, {150, 150}, {0, 50}, {60, 50}, {1000, 1000}};
    // Each case starts from the previous result, so 60 leaves the 50 that 0 set.
    for (const auto& c : cases) {
        item->SetInterval(static_cast<std::uint16_t>(c.set));
        EXPECT_EQ(item->Interval(), c.result) << c.set;
    }
    int ticks = 0;
    item->OnTimer = [&](TObject*) { ++ticks; };
    item->SetInterval(150);
    clock.Advance(900);
    // 900 ms at an interval of 150 gives six calls.
    EXPECT_EQ(ticks, 6);
}

TEST(VWKTimerPool, MainTimerFollowsTheItems)
{
    testkit::VirtualClock clock;
    TVWKTimerPool pool(nullptr, 50);
    // Active tracks whether the pool holds items, not whether any is enabled: it stays on with
    // both disabled and goes off, along with the platform timer, only when the last item is
    // removed.
    EXPECT_FALSE(pool.Active());
    pool.AddTimer(1, 100, nullptr);
    pool.AddTimer(2, 100, nullptr);
    EXPECT_TRUE(pool.Active());
    // Disabled items keep the platform timer running.
    pool.GetTimer(1)->SetEnabled(false);
    pool.GetTimer(2)->SetEnabled(false);
    EXPECT_TRUE(pool.Active());
    pool.RemoveTimer(1);
    EXPECT_TRUE(pool.Active());
    pool.RemoveTimer(99); // unknown: nothing
    pool.RemoveTimer(2);
    EXPECT_FALSE(pool.Active());
    EXPECT_EQ(Timers::Count(), 0u);
    // Adding while the only other item is disabled starts it again.
    pool.AddTimer(3, 100, nullptr);
    pool.GetTimer(3)->SetEnabled(false);
    pool.AddTimer(4, 100, nullptr);
    EXPECT_TRUE(pool.Active());
    EXPECT_EQ(Timers::Count(), 1u);
    // ClearTimers removes every item and stops the platform timer.
    pool.ClearTimers();
    EXPECT_FALSE(pool.Active());
    EXPECT_EQ(pool.GetCount(), 0);
    EXPECT_EQ(Timers::Count(), 0u);
}

TEST(VWKTimerPool, MinIntervalChangesOnlyWhileLoading)
{
    TVWKTimerPool pool(nullptr, 50);
    // Outside loading the minimum does not change.
    pool.SetInterval(100);
    EXPECT_EQ(pool.MinInterval(), 50);
    pool.SetLoading(true);
    pool.SetInterval(100);
    pool.SetInterval(0); // would divide by nothing: ignored
    pool.SetLoading(false);
    // The 100 set during loading stands once loading ends.
    EXPECT_EQ(pool.MinInterval(), 100);
}

TEST(VWKTimerPool, HandlersMayRemoveItemsDuringTheTick)
{
    testkit::VirtualClock clock;
    TVWKTimerPool pool(nullptr, 50);
    std::vector<std::string> order;
    // At 50 ms item 1 removes itself and item 2 during the tick, yet the tick still reaches item
    // 3; at 100 ms only item 3 is left.
    pool.AddTimer(1, 50, [&](TObject*) {
        order.push_back("1");
        pool.RemoveTimer(1); // itself
        pool.RemoveTimer(2); // the next one
    });
    pool.AddTimer(2, 50, [&](TObject*) { order.push_back("2"); });
    pool.AddTimer(3, 50, [&](TObject*) { order.push_back("3"); });
    clock.Advance(100);
    EXPECT_EQ(order, (std::vector<std::string>{"1", "3", "3"}));
    EXPECT_EQ(pool.GetCount(), 1);
}

TEST(VWKTimerPool, ExceptionGoesToTheHandlerAndTheTicksGoOn)
{
    testkit::VirtualClock clock;
    std::vector<std::string> handled;
    // An exception from an item's handler goes to the exception hook; the old hook is returned and
    // restored afterwards.
    auto old = SetExceptionHandler([&](std::exception_ptr e) { handled.push_back(ExceptionMessage(e)); });
    TVWKTimerPool pool(nullptr, 50);
    int ticks = 0;
    pool.AddTimer(1, 100, [&](TObject*) {
        ++ticks;
        if (ticks == 1)
            throw Exception(AnsiString("boom"));
    });
    clock.Advance(400);
    SetExceptionHandler(old);
    EXPECT_EQ(handled, (std::vector<std::string>{"boom"}));
    // The throw on the first call at 100 ms does not stop the later ticks: 400 ms gives four
    // calls.
    EXPECT_EQ(ticks, 4);
}

TEST(VWKTimerItem, NeedsPoolAndList)
{
    TVWKTimerPool pool(nullptr, 50);
    std::vector<TVWKTimerItem*> list;
    // A null pool raises this message and a null list an EInvalidOperation; a valid item adds
    // itself to the list, starts with an interval of 1000 and removes itself when destroyed.
    EXPECT_EQ(MessageOf([&] { TVWKTimerItem item(nullptr, &list, 1); }), "TVWKTimerItem: Invalid Owner or List");
    EXPECT_THROW(TVWKTimerItem(&pool, nullptr, 1), EInvalidOperation);
    {
        TVWKTimerItem item(&pool, &list, 1);
        EXPECT_EQ(list.size(), 1u);
        EXPECT_EQ(item.Interval(), 1000);
    }
    EXPECT_TRUE(list.empty());
}

TEST(VWKTimer, GlobalTimersRunAtMultiplesOf50)
{
    testkit::VirtualClock clock;
    struct Case {
        int interval;
        bool global;
        std::vector<Millis> ticks; // within 450 ms
    };
    // A global timer runs on the application's pool at its interval rounded up to a multiple of
    // 50, so 120 ticks at 150, 300 and 450; a timer of its own keeps 120 exactly.
    const Case cases[] = {
        {120, true, {150, 300, 450}},
        {100, true, {100, 200, 300, 400}},
        {50, true, {50, 100, 150, 200, 250, 300, 350, 400, 450}},
        {120, false, {120, 240, 360}},
        {200, false, {200, 400}},
    };
    for (const auto& c : cases) {
        std::vector<Millis> ticks;
        const Millis start = clock.Now();
        TVWKTimer* timer = nullptr;
        timer = new TVWKTimer(
            static_cast<std::uint16_t>(c.interval),
            [&](TObject* sender) {
                EXPECT_EQ(sender, timer);
                ticks.push_back(clock.Now() - start);
            },
            true, c.global);
        // PoolIdent is non-zero only for a timer on the pool.
        EXPECT_EQ(timer->PoolIdent() != 0, c.global);
        clock.Advance(450);
        EXPECT_EQ(ticks, c.ticks) << c.interval << (c.global ? " global" : " own");
        delete timer;
        // Deleting the timer removes its pool item and leaves no platform timer.
        EXPECT_EQ(VWKApplication->TimerPool()->GetCount(), 0);
        EXPECT_EQ(Timers::Count(), 0u);
    }
}

TEST(VWKTimer, SwitchesAndIntervalChanges)
{
    testkit::VirtualClock clock;
    for (bool global : {true, false}) {
        int ticks = 0;
        // Created disabled by the third argument, it does not tick until SetEnabled.
        TVWKTimer timer(
            100, [&](TObject*) { ++ticks; }, false, global);
        clock.Advance(500);
        EXPECT_EQ(ticks, 0);
        timer.SetEnabled(true);
        clock.Advance(500);
        EXPECT_EQ(ticks, 5);
        // Rounded up on the pool as at creation: 130 runs at 150.
        timer.SetInterval(global ? 130 : 150);
        ticks = 0;
        clock.Advance(600);
        // 600 ms at 150 gives four ticks in both modes.
        EXPECT_EQ(ticks, 4) << global;
        timer.SetEnabled(false);
        clock.Advance(600);
        EXPECT_EQ(ticks, 4);
        // Moving between the pool and its own timer keeps it running.
        timer.SetEnabled(true);
        timer.SetGlobal(!global);
        ticks = 0;
        clock.Advance(600);
        EXPECT_EQ(ticks, 4);
    }
    EXPECT_EQ(Timers::Count(), 0u);
}

TEST(VWKTimer, RefusedByAFullPool)
{
    testkit::VirtualClock clock;
    // A zero interval cannot go on the pool.
    EXPECT_EQ(MessageOf([] { TVWKTimer t(0, nullptr, true, true); }), "Pas assez de timers disponibles");
    // PoolInterval rounds up to a multiple of 50, so 1 becomes 50; for 65535 the next multiple,
    // 65550, would not fit in 16 bits, and the result is 65500.
    EXPECT_EQ(TVWKTimer::PoolInterval(65535), 65500);
    EXPECT_EQ(TVWKTimer::PoolInterval(1), 50);
}

TEST(VWKApplication, TimerIdentsLowestFirstAndReused)
{
    testkit::VirtualClock clock;
    TVWKApplication& app = *VWKApplication;
    // Application idents start at 0xFD01, and each new timer takes the lowest free one, so the
    // removed 0xFD02 is handed out again.
    const std::uint16_t a = app.AddTimer(100, nullptr);
    const std::uint16_t b = app.AddTimer(100, nullptr);
    // AddTimerExt takes interval, enabled and call count; this timer starts off with a call count
    // of 2.
    const std::uint16_t c = app.AddTimerExt(100, false, 2, nullptr);
    EXPECT_EQ(a, 0xFD01);
    EXPECT_EQ(b, 0xFD02);
    EXPECT_EQ(c, 0xFD03);
    EXPECT_FALSE(app.GetTimer(c)->Enabled());
    EXPECT_EQ(app.GetTimer(c)->CallCount(), 2);
    app.RemoveTimer(b);
    EXPECT_EQ(app.GetTimer(b), nullptr);
    EXPECT_EQ(app.AddTimer(200, nullptr), 0xFD02);
    // Refused by the pool: 0, and the ident stays free.
    EXPECT_EQ(app.AddTimer(75, nullptr), 0);
    EXPECT_EQ(app.AddTimer(100, nullptr), 0xFD04);
    app.RemoveTimer(5); // not an application ident: ignored
    for (std::uint16_t id : {a, b, c, std::uint16_t(0xFD04)})
        app.RemoveTimer(id);
    EXPECT_EQ(app.TimerPool()->GetCount(), 0);

    // 250 idents at most, none handed out twice.
    std::vector<std::uint16_t> all;
    // 0xFD01 to 0xFDFA is 250 idents; a 251st request returns 0.
    for (int i = 0; i < 250; ++i)
        all.push_back(app.AddTimer(50, nullptr));
    EXPECT_EQ(all.front(), 0xFD01);
    EXPECT_EQ(all.back(), 0xFDFA);
    EXPECT_EQ(app.AddTimer(50, nullptr), 0);
    for (std::uint16_t id : all)
        app.RemoveTimer(id);
    EXPECT_EQ(app.TimerPool()->GetCount(), 0);
    EXPECT_FALSE(app.TimerPool()->Active());
}

TEST(VWKTimerPool, MinIntervalStreamsWhileLoading)
{
    // The published list is About, MinInterval and OnTimer, in that order. A MinInterval streamed
    // in while loading takes effect at Loaded; one set afterwards is ignored.
    EnsurePublished<TVWKTimerPool>();
    std::vector<AnsiString> names;
    for (const TPropInfo* p : GetPropList(TVWKTimerPool::StaticClass()))
        names.push_back(p->Name);
    EXPECT_EQ(names, (std::vector<AnsiString>{"About", "MinInterval", "OnTimer"}));
    TVWKTimerPool pool(nullptr);
    pool.SetLoading(true);
    SetOrdProp(&pool, "MinInterval", 250);
    pool.Loaded();
    EXPECT_EQ(pool.MinInterval(), 250);
    SetOrdProp(&pool, "MinInterval", 500);
    EXPECT_EQ(pool.MinInterval(), 250);
}
