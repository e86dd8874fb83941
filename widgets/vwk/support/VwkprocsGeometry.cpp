/*
 * Integer rectangle and point helpers: sizing and shifting rectangles, fitting one rectangle to
 * another's proportions, bounding boxes of rotated rectangles, averaging and moving points, and
 * laying rows of rectangles out by alignment group. The rotation routines share Radians and
 * RoundEven, so every rounded trigonometric value goes halves-to-even. The array routines loop
 * over indices 0..High and do nothing when High < 0.
 */
#include "widgets/vwk/support/VwkprocsGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace widgets {

namespace {

// Round to nearest, halves to even (the default floating-point mode).
int RoundEven(double v)
{
    // nearbyint follows the current rounding mode; in the default mode 2.5 gives 2 and 3.5 gives
    // 4.
    return int(std::nearbyint(v));
}

double Radians(int degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

} // namespace

void VWKGetRectWH(const TRect& R, int& W, int& H)
{
    W = R.Right - R.Left;
    H = R.Bottom - R.Top;
}

TRect VWKAdjustRect(TRect& R, int dx, int dy)
{
    // Only the right and bottom edges move, so the size changes and the top-left corner stays put;
    // the changed R is also returned.
    R.Right += dx;
    R.Bottom += dy;
    return R;
}

TRect VWKAdjustRectExt(TRect& R, int dLeft, int dTop, int dRight, int dBottom)
{
    R.Left += dLeft;
    R.Top += dTop;
    R.Right += dRight;
    R.Bottom += dBottom;
    return R;
}

TRect VWKExpandRect(const TRect& R, int n)
{
    return {R.Left - n, R.Top - n, R.Right + n, R.Bottom + n};
}

bool VWKRectinRect(const TRect& Inner, const TRect& Outer)
{
    return platform::PtInRect(Outer, Inner.TopLeft()) && platform::PtInRect(Outer, Inner.BottomRight());
}

TRect VWKAffineRect(const TRect& Src, const TRect& Dst)
{
    const int sw = Src.Right - Src.Left;
    const int sh = Src.Bottom - Src.Top;
    // A source without area has no proportions: nothing fits.
    if (sw <= 0 || sh <= 0)
        return {Dst.Left, Dst.Top, Dst.Left, Dst.Top};
    // The smaller of the two scale factors keeps both sides inside Dst: Src 100x50 into Dst
    // 300x300 gives f = min(3, 6) = 3 and a 300x150 result.
    const double f = std::min(double(Dst.Right - Dst.Left) / sw, double(Dst.Bottom - Dst.Top) / sh);
    // Truncation rounds the scaled sides down, so the result never grows past Dst.
    return {Dst.Left, Dst.Top, Dst.Left + int(std::trunc(sw * f)), Dst.Top + int(std::trunc(sh * f))};
}

void VWKCalcRotRect(TRect& R, int Angle)
{
    if (Angle == 0)
        return;
    const double a = Radians(Angle);
    const double s = std::sin(a);
    const double c = std::cos(a);
    // Integer halving drops a pixel of an odd side: a width of 5 gives hw 2.
    const int hw = (R.Right - R.Left) / 2;
    const int hh = (R.Bottom - R.Top) / 2;
    const int cx = R.Left + hw;
    const int cy = R.Top + hh;
    // o, t, v and w are the corner offsets (±hw, ±hh) rotated by the angle. For 100x40 at 90
    // degrees (hw 50, hh 20), o = -20, t = 20, v = w = 50, so the box becomes 40x100.
    const int o = RoundEven(hw * c - hh * s);
    const int t = RoundEven(hw * c + hh * s);
    const int v = RoundEven(hw * s - hh * c);
    const int w = RoundEven(hw * s + hh * c);
    const int xs[] = {cx - o, cx - t, cx + t, cx + o};
    const int ys[] = {cy + v, cy + w, cy - w, cy - v};
    const auto [minX, maxX] = std::minmax_element(std::begin(xs), std::end(xs));
    const auto [minY, maxY] = std::minmax_element(std::begin(ys), std::end(ys));
    // The box is moved to the origin, so only its size is kept.
    R = {0, 0, *maxX - *minX, *maxY - *minY};
}

int VWKRotatedXPos(int Angle, int W, int H)
{
    int e = 0;
    // e adds the horizontal shift for the angle's quadrant; angles 0..90 and any outside 0..359
    // get none. With W 100 and H 20 the result is 20 at 90 degrees and 100 at 180.
    if (Angle >= 91 && Angle <= 180)
        e = RoundEven(W * std::sin(Radians(Angle - 90)));
    else if (Angle >= 181 && Angle <= 270)
        e = W;
    else if (Angle >= 271 && Angle <= 359)
        e = RoundEven(W * std::sin(Radians(Angle - 90))) + W;
    return RoundEven(H * std::sin(Radians(Angle)) + e);
}

int VWKRotatedYPos(int Angle, int /*W*/, int H)
{
    int e = 0;
    // W is not used; e shifts by quadrant from H alone. With H 20 the result is 20 at 0 and at 90
    // degrees, and 0 at 180.
    if (Angle >= 0 && Angle <= 90)
        e = RoundEven(H * std::sin(Radians(Angle)));
    else if (Angle >= 91 && Angle <= 180)
        e = H;
    else if (Angle >= 181 && Angle <= 270)
        e = RoundEven(H * std::sin(Radians(Angle))) + H;
    return RoundEven(H * std::cos(Radians(Angle)) + e);
}

void VWKMidpoint(const TPoint* Points, int High, TPoint& P)
{
    if (High < 0)
        return;
    // 64-bit sums keep many large coordinates from overflowing before the division.
    long long x = 0;
    long long y = 0;
    for (int i = 0; i <= High; ++i) {
        x += Points[i].X;
        y += Points[i].Y;
    }
    const long long n = High + 1;
    P = {int(x / n), int(y / n)};
}

void VWKOffsetPoints(TPoint* Points, int High, int dx, int dy)
{
    for (int i = 0; i <= High; ++i) {
        Points[i].X += dx;
        Points[i].Y += dy;
    }
}

void VWKNullPoints(TPoint* Points, int High)
{
    for (int i = 0; i <= High; ++i)
        Points[i] = {0, 0};
}

void VWKAlignRects(const TRect& Area, TVWKAlignRect* Rects, int High)
{
    // Each group is laid out on its own from its own start, so groups whose widths together exceed
    // Area can overlap.
    for (auto group : {raLeft, raCenter, raRight}) {
        std::vector<int> members;
        int total = 0;
        for (int i = 0; i <= High; ++i) {
            if (Rects[i].Alignment == group) {
                members.push_back(i);
                total += Rects[i].Rect.Right - Rects[i].Rect.Left;
            }
        }
        // A stable sort keeps the array order among records with equal Order.
        std::stable_sort(members.begin(), members.end(), [&](int a, int b) { return Rects[a].Order < Rects[b].Order; });
        int x = Area.Left;
        // Only Left and Right change. Example: Area 0..100 with centre widths 20 and 30 gives
        // total 50 and x = 25, so the rects become 25..45 and 45..75. A right group of the same
        // widths starts at 50.
        if (group == raRight)
            x = Area.Right - total;
        else if (group == raCenter)
            x = Area.Left + (Area.Right - Area.Left - total) / 2;
        for (int i : members) {
            TRect& r = Rects[i].Rect;
            const int width = r.Right - r.Left;
            r.Left = x;
            r.Right = x + width;
            x += width;
        }
    }
}

void VWKCheckRects(TVWKAlignRect* Rects, int High)
{
    for (int i = 0; i <= High; ++i)
        if (platform::IsRectEmpty(Rects[i].Rect))
            Rects[i].Rect = {0, 0, 1, 1};
}

} // namespace widgets
