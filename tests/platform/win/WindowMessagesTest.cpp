// Window numbers, sent and posted messages, the focus and capture moves, and
// the typed views of message parameters.
#include "platform/win/MessageIds.h"
#include "platform/win/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// A window that logs what it receives as "name:MSG(wParam)".
struct LogWindow final : IWindowTarget {
    // The window logs each message, then sets Result to twice wParam, so SendMessage's return
    // shows the call reached it. onMessage lets a test act during delivery.
    LogWindow(std::string n, std::vector<std::string>& l) : name(std::move(n)), log(l) { wnd = AllocateWindow(this); }
    ~LogWindow() { ReleaseWindow(wnd); }
    void WindowMessage(TMessage& m) override
    {
        log.push_back(name + ":" + std::to_string(m.Msg) + "(" + std::to_string(m.WParam) + ")");
        m.Result = static_cast<LRESULT>(m.WParam) * 2;
        if (onMessage)
            onMessage(m);
    }
    std::string name;
    std::vector<std::string>& log;
    HWND wnd = 0;
    std::function<void(TMessage&)> onMessage;
};

// Builds the same text the window logs, for expected logs.
std::string entry(const LogWindow& w, UINT msg, WPARAM wp)
{
    return w.name + ":" + std::to_string(msg) + "(" + std::to_string(wp) + ")";
}

class WindowMessages : public ::testing::Test {
protected:
    // The posted queue is shared by all windows. It is emptied before and after each test, and the
    // wakeup hook is removed, so no test sees another's messages.
    void SetUp() override { ClearPostedMessages(); }
    void TearDown() override
    {
        ClearPostedMessages();
        SetPostedMessageWakeup(nullptr);
    }
    std::vector<std::string> log;
};

} // namespace

TEST_F(WindowMessages, SendRunsAtOncePostWaitsForThePumpInOrder)
{
    LogWindow a("a", log), b("b", log);
    // Send delivers at once and returns the Result: 21 * 2 = 42.
    EXPECT_EQ(SendMessage(a.wnd, WM_USER, 21), 42);
    int wakeups = 0;
    SetPostedMessageWakeup([&] { ++wakeups; });
    EXPECT_TRUE(PostMessage(b.wnd, WM_USER + 1, 1));
    EXPECT_TRUE(PostMessage(a.wnd, WM_USER + 2, 2));
    // The second post finds the queue already non-empty, so the count stays 1.
    EXPECT_EQ(wakeups, 1) << "only the first message of an empty queue wakes the loop";
    // The log still holds only the sent message; the posted ones wait for the pump.
    EXPECT_EQ(log.size(), 1u);
    // A message posted while the queue is pumped is delivered in the same pump.
    a.onMessage = [&](TMessage& m) {
        if (m.Msg == WM_USER + 2)
            PostMessage(b.wnd, WM_USER + 3, 3);
    };
    // The count covers every delivery of this pump: two queued messages plus the one posted from
    // a's handler make 3.
    EXPECT_EQ(ProcessPostedMessages(), 3);
    EXPECT_EQ(log, (std::vector<std::string>{entry(a, WM_USER, 21), entry(b, WM_USER + 1, 1), entry(a, WM_USER + 2, 2),
                                             entry(b, WM_USER + 3, 3)}));
    EXPECT_FALSE(HasPostedMessages());
}

TEST_F(WindowMessages, MessagesForAWindowThatIsGoneAreDropped)
{
    HWND stale;
    {
        LogWindow a("a", log);
        stale = a.wnd;
        PostMessage(a.wnd, WM_USER, 1);
    }
    LogWindow b("b", log);
    EXPECT_NE(b.wnd, stale) << "window numbers are never reused";
    EXPECT_FALSE(PostMessage(stale, WM_USER, 2));
    // A send to a released handle reaches no window and returns 0.
    EXPECT_EQ(SendMessage(stale, WM_USER, 2), 0);
    // The message posted before a was released is dropped, not delivered.
    EXPECT_EQ(ProcessPostedMessages(), 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(WindowMessages, RemovingARangeKeepsTheOthersInOrder)
{
    LogWindow a("a", log), b("b", log);
    PostMessage(a.wnd, WM_MOUSEMOVE, 1);
    PostMessage(b.wnd, WM_LBUTTONDOWN, 2);
    PostMessage(a.wnd, WM_USER, 3);
    PostMessage(a.wnd, WM_MOUSEWHEEL, 4);
    PostMessage(b.wnd, WM_KEYDOWN, 5);
    PostMessage(a.wnd, WM_LBUTTONUP, 6);
    // a's mouse messages are MOUSEMOVE(1), MOUSEWHEEL(4) and LBUTTONUP(6). b's LBUTTONDOWN(2)
    // stays because it is another window's.
    EXPECT_EQ(RemovePostedMessages(a.wnd, WM_MOUSEFIRST, WM_MOUSELAST), 3) << "both ends of the range, one window";
    EXPECT_EQ(RemovePostedMessages(a.wnd, WM_MOUSEFIRST, WM_MOUSELAST), 0);
    PostMessage(a.wnd, WM_RBUTTONUP, 7);
    // This removes b's LBUTTONDOWN(2) and a's RBUTTONUP(7). WM_USER(3) and KEYDOWN(5) remain in
    // post order.
    EXPECT_EQ(RemovePostedMessages(0, WM_MOUSEFIRST, WM_MOUSELAST), 2) << "0 stands for every window";
    EXPECT_EQ(ProcessPostedMessages(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{entry(a, WM_USER, 3), entry(b, WM_KEYDOWN, 5)}));
}

TEST_F(WindowMessages, FocusMovesWithKillFocusThenSetFocus)
{
    LogWindow a("a", log), b("b", log);
    SetFocus(a.wnd);
    log.clear();
    // SetFocus returns the previous focus. The old window gets WM_KILLFOCUS naming the new one,
    // then the new one gets WM_SETFOCUS naming the old one.
    EXPECT_EQ(SetFocus(b.wnd), a.wnd);
    EXPECT_EQ(log, (std::vector<std::string>{entry(a, WM_KILLFOCUS, b.wnd), entry(b, WM_SETFOCUS, a.wnd)}));
    EXPECT_EQ(GetFocus(), b.wnd);
    log.clear();
    SetFocus(b.wnd);
    EXPECT_TRUE(log.empty()) << "focusing the focused window sends nothing";

    // A window that takes the focus elsewhere while losing it wins.
    LogWindow c("c", log);
    // Losing the focus to a, b moves it to c from inside its WM_KILLFOCUS. The outer SetFocus must
    // not then put the focus on a.
    b.onMessage = [&](TMessage& m) {
        if (m.Msg == WM_KILLFOCUS && m.WParam == a.wnd)
            SetFocus(c.wnd);
    };
    SetFocus(a.wnd);
    EXPECT_EQ(GetFocus(), c.wnd);
    b.onMessage = nullptr;
    // A zero handle leaves no window focused.
    SetFocus(0);
    EXPECT_EQ(GetFocus(), 0u);
}

TEST_F(WindowMessages, ReleasingAWindowDropsItsFocusAndCaptureSilently)
{
    LogWindow a("a", log);
    auto* b = new LogWindow("b", log);
    SetFocus(b->wnd);
    SetCapture(b->wnd);
    log.clear();
    // Releasing the focused, capturing window clears both without sending either window a message.
    delete b;
    EXPECT_EQ(GetFocus(), 0u);
    EXPECT_EQ(GetCapture(), 0u);
    EXPECT_TRUE(log.empty());

    SetCapture(a.wnd);
    LogWindow c("c", log);
    // Only the old captor is told, with WM_CAPTURECHANGED and wParam 0; the new captor gets
    // nothing.
    SetCapture(c.wnd);
    EXPECT_EQ(log, (std::vector<std::string>{entry(a, WM_CAPTURECHANGED, 0)}));
    ReleaseCapture();
    EXPECT_EQ(GetCapture(), 0u);
}

TEST(MessageViews, FieldsReadAndWriteTheMessageInPlace)
{
    // PointToLParam packs a signed x and y. The view's fields work on m itself, so setting XPos to
    // 12 rewrites m.LParam and keeps y at 700.
    TMessage m{WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, PointToLParam(-3, 700), 0};
    TWMMouse mouse(m);
    EXPECT_EQ(mouse.XPos, -3);
    EXPECT_EQ(mouse.YPos, 700);
    EXPECT_EQ(mouse.Keys, MK_LBUTTON | MK_SHIFT);
    mouse.XPos = 12;
    mouse.Result = 1;
    EXPECT_EQ(LParamX(m.LParam), 12);
    EXPECT_EQ(LParamY(m.LParam), 700);
    EXPECT_EQ(m.Result, 1);

    // The wheel delta sits in wParam's high word, cast to WORD, and the keys in its low word. The
    // view reads the delta back as signed, -WHEEL_DELTA.
    TMessage w{WM_MOUSEWHEEL, static_cast<WPARAM>(MakeLong(MK_CONTROL, static_cast<WORD>(-WHEEL_DELTA))), 0, 0};
    TWMMouseWheel wheel(w);
    EXPECT_EQ(wheel.WheelDelta, -WHEEL_DELTA);
    EXPECT_EQ(wheel.Keys, MK_CONTROL);

    // CharCode is a view on WParam, so clearing it clears k.WParam. KeyData reads lParam, where
    // the Alt flag was set.
    TMessage k{WM_KEYDOWN, 0x41, KF_ALTDOWN_MASK | 1, 0};
    TWMKey key(k);
    key.CharCode = 0;
    EXPECT_EQ(k.WParam, 0u);
    EXPECT_EQ(key.KeyData & KF_ALTDOWN_MASK, KF_ALTDOWN_MASK);
}
