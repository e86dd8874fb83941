#pragma once
// The usual answer of IVWKBackground::BackDrawArea: the part of the
// background bitmap under Src (a point of the implementer, mapped by its
// BackMapPoint) copied into Dest.

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Canvas.h"
#include "widgets/vwk/base/intfVWKBackGround.h"

namespace widgets {

inline bool VWKCopyBackArea(IVWKBackground* Back, platform::TCanvas* Canvas, const platform::TRect& Dest,
                            const platform::TPoint& Src)
{
    platform::TBitmap* back = Back->BackBitmap();
    if (!back)
        return false;
    const platform::TPoint at = Back->BackMapPoint(Src);
    Canvas->CopyRect(Dest, back->Canvas(), platform::Bounds(at.X, at.Y, Dest.Width(), Dest.Height()));
    return true;
}

} // namespace widgets
