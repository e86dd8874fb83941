#pragma once
// Lines, figures, rectangle fills and pixels on a device context, with the
// Windows pixel rules: right and bottom edges exclusive, a line leaves out
// its end point, a figure is filled with the brush and outlined with the
// pen (with a null pen the filled area is one pixel narrower and lower),
// arcs run counter-clockwise from the start radial to the end radial.
// Pen and brush mix with the destination by the context's binary raster
// operation (SetROP2); FillRect and FrameRect copy the brush.

#include "platform/gdi/Dc.h"

namespace platform {

bool LineTo(HDC dc, int x, int y);
bool Polyline(HDC dc, const TPoint* pts, int count);
bool Polygon(HDC dc, const TPoint* pts, int count);
bool Rectangle(HDC dc, int l, int t, int r, int b);
bool RoundRect(HDC dc, int l, int t, int r, int b, int w, int h);
bool Ellipse(HDC dc, int l, int t, int r, int b);
bool Arc(HDC dc, int l, int t, int r, int b, int xs, int ys, int xe, int ye);
bool Pie(HDC dc, int l, int t, int r, int b, int xs, int ys, int xe, int ye);
bool Chord(HDC dc, int l, int t, int r, int b, int xs, int ys, int xe, int ye);

int FillRect(HDC dc, const TRect& r, const TLogBrush& brush);
int FrameRect(HDC dc, const TRect& r, const TLogBrush& brush);
bool InvertRect(HDC dc, const TRect& r);
// The dotted focus frame, drawn by exclusive or: drawn twice it vanishes.
bool DrawFocusRect(HDC dc, const TRect& r);

// Regions in logical coordinates.
bool FillRgn(HDC dc, const TRegion* rgn, const TLogBrush& brush);
bool PaintRgn(HDC dc, const TRegion* rgn);
bool FrameRgn(HDC dc, const TRegion* rgn, const TLogBrush& brush, int w, int h);
bool InvertRgn(HDC dc, const TRegion* rgn);

// The colour written (black or white on a monochrome surface), or
// CLR_INVALID outside the drawable area.
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC dc, int x, int y);

namespace raster {
struct Target;
struct Span;
} // namespace raster
// Internal to the drawing files: the target of a context for writing and
// the pixel source of a brush (false where a hatch leaves the background).
bool MakeTarget(HDC dc, raster::Target& t);
bool BrushPixel(HDC dc, const TLogBrush& b, int x, int y, unsigned& out);
// The colour of a brush that paints one colour everywhere (no hatch, no
// pattern): what BrushPixel gives for every pixel.
bool PlainBrushColor(const TLogBrush& b, unsigned& color);
// Spans painted with a brush: one colour by whole runs, a hatch or a
// pattern pixel by pixel.
void PaintBrushSpans(HDC dc, raster::Target& t, const std::vector<raster::Span>& spans, const TLogBrush& b, int rop2);

} // namespace platform
