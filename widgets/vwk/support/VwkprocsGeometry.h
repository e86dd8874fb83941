#pragma once
// Rectangle and point arithmetic shared by the drawing routines and the
// controls. Rectangles have exclusive right and bottom edges. Arrays are
// passed as a pointer and the index of their last element.

#include "platform/gdi/Geometry.h"

#include <cstdint>

namespace widgets {

using platform::TPoint;
using platform::TRect;

enum class TVWKRectAlignment : std::uint8_t { raLeft, raCenter, raRight };
using enum TVWKRectAlignment;

// One rectangle of a row to be aligned; Order sorts it within its group.
struct TVWKAlignRect {
    TVWKRectAlignment Alignment = raLeft;
    std::int32_t Order = 0;
    TRect Rect;
};

void VWKGetRectWH(const TRect& R, int& W, int& H);
TRect VWKAdjustRect(TRect& R, int dx, int dy);
TRect VWKAdjustRectExt(TRect& R, int dLeft, int dTop, int dRight, int dBottom);
TRect VWKExpandRect(const TRect& R, int n);
// Both corners of Inner inside Outer by PtInRect, so the shared right and
// bottom edges do not count as inside.
bool VWKRectinRect(const TRect& Inner, const TRect& Outer);
// The largest rectangle with Src's proportions that fits Dst, at Dst's
// top-left corner.
TRect VWKAffineRect(const TRect& Src, const TRect& Dst);
// Bounding box of R rotated by Angle degrees about its centre, moved to the
// origin; nothing for angle 0.
void VWKCalcRotRect(TRect& R, int Angle);
int VWKRotatedXPos(int Angle, int W, int H);
int VWKRotatedYPos(int Angle, int W, int H);

// Average of the points (truncated toward zero); P untouched when High < 0.
void VWKMidpoint(const TPoint* Points, int High, TPoint& P);
void VWKOffsetPoints(TPoint* Points, int High, int dx, int dy);
void VWKNullPoints(TPoint* Points, int High);

// Lays the rectangles out in a row inside Area by their alignment groups,
// each sorted by Order. A record's Rect holds edges: its width is kept and
// it is moved to the running position.
void VWKAlignRects(const TRect& Area, TVWKAlignRect* Rects, int High);
// Every empty Rect becomes (0, 0, 1, 1).
void VWKCheckRects(TVWKAlignRect* Rects, int High);

} // namespace widgets
