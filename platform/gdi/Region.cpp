/*
 * Implements regions on QRegion. The shape constructors turn ellipses, rounded rectangles and
 * polygons into spans through the raster routines, so a region covers the same pixels as the
 * filled figure. The handle functions wrap these for heap-allocated TRegion objects, check each
 * handle for null, and report failure as RGN_ERROR or false.
 */
#include "platform/gdi/Region.h"

#include "platform/gdi/Raster.h"

#include <algorithm>

namespace platform {

TRegion::TRegion(const TRect& r)
{
    // An empty or inverted rectangle leaves the default, empty region.
    if (!IsRectEmpty(r))
        q_ = QRegion(r.Left, r.Top, r.Width(), r.Height());
}

TRegion TRegion::FromRect(int l, int t, int r, int b)
{
    // Corners given in either order are sorted, so (5,5,0,0) makes the same region as (0,0,5,5).
    return TRegion(Rect(std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)));
}

TRegion TRegion::FromEllipse(int l, int t, int r, int b)
{
    if (l > r)
        std::swap(l, r);
    if (t > b)
        std::swap(t, b);
    // The raster routines take inclusive boxes, hence r - 1 and b - 1: the ellipse in (0,0,10,6)
    // covers pixels 0..9 across and 0..5 down.
    return TRegion(raster::SpansToRegion(raster::EllipseSpans(l, t, r - 1, b - 1)));
}

TRegion TRegion::FromRoundRect(int l, int t, int r, int b, int w, int h)
{
    if (l > r)
        std::swap(l, r);
    if (t > b)
        std::swap(t, b);
    return TRegion(raster::SpansToRegion(raster::RoundRectSpans(l, t, r - 1, b - 1, w, h)));
}

TRegion TRegion::FromPolygon(const TPoint* pts, int count, int fillMode)
{
    std::vector<QPointF> p;
    for (int i = 0; i < count; ++i)
        p.push_back(QPointF(pts[i].X, pts[i].Y));
    // Any fill mode other than WINDING uses the alternate rule.
    return TRegion(raster::SpansToRegion(raster::PolygonSpans(p, fillMode == WINDING)));
}

TRegion TRegion::FromRects(const std::vector<TRect>& rects)
{
    QRegion q;
    for (const TRect& r : rects)
        if (!IsRectEmpty(r))
            q += QRect(r.Left, r.Top, r.Width(), r.Height());
    return TRegion(q);
}

int TRegion::Combine(const TRegion& a, const TRegion& b, int mode)
{
    switch (mode) {
    case RGN_AND: q_ = a.q_ & b.q_; break;
    case RGN_OR: q_ = a.q_ | b.q_; break;
    case RGN_XOR: q_ = a.q_ ^ b.q_; break;
    case RGN_DIFF: q_ = a.q_ - b.q_; break;
    case RGN_COPY: q_ = a.q_; break;
    // An unknown mode returns RGN_ERROR and leaves this region unchanged.
    default: return RGN_ERROR;
    }
    return Kind();
}

bool TRegion::Intersects(const TRect& r) const
{
    return !IsRectEmpty(r) && q_.intersects(QRect(r.Left, r.Top, r.Width(), r.Height()));
}

TRect TRegion::Box() const
{
    if (q_.isEmpty())
        return TRect{};
    // From the edges: the box of rectangles far apart may be wider than an
    // int holds, and the edges of the rectangles inside it always fit.
    const QRect b = q_.boundingRect();
    // QRect's inclusive right and bottom become exclusive.
    return Rect(b.left(), b.top(), b.right() + 1, b.bottom() + 1);
}

int TRegion::Kind() const
{
    if (q_.isEmpty())
        return NULLREGION;
    // A region of exactly one rectangle is simple.
    return q_.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

std::vector<TRect> TRegion::Rects() const
{
    std::vector<TRect> out;
    for (const QRect& r : q_)
        out.push_back(Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1));
    return out;
}

HRGN CreateRectRgn(int l, int t, int r, int b)
{
    return new TRegion(TRegion::FromRect(l, t, r, b));
}
HRGN CreateRectRgnIndirect(const TRect& r)
{
    return CreateRectRgn(r.Left, r.Top, r.Right, r.Bottom);
}
HRGN CreateEllipticRgn(int l, int t, int r, int b)
{
    return new TRegion(TRegion::FromEllipse(l, t, r, b));
}
HRGN CreateEllipticRgnIndirect(const TRect& r)
{
    return CreateEllipticRgn(r.Left, r.Top, r.Right, r.Bottom);
}
HRGN CreateRoundRectRgn(int l, int t, int r, int b, int w, int h)
{
    return new TRegion(TRegion::FromRoundRect(l, t, r, b, w, h));
}
HRGN CreatePolygonRgn(const TPoint* pts, int count, int fillMode)
{
    return new TRegion(TRegion::FromPolygon(pts, count, fillMode));
}
HRGN ExtCreateRegion(const std::vector<TRect>& rects)
{
    return new TRegion(TRegion::FromRects(rects));
}

bool DeleteObject(HRGN rgn)
{
    // A null handle returns false; otherwise the region is deleted.
    if (!rgn)
        return false;
    delete rgn;
    return true;
}

int CombineRgn(HRGN dst, HRGN a, HRGN b, int mode)
{
    // RGN_COPY needs no second region, so b may be null there, and a is passed in its place.
    if (!dst || !a || (mode != RGN_COPY && !b))
        return RGN_ERROR;
    return dst->Combine(*a, mode == RGN_COPY ? *a : *b, mode);
}

int OffsetRgn(HRGN rgn, int dx, int dy)
{
    if (!rgn)
        return RGN_ERROR;
    rgn->Offset(dx, dy);
    return rgn->Kind();
}

bool SetRectRgn(HRGN rgn, int l, int t, int r, int b)
{
    if (!rgn)
        return false;
    *rgn = TRegion::FromRect(l, t, r, b);
    return true;
}

bool PtInRegion(HRGN rgn, int x, int y)
{
    return rgn && rgn->Contains(x, y);
}
bool RectInRegion(HRGN rgn, const TRect& r)
{
    return rgn && rgn->Intersects(r);
}
bool EqualRgn(HRGN a, HRGN b)
{
    // A null handle on either side makes the regions unequal, even when both are null.
    return a && b && *a == *b;
}

int GetRgnBox(HRGN rgn, TRect& box)
{
    if (!rgn)
        return RGN_ERROR;
    box = rgn->Box();
    return rgn->Kind();
}

std::vector<TRect> GetRegionData(HRGN rgn)
{
    // A null handle gives an empty list.
    return rgn ? rgn->Rects() : std::vector<TRect>{};
}

} // namespace platform
