/*
 * Keeps one process-wide caret and reports each change of its look to an observer. Every change
 * runs inside change, which takes a snapshot before and after and calls the observer only when
 * they differ. The caret is shown while it has an owner and a hide count of 0. Its blink is a
 * clock timer that flips the lit phase; restartBlink starts it lit, and hiding, replacing or
 * destroying the caret stops it.
 */
#include "platform/win/Caret.h"

#include "platform/sys/Clock.h"
#include "platform/win/Window.h"

#include <utility>

namespace platform {
namespace {

struct CaretState {
    HWND owner = 0;
    int x = 0, y = 0, width = 0, height = 0;
    // Starts at 1, so a new caret stays hidden until one ShowCaret; each HideCaret adds 1.
    int hideCount = 1;
    bool on = false;
    QImage bitmap;
    bool hasBitmap = false;
    UINT blinkTime = 530;
    TimerHandle timer = 0;
    std::function<void(const TCaretInfo&, const TCaretInfo&)> observer;
};

CaretState& caretState()
{
    static CaretState s;
    return s;
}

TCaretInfo snapshot()
{
    const auto& s = caretState();
    TCaretInfo i;
    i.Owner = s.owner;
    i.X = s.x;
    i.Y = s.y;
    i.Width = s.width;
    i.Height = s.height;
    i.Visible = s.owner != 0 && s.hideCount == 0;
    i.On = i.Visible && s.on;
    // The pointer refers into the shared state and stays valid only until the bitmap is next
    // replaced or cleared.
    i.Bitmap = s.hasBitmap ? &s.bitmap : nullptr;
    return i;
}

// Runs a change and reports it when the look changed.
template <class F>
void change(F&& f)
{
    TCaretInfo before = snapshot();
    f();
    TCaretInfo after = snapshot();
    auto& s = caretState();
    const bool same = before.Owner == after.Owner && before.X == after.X && before.Y == after.Y &&
                      before.Width == after.Width && before.Height == after.Height && before.On == after.On &&
                      before.Bitmap == after.Bitmap;
    if (!same && s.observer)
        s.observer(before, after);
}

void stopBlink()
{
    auto& s = caretState();
    if (s.timer) {
        Timers::Stop(s.timer);
        s.timer = 0;
    }
}

void toggle()
{
    // Goes through change so each blink phase reaches the observer as a repaint.
    change([] { caretState().on = !caretState().on; });
}

// Starts the blink from its lit phase.
void restartBlink()
{
    auto& s = caretState();
    stopBlink();
    s.on = true;
    // No timer while there is no owner, while hidden or with a blink time of 0; a shown caret with
    // blink time 0 stays lit.
    if (s.owner != 0 && s.hideCount == 0 && s.blinkTime > 0)
        s.timer = Timers::Start(s.blinkTime, toggle);
}

bool create(HWND wnd, int w, int h, const QImage* bmp)
{
    if (!IsWindow(wnd))
        return false;
    change([&] {
        auto& s = caretState();
        stopBlink();
        s.owner = wnd;
        // A new caret starts hidden, even when the one it replaces was shown.
        s.hideCount = 1;
        s.on = false;
        s.hasBitmap = bmp != nullptr;
        s.bitmap = bmp ? *bmp : QImage();
        s.width = w;
        s.height = h;
    });
    return true;
}

} // namespace

bool CreateCaret(HWND wnd, int width, int height)
{
    return create(wnd, width, height, nullptr);
}

bool CreateCaret(HWND wnd, const QImage& bitmap)
{
    return create(wnd, bitmap.width(), bitmap.height(), &bitmap);
}

bool DestroyCaret()
{
    if (caretState().owner == 0)
        return false;
    change([] {
        auto& s = caretState();
        stopBlink();
        s.owner = 0;
        s.hideCount = 1;
        s.on = false;
        s.hasBitmap = false;
        s.bitmap = QImage();
    });
    return true;
}

bool ShowCaret(HWND wnd)
{
    auto& s = caretState();
    if (s.owner == 0 || (wnd != 0 && wnd != s.owner))
        return false;
    // An extra ShowCaret on a shown caret does not drive the count below 0.
    if (s.hideCount == 0)
        return true;
    change([] {
        auto& st = caretState();
        // Only the call that brings the count to 0 starts the blink: a caret hidden twice needs
        // two calls.
        if (--st.hideCount == 0)
            restartBlink();
    });
    return true;
}

bool HideCaret(HWND wnd)
{
    auto& s = caretState();
    if (s.owner == 0 || (wnd != 0 && wnd != s.owner))
        return false;
    change([] {
        auto& st = caretState();
        // Only the first hide stops the blink and darkens the caret; further hides only count.
        if (st.hideCount++ == 0) {
            stopBlink();
            st.on = false;
        }
    });
    return true;
}

bool SetCaretPos(int x, int y)
{
    if (caretState().owner == 0)
        return false;
    change([x, y] {
        auto& s = caretState();
        s.x = x;
        s.y = y;
        // A moved caret shows at once at its new place.
        if (s.hideCount == 0)
            restartBlink();
    });
    return true;
}

bool GetCaretPos(int& x, int& y)
{
    // The last position is returned even with no caret; the result says whether one exists.
    x = caretState().x;
    y = caretState().y;
    return caretState().owner != 0;
}

HWND GetCaretOwner()
{
    return caretState().owner;
}

UINT GetCaretBlinkTime()
{
    return caretState().blinkTime;
}

bool SetCaretBlinkTime(UINT ms)
{
    auto& s = caretState();
    if (s.blinkTime == ms)
        return true;
    s.blinkTime = ms;
    // A running timer restarts at the new period. Without one, the period applies at the next
    // start.
    if (s.timer)
        change([] { restartBlink(); });
    return true;
}

TCaretInfo CaretInfo()
{
    return snapshot();
}

void SetCaretObserver(std::function<void(const TCaretInfo&, const TCaretInfo&)> observer)
{
    caretState().observer = std::move(observer);
}

} // namespace platform
