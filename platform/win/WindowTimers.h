#pragma once
// Window timers: SetTimer makes the window receive WM_TIMER (WParam: the
// timer's id) every Elapse milliseconds of the program's clock. Setting an id
// that runs already restarts it with the new period.

#include "platform/sys/Clock.h"
#include "platform/win/Messages.h"

namespace platform {

// A window timer never fires more often than every 10 ms: a shorter period
// (0 too) is raised to it, and a longer one than the maximum is lowered.
// Code written for that floor counts on it: fifty ticks asked at "1 ms"
// last half a second, not a twentieth of one.
inline constexpr UINT USER_TIMER_MINIMUM = 0x0000000A;
inline constexpr UINT USER_TIMER_MAXIMUM = 0x7FFFFFFF;

// The period a window timer keeps for a requested one. Every timer of the
// platform that stands for a window timer (the timer component, the
// library's pool, the hint timer) takes its period from here.
Millis WindowTimerPeriod(UINT elapse);

// Returns id, or 0 when the window does not exist or id is 0.
WPARAM SetTimer(HWND wnd, WPARAM id, UINT elapse);
bool KillTimer(HWND wnd, WPARAM id);
// Stops every timer of the window (done when the window goes).
void KillAllTimers(HWND wnd);

} // namespace platform
