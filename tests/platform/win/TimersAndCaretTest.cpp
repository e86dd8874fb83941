// Window timers and the caret's blink run on the program's clock; here the
// clock is virtual and the test moves it.
#include "platform/win/Caret.h"
#include "platform/win/MessageIds.h"
#include "platform/win/Window.h"
#include "platform/win/WindowTimers.h"
#include "testkit/VirtualClock.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

// The window registers itself as a message target for its lifetime. It logs each WM_TIMER's id
// with the virtual time at delivery.
struct TimerWindow final : IWindowTarget {
    TimerWindow() { wnd = AllocateWindow(this); }
    ~TimerWindow() { ReleaseWindow(wnd); }
    void WindowMessage(TMessage& m) override
    {
        if (m.Msg == WM_TIMER)
            ticks.emplace_back(m.WParam, Clock::Now());
    }
    HWND wnd = 0;
    std::vector<std::pair<WPARAM, Millis>> ticks;
};

using Ticks = std::vector<std::pair<WPARAM, Millis>>;

} // namespace

TEST(WindowTimers, TickOnTheClockUntilKilled)
{
    // The virtual clock feeds Clock::Now, and Advance fires timers that fall due in time order.
    // With periods of 100 and 250, advancing 300 gives id 7 at 100, 200 and 300, and id 8 at 250
    // between them.
    testkit::VirtualClock clock;
    TimerWindow w;
    EXPECT_EQ(SetTimer(w.wnd, 7, 100), 7u);
    EXPECT_EQ(SetTimer(w.wnd, 8, 250), 8u);
    clock.Advance(300);
    EXPECT_EQ(w.ticks, (Ticks{{7, 100}, {7, 200}, {8, 250}, {7, 300}}));

    w.ticks.clear();
    // The restart counts from now (300). With a period of 50, an advance of 120 reaches 420 and
    // fires at 350 and 400.
    SetTimer(w.wnd, 7, 50); // same id: restarted with the new period
    EXPECT_TRUE(KillTimer(w.wnd, 8));
    EXPECT_FALSE(KillTimer(w.wnd, 8));
    clock.Advance(120);
    EXPECT_EQ(w.ticks, (Ticks{{7, 350}, {7, 400}}));

    // A null window gets no timer, and 0 is returned instead of the id.
    EXPECT_EQ(SetTimer(0, 1, 10), 0u) << "no window, no timer";
}

TEST(WindowTimers, StopWhenTheWindowGoes)
{
    testkit::VirtualClock clock;
    // The count is compared, not required to be zero, since other tests may leave timers.
    // Releasing the window must remove both of its timers.
    std::size_t before = Timers::Count();
    {
        TimerWindow w;
        SetTimer(w.wnd, 1, 10);
        SetTimer(w.wnd, 2, 10);
    }
    EXPECT_EQ(Timers::Count(), before);
    clock.Advance(100); // nothing left to fire at a window that is gone
}

TEST(Caret, HidesNestAndBlinksWhileShown)
{
    testkit::VirtualClock clock;
    TimerWindow w;
    std::vector<bool> phases;
    // The observer receives the old and the new caret state; only the new On phase is recorded.
    SetCaretObserver([&](const TCaretInfo&, const TCaretInfo& now) { phases.push_back(now.On); });
    UINT savedBlink = GetCaretBlinkTime();
    // With a 100 ms blink, showing at t lights the caret, and 250 ms then bring off at 100 and on
    // at 200. The old blink time is restored at the end.
    SetCaretBlinkTime(100);

    ASSERT_TRUE(CreateCaret(w.wnd, 1, 13));
    EXPECT_FALSE(CaretInfo().Visible) << "a new caret is hidden";
    phases.clear();
    ShowCaret(w.wnd);
    EXPECT_TRUE(CaretInfo().On);
    clock.Advance(250);
    EXPECT_EQ(phases, (std::vector<bool>{true, false, true}));

    // Hides nest as a count, and each show undoes one hide.
    HideCaret(w.wnd);
    HideCaret(w.wnd);
    ShowCaret(w.wnd);
    EXPECT_FALSE(CaretInfo().Visible) << "two hides need two shows";
    phases.clear();
    clock.Advance(300);
    EXPECT_TRUE(phases.empty()) << "a hidden caret does not blink";
    ShowCaret(w.wnd);
    EXPECT_TRUE(CaretInfo().On);

    // A move lights the caret at once and restarts its period.
    clock.Advance(100);
    // After one full period the caret is in its off phase.
    EXPECT_FALSE(CaretInfo().On);
    SetCaretPos(5, 2);
    EXPECT_TRUE(CaretInfo().On);
    EXPECT_EQ(CaretInfo().X, 5);
    // The move restarted the period at this instant, so 99 ms later the caret is still lit.
    clock.Advance(99);
    EXPECT_TRUE(CaretInfo().On);

    // An offset handle stands for a window that does not own the caret.
    EXPECT_FALSE(ShowCaret(w.wnd + 1000)) << "only the owner shows its caret";
    EXPECT_TRUE(DestroyCaret());
    EXPECT_EQ(GetCaretOwner(), 0u);
    SetCaretObserver(nullptr);
    SetCaretBlinkTime(savedBlink);
}

TEST(Caret, GoesWithItsWindow)
{
    // The window is on the heap so it can be deleted mid-test. Its caret must go with it.
    auto* w = new TimerWindow;
    CreateCaret(w->wnd, 2, 10);
    ShowCaret(w->wnd);
    delete w;
    EXPECT_EQ(GetCaretOwner(), 0u);
    EXPECT_FALSE(CaretInfo().Visible);
}
