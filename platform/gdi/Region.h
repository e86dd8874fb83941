#pragma once
// Regions: sets of pixels made of rectangles, ellipses, rounded rectangles
// and polygons, combined by and, or, xor and difference. The shapes cover
// the same pixels as the filled figures of the canvas.

#include "platform/gdi/Geometry.h"

#include <QRegion>

#include <vector>

namespace platform {

// Combination modes and results of the region operations.
enum : int { RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5 };
enum : int { RGN_ERROR = 0, NULLREGION = 1, SIMPLEREGION = 2, COMPLEXREGION = 3 };
// Polygon fill modes.
enum : int { ALTERNATE = 1, WINDING = 2 };

class TRegion {
public:
    TRegion() = default;
    explicit TRegion(const QRegion& q) : q_(q) {}
    explicit TRegion(const TRect& r);

    static TRegion FromRect(int l, int t, int r, int b);
    static TRegion FromEllipse(int l, int t, int r, int b);
    static TRegion FromRoundRect(int l, int t, int r, int b, int w, int h);
    static TRegion FromPolygon(const TPoint* pts, int count, int fillMode);
    // The rectangles of region data, as GetRects gives them.
    static TRegion FromRects(const std::vector<TRect>& rects);

    // Sets this region to a combination of a and b; the kind of the result.
    int Combine(const TRegion& a, const TRegion& b, int mode);
    void Offset(int dx, int dy) { q_.translate(dx, dy); }

    bool Empty() const { return q_.isEmpty(); }
    bool Contains(int x, int y) const { return q_.contains(QPoint(x, y)); }
    bool Intersects(const TRect& r) const;
    TRect Box() const;
    // NULLREGION, SIMPLEREGION or COMPLEXREGION.
    int Kind() const;
    // The rectangles, top to bottom, left to right, right and bottom
    // exclusive: what region data holds.
    std::vector<TRect> Rects() const;

    const QRegion& Q() const { return q_; }
    bool operator==(const TRegion& o) const { return q_ == o.q_; }

private:
    QRegion q_;
};

// Handle-style access as the drawing routines use it. A created region
// belongs to the caller, who frees it with DeleteObject.
using HRGN = TRegion*;
HRGN CreateRectRgn(int l, int t, int r, int b);
HRGN CreateRectRgnIndirect(const TRect& r);
HRGN CreateEllipticRgn(int l, int t, int r, int b);
HRGN CreateEllipticRgnIndirect(const TRect& r);
HRGN CreateRoundRectRgn(int l, int t, int r, int b, int w, int h);
HRGN CreatePolygonRgn(const TPoint* pts, int count, int fillMode);
HRGN ExtCreateRegion(const std::vector<TRect>& rects);
bool DeleteObject(HRGN rgn);
int CombineRgn(HRGN dst, HRGN a, HRGN b, int mode);
int OffsetRgn(HRGN rgn, int dx, int dy);
bool SetRectRgn(HRGN rgn, int l, int t, int r, int b);
bool PtInRegion(HRGN rgn, int x, int y);
bool RectInRegion(HRGN rgn, const TRect& r);
bool EqualRgn(HRGN a, HRGN b);
int GetRgnBox(HRGN rgn, TRect& box);
std::vector<TRect> GetRegionData(HRGN rgn);

} // namespace platform
