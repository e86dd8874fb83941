#pragma once
// Routines for windows and the controls in them: invalidating an area of a
// window, and whether a control lies inside another.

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

} // namespace widgets
