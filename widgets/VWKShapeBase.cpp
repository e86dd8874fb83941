/*
 * Maps a tile mode to one flag value; tmNone and any unlisted mode give 0.
 */
#include "widgets/VWKShapeBase.h"

namespace widgets {

std::uint16_t VWKTileMode2DSF(TVWKTileMode Mode)
{
    switch (Mode) {
    case tmCenter:
        return 0x0008;
    case tmStretch:
        return 0x0010;
    case tmTile:
        return 0x0020;
    case tmNone:
        break;
    }
    return 0;
}

} // namespace widgets
