/*
 * Turns GDI-style drawing calls on a device context into writes on its surface image or, while a
 * path is open, into additions to the context's path. Each public call records itself through a
 * TDcCall, maps logical coordinates to device pixels and gets a Target (clip plus image) from
 * MakeTarget. It then turns the figure into spans, runs of pixels on one row, which the raster
 * helpers paint with one colour or a per-pixel brush source under a binary raster operation.
 * Filled figures build their fill and their outline band separately, and FillAndOutline takes the
 * band out of the fill. Pen, brush, colours, background mode, brush origin and raster operation
 * all come from the context state S.
 */
#include "platform/gdi/Shapes.h"

#include "platform/gdi/Raster.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace platform {

using namespace raster;

// Fails, so that the caller paints nothing, when there is no surface, when the effective clip is
// empty or when the surface gives no pixels. The clip is tested before the pixels are asked for
// writing, so a fully clipped call never takes them.
bool MakeTarget(HDC dc, Target& t)
{
    if (!dc || !dc->Surface())
        return false;
    t.Clip = dc->EffectiveClip();
    if (t.Clip.isEmpty())
        return false;
    t.Image = dc->Surface()->SurfacePixels(true);
    if (!t.Image || t.Image->isNull())
        return false;
    t.Mono = dc->Monochrome();
    return true;
}

namespace {

// A position in a picture brush's pattern, which repeats from the brush
// origin (v relative to the origin, n the pattern's width or height).
int PatternIndex(int v, int n)
{
    // Wraps offsets left of or above the origin into range: v = -3, n = 8 gives (-3 % 8 + 8) % 8 =
    // 5, where -3 % 8 alone is -3.
    return (v % n + n) % n;
}

// A pattern's pixel as the brush paints it: a monochrome pattern's white is
// the context's background colour, its black the text colour.
QRgb PatternColour(HDC dc, const TLogBrush& b, QRgb p)
{
    if (!b.PatternMono)
        return p;
    // Only the low 24 bits are compared, so alpha is ignored, and any colour other than pure white
    // takes the text colour.
    return ToPixel((p & 0xFFFFFF) == 0xFFFFFF ? dc->S.BkColor : dc->S.TextColor);
}

} // namespace

bool BrushPixel(HDC dc, const TLogBrush& b, int x, int y, unsigned& out)
{
    // Patterns and hatches are placed relative to the brush origin, so fills that touch line up.
    const int px = x - dc->S.BrushOrg.X, py = y - dc->S.BrushOrg.Y;
    if (b.Pattern && !b.Pattern->isNull()) {
        const QImage& pat = *b.Pattern;
        out = PatternColour(dc, b, pat.pixel(PatternIndex(px, pat.width()), PatternIndex(py, pat.height())));
        return true;
    }
    // Hatches repeat every 8 pixels, and masking with 7 gives the position in the 8x8 cell for
    // negative offsets as well.
    const int hx = px & 7, hy = py & 7;
    bool on;
    switch (b.Style) {
    case bsSolid: out = ToPixel(b.Color); return true;
    case bsClear: return false;
    case bsHorizontal: on = hy == 0; break;
    case bsVertical: on = hx == 0; break;
    case bsFDiagonal: on = ((hx - hy) & 7) == 0; break;
    // Only sums of exactly 7 qualify here, since hx and hy are at most 7: (7,0), (6,1) through
    // (0,7).
    case bsBDiagonal: on = ((hx + hy) & 7) == 7; break;
    case bsCross: on = hx == 0 || hy == 0; break;
    case bsDiagCross: on = ((hx - hy) & 7) == 0 || ((hx + hy) & 7) == 7; break;
    // Any other style paints the brush colour on every pixel.
    default: on = true; break;
    }
    if (on) {
        out = ToPixel(b.Color);
        return true;
    }
    // A hatch's gap takes the background colour only in opaque mode. Returning false leaves the
    // destination pixel as it is.
    if (dc->S.BkMode == OPAQUE) {
        out = ToPixel(dc->S.BkColor);
        return true;
    }
    return false;
}

bool PlainBrushColor(const TLogBrush& b, unsigned& color)
{
    // A picture brush or any style other than solid is not one colour, so the caller falls back to
    // per-pixel painting.
    if ((b.Pattern && !b.Pattern->isNull()) || b.Style != bsSolid)
        return false;
    color = ToPixel(b.Color);
    return true;
}

namespace {

PixelSource BrushSource(HDC dc, const TLogBrush& b)
{
    // The lambda holds a reference to b, so the brush must outlive the source. Every use here
    // hands it straight to PaintSpans.
    return [dc, &b](int x, int y, QRgb& out) { return BrushPixel(dc, b, x, y, out); };
}

// A clear brush without a pattern paints nothing at all.
bool ClearBrush(const TLogBrush& b)
{
    return !(b.Pattern && !b.Pattern->isNull()) && b.Style == bsClear;
}

// A rectangle copied from a picture brush, on a colour surface: the
// pattern's rows read in place, each pixel as BrushPixel gives it (a
// window's background picture covers thousands).
void PaintPatternRect(HDC dc, Target& t, const QRect& r, const TLogBrush& b)
{
    // Converted to 32-bit ARGB so that its scan lines can be read as QRgb arrays, whatever format
    // the pattern has.
    const QImage pat = b.Pattern->convertToFormat(QImage::Format_ARGB32);
    const int w = pat.width(), h = pat.height();
    // Each clip rectangle is intersected with r on its own. An empty intersection has top above
    // bottom, so the loops do nothing.
    for (const QRect& c : t.Clip) {
        const QRect part = c & r;
        for (int y = part.top(); y <= part.bottom(); ++y) {
            // The pattern row is looked up once per destination row. Every pixel written below is
            // forced opaque.
            const QRgb* row = reinterpret_cast<const QRgb*>(pat.constScanLine(PatternIndex(y - dc->S.BrushOrg.Y, h)));
            QRgb* line = reinterpret_cast<QRgb*>(t.Image->scanLine(y));
            for (int x = part.left(); x <= part.right(); ++x)
                line[x] = PatternColour(dc, b, row[PatternIndex(x - dc->S.BrushOrg.X, w)]) | 0xFF000000u;
        }
    }
}

// A rectangle (device coordinates) painted with a brush.
void PaintBrushRect(HDC dc, Target& t, const QRect& r, const TLogBrush& b, int rop2)
{
    // The fastest path that applies wins. One colour takes the solid path under any raster
    // operation. The direct pattern copy takes a picture brush, but only for a plain copy on a
    // colour surface, since it writes pixels itself. Anything else except a clear brush goes pixel
    // by pixel. RectSpans takes exclusive right and bottom edges, hence the +1 on QRect's
    // inclusive ones.
    QRgb color;
    if (PlainBrushColor(b, color))
        PaintRectSolid(t, r, color, rop2);
    else if (rop2 == R2_COPYPEN && !t.Mono && b.Pattern && !b.Pattern->isNull())
        PaintPatternRect(dc, t, r, b);
    else if (!ClearBrush(b))
        PaintSpans(t, RectSpans(r.left(), r.top(), r.right() + 1, r.bottom() + 1), BrushSource(dc, b), rop2);
}

} // namespace

void PaintBrushSpans(HDC dc, Target& t, const Spans& spans, const TLogBrush& b, int rop2)
{
    // The same choice as PaintBrushRect, without the direct pattern copy.
    QRgb color;
    if (PlainBrushColor(b, color))
        PaintSpansSolid(t, spans, color, rop2);
    else if (!ClearBrush(b))
        PaintSpans(t, spans, BrushSource(dc, b), rop2);
}

namespace {

bool HasPen(HDC dc)
{
    return dc->S.Pen.Style != psClear;
}
bool HasBrush(HDC dc)
{
    // A set pattern pointer counts as a brush even when the style is clear.
    return dc->S.Brush.Style != bsClear || dc->S.Brush.Pattern;
}
int PenWidth(HDC dc)
{
    // A width of 0 or less is drawn as one pixel.
    return std::max(1, dc->S.Pen.Width);
}

// A line's pixels as spans: a run of pixels side by side on a row, walked
// one way, is one span (a bevel's edge is a few spans, not hundreds). A
// pixel walked again after a turn starts a span of its own, so that a
// raster operation still meets it as often as the line does.
Spans PixelsToSpans(const std::vector<QPoint>& px)
{
    // Example: pixels (3,5), (4,5), (5,5) become the single span Y 5, X0 3, X1 6, with X1
    // exclusive. A following (4,5) walks back after a rightward run, so it starts a new span.
    Spans s;
    int way = 0; // +1 walking right, -1 left, 0 a single pixel so far
    for (const QPoint& p : px) {
        // Only the last span can grow, so a row met again after other rows gets a span of its own.
        if (!s.empty() && s.back().Y == p.y()) {
            Span& last = s.back();
            if (way >= 0 && p.x() == last.X1) {
                ++last.X1;
                way = 1;
                continue;
            }
            if (way <= 0 && p.x() == last.X0 - 1) {
                --last.X0;
                way = -1;
                continue;
            }
        }
        s.push_back({p.y(), p.x(), p.x() + 1});
        way = 0;
    }
    return s;
}

// Dash lengths of the styled one-pixel pens.
const std::vector<int>& StylePattern(TPenStyle st)
{
    // Lengths in pixels, alternating on and off and starting with on. The periods are 24, 6, 24
    // and 24. The empty list marks a pen without dashes.
    static const std::vector<int> dash{18, 6}, dot{3, 3}, dashDot{9, 6, 3, 6}, dashDotDot{9, 3, 3, 3, 3, 3}, solid;
    switch (st) {
    case psDash: return dash;
    case psDot: return dot;
    case psDashDot: return dashDot;
    case psDashDotDot: return dashDotDot;
    default: return solid;
    }
}

// Paints pen pixels; a styled pen paints its gaps in the background colour
// when the background mode is opaque.
void PaintPenPixels(HDC dc, Target& t, const std::vector<QPoint>& px, int& phase)
{
    const QRgb pen = ToPixel(dc->S.Pen.Color);
    const auto& pat = StylePattern(dc->S.Pen.Style);
    // A pen without dashes, or any pen wider than one pixel, paints every pixel in the pen colour.
    if (pat.empty() || PenWidth(dc) > 1) {
        PaintSpansSolid(t, PixelsToSpans(px), pen, dc->S.Rop2);
        return;
    }
    int period = 0;
    for (int v : pat)
        period += v;
    std::vector<QPoint> on, off;
    for (const QPoint& p : px) {
        // phase counts pixels across the whole call, so dashes run on around corners. Example,
        // dash-dot with phase 10: pos 10, minus 9 gives index 1 with 1 left over, which is below
        // 6. Odd indices are gaps, so this pixel is off.
        int pos = phase++ % period, i = 0;
        while (pos >= pat[size_t(i)]) {
            pos -= pat[size_t(i)];
            ++i;
        }
        ((i % 2) == 0 ? on : off).push_back(p);
    }
    PaintSpansSolid(t, PixelsToSpans(on), pen, dc->S.Rop2);
    // In transparent mode the gaps are left untouched.
    if (dc->S.BkMode == OPAQUE)
        PaintSpansSolid(t, PixelsToSpans(off), ToPixel(dc->S.BkColor), dc->S.Rop2);
}

// A wide stroke of a polyline, rendered as a coverage mask.
void PaintWideStroke(HDC dc, Target& t, const std::vector<QPoint>& pts, bool closed)
{
    if (pts.size() < 2)
        return;
    // The box round the points is grown by the width on every side so that round caps and joins
    // fit in the mask.
    const int w = PenWidth(dc);
    QRect box;
    for (const QPoint& p : pts)
        box |= QRect(p, QSize(1, 1));
    box.adjust(-w, -w, w, w);
    // The zero-filled mask gets white strokes without antialiasing, so each pixel is either
    // covered or not. MaskSpans returns the covered pixels moved back by the box's top-left
    // corner. A wide stroke ignores the pen style and covers the end points too.
    QImage mask(box.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing, false);
        // Maps device coordinates into the mask, whose origin is the box's top-left corner.
        p.translate(-box.x(), -box.y());
        p.setPen(QPen(Qt::white, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPolygon poly;
        for (const QPoint& q : pts)
            poly << q;
        if (closed)
            p.drawPolygon(poly);
        else
            p.drawPolyline(poly);
    }
    const QRgb pen = ToPixel(dc->S.Pen.Color);
    PaintSpansSolid(t, MaskSpans(mask, box.topLeft()), pen, dc->S.Rop2);
}

// Draws a polyline in device coordinates, each segment without its end.
void StrokeDevice(HDC dc, Target& t, const std::vector<QPoint>& pts, bool closed)
{
    if (!HasPen(dc) || pts.size() < 2)
        return;
    if (PenWidth(dc) > 1) {
        PaintWideStroke(dc, t, pts, closed);
        return;
    }
    std::vector<QPoint> px;
    // LinePixels leaves out each segment's end, so a vertex shared by two segments is painted
    // once, by the segment that starts there.
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        auto seg = LinePixels(pts[i], pts[i + 1]);
        px.insert(px.end(), seg.begin(), seg.end());
    }
    // The closing segment ends on the first point, which the first segment already painted.
    if (closed) {
        auto seg = LinePixels(pts.back(), pts.front());
        px.insert(px.end(), seg.begin(), seg.end());
    }
    // Each call restarts the dash pattern at its first dash.
    int phase = 0;
    PaintPenPixels(dc, t, px, phase);
}

// Fills a figure with the brush and outlines it with the pen, each pixel
// painted once.
void FillAndOutline(HDC dc, Target& t, const Spans& filled, const Spans& outline)
{
    // The outline is taken out of the fill, so no pixel meets the raster operation twice. The
    // outline is painted solid in the pen colour, whatever the pen's style.
    QRegion inner = SpansToRegion(filled) - SpansToRegion(outline);
    if (HasBrush(dc))
        PaintBrushSpans(dc, t, RegionSpans(inner), dc->S.Brush, dc->S.Rop2);
    if (HasPen(dc))
        PaintSpansSolid(t, outline, ToPixel(dc->S.Pen.Color), dc->S.Rop2);
}

// The outline band of a figure drawn with the pen's width: figure(box)
// minus figure(box moved in by the width).
template <class Figure>
Spans Band(int x0, int y0, int x1, int y1, int w, Figure fig)
{
    Spans outer = fig(x0, y0, x1, y1);
    // A one-pixel pen uses the figure's own edge pixels. Example, w = 3 on box 0..9: the band is
    // figure(0..9) minus figure(3..6), 3 pixels wide.
    if (w <= 1)
        return OutlineOf(outer);
    QRegion band = SpansToRegion(outer) - SpansToRegion(fig(x0 + w, y0 + w, x1 - w, y1 - w));
    return RegionSpans(band);
}

struct Box {
    int X0, Y0, X1, Y1; // inclusive device box of the figure
};

// The device box of a figure given by its logical corners: right and
// bottom exclusive, one pixel less with a null pen, widened for a wide
// pen that is not an inside-frame pen.
Box FigureBox(HDC dc, int l, int t, int r, int b)
{
    if (l > r)
        std::swap(l, r);
    if (t > b)
        std::swap(t, b);
    QPoint a = dc->ToDevice(l, t), c = dc->ToDevice(r, b);
    // Right and bottom are exclusive: l 0, r 10 gives X1 9, and a null pen gives 8.
    Box box{a.x(), a.y(), c.x() - 1, c.y() - 1};
    if (!HasPen(dc)) {
        box.X1 -= 1;
        box.Y1 -= 1;
    } else if (PenWidth(dc) > 1 && dc->S.Pen.Style != psInsideFrame) {
        int w = PenWidth(dc);
        box.X0 -= (w - 1) / 2;
        box.Y0 -= (w - 1) / 2;
        box.X1 += w / 2;
        box.Y1 += w / 2;
    }
    return box;
}

// The box of a figure's outline pixels as a path rectangle through their
// centres.
QRectF PathBox(const Box& b)
{
    // The half-pixel offsets put the path's edges through pixel centres: box 0..9 gives 0.5 to
    // 9.5. The size is clamped at 0 for a collapsed box.
    return QRectF(b.X0 + 0.5, b.Y0 + 0.5, std::max(0, b.X1 - b.X0), std::max(0, b.Y1 - b.Y0));
}

// The record entry handed to TDcCall, holding the logical corners as the caller gave them.
TCanvasCall Call(const char* name, int l = 0, int t = 0, int r = 0, int b = 0)
{
    TCanvasCall c;
    c.Name = name;
    c.Rect = Rect(l, t, r, b);
    return c;
}

TCanvasCall PointsCall(const char* name, const TPoint* pts, int count)
{
    TCanvasCall c;
    c.Name = name;
    for (int i = 0; i < count; ++i)
        c.Points.push_back(pts[i]);
    return c;
}

// The angles of an arc of the ellipse inside a box: from the radial through
// its start point counter-clockwise to the one through its end point.
struct ArcSweep {
    // Angles are in radians with y flipped (Cy minus y), so counter-clockwise on screen counts
    // upward as in mathematics.
    double Cx, Cy, Start, Sweep;
    bool Full;
    ArcSweep(const Box& bx, QPoint s, QPoint e)
        : Cx((bx.X0 + bx.X1) / 2.0), Cy((bx.Y0 + bx.Y1) / 2.0), Start(std::atan2(Cy - s.y(), s.x() - Cx))
    {
        const double twoPi = 2 * M_PI;
        // The difference of two atan2 values lies between -2π and 2π, and adding 4π keeps fmod's
        // argument positive. Example: start angle 0, end π/2 gives a sweep of π/2. Equal radials
        // give 0, taken as the full ellipse.
        Sweep = std::fmod(std::atan2(Cy - e.y(), e.x() - Cx) - Start + 2 * twoPi, twoPi);
        Full = Sweep == 0;
    }
    bool Holds(int x, int y) const
    {
        if (Full)
            return true;
        const double twoPi = 2 * M_PI;
        // A pixel belongs to the arc when its angle past Start, wrapped the same way, is at most
        // Sweep. A pixel at the centre has angle 0.
        return std::fmod(std::atan2(Cy - y, x - Cx) - Start + 2 * twoPi, twoPi) <= Sweep;
    }
};

// The pixels of an arc drawn with a pen w wide, as at a box whose top-left
// is the origin. Check boxes and radio buttons draw the same few arcs at
// every paint, each pixel's angle measured.
Spans KeptArcPixels(const Box& bx, int w, QPoint s, QPoint e)
{
    // The arc is moved to a box at the origin, so the same arc drawn in different places shares
    // one cache entry. The key is the size, the width and the end points relative to the box.
    const QPoint o(bx.X0, bx.Y0);
    const Box at{0, 0, bx.X1 - bx.X0, bx.Y1 - bx.Y0};
    s -= o;
    e -= o;
    static std::map<std::array<int, 7>, Spans> kept;
    const std::array<int, 7> key{at.X1, at.Y1, w, s.x(), s.y(), e.x(), e.y()};
    auto it = kept.find(key);
    if (it == kept.end()) {
        // The whole cache is dropped at 256 entries, which bounds its memory.
        if (kept.size() >= 256)
            kept.clear();
        const ArcSweep arc(at, s, e);
        it = kept.emplace(key, FilterSpans(Band(at.X0, at.Y0, at.X1, at.Y1, w, EllipseSpans),
                                           [&](int x, int y) { return arc.Holds(x, y); }))
                 .first;
    }
    // A copy of the cached spans, moved back to the box's position.
    Spans px = it->second;
    for (Span& p : px) {
        p.Y += o.y();
        p.X0 += o.x();
        p.X1 += o.x();
    }
    return px;
}

bool ArcFigure(HDC dc, const char* name, int kind, int l, int t, int r, int b, int xs, int ys, int xe, int ye)
{
    // kind 0 is an arc, 1 a pie and 2 a chord.
    TCanvasCall call = Call(name, l, t, r, b);
    call.Points = {{xs, ys}, {xe, ye}};
    TDcCall rec(dc, call);
    Box bx = FigureBox(dc, l, t, r, b);
    if (dc->InPath) {
        QPoint ds = dc->ToDevice(xs, ys), de = dc->ToDevice(xe, ye);
        QRectF box = PathBox(bx);
        const double a0 = std::atan2(box.center().y() - (ds.y() + 0.5), ds.x() + 0.5 - box.center().x());
        const double a1 = std::atan2(box.center().y() - (de.y() + 0.5), de.x() + 0.5 - box.center().x());
        // Degrees as QPainterPath takes them, counter-clockwise positive. The +720 keeps the value
        // positive, and a zero sweep becomes the full ellipse.
        double sweep = std::fmod((a1 - a0) * 180 / M_PI + 720, 360);
        if (sweep == 0)
            sweep = 360;
        const double start = a0 * 180 / M_PI;
        // A pie starts at the centre, so arcTo adds the radial to the arc's start and closeSubpath
        // the one back to the centre. An arc or chord moves to the start without a line, and a
        // chord's close is the straight chord.
        if (kind == 1)
            dc->Path.moveTo(box.center());
        else
            dc->Path.arcMoveTo(box, start);
        dc->Path.arcTo(box, start, sweep);
        if (kind != 0)
            dc->Path.closeSubpath();
        return true;
    }
    Target tg;
    // Nothing drawable still counts as success.
    if (!MakeTarget(dc, tg))
        return true;
    QPoint ds = dc->ToDevice(xs, ys), de = dc->ToDevice(xe, ye);
    if (kind == 0) {
        // An arc has only the pen, from the cached band of the pen's width.
        if (HasPen(dc))
            PaintSpansSolid(tg, KeptArcPixels(bx, PenWidth(dc), ds, de), ToPixel(dc->S.Pen.Color), dc->S.Rop2);
        return true;
    }
    const double cx = (bx.X0 + bx.X1) / 2.0, cy = (bx.Y0 + bx.Y1) / 2.0;
    // Semi-axes measured to the outer pixel edges: box 0..9 gives a = 5.
    const double a = (bx.X1 - bx.X0) / 2.0 + 0.5, bb = (bx.Y1 - bx.Y0) / 2.0 + 0.5;
    const ArcSweep arc(bx, ds, de);
    const double ts = arc.Start, sweep = arc.Sweep;
    const bool full = arc.Full;
    auto inArc = [&](int x, int y) { return arc.Holds(x, y); };
    // The point of the ellipse on a radial.
    auto onEllipse = [&](QPoint p) {
        // Uses radii through pixel centres, at least 0.5. Dividing the offset by its ellipse norm
        // n moves the point along its radial onto the ellipse. A point at the centre stays at the
        // centre.
        const double ea = std::max(a - 0.5, 0.5), eb = std::max(bb - 0.5, 0.5);
        double dx = p.x() - cx, dy = p.y() - cy;
        double n = std::sqrt((dx / ea) * (dx / ea) + (dy / eb) * (dy / eb));
        if (n == 0)
            return QPoint(int(std::lround(cx)), int(std::lround(cy)));
        return QPoint(int(std::lround(cx + dx / n)), int(std::lround(cy + dy / n)));
    };
    Spans filled = EllipseSpans(bx.X0, bx.Y0, bx.X1, bx.Y1);
    // Without a pen the ring is one pixel wide, but it is used only for the outline, which is
    // drawn only with a pen.
    Spans ring = Band(bx.X0, bx.Y0, bx.X1, bx.Y1, HasPen(dc) ? PenWidth(dc) : 1, EllipseSpans);
    Spans arcPx = FilterSpans(ring, inArc);
    // The caller's points can lie anywhere on their radials. Moving them onto the ellipse makes
    // the pie's radii and the chord end on the curve.
    QPoint ps = onEllipse(ds), pe = onEllipse(de);
    QPoint c(int(std::lround(cx)), int(std::lround(cy)));
    Spans region;
    std::vector<QPoint> edges;
    // The pie's region is the wedge of the ellipse inside the sweep. LinePixels leaves out the end
    // of each radius, so both points on the ellipse are added after them.
    if (kind == 1) { // pie
        region = full ? filled : FilterSpans(filled, inArc);
        edges = LinePixels(c, ps);
        auto e2 = LinePixels(c, pe);
        edges.insert(edges.end(), e2.begin(), e2.end());
        edges.push_back(ps);
        edges.push_back(pe);
    } else { // chord
        if (full) {
            region = filled;
        } else {
            // The ellipse point halfway along the sweep lies on the figure's side of the chord.
            // side is a cross product whose sign tells which side of the line from ps to pe a
            // pixel lies on. Pixels on the line count as inside.
            double mid = ts + sweep / 2;
            QPointF m(cx + std::cos(mid) * a, cy - std::sin(mid) * bb);
            auto side = [&](double x, double y) {
                return (pe.x() - ps.x()) * (y - ps.y()) - (pe.y() - ps.y()) * (x - ps.x());
            };
            const bool mSide = side(m.x(), m.y()) > 0;
            region = FilterSpans(filled, [&](int x, int y) {
                double s = side(x, y);
                return s == 0 || (s > 0) == mSide;
            });
            edges = LinePixels(ps, pe);
            edges.push_back(pe);
        }
    }
    // Arc pixels and edge pixels, the edges as one-pixel spans, go through Normalize together
    // before painting.
    Spans outline;
    if (HasPen(dc)) {
        outline = arcPx;
        for (const QPoint& p : edges)
            outline.push_back({p.y(), p.x(), p.x() + 1});
        outline = Normalize(outline);
    }
    FillAndOutline(dc, tg, region, outline);
    return true;
}

std::vector<QPoint> DevicePoints(HDC dc, const TPoint* pts, int count)
{
    std::vector<QPoint> d;
    for (int i = 0; i < count; ++i)
        d.push_back(dc->ToDevice(pts[i]));
    return d;
}

// A one-pixel frame of an exclusive rectangle in which no pixel appears twice, which matters for
// XOR. The bottom row is added only when the height is over 1 and the right side only when the
// width is over 1. A 1x1 rectangle gives one span.
Spans FrameSpans(int l, int t, int r, int b)
{
    Spans s;
    if (r <= l || b <= t)
        return s;
    s.push_back({t, l, r});
    if (b - 1 > t)
        s.push_back({b - 1, l, r});
    for (int y = t + 1; y < b - 1; ++y) {
        s.push_back({y, l, l + 1});
        if (r - 1 > l)
            s.push_back({y, r - 1, r});
    }
    return s;
}

QRegion LogicalRegion(HDC dc, const TRegion* rgn)
{
    QRegion q = rgn->Q();
    // The region is moved by the context's offsets only, not passed through ToDevice.
    q.translate(dc->OffsetX(), dc->OffsetY());
    return q;
}

} // namespace

bool LineTo(HDC dc, int x, int y)
{
    if (!dc)
        return false;
    TCanvasCall call = Call("LineTo");
    call.Points = {dc->S.PenPos, {x, y}};
    TDcCall rec(dc, call);
    QPoint a = dc->ToDevice(dc->S.PenPos), b = dc->ToDevice(x, y);
    // The pen position moves before drawing, so it also moves in path mode or when everything is
    // clipped.
    dc->S.PenPos = {x, y};
    if (dc->InPath) {
        // The point is offset by half a pixel as in PathBox. lineTo continues from the path's
        // current point.
        dc->Path.lineTo(QPointF(b) + QPointF(0.5, 0.5));
        return true;
    }
    Target t;
    if (MakeTarget(dc, t))
        StrokeDevice(dc, t, {a, b}, false);
    return true;
}

bool Polyline(HDC dc, const TPoint* pts, int count)
{
    // Fewer than two points return false before anything is recorded.
    if (!dc || count < 2)
        return false;
    TDcCall rec(dc, PointsCall("Polyline", pts, count));
    auto d = DevicePoints(dc, pts, count);
    if (dc->InPath) {
        // moveTo starts a new subpath at the first point.
        dc->Path.moveTo(QPointF(d[0]) + QPointF(0.5, 0.5));
        for (size_t i = 1; i < d.size(); ++i)
            dc->Path.lineTo(QPointF(d[i]) + QPointF(0.5, 0.5));
        return true;
    }
    Target t;
    if (MakeTarget(dc, t))
        StrokeDevice(dc, t, d, false);
    return true;
}

bool Polygon(HDC dc, const TPoint* pts, int count)
{
    if (!dc || count < 2)
        return false;
    TDcCall rec(dc, PointsCall("Polygon", pts, count));
    auto d = DevicePoints(dc, pts, count);
    if (dc->InPath) {
        QPolygonF poly;
        for (const QPoint& p : d)
            poly << QPointF(p) + QPointF(0.5, 0.5);
        dc->Path.addPolygon(poly);
        dc->Path.closeSubpath();
        return true;
    }
    Target t;
    if (!MakeTarget(dc, t))
        return true;
    std::vector<QPointF> f;
    for (const QPoint& p : d)
        f.push_back(QPointF(p));
    // The fill follows the fill mode (winding or alternate) and is painted independently of the
    // outline stroked next. Pixels under the outline are painted twice, once by each.
    if (HasBrush(dc))
        PaintBrushSpans(dc, t, PolygonSpans(f, dc->S.PolyFillMode == WINDING), dc->S.Brush, dc->S.Rop2);
    StrokeDevice(dc, t, d, true);
    return true;
}

bool Rectangle(HDC dc, int l, int t, int r, int b)
{
    if (!dc)
        return false;
    TDcCall rec(dc, Call("Rectangle", l, t, r, b));
    Box bx = FigureBox(dc, l, t, r, b);
    if (dc->InPath) {
        dc->Path.addRect(PathBox(bx));
        return true;
    }
    Target tg;
    if (!MakeTarget(dc, tg))
        return true;
    // The fill spans cover the whole inclusive box, and FillAndOutline removes the band from them.
    Spans filled = RectSpans(bx.X0, bx.Y0, bx.X1 + 1, bx.Y1 + 1);
    Spans outline;
    if (HasPen(dc)) {
        int w = PenWidth(dc);
        // A styled one-pixel pen fills only the inside with the brush, then strokes the four
        // corners as a closed dashed outline.
        if (w <= 1 && dc->S.Pen.Style != psSolid && dc->S.Pen.Style != psInsideFrame) {
            // A styled frame runs its dashes around the rectangle.
            if (HasBrush(dc))
                PaintBrushRect(dc, tg, QRect(QPoint(bx.X0 + 1, bx.Y0 + 1), QPoint(bx.X1 - 1, bx.Y1 - 1)), dc->S.Brush,
                               dc->S.Rop2);
            StrokeDevice(dc, tg, {{bx.X0, bx.Y0}, {bx.X1, bx.Y0}, {bx.X1, bx.Y1}, {bx.X0, bx.Y1}}, true);
            return true;
        }
        outline = Band(bx.X0, bx.Y0, bx.X1, bx.Y1, w,
                       [](int x0, int y0, int x1, int y1) { return RectSpans(x0, y0, x1 + 1, y1 + 1); });
    }
    FillAndOutline(dc, tg, filled, outline);
    return true;
}

bool RoundRect(HDC dc, int l, int t, int r, int b, int w, int h)
{
    if (!dc)
        return false;
    TCanvasCall call = Call("RoundRect", l, t, r, b);
    call.Points = {{w, h}};
    TDcCall rec(dc, call);
    Box bx = FigureBox(dc, l, t, r, b);
    if (dc->InPath) {
        // Qt's radii are half of the corner ellipse's width and height as passed.
        dc->Path.addRoundedRect(PathBox(bx), w / 2.0, h / 2.0);
        return true;
    }
    Target tg;
    if (!MakeTarget(dc, tg))
        return true;
    // One lambda builds both the fill and the inner figure for the band.
    auto fig = [w, h](int x0, int y0, int x1, int y1) { return RoundRectSpans(x0, y0, x1, y1, w, h); };
    Spans filled = fig(bx.X0, bx.Y0, bx.X1, bx.Y1);
    Spans outline = HasPen(dc) ? Band(bx.X0, bx.Y0, bx.X1, bx.Y1, PenWidth(dc), fig) : Spans{};
    FillAndOutline(dc, tg, filled, outline);
    return true;
}

bool Ellipse(HDC dc, int l, int t, int r, int b)
{
    if (!dc)
        return false;
    TDcCall rec(dc, Call("Ellipse", l, t, r, b));
    Box bx = FigureBox(dc, l, t, r, b);
    if (dc->InPath) {
        dc->Path.addEllipse(PathBox(bx));
        return true;
    }
    Target tg;
    if (!MakeTarget(dc, tg))
        return true;
    Spans filled = EllipseSpans(bx.X0, bx.Y0, bx.X1, bx.Y1);
    Spans outline = HasPen(dc) ? Band(bx.X0, bx.Y0, bx.X1, bx.Y1, PenWidth(dc), EllipseSpans) : Spans{};
    FillAndOutline(dc, tg, filled, outline);
    return true;
}

bool Arc(HDC dc, int l, int t, int r, int b, int xs, int ys, int xe, int ye)
{
    return ArcFigure(dc, "Arc", 0, l, t, r, b, xs, ys, xe, ye);
}
bool Pie(HDC dc, int l, int t, int r, int b, int xs, int ys, int xe, int ye)
{
    return ArcFigure(dc, "Pie", 1, l, t, r, b, xs, ys, xe, ye);
}
bool Chord(HDC dc, int l, int t, int r, int b, int xs, int ys, int xe, int ye)
{
    return ArcFigure(dc, "Chord", 2, l, t, r, b, xs, ys, xe, ye);
}

int FillRect(HDC dc, const TRect& r, const TLogBrush& brush)
{
    if (!dc)
        return 0;
    TDcCall rec(dc, Call("FillRect", r.Left, r.Top, r.Right, r.Bottom));
    Target t;
    // An empty rectangle still returns success. FillRect and FrameRect return 1 or 0 where the
    // other calls return bool.
    if (IsRectEmpty(r) || !MakeTarget(dc, t))
        return 1;
    // Only the top-left corner is mapped. Width and height are used as given, in device pixels.
    // The brush is copied whatever the context's raster operation is.
    QPoint a = dc->ToDevice(r.Left, r.Top);
    PaintBrushRect(dc, t, QRect(a.x(), a.y(), r.Width(), r.Height()), brush, R2_COPYPEN);
    return 1;
}

int FrameRect(HDC dc, const TRect& r, const TLogBrush& brush)
{
    if (!dc)
        return 0;
    TDcCall rec(dc, Call("FrameRect", r.Left, r.Top, r.Right, r.Bottom));
    Target t;
    if (IsRectEmpty(r) || !MakeTarget(dc, t))
        return 1;
    QPoint a = dc->ToDevice(r.Left, r.Top);
    PaintBrushSpans(dc, t, FrameSpans(a.x(), a.y(), a.x() + r.Width(), a.y() + r.Height()), brush, R2_COPYPEN);
    return 1;
}

bool InvertRect(HDC dc, const TRect& r)
{
    if (!dc)
        return false;
    TDcCall rec(dc, Call("InvertRect", r.Left, r.Top, r.Right, r.Bottom));
    Target t;
    if (IsRectEmpty(r) || !MakeTarget(dc, t))
        return true;
    QPoint a = dc->ToDevice(r.Left, r.Top);
    // R2_NOT ignores the colour and inverts each pixel.
    PaintRectSolid(t, QRect(a.x(), a.y(), r.Width(), r.Height()), 0, R2_NOT);
    return true;
}

bool DrawFocusRect(HDC dc, const TRect& r)
{
    if (!dc)
        return false;
    TDcCall rec(dc, Call("DrawFocusRect", r.Left, r.Top, r.Right, r.Bottom));
    Target t;
    if (IsRectEmpty(r) || !MakeTarget(dc, t))
        return true;
    QPoint a = dc->ToDevice(r.Left, r.Top);
    const QRgb bk = ToPixel(dc->S.BkColor), tx = ToPixel(dc->S.TextColor);
    // A checker pattern: its set pixels in the background colour, the
    // others in the text colour, both combined by exclusive or.
    PaintSpans(
        t, FrameSpans(a.x(), a.y(), a.x() + r.Width(), a.y() + r.Height()),
        [bk, tx](int x, int y, QRgb& o) {
            // Example: (0,0) takes the background colour and (1,0) the text colour, alternating
            // along each edge.
            o = ((x + y) & 1) == 0 ? bk : tx;
            return true;
        },
        R2_XORPEN);
    return true;
}

bool FillRgn(HDC dc, const TRegion* rgn, const TLogBrush& brush)
{
    if (!dc || !rgn)
        return false;
    // The record holds the region's bounding box.
    TDcCall rec(dc, Call("FillRgn", rgn->Box().Left, rgn->Box().Top, rgn->Box().Right, rgn->Box().Bottom));
    Target t;
    if (MakeTarget(dc, t))
        PaintBrushSpans(dc, t, RegionSpans(LogicalRegion(dc, rgn)), brush, R2_COPYPEN);
    return true;
}

bool PaintRgn(HDC dc, const TRegion* rgn)
{
    if (!dc || !rgn)
        return false;
    TDcCall rec(dc, Call("PaintRgn", rgn->Box().Left, rgn->Box().Top, rgn->Box().Right, rgn->Box().Bottom));
    Target t;
    // Uses the context's own brush and raster operation, and paints only when the context has a
    // brush.
    if (MakeTarget(dc, t) && HasBrush(dc))
        PaintBrushSpans(dc, t, RegionSpans(LogicalRegion(dc, rgn)), dc->S.Brush, dc->S.Rop2);
    return true;
}

bool FrameRgn(HDC dc, const TRegion* rgn, const TLogBrush& brush, int w, int h)
{
    if (!dc || !rgn)
        return false;
    TDcCall rec(dc, Call("FrameRgn", rgn->Box().Left, rgn->Box().Top, rgn->Box().Right, rgn->Box().Bottom));
    Target t;
    if (!MakeTarget(dc, t))
        return true;
    QRegion q = LogicalRegion(dc, rgn);
    // inner keeps the pixels whose neighbours w to the left and right and h above and below are
    // all in the region. The frame is what is left. Example: a square 0..9 with w = h = 1 gives
    // inner 1..8 and a one-pixel frame.
    QRegion inner = q & q.translated(w, 0) & q.translated(-w, 0) & q.translated(0, h) & q.translated(0, -h);
    PaintBrushSpans(dc, t, RegionSpans(q - inner), brush, R2_COPYPEN);
    return true;
}

bool InvertRgn(HDC dc, const TRegion* rgn)
{
    if (!dc || !rgn)
        return false;
    TDcCall rec(dc, Call("InvertRgn", rgn->Box().Left, rgn->Box().Top, rgn->Box().Right, rgn->Box().Bottom));
    Target t;
    if (MakeTarget(dc, t))
        PaintSpansSolid(t, RegionSpans(LogicalRegion(dc, rgn)), 0, R2_NOT);
    return true;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color)
{
    if (!dc)
        return CLR_INVALID;
    // Pictures drawn from code and patterns set thousands of pixels: the
    // call is recorded only for a recorder, and the point is tested against
    // each clip instead of building their intersection for every pixel.
    if (dc->Recorder) {
        TCanvasCall call = Call("SetPixel");
        call.Points = {{x, y}};
        // Flags carries the requested colour.
        call.Flags = color;
        TDcCall rec(dc, call);
    }
    if (!dc->Surface())
        return CLR_INVALID;
    const QPoint d = dc->ToDevice(x, y);
    if (!dc->ClipContains(d)) {
        // A surface the clip leaves some of is still taken as written.
        if (!dc->EffectiveClip().isEmpty())
            dc->Surface()->SurfacePixels(true);
        return CLR_INVALID;
    }
    QImage* image = dc->Surface()->SurfacePixels(true);
    if (!image || image->isNull())
        return CLR_INVALID;
    QRgb p = ToPixel(color);
    // A monochrome surface gets black or white, and that colour is what is returned.
    if (dc->Monochrome())
        p = SnapMono(p);
    reinterpret_cast<QRgb*>(image->scanLine(d.y()))[d.x()] = p;
    return FromPixel(p);
}

COLORREF GetPixel(HDC dc, int x, int y)
{
    if (!dc || !dc->Surface())
        return CLR_INVALID;
    QPoint d = dc->ToDevice(x, y);
    // Outside the clip the pixel is not read and CLR_INVALID is returned. The surface is then
    // asked for its pixels for reading only.
    if (!dc->EffectiveClip().contains(d))
        return CLR_INVALID;
    const QImage* img = dc->Surface()->SurfacePixels(false);
    return FromPixel(reinterpret_cast<const QRgb*>(img->constScanLine(d.y()))[d.x()]);
}

} // namespace platform
