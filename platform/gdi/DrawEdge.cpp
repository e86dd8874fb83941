/*
 * Draws classic three-dimensional edges as one-pixel rings. RingOf picks each ring's light and
 * dark system colours from the edge kind and the flags, DrawRing paints the named sides of one
 * ring as filled one-pixel strips, and DrawDiagonal draws a ring as a single line for diagonal
 * edges. DrawEdge records the call on the context and builds the outer ring before the inner. It
 * then draws them from the rectangle inward, shrinking it by one pixel on every drawn side after
 * each ring.
 */
#include "platform/gdi/DrawEdge.h"

#include "platform/gdi/Shapes.h"
#include "platform/gdi/SysColors.h"

#include <vector>

namespace platform {

namespace {

struct Ring {
    int Light; // COLOR_* of the top and left sides
    int Dark;  // COLOR_* of the bottom and right sides
};

// The colours of one ring. Outer and inner rings of a kind differ; a lone
// inner edge is drawn as the only ring, in its own colours.
Ring RingOf(unsigned part, bool inner, unsigned flags)
{
    // BF_MONO wins over BF_FLAT, and both ignore the raised or sunken bits of part entirely.
    if (flags & BF_MONO)
        return inner ? Ring{COLOR_WINDOW, COLOR_WINDOW} : Ring{COLOR_WINDOWFRAME, COLOR_WINDOWFRAME};
    if (flags & BF_FLAT)
        return inner ? Ring{COLOR_BTNFACE, COLOR_BTNFACE} : Ring{COLOR_BTNSHADOW, COLOR_BTNSHADOW};
    const bool soft = (flags & BF_SOFT) != 0;
    if (!inner) {
        // If both outer bits are set, raised wins; a sunken outer ring swaps the roles, so its
        // top-left gets a shadow colour and its bottom-right the highlight.
        if (part & BDR_RAISEDOUTER)
            return {soft ? COLOR_BTNHIGHLIGHT : COLOR_3DLIGHT, COLOR_3DDKSHADOW};
        return {soft ? COLOR_3DDKSHADOW : COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT};
    }
    if (part & BDR_RAISEDINNER)
        return {soft ? COLOR_3DLIGHT : COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW};
    return {soft ? COLOR_BTNSHADOW : COLOR_3DDKSHADOW, COLOR_3DLIGHT};
}

void Fill(HDC dc, int l, int t, int r, int b, int color)
{
    // Empty or inverted strips are skipped, so a rectangle one pixel wide or high simply draws
    // fewer pixels.
    if (r > l && b > t)
        FillRect(dc, Rect(l, t, r, b), SolidBrush(GetSysColor(color)));
}

void DrawRing(HDC dc, const TRect& r, const Ring& ring, unsigned flags)
{
    const bool L = flags & BF_LEFT, T = flags & BF_TOP, R = flags & BF_RIGHT, B = flags & BF_BOTTOM;
    // Light sides first; the dark sides take the corners they share.
    if (L)
        Fill(dc, r.Left, r.Top, r.Left + 1, B ? r.Bottom - 1 : r.Bottom, ring.Light);
    if (T)
        Fill(dc, r.Left, r.Top, R ? r.Right - 1 : r.Right, r.Top + 1, ring.Light);
    if (R)
        Fill(dc, r.Right - 1, r.Top, r.Right, r.Bottom, ring.Dark);
    if (B)
        Fill(dc, r.Left, r.Bottom - 1, r.Right, r.Bottom, ring.Dark);
}

void DrawDiagonal(HDC dc, const TRect& r, const Ring& ring, unsigned flags, int inset)
{
    // The line runs towards the corner the flags name.
    TPoint a, b;
    const int l = r.Left, t = r.Top, rr = r.Right - 1, bb = r.Bottom - 1;
    // Only the four side bits choose the end corner; any combination other than the first three,
    // including none or all four, runs towards the bottom-right.
    const unsigned ends = flags & BF_RECT;
    int color = ring.Light;
    if (ends == (BF_TOP | BF_RIGHT)) {
        a = {l + inset, bb};
        // inset moves each further ring one pixel along, so the second ring's line lies beside the
        // first rather than over it.
        b = {rr + 1, t + inset - 1};
        color = ring.Dark;
    } else if (ends == (BF_TOP | BF_LEFT)) {
        a = {rr, bb - inset};
        b = {l - 1, t - 1 - inset};
    } else if (ends == (BF_BOTTOM | BF_LEFT)) {
        a = {rr - inset, t};
        b = {l - 1, bb + 1 - inset};
        color = ring.Dark;
    } else {
        a = {l + inset, t};
        b = {rr + 1, bb + 1 - inset};
    }
    TLogPen pen;
    pen.Color = GetSysColor(color);
    TLogPen old = SelectPen(dc, pen);
    int oldRop = SetROP2(dc, R2_COPYPEN);
    TPoint pos;
    // The old pen position is kept and restored after the line, as are the pen and the raster
    // operation, so the context is left as it was found.
    MoveToEx(dc, a.X, a.Y, &pos);
    LineTo(dc, b.X, b.Y);
    MoveToEx(dc, pos.X, pos.Y, nullptr);
    SetROP2(dc, oldRop);
    SelectPen(dc, old);
}

} // namespace

bool DrawEdge(HDC dc, TRect& rect, unsigned edge, unsigned flags)
{
    if (!dc)
        return false;
    TCanvasCall call;
    call.Name = "DrawEdge";
    call.Rect = rect;
    call.Flags = edge;
    call.Flags2 = flags;
    TDcCall rec(dc, call);

    // Only the outer and inner bit pairs count; an edge with neither draws no ring, though
    // BF_MIDDLE can still fill and BF_ADJUST still applies.
    const unsigned outer = edge & BDR_OUTER, inner = edge & BDR_INNER;
    std::vector<Ring> rings;
    if (outer)
        rings.push_back(RingOf(outer, false, flags));
    if (inner)
        rings.push_back(RingOf(inner, true, flags));

    TRect r = rect;
    if (flags & BF_DIAGONAL) {
        for (size_t i = 0; i < rings.size(); ++i)
            DrawDiagonal(dc, r, rings[i], flags, int(i));
        if (flags & BF_ADJUST) {
            // A diagonal edge shrinks all four sides by the ring count whatever sides are named;
            // EDGE_RAISED, for example, shrinks by 2 each way.
            InflateRect(r, -int(rings.size()), -int(rings.size()));
            rect = r;
        }
        return true;
    }
    for (const Ring& ring : rings) {
        // Each ring moves the rectangle in only on the sides it drew: BF_LEFT|BF_TOP with two
        // rings moves Left and Top by 2 and leaves Right and Bottom alone.
        DrawRing(dc, r, ring, flags);
        if (flags & BF_LEFT)
            ++r.Left;
        if (flags & BF_TOP)
            ++r.Top;
        if (flags & BF_RIGHT)
            --r.Right;
        if (flags & BF_BOTTOM)
            --r.Bottom;
    }
    // The middle is filled after the rings, so it covers only what they left inside.
    if (flags & BF_MIDDLE)
        Fill(dc, r.Left, r.Top, r.Right, r.Bottom, (flags & BF_MONO) ? COLOR_WINDOW : COLOR_BTNFACE);
    if (flags & BF_ADJUST)
        rect = r;
    return true;
}

} // namespace platform
