#pragma once
// The drawing flag of the bitmap drawing routine for a fill's tile mode.

#include "widgets/vwk/graphics/VwkgraphPictures.h"

#include <cstdint>

namespace widgets {

// tmCenter centres, tmStretch stretches, tmTile tiles; tmNone places the
// picture as it is (0).
std::uint16_t VWKTileMode2DSF(TVWKTileMode Mode);

} // namespace widgets
