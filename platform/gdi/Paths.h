#pragma once
// Paths: between BeginPath and EndPath, lines, figures and text are
// recorded instead of drawn; the path is then stroked with the pen, filled
// with the brush, widened to the area the pen would paint, or turned into a
// region. Each of these uses the path up.

#include "platform/gdi/Dc.h"
#include "platform/gdi/Region.h"

namespace platform {

bool BeginPath(HDC dc);
bool EndPath(HDC dc);
bool AbortPath(HDC dc);
bool StrokePath(HDC dc);
bool FillPath(HDC dc);
bool StrokeAndFillPath(HDC dc);
// Replaces the path by the outline of what the current pen would paint.
bool WidenPath(HDC dc);
// The inside of the closed figures of the path (device coordinates), with
// the context's fill mode; null without a finished path. The caller owns
// the region.
HRGN PathToRegion(HDC dc);

} // namespace platform
