/*
 * Turns shapes into horizontal spans and paints them onto an RGB32 image through a clip region.
 * The shape builders (rectangles, ellipses, rounded rectangles, polygons, masks, regions) produce
 * spans. Normalize sorts and merges spans, and SpansToRects and SpansToRegion group equal
 * consecutive rows into rectangles. Painting goes through PaintSpansImpl, which cuts each span
 * against the clip's rectangles and hands the runs to FillRun or PaintRun, where the raster
 * operation and the monochrome snap are applied. PaintRectSolid and BlendMask write the image
 * directly, taking its bits once per call.
 */
#include "platform/gdi/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace platform::raster {

namespace {

constexpr int kCopyPen = 13, kNop = 11; // R2_COPYPEN, R2_NOP

// n pixels of one value. A few are stored one by one, the rest copied
// from what is already filled in doubling blocks: backgrounds fill whole
// windows row by row, and the block copy is several times faster than a
// store per pixel.
inline void FillPixels(QRgb* line, int n, QRgb value)
{
    constexpr int kHead = 16;
    // For n of zero or less nothing is written: head is not positive and the copy loop never
    // starts.
    const int head = std::min(n, kHead);
    for (int i = 0; i < head; ++i)
        line[i] = value;
    // Each pass copies the filled prefix onto what follows it, doubling the filled length until
    // the remainder is smaller. For n = 50, 16 pixels are stored, then 16 are copied (32 done),
    // then 18 (50 done). Source and destination never overlap because block never exceeds done.
    for (int done = head; done < n;) {
        const int block = std::min(done, n - done);
        std::memcpy(line + done, line, static_cast<std::size_t>(block) * sizeof(QRgb));
        done += block;
    }
}

// One colour over a run: a copy fills it whole, other operations read
// each pixel. On a monochrome surface the colour and the result snap.
inline void FillRun(QRgb* line, int x0, int x1, QRgb p, int rop2, bool mono)
{
    // The colour is snapped before the operation as well as after, so a non-copy operation
    // combines black or white with the pixel, not the raw colour.
    if (mono)
        p = SnapMono(p);
    if (rop2 == kCopyPen) {
        // A copy gives every pixel of the run the same opaque value, so the doubling fill can be
        // used.
        if (x1 > x0)
            FillPixels(line + x0, x1 - x0, mono ? SnapMono(p | 0xFF000000u) : (p | 0xFF000000u));
        return;
    }
    // Any other operation depends on each destination pixel, so the run is combined pixel by pixel
    // through Rop2, which also sets alpha.
    for (int x = x0; x < x1; ++x) {
        QRgb r = Rop2(rop2, p, line[x]);
        line[x] = mono ? SnapMono(r) : r;
    }
}

// Row y of the target's image. The image is detached once per call of the
// painting routines (bits()), not once per row as scanLine() would.
inline QRgb* Row(uchar* bits, qsizetype stride, int y)
{
    // The offset is formed in qsizetype because stride has that type, so stride * y is not
    // computed in int.
    return reinterpret_cast<QRgb*>(bits + stride * y);
}

inline void PaintRun(Target& t, QRgb* line, int y, int x0, int x1, const PixelSource* src, QRgb solid, int rop2)
{
    // Without a source the span is one colour, and FillRun's faster path applies.
    if (!src) {
        FillRun(line, x0, x1, solid, rop2, t.Mono);
        return;
    }
    for (int x = x0; x < x1; ++x) {
        QRgb p = solid;
        // p starts as solid (zero when called from PaintSpans) and the source may overwrite it; a
        // false return leaves that pixel untouched.
        if (!(*src)(x, y, p))
            continue;
        if (t.Mono)
            p = SnapMono(p);
        // A copy ignores the destination and only forces full alpha.
        QRgb r = rop2 == kCopyPen ? (p | 0xFF000000u) : Rop2(rop2, p, line[x]);
        line[x] = t.Mono ? SnapMono(r) : r;
    }
}

// The clip's first rectangle that may hold row y. A region keeps its
// rectangles in bands from top to bottom, so it is found by halving; a list
// set out of that order is searched from its start.
inline const QRect* FirstOnRow(const QRect* begin, const QRect* end, int y, bool banded)
{
    // An unbanded list is returned from its start, so the caller walks every rectangle.
    if (!banded)
        return begin;
    // lower_bound needs bottoms in non-decreasing order, which Banded checks. It finds the first
    // rectangle whose bottom is not above y: bottoms 4, 9, 15 with y = 10 give the third.
    return std::lower_bound(begin, end, y, [](const QRect& r, int row) { return r.bottom() < row; });
}

bool Banded(const QRect* begin, const QRect* end)
{
    // Banded means neither top nor bottom decreases from one rectangle to the next. A single
    // decrease makes every span scan the whole list, and an empty list counts as banded.
    return std::adjacent_find(begin, end, [](const QRect& a, const QRect& b) {
               return b.top() < a.top() || b.bottom() < a.bottom();
           }) == end;
}

void PaintSpansImpl(Target& t, const Spans& spans, const PixelSource* src, QRgb solid, int rop2)
{
    // Nothing is drawn into a missing or null image, through an empty clip, or with the no-op
    // operation.
    if (!t.Image || t.Image->isNull() || t.Clip.isEmpty() || rop2 == kNop)
        return;
    const QRect box = t.Clip.boundingRect();
    uchar* const bits = t.Image->bits();
    const qsizetype stride = t.Image->bytesPerLine();
    // A pixel source always takes the general loop below, even with a single clip rectangle.
    if (!src && t.Clip.rectCount() == 1) {
        // One rectangle (a caption inside its box, a shape inside one
        // control): each span is cut to it, without the search.
        for (const Span& s : spans) {
            if (s.Y < box.top() || s.Y > box.bottom())
                continue;
            // QRect's right is inclusive, so right() + 1 is the exclusive end that spans use: a
            // clip from 10 to 19 cuts a span 5..30 to 10..20.
            const int x0 = std::max(s.X0, box.left()), x1 = std::min(s.X1, box.right() + 1);
            if (x0 < x1)
                FillRun(Row(bits, stride, s.Y), x0, x1, solid, rop2, t.Mono);
        }
        return;
    }
    const QRect* rects = t.Clip.begin();
    const QRect* rectsEnd = t.Clip.end();
    // Checked once per call, so one search strategy serves all spans.
    const bool banded = Banded(rects, rectsEnd);
    for (const Span& s : spans) {
        // Empty spans and rows outside the clip's box are dropped before any rectangle is looked
        // at.
        if (s.Y < box.top() || s.Y > box.bottom() || s.X1 <= s.X0)
            continue;
        QRgb* line = Row(bits, stride, s.Y);
        // In a banded list the walk stops at the first rectangle starting below the row; otherwise
        // it runs to the end of the list.
        for (const QRect* r = FirstOnRow(rects, rectsEnd, s.Y, banded); r != rectsEnd && (!banded || r->top() <= s.Y);
             ++r) {
            // Needed for unbanded lists, which start at the first rectangle whatever rows it
            // covers.
            if (s.Y > r->bottom())
                continue;
            int x0 = std::max(s.X0, r->left());
            int x1 = std::min(s.X1, r->right() + 1);
            if (x0 < x1)
                PaintRun(t, line, s.Y, x0, x1, src, solid, rop2);
        }
    }
}

// Rows of normalized spans, by y.
std::map<int, std::vector<std::pair<int, int>>> Rows(const Spans& spans)
{
    std::map<int, std::vector<std::pair<int, int>>> rows;
    // Normalize makes each row's pairs sorted and disjoint, which Intersect relies on.
    for (const Span& s : Normalize(spans))
        rows[s.Y].push_back({s.X0, s.X1});
    return rows;
}

// Walks two sorted, disjoint interval lists in one pass, advancing whichever interval ends first.
// For example, {0,5},{8,12} against {3,10} gives {3,5},{8,10}.
std::vector<std::pair<int, int>> Intersect(const std::vector<std::pair<int, int>>& a,
                                           const std::vector<std::pair<int, int>>& b)
{
    std::vector<std::pair<int, int>> out;
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        int lo = std::max(a[i].first, b[j].first);
        int hi = std::min(a[i].second, b[j].second);
        if (lo < hi)
            out.push_back({lo, hi});
        if (a[i].second < b[j].second)
            ++i;
        else
            ++j;
    }
    return out;
}

} // namespace

void PaintSpans(Target& t, const Spans& spans, const PixelSource& src, int rop2)
{
    PaintSpansImpl(t, spans, &src, 0, rop2);
}

void PaintSpansSolid(Target& t, const Spans& spans, QRgb color, int rop2)
{
    PaintSpansImpl(t, spans, nullptr, color, rop2);
}

void PaintRectSolid(Target& t, const QRect& rect, QRgb color, int rop2)
{
    if (!t.Image || t.Image->isNull() || rect.isEmpty() || rop2 == kNop)
        return;
    // A rectangle wholly outside the clip's box returns before bits() detaches the image.
    if (!t.Clip.boundingRect().intersects(rect))
        return;
    uchar* bits = t.Image->bits();
    const qsizetype stride = t.Image->bytesPerLine();
    // The clip's rectangles do not overlap: each one's part of the
    // rectangle is filled on its own, without a region made for it.
    for (const QRect& c : t.Clip) {
        // The part of the rectangle inside this clip rectangle; the clip's rectangles do not
        // overlap, so no pixel is painted twice.
        const QRect r = c & rect;
        if (r.isEmpty())
            continue;
        const int x0 = r.left(), x1 = r.right() + 1;
        // The first row is taken before it is filled, so the copies below read the finished row.
        const QRgb* first = Row(bits, stride, r.top());
        FillRun(Row(bits, stride, r.top()), x0, x1, color, rop2, t.Mono);
        for (int y = r.top() + 1; y <= r.bottom(); ++y) {
            // A copy leaves every row of the rectangle alike: the rows below
            // the first are copied from it whole (backgrounds are filled so).
            if (rop2 == kCopyPen)
                std::memcpy(Row(bits, stride, y) + x0, first + x0, static_cast<std::size_t>(x1 - x0) * sizeof(QRgb));
            else
                FillRun(Row(bits, stride, y), x0, x1, color, rop2, t.Mono);
        }
    }
}

Spans MaskSpans(const QImage& mask, QPoint origin)
{
    Spans spans;
    // Every caption's first drawing scans its mask: the size is read once.
    const int width = mask.width(), height = mask.height();
    for (int y = 0; y < height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        int x = 0;
        while (x < width) {
            // Most of a mask is its empty margin: passed four pixels at a time.
            while (x + 4 <= width && ((line[x] | line[x + 1] | line[x + 2] | line[x + 3]) & 0xFF000000u) == 0)
                x += 4;
            // After the four-pixel skip, this goes pixel by pixel to the first covered one, for
            // the last few pixels or a block with some alpha.
            while (x < width && qAlpha(line[x]) == 0)
                ++x;
            int start = x;
            while (x < width && qAlpha(line[x]) != 0)
                ++x;
            // Only false at the end of a row, when the margin loops reached width.
            if (x > start)
                spans.push_back({origin.y() + y, origin.x() + start, origin.x() + x});
        }
    }
    return spans;
}

void BlendMask(Target& t, const QImage& mask, QPoint origin, QRgb color)
{
    if (!t.Image || t.Image->isNull())
        return;
    // The mask's rectangle is cut to the image, and below to the clip, so every x, y visited lies
    // in the image, the clip and the mask.
    const QRect area = QRect(origin, mask.size()) & t.Image->rect();
    uchar* bits = t.Image->bits();
    const qsizetype stride = t.Image->bytesPerLine();
    for (const QRect& r : t.Clip& area) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            QRgb* line = Row(bits, stride, y);
            // m is shifted back by origin.x so that m[x] indexes the mask with image x, without a
            // subtraction per pixel.
            const QRgb* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y - origin.y())) - origin.x();
            for (int x = r.left(); x <= r.right(); ++x) {
                // Alpha is the coverage: 0 leaves the pixel, and 255 writes the colour outright.
                const int a = qAlpha(m[x]);
                if (a == 0)
                    continue;
                const QRgb d = line[x];
                // A rounded linear mix per channel. With a = 128, colour 255 over 0 gives (255*128
                // + 127) / 255 = 128.
                const auto mix = [a](int s, int b) { return (s * a + b * (255 - a) + 127) / 255; };
                const QRgb out =
                    qRgb(mix(qRed(color), qRed(d)), mix(qGreen(color), qGreen(d)), mix(qBlue(color), qBlue(d)));
                line[x] = t.Mono ? SnapMono(out) : out;
            }
        }
    }
}

// Right and bottom are exclusive: (0,0,3,2) gives rows 0 and 1, each 0..3. Empty or inverted
// rectangles give no spans.
Spans RectSpans(int l, int t, int r, int b)
{
    Spans s;
    if (r <= l || b <= t)
        return s;
    s.reserve(size_t(b - t));
    for (int y = t; y < b; ++y)
        s.push_back({y, l, r});
    return s;
}

Spans EllipseSpans(int x0, int y0, int x1, int y1)
{
    Spans s;
    if (x1 < x0 || y1 < y0)
        return s;
    const double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0;
    // The half-axes are widened by half a pixel so the ellipse reaches the box's edge pixels. Box
    // 0..4 has centre 2 and a = 2.5, so its middle row spans 0..4 (X1 = 5).
    const double a = (x1 - x0) / 2.0 + 0.5, b = (y1 - y0) / 2.0 + 0.5;
    for (int y = y0; y <= y1; ++y) {
        double dy = (y - cy) / b;
        double t = 1.0 - dy * dy;
        if (t < 0)
            continue;
        double hw = a * std::sqrt(t);
        // The epsilon keeps a crossing that falls exactly on a pixel inside despite rounding, and
        // the clamp keeps the span inside the box.
        int xl = std::max(x0, int(std::ceil(cx - hw - 1e-9)));
        int xr = std::min(x1, int(std::floor(cx + hw + 1e-9)));
        if (xl <= xr)
            s.push_back({y, xl, xr + 1});
    }
    return s;
}

Spans RoundRectSpans(int x0, int y0, int x1, int y1, int w, int h)
{
    Spans s;
    if (x1 < x0 || y1 < y0)
        return s;
    // The corner size is clamped to the box. A corner narrower or lower than two pixels leaves a
    // plain rectangle.
    w = std::clamp(w, 0, x1 - x0 + 1);
    h = std::clamp(h, 0, y1 - y0 + 1);
    if (w < 2 || h < 2)
        return RectSpans(x0, y0, x1 + 1, y1 + 1);
    std::vector<int> inset(size_t(h), 0);
    // inset holds, per row of a w by h ellipse, its left edge: how far that row of a rounded
    // corner starts from the box's side.
    for (const Span& e : EllipseSpans(0, 0, w - 1, h - 1))
        inset[size_t(e.Y)] = e.X0;
    for (int y = y0; y <= y1; ++y) {
        int dt = y - y0, db = y1 - y, in = 0;
        // The top h/2 rows take the ellipse's upper rows, and the bottom h/2 rows take its lower
        // rows by distance from the bottom; the rows between are full width. With h = 6, the top
        // three rows use inset[0..2] and the last three use inset[5], inset[4], inset[3].
        if (dt < h / 2)
            in = inset[size_t(dt)];
        else if (db < h / 2)
            in = inset[size_t(h - 1 - db)];
        // The same inset is used on both sides because the ellipse is symmetric. A row whose
        // insets cross is dropped.
        if (x0 + in <= x1 - in)
            s.push_back({y, x0 + in, x1 - in + 1});
    }
    return s;
}

Spans PolygonSpans(const std::vector<QPointF>& pts, bool winding)
{
    Spans s;
    // Fewer than three points enclose nothing.
    if (pts.size() < 3)
        return s;
    double minY = pts[0].y(), maxY = pts[0].y();
    for (const QPointF& p : pts) {
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    std::vector<std::pair<double, int>> xs;
    for (int y = int(std::floor(minY)); y <= int(std::ceil(maxY)); ++y) {
        // Edges are sampled at the pixel-centre line y + 0.5, so a pixel is inside only if its
        // centre is.
        const double yc = y + 0.5;
        xs.clear();
        for (size_t i = 0; i < pts.size(); ++i) {
            const QPointF& a = pts[i];
            const QPointF& b = pts[(i + 1) % pts.size()];
            // Horizontal edges never cross a centre line and would divide by zero.
            if (a.y() == b.y())
                continue;
            bool down = a.y() < b.y();
            double lo = down ? a.y() : b.y(), hi = down ? b.y() : a.y();
            // The half-open range [lo, hi) counts a vertex once where one edge ends and the next
            // continues in the same direction.
            if (yc < lo || yc >= hi)
                continue;
            double x = a.x() + (yc - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
            // The direction is +1 for an edge going down (y increasing) and -1 going up; the
            // winding rule sums these.
            xs.push_back({x, down ? 1 : -1});
        }
        std::sort(xs.begin(), xs.end());
        auto addSpan = [&](double xa, double xb) {
            // ceil(x - 0.5) is the first pixel whose centre lies at or right of the crossing.
            // Crossings 1.2 and 4.7 give l = 1 and r = 5, which are pixels 1 to 4, whose centres
            // 1.5 to 4.5 lie between them.
            int l = int(std::ceil(xa - 0.5));
            int r = int(std::ceil(xb - 0.5));
            if (l < r)
                s.push_back({y, l, r});
        };
        // Alternate rule: each pair of sorted crossings bounds an inside run.
        if (!winding) {
            for (size_t i = 0; i + 1 < xs.size(); i += 2)
                addSpan(xs[i].first, xs[i + 1].first);
        } else {
            // Winding rule: the running sum after each crossing tells whether the gap to the next
            // crossing is inside, and any non-zero count fills it.
            int wnd = 0;
            for (size_t i = 0; i + 1 < xs.size(); ++i) {
                wnd += xs[i].second;
                if (wnd != 0)
                    addSpan(xs[i].first, xs[i + 1].first);
            }
        }
    }
    // Normalize merges the adjacent pieces the winding rule leaves on a row.
    return Normalize(std::move(s));
}

Spans OutlineOf(const Spans& filled)
{
    Spans out;
    auto rows = Rows(filled);
    static const std::vector<std::pair<int, int>> none;
    for (const auto& [y, row] : rows) {
        auto above = rows.find(y - 1);
        auto below = rows.find(y + 1);
        const auto& ra = above == rows.end() ? none : above->second;
        const auto& rb = below == rows.end() ? none : below->second;
        // both is where the rows above and below are both filled. A pixel is interior only if it
        // is filled there and is not at either end of its own span.
        auto both = Intersect(ra, rb);
        for (const auto& [a, b] : row) {
            std::vector<std::pair<int, int>> inner;
            // A span of two pixels or fewer is all outline. For span 0..10 with full rows above
            // and below, inner is 1..9, so only pixels 0 and 9 are output.
            if (b - a > 2)
                inner = Intersect({{a + 1, b - 1}}, both);
            int x = a;
            for (const auto& [ia, ib] : inner) {
                if (ia > x)
                    out.push_back({y, x, ia});
                x = ib;
            }
            if (x < b)
                out.push_back({y, x, b});
        }
    }
    return out;
}

// Bresenham with a combined error term. It steps in x when 2*err >= dy and in y when 2*err <= dx,
// both for a diagonal step. The end point is never pushed, so a = b gives no pixels. For example,
// (0,0) to (3,1) gives (0,0), (1,0), (2,1).
std::vector<QPoint> LinePixels(QPoint a, QPoint b)
{
    std::vector<QPoint> px;
    int x = a.x(), y = a.y();
    const int dx = std::abs(b.x() - x), dy = -std::abs(b.y() - y);
    const int sx = x < b.x() ? 1 : -1, sy = y < b.y() ? 1 : -1;
    int err = dx + dy;
    // Exactly max(dx, |dy|) pixels are pushed, one per step.
    px.reserve(size_t(std::max(dx, -dy)));
    while (x != b.x() || y != b.y()) {
        px.push_back({x, y});
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    return px;
}

// One span per row of each rectangle, turning QRect's inclusive right into the exclusive X1.
Spans RegionSpans(const QRegion& r)
{
    Spans s;
    for (const QRect& q : r)
        for (int y = q.top(); y <= q.bottom(); ++y)
            s.push_back({y, q.left(), q.right() + 1});
    return s;
}

// keep is asked again at the first pixel of each run, so it must give the same answer for repeated
// calls. One span may split into several.
Spans FilterSpans(const Spans& spans, const std::function<bool(int x, int y)>& keep)
{
    Spans out;
    for (const Span& s : spans) {
        int x = s.X0;
        while (x < s.X1) {
            while (x < s.X1 && !keep(x, s.Y))
                ++x;
            int start = x;
            while (x < s.X1 && keep(x, s.Y))
                ++x;
            if (x > start)
                out.push_back({s.Y, start, x});
        }
    }
    return out;
}

Spans Normalize(Spans spans)
{
    // Sorted by row, then by start. A span starting at or before the previous one's end on the
    // same row extends it, so 0..3 and 3..6 become 0..6. Empty spans are dropped.
    std::sort(spans.begin(), spans.end(),
              [](const Span& a, const Span& b) { return a.Y != b.Y ? a.Y < b.Y : a.X0 < b.X0; });
    Spans out;
    for (const Span& s : spans) {
        if (s.X1 <= s.X0)
            continue;
        if (!out.empty() && out.back().Y == s.Y && s.X0 <= out.back().X1)
            out.back().X1 = std::max(out.back().X1, s.X1);
        else
            out.push_back(s);
    }
    return out;
}

// Consecutive rows with identical span lists grow one band, and a change flushes the band as one
// rectangle per span. For example, rows 0 and 1 at 2..5 and row 2 at 3..5 give x 2..4, y 0..1 and
// x 3..4, y 2.
std::vector<QRect> SpansToRects(Spans spans)
{
    std::vector<QRect> rects;
    auto norm = Normalize(std::move(spans));
    size_t i = 0;
    std::vector<std::pair<int, int>> band, row;
    int bandTop = 0, bandBottom = 0;
    auto flush = [&]() {
        for (const auto& [a, b] : band)
            rects.push_back(QRect(QPoint(a, bandTop), QPoint(b - 1, bandBottom - 1)));
        band.clear();
    };
    while (i < norm.size()) {
        int y = norm[i].Y;
        row.clear();
        while (i < norm.size() && norm[i].Y == y) {
            row.push_back({norm[i].X0, norm[i].X1});
            ++i;
        }
        // y == bandBottom requires the row directly below; a skipped row starts a new band.
        if (!band.empty() && y == bandBottom && row == band) {
            ++bandBottom;
        } else {
            flush();
            band = row;
            bandTop = y;
            bandBottom = y + 1;
        }
    }
    // The last band is still open after the loop.
    flush();
    return rects;
}

QRegion SpansToRegion(const Spans& spans)
{
    auto rects = SpansToRects(spans);
    QRegion r;
    // An empty list leaves the region empty without calling setRects.
    if (!rects.empty())
        r.setRects(rects.data(), int(rects.size()));
    return r;
}

} // namespace platform::raster
