/*
 * Builds window regions in many shapes, adds an optional drop shadow, and paints bevelled borders
 * that follow the shape. CreateRegion turns the control's rectangle into a box through RegionRect
 * and then into a region through ShapeRegion, kept in created_. SetRegion unites that region with
 * its shadow-shifted copy into applied_ and hands a copy to the owner's window, and FreeRegion
 * takes it back. PaintRegionShape draws the shadow crescent and then the border, rebuilding nose
 * and bubble pieces with the same helpers that shape the region. The point list feeds userData_,
 * while border, mask and shadow report changes through GetChange.
 */
#include "widgets/vwk/graphics/VWKRegion.h"
#include "widgets/vwk/support/SetNotifying.h"

#include "platform/gdi/Shapes.h"
#include "platform/rtl/ScopeGuards.h"
#include "platform/stream/Filer.h"
#include "platform/win/WindowRegion.h"
#include "widgets/vwk/base/VwkclassApplication.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

namespace widgets {

using namespace platform;

namespace {

int Rnd(double v)
{
    // std::nearbyint follows the current rounding mode, by default round-half-to-even, so 2.5
    // gives 2 and 3.5 gives 4.
    return int(std::nearbyint(v));
}

// Regions owned here; a region handed out leaves through release().
struct RgnDeleter {
    void operator()(TRegion* r) const { DeleteObject(r); }
};
using Rgn = std::unique_ptr<TRegion, RgnDeleter>;

Rgn Copy(const TRegion* r)
{
    // A null source yields a new empty region, so callers get a region to combine into in both
    // cases.
    return Rgn(r ? new TRegion(*r) : new TRegion());
}

Rgn Polygon(const std::vector<TPoint>& pts)
{
    // ALTERNATE fill counts edge crossings, so the overlapping parts of a self-crossing polygon
    // come out as holes.
    return Rgn(CreatePolygonRgn(pts.data(), int(pts.size()), ALTERNATE));
}

void Unite(Rgn& into, const TRegion* other)
{
    // A null region leaves into unchanged; the cast is there because CombineRgn takes a non-const
    // source.
    if (other)
        CombineRgn(into.get(), into.get(), const_cast<TRegion*>(other), RGN_OR);
}

// The pieces of a shape that the border follows: the body, the base of a
// nose (left out of the border), the circles of a bubble trail.
struct Parts {
    Rgn Body;
    std::optional<TRect> NoseBase;
    std::vector<Rgn> Circles;
    // Whole copies the body and adds every circle, leaving the Parts untouched so PaintBorder can
    // still use the separate pieces; NoseBase plays no part here.
    Rgn Whole() const
    {
        Rgn r = Copy(Body.get());
        for (const Rgn& c : Circles)
            Unite(r, c.get());
        return r;
    }
};

bool LeftCorner(TVWKExtPos p)
{
    // epTopRight, for example, is a top corner but not a left one, so together these name its
    // top-right corner.
    return p == epLeftTop || p == epTopLeft || p == epBottomLeft || p == epLeftBottom;
}
bool TopCorner(TVWKExtPos p)
{
    return p == epLeftTop || p == epTopLeft || p == epTopRight || p == epRightTop;
}
// The edge that carries the nose is the left or right one.
bool SideEdge(TVWKExtPos p)
{
    return p == epLeftTop || p == epRightTop || p == epRightBottom || p == epLeftBottom;
}

// R shrunk by n at the two sides that meet at the corner of p.
TRect ShrinkAtCorner(TRect r, TVWKExtPos p, int n)
{
    (LeftCorner(p) ? r.Left : r.Right) += LeftCorner(p) ? n : -n;
    (TopCorner(p) ? r.Top : r.Bottom) += TopCorner(p) ? n : -n;
    // For R = (0,0,100,50) and n = 10, epLeftTop gives (10,10,100,50) and epRightBottom gives
    // (0,0,90,40).
    return r;
}

TPoint Corner(const TRect& r, TVWKExtPos p)
{
    return {LeftCorner(p) ? r.Left : r.Right, TopCorner(p) ? r.Top : r.Bottom};
}

Rgn EllipseIn(int l, int t, int r, int b)
{
    return Rgn(CreateEllipticRgn(l, t, r, b));
}

} // namespace

// ---- TVWKRegionBorder

void TVWKRegionBorder::DefinePublished(TPublisher<TVWKRegionBorder>& p)
{
    // The enum's names are registered once, on first use, through a function-local static.
    static const bool named = [] {
        DefineEnum<TVWKRegionBorderStyle>("TVWKRegionBorderStyle",
                                          {"rbNone", "rbLowered", "rbRaised", "rbSingle", "rbSingleRaised",
                                           "rbSingleLowered", "rbRaisedpsb", "rbLoweredpsb"});
        return true;
    }();
    (void)named;
    using T = TVWKRegionBorder;
    // Colours are published by index through GetColor and SetColor; the defaults given here match
    // the member initialisers.
    p.Enum("Style", &T::Style, &T::SetStyle, rbSingle)
        .Color("LightColor", IndexGet(&T::GetColor, 0), IndexSet(&T::SetColor, 0), clBtnHighlight)
        .Color("ShadowColor", IndexGet(&T::GetColor, 1), IndexSet(&T::SetColor, 1), clBtnShadow)
        .Color("SingleColor", IndexGet(&T::GetColor, 2), IndexSet(&T::SetColor, 2), clBlack);
}

void TVWKRegionBorder::SetStyle(TVWKRegionBorderStyle Value)
{
    SetNotifying(style_, Value, [this] { Change(); });
}

void TVWKRegionBorder::SetColor(int Index, TColor Value)
{
    // Indexes outside 0..2 are ignored, and an unchanged colour does not call Change.
    if (Index < 0 || Index > 2 || colors_[Index] == Value)
        return;
    colors_[Index] = Value;
    Change();
}

void TVWKRegionBorder::Assign(TPersistent* Source)
{
    // A source of another type goes to the base class Assign.
    auto* src = dynamic_cast<TVWKRegionBorder*>(Source);
    if (!src) {
        TVWKObject::Assign(Source);
        return;
    }
    ChangeOnce([&] {
        style_ = src->style_;
        for (int i = 0; i < 3; ++i)
            colors_[i] = src->colors_[i];
    });
}

// ---- TVWKRegion

TVWKRegion::TVWKRegion()
    : points_(std::make_unique<TVWKPointList>()), mask_(std::make_unique<TVWKRegionMask>()),
      shadow_(std::make_unique<TVWKRgnShadow>()), border_(std::make_unique<TVWKRegionBorder>())
{
    // Border, mask and shadow edits reach this region's GetChange; point edits go to PointsChanged
    // instead, which rebuilds the polygon data.
    border_->OnChange = TNotifyEvent(this, &TVWKRegion::GetChange);
    mask_->OnChange = TNotifyEvent(this, &TVWKRegion::GetChange);
    shadow_->OnChange = TNotifyEvent(this, &TVWKRegion::GetChange);
    points_->OnChange = TNotifyEvent(this, &TVWKRegion::PointsChanged);
}

TVWKRegion::~TVWKRegion()
{
    // Callbacks are cleared first, so the children, destroyed after this body runs, no longer call
    // back into this region.
    points_->OnChange.Clear();
    DeleteObject(created_);
    DeleteObject(applied_);
    Owner = nullptr;
    shadow_->OnChange.Clear();
    mask_->OnChange.Clear();
    border_->OnChange.Clear();
}

void TVWKRegion::DefinePublished(TPublisher<TVWKRegion>& p)
{
    static const bool named = [] {
        DefineEnum<TVWKRegionShape>("TVWKRegionShape",
                                    {"rsRect", "rsRoundRect", "rsBitmap", "rsNoseRect", "rsRoundNoseRect", "rsElliptic",
                                     "rsStar", "rsRoundShield", "rsSharpShield", "rsDiamond", "rsOctagon", "rsComb",
                                     "rsHalfRound", "rsUserRegion", "rsThinkBubble", "rsRoundThinkBubble",
                                     "rsEllipticThinkBubble", "rsPointList"});
        DefineEnum<TVWKExtPos>("TVWKExtPos", {"epLeftTop", "epTopLeft", "epTopRight", "epRightTop", "epRightBottom",
                                              "epBottomRight", "epBottomLeft", "epLeftBottom"});
        return true;
    }();
    (void)named;
    using T = TVWKRegion;
    p.Enum("Shape", &T::Shape, &T::SetRegionShape, rsRoundRect)
        .Enum("ExtPos", &T::ExtPos, &T::SetNosePos, epLeftTop)
        .Object("Mask", &T::Mask, &T::SetMask)
        .Int("RoundX", IndexGet(&T::GetInteger, 0), IndexSet(&T::SetInteger, 0), 20)
        .Int("RoundY", IndexGet(&T::GetInteger, 1), IndexSet(&T::SetInteger, 1), 20)
        .Object("Shadow", &T::Shadow, &T::SetShadow);
}

void TVWKBorderRegion::DefinePublished(TPublisher<TVWKBorderRegion>& p)
{
    p.Object("Border", &TVWKBorderRegion::Border, &TVWKBorderRegion::SetBorder);
}

bool TVWKRegion::Designing() const
{
    return Owner && Owner->ComponentState().Contains(csDesigning);
}

void TVWKRegion::SetRegionShape(TVWKRegionShape Value)
{
    // Setting the same shape again does nothing, leaving any applied window region in place.
    if (Value == shape_)
        return;
    // The old shape's window region is detached and freed before the switch.
    FreeRegion();
    shape_ = Value;
    // Switching to rsPointList rebuilds userData_ from the points already stored, such as those
    // read from a stream.
    if (shape_ == rsPointList)
        UserPolygonFromPoints();
    Change();
}

void TVWKRegion::SetNosePos(TVWKExtPos Value)
{
    SetNotifying(extPos_, Value, [this] { Change(); });
}

void TVWKRegion::SetInteger(int Index, int Value)
{
    // Any index other than 0 writes roundY_.
    int& field = Index == 0 ? roundX_ : roundY_;
    if (Value == field)
        return;
    field = Value;
    // Only the shapes that use the rounding notify; for the others the new value is just stored.
    if (shape_ == rsRoundRect || shape_ == rsRoundNoseRect || shape_ == rsRoundThinkBubble)
        Change();
}

void TVWKRegion::PointsChanged(TObject*)
{
    // An empty list or another shape leaves userData_ as it was.
    if (points_->Count() > 0 && shape_ == rsPointList)
        UserPolygonFromPoints();
}

void TVWKRegion::UserPolygonFromPoints()
{
    if (points_->Count() == 0)
        return;
    std::vector<TPoint> pts;
    for (int i = 0; i < points_->Count(); ++i)
        pts.push_back(points_->GetPoint(i));
    // The temporary polygon is turned into stored data and then deleted by Rgn.
    Rgn r = Polygon(pts);
    userData_ = VWKRegionDataFrom(r.get());
}

void TVWKRegion::SetUserRgn(HRGN Region)
{
    userData_ = VWKRegionDataFrom(Region);
}

void TVWKRegion::SetUserPolygonRgn(const TPoint* Points, int High)
{
    // BeginUpdate and EndUpdate(false) keep the per-point notifications, and so PointsChanged,
    // from firing; the data is built once below instead.
    points_->BeginUpdate();
    points_->Clear();
    for (int i = 0; Points && i <= High; ++i)
        points_->AddPoint(Points[i]);
    points_->EndUpdate(false);
    // High is the last index, so High + 1 points are read; a null array or a negative High gives
    // an empty vector.
    std::vector<TPoint> pts(Points, Points + (Points && High >= 0 ? High + 1 : 0));
    Rgn r = Polygon(pts);
    userData_ = VWKRegionDataFrom(r.get());
}

namespace {

Parts NoseParts(const TRect& R, TVWKExtPos pos, bool round, int roundX, int roundY)
{
    Parts p;
    // The nose size n is a tenth of the width, and the body gives up n at the two sides meeting at
    // the nose corner.
    const int n = R.Width() / 10;
    const TRect body = ShrinkAtCorner(R, pos, n);
    p.Body = Rgn(round ? CreateRoundRectRgn(body.Left, body.Top, body.Right, body.Bottom, roundX, roundY)
                       : CreateRectRgnIndirect(body));
    // On a rounded body the nose base starts past the corner's curve, roundY along a left or right
    // edge and roundX along a top or bottom edge; a square body starts 5 pixels from the corner.
    const int from = round ? (SideEdge(pos) ? roundY : roundX) : 5;
    // With R = (0,0,200,100), epLeftTop and a square body: n = 20, body (20,20,200,100), from 5,
    // to 5 + Rnd(28.28) = 33, tip (0,0), end (20,20), so the nose is the triangle (0,0), (20,25),
    // (20,53).
    const int to = from + Rnd(n * std::numbers::sqrt2);
    const TPoint tip = Corner(R, pos);
    const TPoint end = Corner(body, pos);
    TPoint a, b;
    if (SideEdge(pos)) {
        const int dir = TopCorner(pos) ? 1 : -1;
        a = {end.X, end.Y + dir * from};
        b = {end.X, end.Y + dir * to};
    } else {
        const int dir = LeftCorner(pos) ? 1 : -1;
        a = {end.X + dir * from, end.Y};
        b = {end.X + dir * to, end.Y};
    }
    Rgn nose = Polygon({tip, a, b});
    // From here p.Body already includes the nose triangle.
    Unite(p.Body, nose.get());
    // NoseBase is the box of the base segment, zero wide or zero high, e.g. (20,25,20,53) above;
    // PaintBorder widens it before excluding it.
    p.NoseBase = TRect{std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
    return p;
}

Parts BubbleParts(const TRect& R, TVWKExtPos pos, int kind, int roundX, int roundY, int bubbles)
{
    Parts p;
    // The trail takes a sixth of the width: the body gives up s at the corner's two sides, and
    // kind 0, 1 or 2 picks a square, rounded or elliptic body.
    const int s = R.Width() / 6;
    const TRect body = ShrinkAtCorner(R, pos, s);
    if (kind == 0)
        p.Body = Rgn(CreateRectRgnIndirect(body));
    else if (kind == 1)
        p.Body = Rgn(CreateRoundRectRgn(body.Left, body.Top, body.Right, body.Bottom, roundX, roundY));
    else
        p.Body = Rgn(CreateEllipticRgnIndirect(body));
    // The count is taken as at least one, so a zero or negative BubbleCount does not divide by
    // zero below.
    const int n = std::max(bubbles, 1);
    // e is the step between diameters: a quarter circle of radius s, divided by n and again by n.
    // For width 120 and n = 4, s = 20 and e is about 1.96, giving diameters 0, 2, 4, 6, 8, 10.
    const double e = (s * 2 * std::numbers::pi / 4 / n) / n;
    const TPoint c = Corner(body, pos);
    const int sx = LeftCorner(pos) ? -1 : 1;
    const int sy = TopCorner(pos) ? -1 : 1;
    // n + 2 centres lie on a quarter circle of radius s, running from R's outer corner at a = 0 to
    // the body's corner at a = π/2; sx and sy point from the body's corner outwards.
    for (int i = 0; i <= n + 1; ++i) {
        const double a = i * (std::numbers::pi / 2) / (n + 1);
        double x, y;
        if (SideEdge(pos)) {
            x = c.X + sx * s * std::cos(a);
            y = c.Y + sy * (s - s * std::sin(a));
        } else {
            x = c.X + sx * (s - s * std::sin(a));
            y = c.Y + sy * s * std::cos(a);
        }
        // Diameters grow with i, so the smallest circle sits at the outer tip and the largest at
        // the body.
        const int d = Rnd(e * i);
        const int l = Rnd(x) - d / 2;
        const int t = Rnd(y) - d / 2;
        // The zero-diameter first circle is kept as an empty region; PaintBorder skips empty
        // circles.
        p.Circles.push_back(d > 0 ? EllipseIn(l, t, l + d, t + d) : Rgn(new TRegion()));
    }
    return p;
}

} // namespace

// Returns a new region that the caller must delete, or null when the shape yields none, such as
// rsBitmap without mask data.
HRGN TVWKRegion::ShapeRegion(const TRect& R) const
{
    const int L = R.Left, T = R.Top, W = R.Width(), H = R.Height();
    switch (shape_) {
    case rsRect: return CreateRectRgnIndirect(R);
    case rsRoundRect: return CreateRoundRectRgn(R.Left, R.Top, R.Right, R.Bottom, roundX_, roundY_);
    case rsBitmap: {
        const TVWKRegionData* d = mask_->RegionData();
        // The mask's stored data is turned into a fresh region on each call.
        return d ? VWKRegionFromData(*d) : nullptr;
    }
    case rsNoseRect:
    case rsRoundNoseRect: return NoseParts(R, extPos_, shape_ == rsRoundNoseRect, roundX_, roundY_).Whole().release();
    case rsElliptic: return CreateEllipticRgnIndirect(R);
    case rsStar: {
        // Ten fractions of width and height trace the star outline from the top centre, outer
        // points alternating with inner ones.
        const double f[10][2] = {{0.5, 0},    {0.65, 0.38}, {1, 0.38},  {0.7, 0.6}, {0.85, 1},
                                 {0.5, 0.75}, {0.15, 1},    {0.3, 0.6}, {0, 0.38},  {0.35, 0.38}};
        std::vector<TPoint> pts;
        for (const auto& xy : f)
            pts.push_back({L + Rnd(xy[0] * W), T + Rnd(xy[1] * H)});
        return Polygon(pts).release();
    }
    case rsRoundShield:
    case rsSharpShield: {
        Rgn r;
        // Shields are built with their box at the origin and moved to (L, T) at the end.
        if (shape_ == rsRoundShield) {
            // This ellipse spans -4H/5 to H vertically, so its lower part fills the box down to a
            // rounded bottom.
            r = EllipseIn(0, -4 * H / 5, W, H);
        } else {
            // Two ellipses centred on the left and right ends of the top edge intersect in a lens
            // whose point lies at the bottom centre.
            r = EllipseIn(-W, -8 * H / 7, W, 8 * H / 7);
            Rgn other = EllipseIn(0, -8 * H / 7, 2 * W, 8 * H / 7);
            CombineRgn(r.get(), r.get(), other.get(), RGN_AND);
        }
        // Ellipses centred on the two top corners, reaching H/5 above and below, bite the
        // shoulders out of the top; the strip removes the 40 rows just above the top edge.
        Rgn cut1 = EllipseIn(-W / 2, -H / 5, W / 2, H / 5);
        Rgn cut2 = EllipseIn(W / 2, -H / 5, 3 * W / 2, H / 5);
        Rgn strip(CreateRectRgn(0, -40, W, 0));
        for (TRegion* c : {cut1.get(), cut2.get(), strip.get()})
            CombineRgn(r.get(), r.get(), c, RGN_DIFF);
        platform::OffsetRgn(r.get(), L, T);
        return r.release();
    }
    case rsDiamond:
        // The vertices are the midpoints of the four sides.
        return Polygon({{L + W / 2, T}, {L, T + H / 2}, {L + W / 2, R.Bottom}, {R.Right, T + H / 2}}).release();
    case rsOctagon:
        // Integer division happens before doubling, so for W = 100 the top vertices are at 33 and
        // 66, not 67.
        return Polygon({{L + 2 * (W / 3), T},
                        {L + W / 3, T},
                        {L, T + H / 3},
                        {L, T + 2 * (H / 3)},
                        {L + W / 3, R.Bottom},
                        {L + 2 * (W / 3), R.Bottom},
                        {R.Right, T + 2 * (H / 3)},
                        {R.Right, T + H / 3}})
            .release();
    case rsComb:
        // Six vertices: the top and bottom centres and, on each side, points a quarter of the
        // height in from the top and bottom.
        return Polygon({{L + W / 2, T},
                        {L, T + H / 4},
                        {L, T + 3 * (H / 4)},
                        {L + W / 2, R.Bottom},
                        {R.Right, T + 3 * (H / 4)},
                        {R.Right, T + H / 4}})
            .release();
    // The ellipse's top is T - H, so it is centred on the top edge with vertical radius H and only
    // its lower half falls inside R; T = 10, Bottom = 60 gives a top of -40.
    case rsHalfRound: return CreateEllipticRgn(L, 2 * T - R.Bottom, R.Right, R.Bottom);
    case rsUserRegion:
        // In the designer the full rectangle is used instead of the stored region.
        if (Designing())
            return CreateRectRgnIndirect(R);
        return VWKRegionFromData(userData_);
    case rsThinkBubble:
    case rsRoundThinkBubble:
    case rsEllipticThinkBubble:
        // The enum order makes the offset from rsThinkBubble 0, 1 or 2, the kind that BubbleParts
        // expects.
        return BubbleParts(R, extPos_, int(shape_) - int(rsThinkBubble), roundX_, roundY_, BubbleCount)
            .Whole()
            .release();
    case rsPointList: return VWKRegionFromData(userData_);
    }
    // Reached only for a value outside the enumeration.
    return nullptr;
}

bool TVWKRegion::RegionRect(const TRect& R, TRect& Out) const
{
    // While the owner is being destroyed no box is given, and callers leave their regions as they
    // are.
    if (Owner && Owner->IsDestroying())
        return false;
    // Only Left and Top move by OffsetRgn while Right and Bottom stay, so the offset narrows the
    // box: R = (0,0,100,80), offset (5,5) and shadow depth 4 give (5,5,96,76).
    Out = R;
    Out.Left += OffsetRgn.X;
    Out.Top += OffsetRgn.Y;
    if (shadow_->Style() != hssNone) {
        Out.Right -= shadow_->Depth();
        Out.Bottom -= shadow_->Depth();
    }
    return true;
}

void TVWKRegion::CreateRegion(const TRect& R)
{
    TRect r;
    if (!RegionRect(R, r))
        return;
    // The old region is freed first; created_ stays null if ShapeRegion yields none.
    DeleteObject(created_);
    created_ = nullptr;
    created_ = ShapeRegion(r);
}

void TVWKRegion::CreateSpecialRectRgn(const TRect& R)
{
    TRect r;
    if (!RegionRect(R, r))
        return;
    DeleteObject(created_);
    created_ = nullptr;
    created_ = CreateRectRgnIndirect(r);
}

void TVWKRegion::SetRegion()
{
    // Nothing is applied until CreateRegion or CreateSpecialRectRgn has produced a region.
    if (!created_)
        return;
    Rgn r = Copy(created_);
    // The shadow enlarges the window region by the shape moved down and right by the depth, unless
    // TurnOffShadow is set.
    if (shadow_->Style() != hssNone && !TurnOffShadow) {
        Rgn moved = Copy(created_);
        platform::OffsetRgn(moved.get(), shadow_->Depth(), shadow_->Depth());
        Unite(r, moved.get());
    }
    DeleteObject(applied_);
    applied_ = r.release();
    if (Owner && Owner->HandleAllocated())
        platform::SetWindowRgn(Owner->Handle(), Copy(applied_).release(), true);
}

void TVWKRegion::FreeRegion()
{
    if (!applied_)
        return;
    // The window's region is cleared, without a redraw, before applied_ is deleted.
    if (Owner && Owner->HandleAllocated())
        platform::SetWindowRgn(Owner->Handle(), nullptr, false);
    DeleteObject(applied_);
    applied_ = nullptr;
}

void TVWKRegion::DrawShadow(TCanvas* Canvas, TRect& R)
{
    if (shadow_->Style() == hssNone)
        return;
    const int d = shadow_->Depth();
    // R is reduced even when no shadow is painted, so the border drawn next lies in the same box
    // that CreateRegion used.
    R.Right -= d;
    R.Bottom -= d;
    if (TurnOffShadow || !created_ || !Canvas)
        return;
    Rgn area = Copy(created_);
    platform::OffsetRgn(area.get(), d, d);
    // Only the part of the moved shape lying outside the shape itself is filled.
    CombineRgn(area.get(), area.get(), created_, RGN_DIFF);
    Canvas->Pen()->SetStyle(psClear);
    if (shadow_->Style() == hssSolid) {
        Canvas->Brush()->SetColor(shadow_->Color());
        Canvas->Brush()->SetStyle(bsSolid);
    } else if (VWKApplication) {
        Canvas->Brush()->SetBitmap(VWKApplication->GetBrushBitmap(shadow_->Color()));
        Canvas->Pen()->SetMode(pmMask);
    }
    FillRgn(Canvas->Handle(), area.get(), Canvas->Brush()->GetLogBrush());
    // The brush and pen go back to a clear brush, copy mode and a solid pen for the border
    // painting that follows.
    Canvas->Brush()->SetBitmap(nullptr);
    Canvas->Brush()->SetStyle(bsClear);
    Canvas->Pen()->SetMode(pmCopy);
    Canvas->Pen()->SetStyle(psSolid);
}

namespace {

// Width in pixels of each outline ring, also set as the pen width before painting.
constexpr int kBorderWidth = 2;

// Upper-left and lower-right halves of a region's box, split along the
// diagonal from its top-right to its bottom-left corner.
Rgn UpperLeft(const TRegion* r)
{
    const TRect b = r->Box();
    // The triangle reaches one pixel past the box, so the box's own edge pixels fall inside it.
    return Polygon({{b.Left - 1, b.Top - 1}, {b.Right + 1, b.Top - 1}, {b.Left - 1, b.Bottom + 1}});
}

// The ring of a region that a pen of width w drawn along its outline
// covers inside it.
Rgn Ring(const TRegion* r, int w)
{
    // inner keeps only the pixels whose neighbours w away to the left, right, top and bottom are
    // also inside, so r minus inner is a ring about w pixels thick.
    Rgn inner = Copy(r);
    for (TPoint d : {TPoint{w, 0}, TPoint{-w, 0}, TPoint{0, w}, TPoint{0, -w}}) {
        Rgn moved = Copy(r);
        platform::OffsetRgn(moved.get(), d.X, d.Y);
        CombineRgn(inner.get(), inner.get(), moved.get(), RGN_AND);
    }
    Rgn ring = Copy(r);
    CombineRgn(ring.get(), ring.get(), inner.get(), RGN_DIFF);
    return ring;
}

Rgn Shrunk(const TRegion* r, int by)
{
    Rgn ring = Ring(r, by);
    // Removing the ring of width by leaves the region shrunk by that many pixels on every side.
    Rgn s = Copy(r);
    CombineRgn(s.get(), s.get(), ring.get(), RGN_DIFF);
    return s;
}

void Fill(TCanvas* c, const TRegion* r, TColor colour)
{
    // Only the low 24 bits of the RGB value go into the COLORREF.
    FillRgn(c->Handle(), r, SolidBrush(COLORREF(ColorToRGB(colour) & 0xFFFFFF)));
}

// Part 0 upper-left, 1 lower-right, 2 all of the outline.
void Outline(TCanvas* c, const TRegion* r, int part, TColor colour)
{
    Rgn ring = Ring(r, kBorderWidth);
    if (part != 2) {
        Rgn half = UpperLeft(r);
        // Part 0 keeps the ring inside the upper-left triangle, part 1 keeps the rest.
        CombineRgn(ring.get(), ring.get(), half.get(), part == 0 ? RGN_AND : RGN_DIFF);
    }
    Fill(c, ring.get(), colour);
}

void PaintOutline(TCanvas* c, const TRegion* r, const TVWKRegionBorder* b)
{
    const TColor light = b->GetColor(0), shadow = b->GetColor(1), single = b->GetColor(2);
    switch (b->Style()) {
    case rbNone: break;
    case rbRaised:
    case rbLowered:
        // Raised puts the light colour upper-left and the shadow colour lower-right; lowered swaps
        // them.
        Outline(c, r, 0, b->Style() == rbRaised ? light : shadow);
        Outline(c, r, 1, b->Style() == rbRaised ? shadow : light);
        break;
    case rbSingle: Outline(c, r, 2, single); break;
    case rbSingleRaised:
    case rbSingleLowered: {
        Outline(c, r, 2, single);
        // The bevel is drawn one pixel in, so its 2-pixel rings overlap the single outline's inner
        // pixel.
        Rgn in = Shrunk(r, 1);
        const bool raised = b->Style() == rbSingleRaised;
        Outline(c, in.get(), 0, raised ? light : shadow);
        Outline(c, in.get(), 1, raised ? shadow : light);
        break;
    }
    case rbRaisedpsb:
    case rbLoweredpsb: {
        const bool raised = b->Style() == rbRaisedpsb;
        Outline(c, r, 0, raised ? light : shadow);
        // The single colour takes the outer lower-right ring and the bevel's lower-right colour
        // goes one pixel in; the upper-left gets only the outer ring.
        Outline(c, r, 1, single);
        Rgn in = Shrunk(r, 1);
        Outline(c, in.get(), 1, raised ? shadow : light);
        break;
    }
    }
}

} // namespace

void TVWKRegion::PaintRegionShape(TCanvas* Canvas, const TRect& Rect)
{
    if (!Canvas)
        return;
    TRect R = Rect;
    // Only the top-left moves by OffsetRgn, as in RegionRect; DrawShadow then takes off the shadow
    // depth.
    R.Left += OffsetRgn.X;
    R.Top += OffsetRgn.Y;
    Canvas->Brush()->SetStyle(bsClear);
    Canvas->Pen()->SetWidth(kBorderWidth);
    DrawShadow(Canvas, R);
    PaintBorder(Canvas, R);
}

void TVWKRegion::PaintBorder(TCanvas* Canvas, const TRect& R)
{
    // Mask and user-region shapes get no border.
    if (shape_ == rsBitmap || shape_ == rsUserRegion || border_->Style() == rbNone)
        return;
    HDC dc = Canvas->Handle();
    // The clip region is left as it was found.
    TRegion saved;
    // GetClipRgn returns 1 only when a clip region exists; otherwise the clip is reset to none on
    // exit.
    const bool hadClip = GetClipRgn(dc, saved) == 1;
    // The guard runs on every exit, undoing the exclusions made below.
    TScopeExit restore([&] { SelectClipRgn(dc, hadClip ? &saved : nullptr); });
    if (shape_ == rsNoseRect || shape_ == rsRoundNoseRect) {
        Parts p = NoseParts(R, extPos_, shape_ == rsRoundNoseRect, roundX_, roundY_);
        // Only the body: the border leaves a gap where the nose joins.
        const TRect b = ShrinkAtCorner(R, extPos_, R.Width() / 10);
        // The body is rebuilt here because p.Body already has the nose merged in.
        Rgn body(shape_ == rsRoundNoseRect ? CreateRoundRectRgn(b.Left, b.Top, b.Right, b.Bottom, roundX_, roundY_)
                                           : CreateRectRgnIndirect(b));
        TRect gap = *p.NoseBase;
        // The zero-width nose base is widened by 2, or by 4 on a rounded body, so the border is
        // cut open where the nose joins.
        const int widen = shape_ == rsRoundNoseRect ? 4 : 2;
        InflateRect(gap, widen, widen);
        ExcludeClipRect(dc, gap.Left, gap.Top, gap.Right, gap.Bottom);
        PaintOutline(Canvas, body.get(), border_.get());
    } else if (shape_ == rsThinkBubble || shape_ == rsRoundThinkBubble || shape_ == rsEllipticThinkBubble) {
        Parts p = BubbleParts(R, extPos_, int(shape_) - int(rsThinkBubble), roundX_, roundY_, BubbleCount);
        // Circles run from the smallest outwards; after each is outlined its ellipse is excluded
        // from the clip, so later circles and the body are not drawn inside earlier ones.
        for (const Rgn& circle : p.Circles) {
            if (circle->Empty())
                continue;
            PaintOutline(Canvas, circle.get(), border_.get());
            const TRect b = circle->Box();
            Rgn clip(CreateEllipticRgnIndirect(b));
            ExtSelectClipRgn(dc, clip.get(), RGN_DIFF);
        }
        PaintOutline(Canvas, p.Body.get(), border_.get());
    } else {
        // Other shapes build the full region again; a null result draws nothing.
        Rgn whole(ShapeRegion(R));
        if (whole)
            PaintOutline(Canvas, whole.get(), border_.get());
    }
}

void TVWKRegion::Assign(TPersistent* Source)
{
    auto* src = dynamic_cast<TVWKRegion*>(Source);
    if (!src) {
        TVWKObject::Assign(Source);
        return;
    }
    // Shape, rounding, nose position, shadow, border and mask are copied; points, user data,
    // offset and owner are left as they are.
    ChangeOnce([&] {
        shape_ = src->shape_;
        roundX_ = src->roundX_;
        roundY_ = src->roundY_;
        extPos_ = src->extPos_;
        shadow_->Assign(src->shadow_.get());
        border_->Assign(src->border_.get());
        mask_->Assign(src->mask_.get());
    });
}

void TVWKRegion::ReadPoints(TReader* Reader)
{
    // Points read are appended to the list, each AddPoint notifying.
    Reader->ReadListBegin();
    while (!Reader->EndOfList()) {
        const int x = Reader->ReadInteger();
        // An odd integer at the end of the list is read and dropped.
        if (Reader->EndOfList())
            break;
        points_->AddPoint(x, Reader->ReadInteger());
    }
    Reader->ReadListEnd();
}

void TVWKRegion::WritePoints(TWriter* Writer)
{
    Writer->WriteListBegin();
    // Points go out as a flat x, y, x, y sequence, the pairing ReadPoints expects.
    for (int i = 0; i < points_->Count(); ++i) {
        const TPoint p = points_->GetPoint(i);
        Writer->WriteInteger(p.X);
        Writer->WriteInteger(p.Y);
    }
    Writer->WriteListEnd();
}

void TVWKRegion::DefineProperties(TFiler* Filer)
{
    TVWKObject::DefineProperties(Filer);
    // The property is written only when the list has points.
    Filer->DefineProperty(
        "PointList", [this](TReader* r) { ReadPoints(r); }, [this](TWriter* w) { WritePoints(w); },
        points_->Count() > 0);
}

} // namespace widgets
