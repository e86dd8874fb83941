#pragma once
// Window timers: SetTimer makes the window receive WM_TIMER (WParam: the
// timer's id) every Elapse milliseconds of the program's clock. Setting an id
// that runs already restarts it with the new period.

#include "platform/win/Messages.h"

namespace platform {

// Returns id, or 0 when the window does not exist or id is 0.
WPARAM SetTimer(HWND wnd, WPARAM id, UINT elapse);
bool KillTimer(HWND wnd, WPARAM id);
// Stops every timer of the window (done when the window goes).
void KillAllTimers(HWND wnd);

} // namespace platform
