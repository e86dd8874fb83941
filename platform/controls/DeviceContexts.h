#pragma once
// Device contexts for drawing on a window outside its paint, as the
// Windows GetDC and GetWindowDC hand them out: they draw into the host's
// retained picture of the top-level window, clipped to the visible part of
// the window (its client area for GetDC, all of it for GetWindowDC), and
// the host shows each drawing as it is made. Without a host they draw
// nowhere.

#include "platform/gdi/Dc.h"
#include "platform/win/Messages.h"

namespace platform {

class TWinControl;
class TControlCanvas;

// Origin at the client area's top-left; null when the window does not exist.
HDC GetDC(HWND Wnd);
// Origin at the window's top-left (the non-client border included).
HDC GetWindowDC(HWND Wnd);
int ReleaseDC(HWND Wnd, HDC DC);

// Canvases of controls keep a window context between drawings; the host
// frees them all before each paint and after each input, as Windows
// frees them when the program is idle.
void RegisterCanvasDC(TControlCanvas* Canvas);
void UnregisterCanvasDC(TControlCanvas* Canvas);
void FreeDeviceContexts();
// Frees the contexts that draw on one window (its window is going).
void FreeDeviceContextsOf(TWinControl* Control);

} // namespace platform
