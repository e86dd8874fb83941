// The drawing of the technical line: each line type, for each choice of
// signs, as a list of segments, quarter arcs and sign boxes in drawing
// order, then the sign shapes.
#include "widgets/vwk/controls/VWKTechnicalLine.h"

#include <vector>

namespace widgets {

using namespace platform;

namespace {

// Segment and Arc are strokes. StartSign and EndSign mark where, in the drawing order, the sign at
// that end is drawn.
enum class OpKind : std::uint8_t { Segment, Arc, StartSign, EndSign };

// For a segment, A and B are its ends. For an arc, Box is the ellipse's bounding box and A and B
// its start and end points. A sign uses only Box. All coordinates are relative to the line
// rectangle's top-left corner, with no shadow offset.
struct Op {
    OpKind Kind;
    TRect Box; // the arc's ellipse or the sign's box
    TPoint A, B;
};

Op Seg(int x1, int y1, int x2, int y2)
{
    return {OpKind::Segment, {}, {x1, y1}, {x2, y2}};
}
Op Arc(int l, int t, int r, int b, int x1, int y1, int x2, int y2)
{
    return {OpKind::Arc, Rect(l, t, r, b), {x1, y1}, {x2, y2}};
}
Op Start(const TRect& box)
{
    return {OpKind::StartSign, box, {}, {}};
}
Op End(const TRect& box)
{
    return {OpKind::EndSign, box, {}, {}};
}

// The sizes the drawing rules use, relative to the line's rectangle.
struct Metrics {
    int W, H; // the rectangle
    int D;    // shadow depth, 0 without shadow
    int S;    // side of a sign box: the sign size and the shadow
    int Z;    // the sign size
    int h;    // half the sign size
    int w;    // half the pen width
    // x0 and y0 are the rectangle's centre, b is half a sign box side and d is half the shadow
    // depth.
    int x0, y0, b, d;
};

// Cell: 0 no signs, 1 the start sign, 2 the end sign, 3 both.
std::vector<Op> LineOps(TVWKTechnicalLineTypes type, int cell, const Metrics& m)
{
    // The binding follows the field order of Metrics, so the two must change together.
    const auto [W, H, D, S, Z, h, w, x0, y0, b, d] = m;
    // Bit 0 of cell means a start sign and bit 1 an end sign.
    const bool start = cell & 1, end = cell & 2;
    // The four corner boxes of side S, each holding a sign and its shadow.
    const TRect TL = Rect(0, 0, S, S), TR = Rect(W - S, 0, W, S), BR = Rect(W - S, H - S, W, H),
                BL = Rect(0, H - S, S, H);
    // All four lists are built on every call, and only the one matching cell is returned.
    auto pick = [cell](std::vector<Op> none, std::vector<Op> s, std::vector<Op> e, std::vector<Op> both) {
        return cell == 0 ? none : cell == 1 ? s : cell == 2 ? e : both;
    };
    switch (type) {
    case lsStraightLeftToRight: {
        std::vector<Op> v;
        // A sign is drawn in its box minus the bottom D rows, so its centre sits at y0 - d. The
        // line moves up by d to meet it: with D = 6 and y0 = 20, the line runs at 17.
        const int y = cell == 0 ? y0 : y0 - d;
        if (start)
            v.push_back(Start(Rect(0, y0 - b, S, y0 + b)));
        // With a start sign, the line begins at S - D, the drawn sign's right edge; otherwise it
        // begins at half the pen width. With an end sign, it ends at W - S, the end box's left
        // side; otherwise it ends at W - D - w, so that the shadow copy shifted by D stays inside.
        // With W = 130, S = 46, D = 6 and both signs, it runs from 40 to 84.
        v.push_back(Seg(start ? S - D : w, y, end ? W - S : W - D - w, y));
        if (end)
            v.push_back(End(Rect(W - S, y0 - b, W, y0 + b)));
        return v;
    }
    case lsStraightTopToBottom: {
        std::vector<Op> v;
        const int x = cell == 0 ? x0 : x0 - d;
        if (start)
            v.push_back(Start(Rect(x0 - b, 0, x0 + b, S)));
        v.push_back(Seg(x, start ? S - D : w, x, end ? H - S : H - D - w));
        if (end)
            v.push_back(End(Rect(x0 - b, H - S, x0 + b, H)));
        return v;
    }
    case lsTopLeftToBottomRight:
        // A diagonal with a start sign begins at (Z, h), the right edge of the drawn sign, level
        // with its centre.
        return pick({Seg(0, 0, W - D, H - D)}, {Start(TL), Seg(Z, h, W - D, H - D)},
                    {Seg(0, 0, W - S, H - h - D), End(BR)}, {Start(TL), Seg(Z, h, W - S, H - h - D), End(BR)});
    case lsBottomLeftToTopRight:
        return pick({Seg(0, H - D, W - D, 0)}, {Start(BL), Seg(S - D, H - h - D, W - D, 0)},
                    {Seg(0, H, W - S, h), End(TR)}, {Start(BL), Seg(S - D, H - h - D, W - S, h), End(TR)});
    case lsTopLeftEdge:
        // The L shapes have two legs meeting at the named corner. A sign moves the leg near it
        // inward by h, to the centre of the drawn sign, whose box is the corner box minus D: with
        // S = 46 and D = 6, that is x = 20.
        return pick({Seg(0, H - D, 0, 0), Seg(0, 0, W - D, 0)}, {Seg(h, H - S, h, 0), Seg(h, 0, W - D, 0), Start(BL)},
                    {Seg(0, H - D, 0, h), Seg(0, h, W - S, h), End(TR)},
                    {Seg(h, H - S, h, h), Seg(h, h, W - S, h), Start(BL), End(TR)});
    case lsBottomLeftEdge:
        return pick({Seg(0, 0, 0, H - D), Seg(0, H - D, W - D, H - D)},
                    {Seg(0, 0, 0, H - h - D), Seg(0, H - h - D, W - S, H - h - D), Start(BR)},
                    {End(TL), Seg(h, S - D, h, H - D), Seg(h, H - D, W - D, H - D)},
                    {End(TL), Seg(h, S - D, h, H - h - D), Seg(h, H - h - D, W - S, H - h - D), Start(BR)});
    case lsTopRightEdge:
        return pick({Seg(0, 0, W - D, 0), Seg(W - D, 0, W - D, H - D)},
                    {Start(TL), Seg(S - D, h, W - D, h), Seg(W - D, h, W - D, H - D)},
                    {Seg(0, 0, W - h - D, 0), Seg(W - h - D, 0, W - h - D, H - S), End(BR)},
                    {Start(TL), Seg(S - D, h, W - h - D, h), Seg(W - h - D, h, W - h - D, H - S), End(BR)});
    case lsBottomRightEdge:
        return pick(
            {Seg(W - D, 0, W - D, H - D), Seg(W - D, H - D, 0, H - D)},
            {Start(TR), Seg(W - h - D, Z, W - h - D, H - D), Seg(W - h - D, H - D, 0, H - D)},
            {End(BL), Seg(W - D, 0, W - D, H - h - D), Seg(W - D, H - h - D, Z, H - h - D)},
            {End(BL), Start(TR), Seg(W - h - D, Z, W - h - D, H - h - D), Seg(W - h - D, H - h - D, Z, H - h - D)});
    case lsTopLeftCurve:
        // The ellipse box spans twice the rectangle, so that one quarter of the ellipse fills it.
        // Arc runs counterclockwise from A to B: here from the top at (W - D, 0) to the left at
        // (0, H - D), which is the top-left quarter of an ellipse centred at (W, H).
        return pick({Arc(0, 0, 2 * W, 2 * H, W - D, 0, 0, H - D)},
                    {Arc(h, 0, 2 * W - h, 2 * (H - S), W - D, 0, h, H - S), Start(BL)},
                    {Arc(0, h, 2 * (W - S), 2 * H - h, W - S, h, 0, H - D), End(TR)},
                    {Arc(h, h, 2 * W - 2 * Z - h, 2 * H - 2 * Z - h, W - S, h, h, H - S), Start(BL), End(TR)});
    case lsBottomLeftCurve:
        return pick(
            {Arc(D, H - D, 2 * W - D, D - H, 0, 0, W - D, H - D)},
            {Arc(0, h + D - H, 2 * (W - S), H - h - D, 0, 0, W - S, H - h - D), Start(BR)},
            {End(TL), Arc(h, 2 * Z + D - H, 2 * W + h - Z, H - D, h, Z, W - D, H)},
            {End(TL), Arc(h, 2 * Z + h + D - H, 2 * W - 2 * S - h, H - h - D, h, Z, W - S, H - h - D), Start(BR)});
    case lsTopRightCurve:
        return pick(
            {Arc(D - W, 0, W - D, 2 * H, W - D, H - D, 0, 0)},
            {Start(TL), Arc(2 * S - D - W, h, W - D, 2 * H + h - S, W, H - D, S - D, h)},
            {Arc(h + D - W, 0, W - h - D, 2 * (H - S), W - h - D, H - S, 0, 0), End(BR)},
            {Start(TL), Arc(2 * S + D + h - W, h, W - h - D, 2 * (H - S) - h, W - h - D, H - S, S - D, h), End(BR)});
    case lsBottomRightCurve:
        return pick({Arc(D - W, D - H, W - D, H - D, 0, H - D, W, 0)},
                    {Start(TR), Arc(h + D - W, 2 * Z + D - H, W - h - D, H - D, 0, H - D, W - h - D, S - D)},
                    {End(BL), Arc(2 * Z + D - W, h - H, W - D, H - h - D, S - D, H - h, W, 0)},
                    {End(BL), Start(TR),
                     Arc(2 * Z + h + D - W, 2 * Z + h + D - H, W - h - D, H - h - D, Z, H - h - D, W - h - D, Z)});
    }
    // A type outside the enumeration yields no operations, so nothing is drawn.
    return {};
}

// One sign in Box with the canvas's pen and brush.
void DrawSign(TCanvas* c, TVWKLineEndings sign, TRect box, int penWidth)
{
    // The box is shrunk by half the pen width on every side, so a thick outline stays inside it: a
    // pen of width 5 gives an inset of 2.
    if (penWidth != 1)
        InflateRect(box, -(penWidth / 2), -(penWidth / 2));
    const int L = box.Left, T = box.Top, Rt = box.Right, B = box.Bottom;
    // mx and my are the box's centre. qx and qy are a quarter of its width and height, used for
    // the rounded corners, the slant and the comb's bevels.
    const int mx = L + (Rt - L) / 2, my = T + (B - T) / 2, qx = (Rt - L) / 4, qy = (B - T) / 4;
    switch (sign) {
    case leNothing: return;
    // Open arrows are polylines and never filled. Closed arrows and the other shapes are polygons
    // or areas filled with the current brush.
    case leOpenArrowUp: return c->Polyline({{L, B}, {mx, T}, {Rt, B}});
    case leOpenArrowDown: return c->Polyline({{L, T}, {mx, B}, {Rt, T}});
    case leOpenArrowRight: return c->Polyline({{L, T}, {Rt, my}, {L, B}});
    case leOpenArrowLeft: return c->Polyline({{Rt, T}, {L, my}, {Rt, B}});
    case leClosedArrowUp: return c->Polygon({{L, B}, {mx, T}, {Rt, B}});
    case leClosedArrowDown: return c->Polygon({{L, T}, {mx, B}, {Rt, T}});
    case leClosedArrowLeft: return c->Polygon({{Rt, T}, {L, my}, {Rt, B}});
    case leClosedArrowRight: return c->Polygon({{L, T}, {Rt, my}, {L, B}});
    case leDiamond: return c->Polygon({{mx, T}, {Rt, my}, {mx, B}, {L, my}});
    case leCircle: return c->Ellipse(L, T, Rt, B);
    case leRectangle: return c->Rectangle(L, T, Rt, B);
    case leRoundRect: return c->RoundRect(L, T, Rt, B, qx, qy);
    case leParallelogramm: return c->Polygon({{L + qx, T}, {Rt, T}, {Rt - qx, B}, {L, B}});
    case leComb: return c->Polygon({{mx, T}, {Rt, T + qy}, {Rt, B - qy}, {mx, B}, {L, B - qy}, {L, T + qy}});
    // Pie runs counterclockwise between the two radial points, so the left half goes from top
    // middle around the left side to bottom middle.
    case leHalfCircleLeft: return c->Pie(L, T, Rt, B, mx, T, mx, B);
    case leHalfCircleRight: return c->Pie(L, T, Rt, B, mx, B, mx, T);
    case leHalfCircleUp: return c->Pie(L, T, Rt, B, L, my, Rt, my);
    case leHalfCircleDown: return c->Pie(L, T, Rt, B, Rt, my, L, my);
    }
}

} // namespace

void TVWKTechnicalLine::PaintIt(const TRect& Area)
{
    TCanvas* c = Canvas();
    TRect r = Area;
    // The area is shrunk by half the pen width plus one, so strokes along its edges stay inside
    // it.
    const int w = pen_->Width() / 2;
    InflateRect(r, -(w + 1), -(w + 1));
    const int W = r.Width(), H = r.Height();
    const int D = shadowVisible_ ? shadowDepth_ : 0;
    const int S = signSize_ + D;
    // With sign size 40, a shadow of 6, a pen of width 3 and an area of 130 by 45: w = 1, W = 126,
    // H = 41, S = 46, h = 20, x0 = 63, y0 = 20, b = 23 and d = 3.
    const Metrics m{W, H, D, S, signSize_, signSize_ / 2, w, W / 2, H / 2, S / 2, D / 2};
    TPen shadowPen;
    // The shadow pen takes over the line pen's settings and changes only the colour.
    shadowPen.Assign(pen_.get());
    shadowPen.SetColor(shadowColor_);
    c->Brush()->SetStyle(bsClear);

    const int ox = r.Left, oy = r.Top;
    // Moves a box from line-rectangle coordinates to the canvas by the shrunk area's top-left
    // corner, plus an extra offset.
    auto at = [&](TRect b, int dx, int dy) {
        return Rect(b.Left + ox + dx, b.Top + oy + dy, b.Right + ox + dx, b.Bottom + oy + dy);
    };
    auto fill = [c](TColor color) {
        if (color == clNone) {
            c->Brush()->SetStyle(bsClear);
        } else {
            c->Brush()->SetStyle(bsSolid);
            c->Brush()->SetColor(color);
        }
    };
    auto sign = [&](TVWKLineEndings kind, const TRect& box) {
        const TRect placed = at(box, 0, 0);
        if (shadowVisible_) {
            c->SetPen(&shadowPen);
            // The shadow is filled in the shadow colour only when the signs are filled at all.
            fill(fillColor_ == clNone ? clNone : shadowColor_);
            // The shadow takes the box minus its top-left D strip and the sign the box minus its
            // bottom-right D strip, so the shadow lies D right and down of the sign.
            DrawSign(c, kind, Rect(placed.Left + D, placed.Top + D, placed.Right, placed.Bottom), pen_->Width());
        }
        c->SetPen(pen_.get());
        fill(fillColor_);
        DrawSign(c, kind, Rect(placed.Left, placed.Top, placed.Right - D, placed.Bottom - D), pen_->Width());
        // The brush is cleared again, so that only the sign sets a fill.
        c->Brush()->SetStyle(bsClear);
    };
    const bool start = signPlaces_ == spStart || signPlaces_ == spBoth;
    const bool end = signPlaces_ == spEnd || signPlaces_ == spBoth;
    // The operations are drawn in list order, so later ones paint over earlier ones.
    for (const Op& op : LineOps(lineType_, (start ? 1 : 0) | (end ? 2 : 0), m)) {
        switch (op.Kind) {
        case OpKind::StartSign: sign(startSign_, op.Box); break;
        case OpKind::EndSign: sign(endSign_, op.Box); break;
        case OpKind::Segment:
        case OpKind::Arc:
            // With a shadow, pass 0 draws it in the shadow pen, shifted D right and down, before
            // pass 1 draws the line over it. Without a shadow, only pass 1 runs.
            for (int pass = shadowVisible_ ? 0 : 1; pass < 2; ++pass) {
                const int s = pass == 0 ? D : 0;
                c->SetPen(pass == 0 ? &shadowPen : pen_.get());
                const int ax = op.A.X + ox + s, ay = op.A.Y + oy + s, bx = op.B.X + ox + s, by = op.B.Y + oy + s;
                if (op.Kind == OpKind::Segment) {
                    c->MoveTo(ax, ay);
                    c->LineTo(bx, by);
                } else {
                    const TRect e = at(op.Box, s, s);
                    c->Arc(e.Left, e.Top, e.Right, e.Bottom, ax, ay, bx, by);
                }
            }
            break;
        }
    }
    // The line's own pen is left on the canvas after the last operation.
    c->SetPen(pen_.get());
}

} // namespace widgets
