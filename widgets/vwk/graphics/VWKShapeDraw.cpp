/*
 * Draws a shape from its point list in layers: the shadow figure, then the fill or a masked
 * picture, then the outline, then an optional two-colour bevel. The list is shifted into canvas
 * coordinates for the whole call, and a scope guard shifts it back, so a caller's list ends with
 * the coordinates it came with. The outer points serve the shadow, and the inner points serve the
 * figure and the bevel. For rectangle-like shapes the first two points are corners and the third
 * holds a corner size.
 */
#include "platform/rtl/ScopeGuards.h"
#include "widgets/vwk/graphics/VWKShape.h"

#include "platform/gdi/Shapes.h"
#include "widgets/vwk/base/VwkclassApplication.h"
#include "widgets/vwk/graphics/VwkutilsBitmaps.h"

#include <memory>

namespace widgets {

using namespace platform;

namespace {

// Moves the caller's list by (dx, dy) without telling its listener.
void Shift(TVWKPointList* list, int dx, int dy)
{
    list->BeginUpdate();
    VWKOffsetPointList(list, dx, dy);
    list->EndUpdate(false);
}

// Copies up to count points starting at index from and stops at the list's end, so a short list
// yields fewer points rather than out-of-range reads.
std::vector<TPoint> Range(const TVWKPointList* list, int from, int count)
{
    std::vector<TPoint> v;
    for (int i = from; i < from + count && i < list->Count(); ++i)
        v.push_back(list->GetPoint(i));
    return v;
}

// The figure of the shape at the given points. The third point of a
// rounded rectangle holds its corner size, counted from Origin.
void Figure(TCanvas* c, TVWKShapeType shape, bool teeth, const std::vector<TPoint>& p, TPoint Origin)
{
    if (p.empty())
        return;
    // A toothed outline is always a plain polygon, whatever the shape type.
    if (teeth) {
        c->Polygon(p);
        return;
    }
    switch (shape) {
    case stEllipse: c->Ellipse(p[0].X, p[0].Y, p[1].X, p[1].Y); break;
    case stRectangle: c->Rectangle(p[0].X, p[0].Y, p[1].X, p[1].Y); break;
    case stRoundRect: c->RoundRect(p[0].X, p[0].Y, p[1].X, p[1].Y, p[2].X - Origin.X, p[2].Y - Origin.Y); break;
    default: c->Polygon(p); break;
    }
}

// The upper-left (first) and lower-right (second) parts of an outline, as
// runs of 1-based point numbers.
struct BevelParts {
    std::vector<std::vector<int>> First, Second;
};

// Point numbers refer to the outline from OuterFractions, and unlisted shapes get no runs. The
// star is split into several runs because its edges face both ways.
BevelParts PolygonParts(TVWKShapeType shape)
{
    switch (shape) {
    case stDirectUp: return {{{3, 1, 2}}, {{2, 3}}};
    case stDirectRight: return {{{3, 1}}, {{1, 2, 3}}};
    case stDirectDown: return {{{1, 2}}, {{2, 3, 1}}};
    case stDirectLeft: return {{{1, 2, 3}}, {{3, 1}}};
    case stDiamond: return {{{4, 1, 2}}, {{2, 3, 4}}};
    case stComb: return {{{5, 6, 1, 2}}, {{2, 3, 4, 5}}};
    case stOctagon: return {{{7, 8, 1, 2, 3}}, {{3, 4, 5, 6, 7}}};
    case stStar: return {{{2, 3}, {4, 5}, {9, 10, 1}, {7, 8}}, {{1, 2}, {3, 4}, {5, 6, 7}, {8, 9}}};
    default: return {};
    }
}

// Numbers outside the point list are skipped, and runs left with fewer than two points are not
// drawn.
void Runs(TCanvas* c, const std::vector<TPoint>& p, const std::vector<std::vector<int>>& runs)
{
    for (const auto& run : runs) {
        std::vector<TPoint> line;
        for (int n : run)
            if (n >= 1 && n <= int(p.size()))
                line.push_back(p[std::size_t(n - 1)]);
        if (line.size() >= 2)
            c->Polyline(line);
    }
}

void DrawBevel(TCanvas* c, TVWKShapeType shape, const std::vector<TPoint>& p, TPoint Origin, int w, TColor first,
               TColor second)
{
    c->Pen()->SetStyle(psSolid);
    c->Pen()->SetWidth(w);
    c->Brush()->SetStyle(bsClear);
    auto pen = [&](TColor colour) { c->Pen()->SetColor(colour); };
    if (shape == stEllipse || shape == stRectangle || shape == stRoundRect) {
        // r and b are pulled in by one pixel so the polyline sits on the last pixel inside a
        // figure whose right and bottom are exclusive.
        const int l = p[0].X, t = p[0].Y, r = p[1].X - 1, b = p[1].Y - 1;
        if (shape == stRectangle) {
            pen(first);
            c->Polyline({{l, b}, {l, t}, {r, t}});
            pen(second);
            c->Polyline({{r, t}, {r, b}, {l, b}});
        } else if (shape == stEllipse) {
            // Arcs run counter-clockwise: from the upper right to the lower
            // left is the upper-left half.
            pen(first);
            // Both arcs use the same box with start and end swapped, so together they cover the
            // whole ellipse.
            c->Arc(l, t, r + 1, b + 1, r + 1, t, l, b + 1);
            pen(second);
            c->Arc(l, t, r + 1, b + 1, l, b + 1, r + 1, t);
        } else {
            // The corner size is read back from the third point relative to Origin. The first
            // colour takes the upper-left corner arc and the top and left edges; the second takes
            // the lower-right arc, the right and bottom edges, and the two remaining corners.
            const int cw = p[2].X - Origin.X, ch = p[2].Y - Origin.Y;
            pen(first);
            c->Arc(l, t, l + cw, t + ch, l + cw / 2, t, l, t + ch / 2);
            c->Polyline({{l, b - ch / 2}, {l, t + ch / 2}});
            c->Polyline({{l + cw / 2, t}, {r - cw / 2, t}});
            pen(second);
            c->Arc(r + 1 - cw, b + 1 - ch, r + 1, b + 1, r + 1 - cw / 2, b + 1, r + 1, b + 1 - ch / 2);
            c->Polyline({{r, t + ch / 2}, {r, b - ch / 2}});
            c->Polyline({{r - cw / 2, b}, {l + cw / 2, b}});
            c->Arc(r + 1 - cw, t, r + 1, t + ch, r + 1, t + ch / 2, r + 1 - cw / 2, t);
            c->Arc(l, b + 1 - ch, l + cw, b + 1, l, b + 1 - ch / 2, l + cw / 2, b + 1);
        }
        return;
    }
    const BevelParts parts = PolygonParts(shape);
    pen(first);
    Runs(c, p, parts.First);
    pen(second);
    Runs(c, p, parts.Second);
}

} // namespace

void VWKShapeDraw(const TRect& Rect, TCanvas* Canvas, TVWKShapeType Shape, TVWKTeeth* Teeth, TVWKPointList* Points,
                  bool Square, TBrush* Brush, TVWKPercent RoundPercent, TVWKSimpleBevel* Bevel, TVWKShadow* Shadow,
                  TBitmap* Picture, TColor MaskColor, TColor BackColor, std::uint16_t)
{
    // A missing canvas or an empty rectangle draws nothing and leaves Points untouched.
    if (!Canvas || IsRectEmpty(Rect))
        return;
    const int w = Teeth || !Bevel ? 1 : Bevel->Width();
    std::unique_ptr<TVWKShadow> noShadow;
    // When no shadow is given, a local shadow of depth 0 stands in so that the code below can read
    // its Style and Depth.
    if (!Shadow) {
        noShadow = std::make_unique<TVWKShadow>();
        noShadow->SetDepth(0);
        Shadow = noShadow.get();
    }
    const int d = Shadow->Style() != hssNone ? Shadow->Depth() : 0;
    std::unique_ptr<TVWKPointList> own;
    // Without a caller's list, the outline is computed into a list owned by this call.
    if (!Points) {
        own = std::make_unique<TVWKPointList>();
        VWKShapeCalc(Rect, Shape, Teeth, Square, Brush, RoundPercent, Bevel, Shadow, own.get());
        Points = own.get();
    }
    const bool teeth = Teeth != nullptr;
    // With teeth every point belongs to one polygon; otherwise the list holds n outer points
    // followed by n inner points.
    const int n = teeth ? Points->Count() : VWKShapeOuterCount(Shape);
    TBrush plain;
    if (!Brush)
        Brush = &plain;

    Shift(Points, Rect.Left, Rect.Top);
    // movedX and movedY track the total shift, so the guard can restore the caller's coordinates
    // even if drawing throws.
    int movedX = Rect.Left, movedY = Rect.Top;
    TScopeExit shiftBack([&] { Shift(Points, -movedX, -movedY); });
    // The shadow is the outer figure at its computed position, d pixels below and to the right of
    // the shape. The hatched style uses the application's brush bitmap with pmMask; without an
    // application object it keeps the canvas's current brush.
    if (d > 0 && Shadow->Style() != hssNone) {
        Canvas->Pen()->SetStyle(psClear);
        if (Shadow->Style() == hssSolid) {
            Canvas->Brush()->SetStyle(bsSolid);
            Canvas->Brush()->SetColor(Shadow->Color());
        } else if (VWKApplication) {
            Canvas->Brush()->SetBitmap(VWKApplication->GetBrushBitmap(Shadow->Color()));
            Canvas->Pen()->SetMode(pmMask);
        }
        Figure(Canvas, Shape, teeth, Range(Points, 0, n), Rect.TopLeft());
        Canvas->Brush()->SetBitmap(nullptr);
        Canvas->Pen()->SetMode(pmCopy);
    }
    // Moving the list back by d puts the figure at the rectangle's corner, leaving the shadow
    // showing below and to the right.
    Shift(Points, -d, -d);
    movedX -= d;
    movedY -= d;
    const std::vector<TPoint> inner = teeth ? Range(Points, 0, n) : Range(Points, n, n);

    // With a normal bevel the pen takes the bevel colour and is cleared for a width of 0; with any
    // other bevel style the outline uses the brush colour.
    auto setPen = [&] {
        Canvas->Pen()->SetMode(pmCopy);
        Canvas->Pen()->SetWidth(w);
        if (Bevel && Bevel->Style() == sbNormal) {
            Canvas->Pen()->SetColor(Bevel->Color());
            Canvas->Pen()->SetStyle(Bevel->Width() == 0 && !teeth ? psClear : psSolid);
        } else {
            Canvas->Pen()->SetColor(Brush->Color());
            Canvas->Pen()->SetStyle(psSolid);
        }
    };
    // Pass 0: the figure, or the picture inside the figure.
    setPen();
    // The picture path fills a mask the size of the rectangle with MaskColor and paints the figure
    // on it in white. It then hands the mask and a copy of the picture to VWKMaskBmpDraw.
    if (Picture && !Picture->Empty()) {
        TBitmap mask;
        mask.SetPixelFormat(pf24bit);
        mask.SetSize(Rect.Width(), Rect.Height());
        mask.Canvas()->Brush()->SetColor(MaskColor);
        mask.Canvas()->FillRect(platform::Rect(0, 0, Rect.Width(), Rect.Height()));
        mask.Canvas()->Pen()->SetColor(clWhite);
        mask.Canvas()->Brush()->SetColor(clWhite);
        std::vector<TPoint> local = inner;
        // The mask bitmap starts at 0,0, so the inner points are moved from canvas to mask
        // coordinates.
        for (TPoint& p : local) {
            p.X -= Rect.Left;
            p.Y -= Rect.Top;
        }
        Figure(mask.Canvas(), Shape, teeth, local, {0, 0});
        TBitmap picture;
        picture.Assign(Picture);
        VWKMaskBmpDraw(Canvas, Rect, &mask, &picture, MaskColor, MaskColor);
    } else {
        Canvas->Brush()->Assign(Brush);
        Figure(Canvas, Shape, teeth, inner, Rect.TopLeft());
    }
    // Pass 1: the outline over it (the brush clear over a picture).
    setPen();
    if (Picture && !Picture->Empty()) {
        Canvas->Brush()->SetStyle(bsClear);
    } else {
        Canvas->Brush()->Assign(Brush);
        // Patterned brushes get BackColor as an opaque background for the gaps between their
        // lines; the top byte of the colour value is masked off for the device call.
        if (Brush->Style() != bsSolid && Brush->Style() != bsClear) {
            HDC dc = Canvas->Handle();
            SetBkColor(dc, COLORREF(ColorToRGB(BackColor) & 0xFFFFFF));
            SetBkMode(dc, OPAQUE);
        }
    }
    // The figure is drawn a second time so the outline lands over the fill or the picture.
    Figure(Canvas, Shape, teeth, inner, Rect.TopLeft());

    // A bevel other than normal is drawn on the inner points; inset swaps the light and shadow
    // colours, so the upper-left part is dark.
    if (!teeth && Bevel && w > 0 && Bevel->Style() != sbNormal) {
        const bool inset = Bevel->Style() == sbInset;
        DrawBevel(Canvas, Shape, inner, Rect.TopLeft(), w, inset ? Bevel->ShadowColor() : Bevel->LightColor(),
                  inset ? Bevel->LightColor() : Bevel->ShadowColor());
    }
}

} // namespace widgets
