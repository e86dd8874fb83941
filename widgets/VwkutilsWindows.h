#pragma once
// Routines for windows and the controls in them: invalidating an area of a
// window, whether a control lies inside another, and a wait that keeps the
// program's messages flowing.

#include "platform/gdi/Geometry.h"
#include "platform/win/Messages.h"

namespace platform {
class TControl;
}

namespace widgets {

// Marks Rect (null: the whole client area) of the window for painting.
void VWKInvalidateRect(platform::HWND Wnd, const platform::TRect* Rect, bool Erase);
// True when Ancestor is Control itself or one of its parents; false for a
// nil Control.
bool VWKIsChild(platform::TControl* Control, platform::TControl* Ancestor);
// Runs the message loop (timers, paint, input) for Milliseconds or until
// the application is terminating; nothing at all for 0.
void VWKWait(unsigned Milliseconds);

} // namespace widgets
