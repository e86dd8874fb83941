#pragma once
// Flood fill with the context's brush, as the Windows drawing API does it:
// from a start point through the four-connected pixels that either have one
// colour (surface fill) or do not have it (border fill), inside the
// drawable area.

#include "platform/gdi/Dc.h"

namespace platform {

enum : unsigned { FLOODFILLBORDER = 0, FLOODFILLSURFACE = 1 };

// False when nothing can be filled: no pixels, the start point outside the
// drawable area, or the start pixel already of the border colour (border
// fill) or not of the surface colour (surface fill).
bool ExtFloodFill(HDC dc, int x, int y, COLORREF color, unsigned type);
// The border fill.
bool FloodFill(HDC dc, int x, int y, COLORREF color);

} // namespace platform
