/*
 * Computes the outline of a shape as a point list, and keeps shape settings whose bevel, brush and
 * shadow report their changes through the owning shape. TVWKShape routes each owned part's
 * OnChange to GetChange and unhooks them again in its destructor. VWKShapeCalc turns a rectangle
 * into points. With teeth it hands the work to CalcTeeth; otherwise it maps the fractional
 * positions from OuterFractions to pixels with OuterPoint and then adds an inset copy.
 * VWKShapeOuterCount tells how many of those points form the outer part.
 */
#include "widgets/vwk/graphics/VWKShape.h"
#include "widgets/vwk/support/SetNotifying.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace widgets {

using namespace platform;

// ---- TVWKShape

TVWKShape::TVWKShape()
    : bevel_(std::make_unique<TVWKSimpleBevel>()), brush_(std::make_unique<TBrush>()),
      shadow_(std::make_unique<TVWKShadow>())
{
    // Hooks each owned part so that a change in it reaches this shape's own notification.
    shadow_->OnChange = TNotifyEvent(this, &TVWKShape::GetChange);
    bevel_->OnChange = TNotifyEvent(this, &TVWKShape::GetChange);
    brush_->OnChange = TNotifyEvent(this, &TVWKShape::GetChange);
}

TVWKShape::~TVWKShape()
{
    // Unhooks the parts first, so no part points back at this shape while the members are
    // destroyed.
    shadow_->OnChange.Clear();
    bevel_->OnChange.Clear();
    brush_->OnChange.Clear();
}

void TVWKShape::DefinePublished(TPublisher<TVWKShape>& p)
{
    // The enum names are registered only once, on the first call, through a static initializer.
    static const bool named = [] {
        DefineEnum<TVWKShapeType>("TVWKShapeType",
                                  {"stEllipse", "stRectangle", "stRoundRect", "stDirectUp", "stDirectRight",
                                   "stDirectDown", "stDirectLeft", "stDiamond", "stComb", "stOctagon", "stStar"});
        return true;
    }();
    (void)named;
    using T = TVWKShape;
    p.Object("Bevel", &T::Bevel, &T::SetBevel)
        .Object("Brush", &T::Brush, &T::SetBrush)
        .Int("RoundPercent", &T::RoundPercent, &T::SetRoundPercent, 33, "TVWKPercent")
        .Object("Shadow", &T::Shadow, &T::SetShadow)
        .Enum("Shape", &T::Shape, &T::SetShape, stRectangle)
        .Bool("Square", &T::Square, &T::SetSquare, false);
}

void TVWKShape::SetRoundPercent(TVWKPercent Value)
{
    // Values above 100 are cut to 100.
    Value = TVWKPercent(std::min<int>(Value, 100));
    SetNotifying(roundPercent_, Value, [this] { Change(); });
}

void TVWKShape::SetShape(TVWKShapeType Value)
{
    SetNotifying(shape_, Value, [this] { Change(); });
}

void TVWKShape::SetSquare(bool Value)
{
    SetNotifying(square_, Value, [this] { Change(); });
}

void TVWKShape::Assign(TPersistent* Source)
{
    auto* s = dynamic_cast<TVWKShape*>(Source);
    if (!s)
        return TPersistent::Assign(Source);
    ChangeOnce([&] {
        bevel_->Assign(s->bevel_.get());
        brush_->Assign(s->brush_.get());
        roundPercent_ = s->roundPercent_;
        shadow_->Assign(s->shadow_.get());
        shape_ = s->shape_;
        square_ = s->square_;
    });
}

// ---- the outline

namespace {

// Halves to even, as the library rounds.
int RoundToPixel(double v)
{
    // std::nearbyint uses the current rounding mode, which by default rounds halves to even, so
    // 2.5 gives 2 and 3.5 gives 4.
    return int(std::nearbyint(v));
}

// Fractions of the box's width and height of the outer points.
struct Frac {
    double X, Y;
};

std::vector<Frac> OuterFractions(TVWKShapeType Shape, int bw, int bh)
{
    // Exact halves are integer halves of the box (½bw = bw div 2).
    const double hx = double(bw / 2) / (bw ? bw : 1);
    const double hy = double(bh / 2) / (bh ? bh : 1);
    switch (Shape) {
    case stEllipse:
    case stRectangle:
    // These three shapes are given by two corner points only, which the drawing code uses as a
    // bounding box.
    case stRoundRect: return {{0, 0}, {1, 1}};
    case stDirectUp: return {{hx, 0}, {1, 1}, {0, 1}};
    case stDirectRight: return {{0, 0}, {1, hy}, {0, 1}};
    case stDirectDown: return {{0, 0}, {1, 0}, {hx, 1}};
    case stDirectLeft: return {{1, 0}, {0, hy}, {1, 1}};
    case stDiamond: return {{hx, 0}, {1, hy}, {hx, 1}, {0, hy}};
    case stComb: return {{hx, 0}, {1, 0.2}, {1, 0.8}, {hx, 1}, {0, 0.8}, {0, 0.2}};
    case stOctagon: {
        // c is the corner cut of a regular octagon, 1/(2 + √2) ≈ 0.293, and c2 = c(1 + √2) ≈
        // 0.707, which equals 1 - c.
        const double c = 1 / (2 + std::sqrt(2.0));
        const double c2 = c + c * std::sqrt(2.0);
        return {{c, 0}, {c2, 0}, {1, c}, {1, c2}, {c2, 1}, {c, 1}, {0, c2}, {0, c}};
    }
    case stStar:
        // Ten points alternate between outer tips and inner corners, running clockwise on screen
        // from the top tip.
        return {{hx, 0},    {0.65, 0.38}, {1, 0.38},  {0.7, 0.6}, {0.85, 1},
                {hx, 0.75}, {0.15, 1},    {0.3, 0.6}, {0, 0.38},  {0.35, 0.38}};
    }
    // Reached only for a value outside the listed shapes, which gets no points.
    return {};
}

TPoint OuterPoint(const TRect& B, Frac f)
{
    const int bw = B.Width();
    const int bh = B.Height();
    // Halves and whole sides stay exact; other fractions round.
    auto along = [](int origin, int size, double frac) {
        // Exact 0 and 1 skip rounding so the sides land on the box edges; for a width of 10,
        // fraction 0.65 gives origin + round(6.5) = origin + 6.
        if (frac == 0)
            return origin;
        if (frac == 1)
            return origin + size;
        return origin + RoundToPixel(frac * size);
    };
    return {along(B.Left, bw, f.X), along(B.Top, bh, f.Y)};
}

// Builds a toothed rectangle: a closed frame of four points, then a zig-zag of n + 1 points along
// the toothed side, then the first point again. In per-count mode the step is derived from the
// count and written back into Teeth; otherwise the number of half-teeth follows from the stored
// step.
void CalcTeeth(const TRect& B, TVWKTeeth* Teeth, TVWKPointList* Points)
{
    const TVWKDirection dir = Teeth->Direction();
    const bool vertical = dir == tdRight || dir == tdLeft;
    const int len = vertical ? B.Height() : B.Width();
    const int across = vertical ? B.Width() : B.Height();
    // Step along the side and depth of a tooth.
    const int stepIndex = vertical ? 1 : 0;
    const int depth = Teeth->GetInteger(vertical ? 0 : 1);

    int n = 0;
    int step = Teeth->GetInteger(stepIndex);
    // The step written back sits inside an update pair ended with EndUpdate(false), so Teeth does
    // not report it as a change.
    Teeth->BeginUpdate();
    if (Teeth->SetPerCount()) {
        // No teeth at all leaves the side plain (and divides by nothing).
        if (Teeth->Count() > 0) {
            n = 2 * Teeth->Count();
            // Each tooth takes two steps: for len 100 and 5 teeth, n = 10 and step = 10.
            step = RoundToPixel(double(len) / n);
            Teeth->SetInteger(stepIndex, step);
        }
    } else if (step > 0) {
        // For len 100 and step 12, round(8.33) gives 8 teeth, so n = 16; the points past the
        // side's end are clamped to len below.
        n = 2 * RoundToPixel(double(len) / step);
    }
    Teeth->EndUpdate(false);

    // (t along the side, u inward from it) to the box's coordinates.
    auto map = [&](int t, int u) -> TPoint {
        switch (dir) {
        case tdRight: return {B.Right - u, B.Top + t};
        case tdLeft: return {B.Left + u, B.Top + t};
        case tdDown: return {B.Left + t, B.Bottom - u};
        case tdUp: return {B.Left + t, B.Top + u};
        }
        return {};
    };
    // With Offset the zig-zag starts on the side itself (u = 0) and peaks inward at depth; without
    // it, it starts at depth and peaks at 0.
    const int start = Teeth->Offset() ? 0 : depth;
    Points->AddPoint(map(len, start));
    Points->AddPoint(map(len, across));
    Points->AddPoint(map(0, across));
    Points->AddPoint(map(0, start));
    for (int i = 0; i <= n; ++i) {
        // The product is taken as long long so that a large step cannot overflow int before it is
        // clamped to len.
        const int t = std::min<long long>(static_cast<long long>(i) * step, len);
        const bool onStart = i % 2 == 0;
        const int u = onStart ? start : (start == 0 ? depth : 0);
        Points->AddPoint(map(t, u));
    }
    Points->AddPoint(map(len, start));
}

} // namespace

// Width and height 2 serve only to get a count, which does not depend on size; the rounded
// rectangle adds its radius point and so counts 3.
int VWKShapeOuterCount(TVWKShapeType Shape)
{
    return int(OuterFractions(Shape, 2, 2).size()) + (Shape == stRoundRect ? 1 : 0);
}

void VWKShapeCalc(const TRect& Rect, TVWKShapeType Shape, TVWKTeeth* Teeth, bool Square, TBrush*,
                  TVWKPercent RoundPercent, TVWKSimpleBevel* Bevel, TVWKShadow* Shadow, TVWKPointList* Points)
{
    if (!Points)
        return;
    // Without a shadow, or with style hssNone, d is 0 and the outline starts at the rectangle's
    // corner.
    const int d = Shadow && Shadow->Style() != hssNone ? Shadow->Depth() : 0;
    // Teeth, or a missing bevel, force a width of 1. r and s split the width: w 5 gives r 2 and s
    // 2, while w 4 gives r 2 and s 1.
    const int w = Teeth || !Bevel ? 1 : Bevel->Width();
    const int r = w / 2;
    const int s = (w - 1) / 2;
    const int W = Rect.Width();
    const int H = Rect.Height();

    int insetX = 0;
    int insetY = 0;
    // Square centres a square along the longer direction; W 100 and H 60 give insetX 20.
    if (Square) {
        if (W > H)
            insetX = (W - H) / 2;
        else
            insetY = (H - W) / 2;
    }
    // B is relative to the rectangle's top-left. Its left and top move in by d while its right and
    // bottom stay, which leaves room for the shadow d pixels below and to the right.
    const TRect B{insetX + d, insetY + d, W - insetX, H - insetY};
    // The radius is a percentage of the smaller side less the shadow; for W 100, H 60, d 6 and
    // 33%, it is 54 * 33 / 100 = 17.
    const int radius = std::min(W - d, H - d) * std::min<int>(RoundPercent, 100) / 100;

    Points->BeginUpdate();
    Points->Clear();
    if (Teeth) {
        CalcTeeth(B, Teeth, Points);
    } else {
        std::vector<TPoint> outer;
        for (Frac f : OuterFractions(Shape, B.Width(), B.Height()))
            outer.push_back(OuterPoint(B, f));
        for (TPoint p : outer)
            Points->AddPoint(p);
        // The radius is stored as a point right after the outer points, and the drawing code
        // subtracts its origin to read it back as a corner size.
        if (Shape == stRoundRect)
            Points->AddPoint(radius, radius);
        // Inward by r on the left and top half, by s on the right and bottom.
        const double cx = (B.Left + B.Right) / 2.0;
        const double cy = (B.Top + B.Bottom) / 2.0;
        for (TPoint p : outer) {
            // Points exactly on a centre line stay put; for w 3 (r 1, s 1), a box running from 6
            // to 100 becomes 7 to 99.
            const int x = p.X < cx ? p.X + r : p.X > cx ? p.X - s : p.X;
            const int y = p.Y < cy ? p.Y + r : p.Y > cy ? p.Y - s : p.Y;
            Points->AddPoint(x, y);
        }
        if (Shape == stRoundRect)
            Points->AddPoint(radius + d, radius + d);
    }
    // EndUpdate(true) reports the rebuilt list to its listener once.
    Points->EndUpdate(true);
}

} // namespace widgets
