#pragma once
// The desktop's screens as the program sees them: the primary screen's
// size and working area (without panels), the working area at a point and
// the colour depth. Every layer asks here, never Qt directly, so that one
// rule answers "how big is the screen"; without a display (no GUI
// application) the standard 1024 x 768 of the system metrics stands in.

#include "platform/gdi/Geometry.h"

namespace platform {

// The primary screen's rectangle.
TRect PrimaryScreenRect();
// The part of the primary screen that windows may use.
TRect PrimaryWorkArea();
// The working area of the screen that holds Point; false when no screen
// holds it.
bool WorkAreaAt(TPoint Point, TRect& Area);
// Bits per pixel of the primary screen.
int ScreenColorDepth();

} // namespace platform
