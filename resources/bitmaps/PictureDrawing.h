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
// Draws a picture into the bitmap through a copy kept from its first
// drawing: the supervision shows the same few pictures hundreds of times,
// and drawing them from code each time made its first open slow. The
// bitmap keeps its own transparency settings, as when drawn directly.
void PaintKept(void (*paint)(platform::TBitmap*), platform::TBitmap* b);
// Frees the kept copies; the widget library's shut-down calls it, while the
// platform still exists.
void ForgetKeptPictures();
// A padlock, closed and red for a group under surveillance, open and green
// for one out of it; pending adds a small clock (asked, not yet confirmed).
void PaintPadlock(platform::TBitmap* b, bool armed, bool pending);

} // namespace resources
