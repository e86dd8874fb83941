#pragma once
// Where a window that paints its own caption puts the caption bar and its
// text, from the window's style bits and the frame metrics.

#include "platform/gdi/Geometry.h"
#include "platform/win/Messages.h"

namespace widgets {

// Bits of the Flags that VWKNCCalcDrawingArea sets.
inline constexpr int VWKNCFlagToolWindow = 4; // small caption of a tool window
inline constexpr int VWKNCFlagSysIcon = 8;    // the system icon shows at the left
inline constexpr int VWKNCFlagIconic = 16;    // the window is minimised

// CaptionRect: the caption bar in window coordinates, inside the frame.
// TextRect: the caption bar less the caption buttons that the styles show
// (close, minimise and maximise, help) and the system icon. Flags: the bits
// above. A handle that is no window gives empty rectangles and no flags.
void VWKNCCalcDrawingArea(platform::HWND Wnd, platform::TRect& CaptionRect, platform::TRect& TextRect, int& Flags);

} // namespace widgets
