#pragma once
// The pixel rules of the drawing layer, written out: spans of filled shapes
// (pixel centres inside, right and bottom edges exclusive), lines that leave
// out their end point, ellipses inside their bounding box, and the binary
// and ternary raster operations on 24-bit pixels. Everything works in device
// coordinates on an RGB32 QImage.

#include "platform/gdi/Color.h"
#include "platform/gdi/Geometry.h"

#include <QImage>
#include <QRegion>

#include <cstdint>
#include <functional>
#include <vector>

namespace platform::raster {

// A horizontal run of pixels: X0..X1-1 on row Y.
struct Span {
    int Y;
    int X0;
    int X1;
};
using Spans = std::vector<Span>;

inline QRgb ToPixel(COLORREF c)
{
    return 0xFF000000u | (QRgb(GetRValue(c)) << 16) | (QRgb(GetGValue(c)) << 8) | QRgb(GetBValue(c));
}
inline COLORREF FromPixel(QRgb p)
{
    return RGB(int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF));
}
// A colour as a monochrome surface keeps it: black or white.
inline QRgb SnapMono(QRgb p)
{
    int r = int((p >> 16) & 0xFF), g = int((p >> 8) & 0xFF), b = int(p & 0xFF);
    return (r * 299 + g * 587 + b * 114) >= 128000 ? 0xFFFFFFFFu : 0xFF000000u;
}

// Binary raster operation (R2_* code 1..16) of pen P on destination D.
inline QRgb Rop2(int code, QRgb p, QRgb d)
{
    unsigned t = unsigned(code - 1) & 15u;
    QRgb r = 0;
    if (t & 1u)
        r |= ~p & ~d;
    if (t & 2u)
        r |= ~p & d;
    if (t & 4u)
        r |= p & ~d;
    if (t & 8u)
        r |= p & d;
    return 0xFF000000u | (r & 0xFFFFFFu);
}
// Ternary raster operation (the high word of a ROP code holds its truth
// table in bits 16..23) of pattern P, source S and destination D.
inline QRgb Rop3(std::uint32_t rop, QRgb p, QRgb s, QRgb d)
{
    unsigned t = (rop >> 16) & 0xFFu;
    QRgb r = 0;
    if (t & 0x01u)
        r |= ~p & ~s & ~d;
    if (t & 0x02u)
        r |= ~p & ~s & d;
    if (t & 0x04u)
        r |= ~p & s & ~d;
    if (t & 0x08u)
        r |= ~p & s & d;
    if (t & 0x10u)
        r |= p & ~s & ~d;
    if (t & 0x20u)
        r |= p & ~s & d;
    if (t & 0x40u)
        r |= p & s & ~d;
    if (t & 0x80u)
        r |= p & s & d;
    return 0xFF000000u | (r & 0xFFFFFFu);
}
inline bool Rop3UsesSource(std::uint32_t rop)
{
    unsigned t = (rop >> 16) & 0xFFu;
    return ((t >> 2) & 0x33u) != (t & 0x33u);
}
inline bool Rop3UsesPattern(std::uint32_t rop)
{
    unsigned t = (rop >> 16) & 0xFFu;
    return ((t >> 4) & 0x0Fu) != (t & 0x0Fu);
}

// What a span is painted with: a colour per pixel (false: leave the pixel).
using PixelSource = std::function<bool(int x, int y, QRgb& out)>;

// The drawing target: an image, the region that may be touched (device
// coordinates, already inside the image) and whether the surface is
// monochrome (every written pixel becomes black or white).
struct Target {
    QImage* Image = nullptr;
    QRegion Clip;
    bool Mono = false;
};

// Paints spans through the clip with a binary raster operation.
void PaintSpans(Target& t, const Spans& spans, const PixelSource& src, int rop2);
void PaintSpansSolid(Target& t, const Spans& spans, QRgb color, int rop2);
// A rectangle (device coordinates) in one colour, row by row through the
// clip: what PaintSpansSolid does with its RectSpans.
void PaintRectSolid(Target& t, const QRect& rect, QRgb color, int rop2);
// The pixels of a coverage mask (an ARGB32 premultiplied image, non-zero
// alpha) placed at origin, as spans.
Spans MaskSpans(const QImage& alphaMask, QPoint origin);
// A coverage mask placed at origin blended in colour over the pixels
// through the clip: smoothed edges.
void BlendMask(Target& t, const QImage& alphaMask, QPoint origin, QRgb color);

// Spans of shapes, device coordinates.
Spans RectSpans(int l, int t, int r, int b);
// The ellipse inside the inclusive box x0..x1, y0..y1.
Spans EllipseSpans(int x0, int y0, int x1, int y1);
// The rounded rectangle inside the inclusive box with corner ellipses w x h.
Spans RoundRectSpans(int x0, int y0, int x1, int y1, int w, int h);
// Pixel centres inside the polygon (alternate or winding rule).
Spans PolygonSpans(const std::vector<QPointF>& pts, bool winding);
// The pixels of a filled shape that touch its outside: its one-pixel outline.
Spans OutlineOf(const Spans& filled);
// The pixels of a line from a to b, without b (Bresenham).
std::vector<QPoint> LinePixels(QPoint a, QPoint b);
// The pixels of a region as spans.
Spans RegionSpans(const QRegion& r);
// Spans with their pixels kept where keep(x, y) holds.
Spans FilterSpans(const Spans& spans, const std::function<bool(int x, int y)>& keep);
// Rows of spans grouped into rectangles (y-x banded), for regions.
std::vector<QRect> SpansToRects(Spans spans);
QRegion SpansToRegion(const Spans& spans);
// The union of spans as a sorted, merged set per row.
Spans Normalize(Spans spans);

} // namespace platform::raster
