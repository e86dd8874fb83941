/*
 * Maps each tile mode to the bitmap drawing flag; tmNone and any unlisted value give 0.
 */
#include "widgets/vwk/graphics/VWKShapeBase.h"

#include "widgets/vwk/graphics/VwkutilsBitmaps.h"

namespace widgets {

std::uint16_t VWKTileMode2DSF(TVWKTileMode Mode)
{
    switch (Mode) {
    case tmCenter: return bdoCenter;
    case tmStretch: return bdoStretch;
    case tmTile: return bdoTile;
    case tmNone: break;
    }
    return 0;
}

} // namespace widgets
