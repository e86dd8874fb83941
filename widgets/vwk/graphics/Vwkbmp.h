#pragma once
// Pixel routines over the rows of 24- and 32-bit bitmaps: grey scale,
// mirroring, inversion, brightness, the blend of two bitmaps and a region of
// the pixels that differ from a key colour. Within a pixel the bytes are
// blue, green, red; the fourth byte of a 32-bit pixel is never touched.
//
// A rectangle R names the source pixels (rows Top..Bottom-1, columns
// Left..Right-1); the pixel (R.Left + j, R.Top + k) lands at (P.X + j,
// P.Y + k) of the destination unless the routine mirrors. Source and
// destination may be the same bitmap. Pixels whose source or destination
// lies outside its bitmap are skipped: nothing is read or written beyond a
// bitmap's rows and columns.

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Region.h"
#include "platform/rtl/Exceptions.h"

#include <cstdint>

namespace widgets {

using platform::HRGN;
using platform::TBitmap;
using platform::TColor;
using platform::TPoint;
using platform::TRect;

// A brightness change, -255..255.
using TVWKBrightness = std::int16_t;

class EVWKWrongPixelFormat : public platform::Exception {
public:
    using platform::Exception::Exception;
};
// Declared for the unit's users; no routine raises it.
class EVWKWrongBmpSize : public platform::Exception {
public:
    using platform::Exception::Exception;
};

// Bitmaps in a format other than pf24bit and pf32bit are not processed by
// the one-source routines: Dest becomes a copy of Source (R and P ignored).
// Otherwise Dest takes Source's pixel format first.
void VWKBMPGrayScale(TBitmap* Source, const TRect& R, TBitmap* Dest, TPoint P);
void VWKBMPFlipVertical(TBitmap* Source, const TRect& R, TBitmap* Dest, TPoint P);
void VWKBMPFlipHorizonzal(TBitmap* Source, const TRect& R, TBitmap* Dest, TPoint P);
void VWKBMPInvert(TBitmap* Source, const TRect& R, TBitmap* Dest, TPoint P);
void VWKBMPBrightness(TBitmap* Source, const TRect& R, TBitmap* Dest, TPoint P, TVWKBrightness Delta);
// As VWKBMPBrightness, leaving the pixels of the colour Except (all three
// channels equal to it) as they are.
void VWKBmpBrightnessEC(TBitmap* Source, const TRect& R, TBitmap* Dest, TPoint P, TVWKBrightness Delta, TColor Except);
// Target pixel (TargetPoint + (j, k)) := Alpha * Source1 (R.TopLeft + (j, k))
// + (1 - Alpha) * Source2 (P + (j, k)). EVWKWrongPixelFormat, before any
// change, when a bitmap is not pf24bit or pf32bit.
void VWKBMPAlphaBlend(TBitmap* Source1, TBitmap* Source2, const TRect& R, TPoint P, TBitmap* Target, float Alpha,
                      TPoint TargetPoint);
// The region of the pixels whose colour differs from Colour (24 and 32 bits;
// for other formats, the region of the pixels of Colour); null when there is
// none. The caller owns the region.
HRGN VWKBmpCreateRgn(TBitmap* Bitmap, TColor Colour);

} // namespace widgets
