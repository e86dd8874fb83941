#include "resources/bitmaps/BitmapResources.h"
#include "widgets/vwk/graphics/VWKButtonBase.h"

namespace widgets {

using namespace platform;

// The cells of the "VWKBMPGLYPH" strip, in the order of TVWKGlyphKind from
// its second value on.
void VWKGetGlyphKind(TBitmap* Bitmap, TVWKGlyphKind Kind)
{
    if (!Bitmap)
        return;
    VWKLoadBitmapResource(Bitmap, "VWKBMPGLYPH");
    const int cell = int(Kind) - 1;
    if (cell > 0 && cell < VWKGlyphCellCount) {
        // Cell by cell onto the left edge; the strip keeps its format.
        TCanvas* c = Bitmap->Canvas();
        c->CopyRect(Rect(0, 0, VWKGlyphCellWidth, VWKGlyphCellHeight), c,
                    Rect(VWKGlyphCellWidth * cell, 0, VWKGlyphCellWidth * (cell + 1), VWKGlyphCellHeight));
    }
    Bitmap->SetWidth(VWKGlyphCellWidth);
}

} // namespace widgets
