#pragma once
// The style bits of a window as the desktop knows them: caption, frame,
// system menu and caption buttons, tool window. For a form they follow its
// BorderStyle, BorderIcons and WindowState, also for a top-level form,
// whose frame the desktop draws (our own window tree leaves those bits out
// of its non-client area); other windows report what they were made with.

#include "platform/controls/WinControl.h"

namespace platform {

inline constexpr DWORD WS_POPUP = 0x80000000;
inline constexpr DWORD WS_MINIMIZE = 0x20000000;
inline constexpr DWORD WS_MAXIMIZE = 0x01000000;
inline constexpr DWORD WS_SYSMENU = 0x00080000;
inline constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
inline constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
inline constexpr DWORD WS_EX_TOOLWINDOW = 0x00000080;
inline constexpr DWORD WS_EX_CONTEXTHELP = 0x00000400;

inline constexpr int GWL_EXSTYLE = -20;
inline constexpr int GWL_STYLE = -16;

// GWL_STYLE or GWL_EXSTYLE of a window; 0 for no window or another index.
DWORD GetWindowLong(HWND Wnd, int Index);
bool IsIconic(HWND Wnd);

} // namespace platform
