#pragma once
// What the program's pictures drawn from code share: a fresh bitmap on its
// background, pen and brush in one call, and the padlock of the groups.
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Canvas.h"

namespace resources {

// The glyphs' transparent colour (their bottom-left pixel).
inline constexpr platform::TColor kTransparentOlive = 0x008080;

// Sizes the bitmap (24 bits), fills it with background and returns its canvas.
platform::TCanvas* StartPicture(platform::TBitmap* b, int w, int h, platform::TColor background = kTransparentOlive);
void PenAndBrush(platform::TCanvas* c, platform::TColor pen, platform::TColor brush);
// A padlock, closed and red for a group under surveillance, open and green
// for one out of it; pending adds a small clock (asked, not yet confirmed).
void PaintPadlock(platform::TBitmap* b, bool armed, bool pending);

} // namespace resources
