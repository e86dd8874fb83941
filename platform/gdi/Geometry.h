#pragma once
// Points, sizes and rectangles as the drawing code counts them: a rectangle
// covers Left..Right-1 and Top..Bottom-1 (right and bottom are exclusive).

#include <algorithm>
#include <limits>

namespace platform {

// The distance from one edge to another, exact when it fits an int and
// held to the range of an int otherwise: edges taken from outside data may
// lie further apart than an int holds.
constexpr bool EdgeSpanFits(int from, int to)
{
    const long long d = static_cast<long long>(to) - from;
    return d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max();
}
constexpr int EdgeSpan(int from, int to)
{
    const long long d = static_cast<long long>(to) - from;
    return static_cast<int>(std::clamp<long long>(d, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

struct TPoint {
    int X = 0;
    int Y = 0;
    constexpr bool operator==(const TPoint&) const = default;
};

struct TSize {
    int cx = 0;
    int cy = 0;
    constexpr bool operator==(const TSize&) const = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    // Held to the range of an int; HasIntSpans tells whether they are exact.
    constexpr int Width() const { return EdgeSpan(Left, Right); }
    constexpr int Height() const { return EdgeSpan(Top, Bottom); }
    constexpr TPoint TopLeft() const { return {Left, Top}; }
    constexpr TPoint BottomRight() const { return {Right, Bottom}; }
    constexpr bool operator==(const TRect&) const = default;
};

constexpr TPoint Point(int x, int y)
{
    return {x, y};
}
constexpr TRect Rect(int left, int top, int right, int bottom)
{
    return {left, top, right, bottom};
}
constexpr TRect Bounds(int left, int top, int width, int height)
{
    return {left, top, left + width, top + height};
}

// Whether the width and the height fit an int.
constexpr bool HasIntSpans(const TRect& r)
{
    return EdgeSpanFits(r.Left, r.Right) && EdgeSpanFits(r.Top, r.Bottom);
}

// Empty: no pixel inside (right <= left or bottom <= top).
constexpr bool IsRectEmpty(const TRect& r)
{
    return r.Right <= r.Left || r.Bottom <= r.Top;
}
constexpr bool PtInRect(const TRect& r, TPoint p)
{
    return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}
constexpr bool EqualRect(const TRect& a, const TRect& b)
{
    return a == b;
}
constexpr void InflateRect(TRect& r, int dx, int dy)
{
    r.Left -= dx;
    r.Top -= dy;
    r.Right += dx;
    r.Bottom += dy;
}
constexpr void OffsetRect(TRect& r, int dx, int dy)
{
    r.Left += dx;
    r.Top += dy;
    r.Right += dx;
    r.Bottom += dy;
}
// The common part; false and an all-zero rectangle when there is none.
constexpr bool IntersectRect(TRect& dst, const TRect& a, const TRect& b)
{
    TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
    if (IsRectEmpty(r)) {
        dst = TRect{};
        return false;
    }
    dst = r;
    return true;
}
// The smallest rectangle holding both; an empty one counts for nothing.
constexpr bool UnionRect(TRect& dst, const TRect& a, const TRect& b)
{
    if (IsRectEmpty(a)) {
        dst = IsRectEmpty(b) ? TRect{} : b;
    } else if (IsRectEmpty(b)) {
        dst = a;
    } else {
        dst = {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
               std::max(a.Bottom, b.Bottom)};
    }
    return !IsRectEmpty(dst);
}

} // namespace platform
