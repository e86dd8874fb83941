/*
 * Keeps one process-wide registry that maps window numbers to their targets, together with the
 * posted-message queue, the focus and the capture. SendMessage calls the target's WindowMessage
 * directly. PostMessage appends to the queue, and ProcessPostedMessages later drains it through
 * FindWindowTarget, so a window released in between loses its queued messages. ReleaseWindow
 * clears that window's focus, capture, timers, region and caret without sending it any message.
 */
#include "platform/win/Window.h"

#include "platform/win/Caret.h"
#include "platform/win/MessageIds.h"
#include "platform/win/WindowRegion.h"
#include "platform/win/WindowTimers.h"

#include <deque>
#include <unordered_map>

namespace platform {
namespace {

struct WindowState {
    // Numbers start at 1 and only count up, so 0 always means no window and a released number is
    // never handed out again.
    HWND next = 1;
    std::unordered_map<HWND, IWindowTarget*> windows;
    // posted and postedTo are parallel: entry i of one goes with entry i of the other, so every
    // push, pop and clear touches both.
    std::deque<TMessage> posted;
    std::deque<HWND> postedTo;
    std::function<void()> wakeup;
    HWND focus = 0;
    HWND capture = 0;
};

WindowState& state()
{
    static WindowState s;
    return s;
}

} // namespace

HWND AllocateWindow(IWindowTarget* target)
{
    auto& s = state();
    HWND wnd = s.next++;
    s.windows[wnd] = target;
    return wnd;
}

void ReleaseWindow(HWND wnd)
{
    auto& s = state();
    // An unknown or already released number does nothing, so releasing twice is harmless.
    if (s.windows.erase(wnd) == 0)
        return;
    if (s.focus == wnd)
        s.focus = 0;
    if (s.capture == wnd)
        s.capture = 0;
    KillAllTimers(wnd);
    DropWindowRegion(wnd);
    if (GetCaretOwner() == wnd)
        DestroyCaret();
}

bool IsWindow(HWND wnd)
{
    return wnd != 0 && state().windows.count(wnd) != 0;
}

IWindowTarget* FindWindowTarget(HWND wnd)
{
    auto& w = state().windows;
    auto it = w.find(wnd);
    return it == w.end() ? nullptr : it->second;
}

LRESULT SendMessage(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    IWindowTarget* target = FindWindowTarget(wnd);
    if (!target)
        return 0;
    // Result starts at 0, so a procedure that leaves it alone makes SendMessage return 0.
    TMessage m{msg, wParam, lParam, 0};
    target->WindowMessage(m);
    return m.Result;
}

bool PostMessage(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    auto& s = state();
    if (!IsWindow(wnd))
        return false;
    const bool wasEmpty = s.posted.empty();
    s.posted.push_back(TMessage{msg, wParam, lParam, 0});
    s.postedTo.push_back(wnd);
    // The wakeup runs only when the queue goes from empty to non-empty, so one pump request covers
    // a whole burst of posts.
    if (wasEmpty && s.wakeup)
        s.wakeup();
    return true;
}

int ProcessPostedMessages()
{
    auto& s = state();
    int delivered = 0;
    while (!s.posted.empty()) {
        // The message is copied and popped before it is delivered, because the procedure may post
        // or remove messages itself; the loop re-reads the queue each time, so those new posts are
        // delivered in the same call.
        TMessage m = s.posted.front();
        HWND wnd = s.postedTo.front();
        s.posted.pop_front();
        s.postedTo.pop_front();
        // Messages for windows released meanwhile are dropped and not counted.
        if (IWindowTarget* target = FindWindowTarget(wnd)) {
            ++delivered;
            target->WindowMessage(m);
        }
    }
    return delivered;
}

bool HasPostedMessages()
{
    return !state().posted.empty();
}

void ClearPostedMessages()
{
    state().posted.clear();
    state().postedTo.clear();
}

int RemovePostedMessages(HWND wnd, UINT First, UINT Last)
{
    auto& s = state();
    std::deque<TMessage> keptMessages;
    std::deque<HWND> keptTargets;
    // The kept entries are rebuilt in order; e.g. with 0x100 for window 1 and 0x150 for window 2
    // queued, (2, 0x100, 0x1FF) removes only the second and returns 1.
    for (std::size_t i = 0; i < s.posted.size(); ++i) {
        const UINT msg = s.posted[i].Msg;
        if (msg >= First && msg <= Last && (wnd == 0 || s.postedTo[i] == wnd))
            continue;
        keptMessages.push_back(s.posted[i]);
        keptTargets.push_back(s.postedTo[i]);
    }
    const int removed = int(s.posted.size() - keptMessages.size());
    s.posted = std::move(keptMessages);
    s.postedTo = std::move(keptTargets);
    return removed;
}

void SetPostedMessageWakeup(std::function<void()> wakeup)
{
    state().wakeup = std::move(wakeup);
}

HWND GetFocus()
{
    return state().focus;
}

HWND SetFocus(HWND wnd)
{
    auto& s = state();
    // An unknown window returns 0 and leaves the focus where it was.
    if (wnd != 0 && !IsWindow(wnd))
        return 0;
    HWND old = s.focus;
    if (old == wnd)
        return old;
    if (old != 0)
        SendMessage(old, WM_KILLFOCUS, wnd, 0);
    // A handler of WM_KILLFOCUS may have destroyed the new window or moved
    // the focus elsewhere itself; then that choice stands.
    if (s.focus != old)
        return old;
    if (wnd != 0 && !IsWindow(wnd)) {
        s.focus = 0;
        return old;
    }
    // The focus is stored before WM_SETFOCUS, so GetFocus inside that handler already returns the
    // new window.
    s.focus = wnd;
    if (wnd != 0)
        SendMessage(wnd, WM_SETFOCUS, old, 0);
    return old;
}

HWND GetCapture()
{
    return state().capture;
}

HWND SetCapture(HWND wnd)
{
    auto& s = state();
    // Unlike SetFocus, an unknown window returns the current holder unchanged.
    if (wnd != 0 && !IsWindow(wnd))
        return s.capture;
    HWND old = s.capture;
    if (old == wnd)
        return old;
    // The capture changes before the old holder is told, and LParam carries the new holder (0 on
    // release); the window that gains the capture gets no message.
    s.capture = wnd;
    if (old != 0)
        SendMessage(old, WM_CAPTURECHANGED, 0, static_cast<LPARAM>(wnd));
    return old;
}

void ReleaseCapture()
{
    SetCapture(0);
}

} // namespace platform
