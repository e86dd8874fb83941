#pragma once
// The window registry and message delivery. A window is a number (HWND) that
// stands for one windowed control while it has a window; messages sent to it
// run the control's window procedure at once, posted ones wait in one queue
// that the program's loop (or a test) pumps. The keyboard focus and the mouse
// capture belong to windows, as on Windows.

#include "platform/win/Messages.h"

#include <functional>

namespace platform {

// What a window number leads to: the control's window procedure.
class IWindowTarget {
public:
    virtual void WindowMessage(TMessage& Message) = 0;

protected:
    ~IWindowTarget() = default;
};

// Gives target a new window number. ReleaseWindow drops it: the focus and
// the capture are taken from it without messages, its timers stop, and
// messages still queued for it are discarded when their turn comes.
HWND AllocateWindow(IWindowTarget* target);
void ReleaseWindow(HWND wnd);
bool IsWindow(HWND wnd);
IWindowTarget* FindWindowTarget(HWND wnd);

// Runs the window procedure now; 0 when the window does not exist.
LRESULT SendMessage(HWND wnd, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
// Queues the message; false when the window does not exist.
bool PostMessage(HWND wnd, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);

// Delivers queued messages, in the order they were posted, until the queue
// is empty (messages posted meanwhile are delivered too). Returns how many
// were delivered. An exception from a window procedure leaves the remaining
// messages queued and goes on to the caller.
int ProcessPostedMessages();
bool HasPostedMessages();
// Drops every queued message (tests, shutdown).
void ClearPostedMessages();
// Drops the queued messages numbered First..Last (both included) that wait
// for wnd, or for any window when wnd is 0; returns how many went.
int RemovePostedMessages(HWND wnd, UINT First, UINT Last);
// Called when a message is posted to an empty queue, so that the program's
// loop can wake up and pump it. The Qt host installs it.
void SetPostedMessageWakeup(std::function<void()> wakeup);

// Keyboard focus. SetFocus sends WM_KILLFOCUS to the window that loses it
// (WParam: the new one) and then WM_SETFOCUS to the new one (WParam: the old
// one); it returns the window that had it. SetFocus(0) takes the focus away.
HWND GetFocus();
HWND SetFocus(HWND wnd);

// Mouse capture: while a window holds it, every mouse message goes to it.
// Taking it from another window sends WM_CAPTURECHANGED to that one.
HWND GetCapture();
HWND SetCapture(HWND wnd);
void ReleaseCapture();

} // namespace platform
