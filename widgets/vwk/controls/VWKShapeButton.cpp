/*
 * Draws a button in a chosen outline shape and hit-tests points against that outline. GetChange
 * recomputes the outline points from the client rect, shape, bevel and shadow into points_, and in
 * fill mode renders the face bitmap. It runs when the shape, colours or fill change, on resizing
 * and after loading. Paint chooses a shadow or bevel for the button state; PaintFast then draws
 * the shape with a per-state colour brush, while PaintFill composes shape, face, glyph and caption
 * off-screen and copies the result. An image list can supply the fill bitmap, which
 * FaceListChanged refreshes and which is dropped when the list component goes away.
 */
#include "widgets/vwk/controls/VWKShapeButton.h"

#include "platform/gdi/Region.h"
#include "platform/rtl/ScopeGuards.h"
#include "platform/stream/Filer.h"
#include "widgets/vwk/graphics/VWKShapeBase.h"
#include "widgets/vwk/graphics/VwkutilsBitmaps.h"
#include "widgets/vwk/support/SetNotifying.h"

#include <algorithm>
#include <vector>

namespace widgets {

using namespace platform;

namespace {

// The face itself also looks pressed when disabled down.
bool PressedLook(TVWKButtonState s)
{
    return VWKContentPressed(s) || s == bsDisabledDown;
}

} // namespace

TVWKCustomShapeButton::TVWKCustomShapeButton(TComponent* AOwner)
    : TVWKBaseGraphicButton(AOwner), shape_(std::make_unique<TVWKShape>()),
      colors_(std::make_unique<TVWKShapeButtonColor>()), shapeFill_(std::make_unique<TVWKShapeFill>()),
      points_(std::make_unique<TVWKPointList>()), workBrush_(std::make_unique<TBrush>()),
      face_(std::make_unique<TBitmap>())
{
    // No click events of the control root and not opaque: the parent shows
    // around the shape.
    SetControlStyle(TControlStyle{csCaptureMouse, csDoubleClicks, csReplicatable});
    // The shape's brush starts in the button face colour.
    shape_->Brush()->SetColor(clBtnFace);
    SetAllowMouseOver(true);
    // The shape, colour and fill objects all report to GetChange, so editing them in place
    // recomputes and repaints.
    shape_->OnChange = TNotifyEvent(this, &TVWKCustomShapeButton::GetChange);
    colors_->OnChange = TNotifyEvent(this, &TVWKCustomShapeButton::GetChange);
    shapeFill_->OnChange = TNotifyEvent(this, &TVWKCustomShapeButton::GetChange);
    SetTransparent(false);
    // Computes the first outline at the constructor's size.
    GetChange(nullptr);
}

TVWKCustomShapeButton::~TVWKCustomShapeButton()
{
    BeforeDestruction();
    // The handlers point back at this button, so they are cleared before the members free the
    // nested objects.
    shape_->OnChange.Clear();
    colors_->OnChange.Clear();
    shapeFill_->OnChange.Clear();
}

// ---------------------------------------------------------------- properties

void TVWKCustomShapeButton::SetMode(TVWKShapeButtonMode Value)
{
    mode_ = Value;
    // The fast mode does not use the face, so its bitmap is swapped for an empty one.
    if (Value == sbmShapeFast)
        face_ = std::make_unique<TBitmap>();
    GetChange(nullptr);
}

void TVWKCustomShapeButton::SetStyle(TVWKShapeButtonStyle Value)
{
    style_ = Value;
    GetChange(nullptr);
}

void TVWKCustomShapeButton::SetBevel3D(bool Value)
{
    bevel3D_ = Value;
    GetChange(nullptr);
}

void TVWKCustomShapeButton::SetShapeFillImageList(TVWKCustomImageList* Value)
{
    // Setting the same list again does nothing.
    if (Value == fillList_.List())
        return;
    fillList_.SetList(Value);
    FaceListChanged(nullptr);
}

void TVWKCustomShapeButton::SetShapeFillIndex(int Index, int Value)
{
    // Only an index change that SetIndex reports, with a list set, rebuilds the face.
    if (fillList_.SetIndex(Index, Value) && fillList_.List())
        FaceListChanged(nullptr);
}

void TVWKCustomShapeButton::FaceListChanged(TObject*)
{
    // With an empty list the fill receives an empty bitmap.
    TBitmap item;
    if (!fillList_.Empty())
        fillList_.GetItem(&item);
    shapeFill_->SetListBitmap(&item);
    GetChange(nullptr);
}

void TVWKCustomShapeButton::Notification(TComponent* AComponent, TOperation Operation)
{
    TVWKBaseGraphicButton::Notification(AComponent, Operation);
    // When the list component goes away, the button drops it and rebuilds the face.
    if (Operation == opRemove && fillList_.Is(AComponent))
        SetShapeFillImageList(nullptr);
}

void TVWKCustomShapeButton::DefineProperties(TFiler* Filer)
{
    TVWKBaseGraphicButton::DefineProperties(Filer);
    // The internal list is streamed under the name InternalBtn and set back through
    // SetShapeFillImageList.
    fillList_.DefineInternal(
        Filer, [this](TVWKCustomImageList* l) { SetShapeFillImageList(l); }, "InternalBtn");
    // Flags of older streams that no longer mean anything.
    for (const char* old : {"CaptionClip", "MouseOver"})
        Filer->DefineProperty(
            old, [](TReader* r) { r->ReadBoolean(); }, nullptr, false);
}

void TVWKCustomShapeButton::Loaded()
{
    TVWKBaseGraphicButton::Loaded();
    // Sizes read after the shape leave the outline of the constructor's size.
    GetChange(nullptr);
    // With a global list set, the face is rebuilt from it once loading is done.
    if (fillList_.List() && fillList_.Global())
        FaceListChanged(nullptr);
}

// ---------------------------------------------------------------- the outline

int TVWKCustomShapeButton::ShadowOffset() const
{
    const TVWKShadow* s = shape_->Shadow();
    // Only the shadow style with a shadow style other than hssNone shifts the shape: a depth of 4
    // gives 4, while sbs3D always gives 0.
    return style_ == sbsShadow && s->Style() != hssNone ? s->Depth() : 0;
}

void TVWKCustomShapeButton::RenderFace()
{
    const TRect r = ClientRect();
    // An empty client area leaves the face as it was.
    if (IsRectEmpty(r))
        return;
    face_->SetSize(r.Width(), r.Height());
    TCanvas* c = face_->Canvas();
    switch (shapeFill_->Style()) {
    case sfBitmap:
    case sfBitmapList:
        c->Brush()->SetStyle(bsSolid);
        c->Brush()->SetColor(Color());
        c->FillRect(r);
        // Bitmap styles lay the fill bitmap over the control colour, tiled by the fill's tile
        // mode; a missing or empty bitmap leaves just the colour.
        if (TBitmap* b = shapeFill_->GetBitmap(); b && !b->Empty())
            VWKBmpDraw(c, r, b, VWKTileMode2DSF(shapeFill_->TileMode()), Color());
        break;
    case sfGradient: shapeFill_->Gradient()->PaintGradient(c, r); break;
    // Other fill styles leave the face only resized.
    default: break;
    }
}

void TVWKCustomShapeButton::GetChange(TObject*)
{
    // Returns until the shape, points, brush and fill objects all exist.
    if (!shape_ || !points_ || !workBrush_ || !shapeFill_)
        return;
    if (mode_ == sbmShapeFill)
        RenderFace();
    // The outline goes into points_, which VerifyTransparency and both paint paths read; sbs3D
    // passes no shadow to the calculation.
    VWKShapeCalc(ClientRect(), shape_->Shape(), nullptr, shape_->Square(), workBrush_.get(), shape_->RoundPercent(),
                 shape_->Bevel(), style_ == sbs3D ? nullptr : shape_->Shadow(), points_.get());
    // A transparent fill-mode button whose parent has a handle repaints at once, except while
    // loading; every other case only invalidates.
    if (Transparent() && mode_ == sbmShapeFill && Parent() && Parent()->HandleAllocated() && !InLoadingState())
        PaintNow();
    else
        Invalidate();
}

void TVWKCustomShapeButton::BoundsChange(TVWKBoundsChangeStates State)
{
    TVWKBaseGraphicButton::BoundsChange(State);
    // Only a size change recomputes; a pure move does not.
    if (State.Contains(bcSize))
        GetChange(nullptr);
}

bool TVWKCustomShapeButton::ShapeButtonColorChange()
{
    // Compares colour 4 (Up) with colour 2 (MouseOver), so it is true when hovering changes the
    // face colour.
    return colors_->GetColor(4) != colors_->GetColor(2);
}

// ---------------------------------------------------------------- hit test

bool TVWKCustomShapeButton::VerifyTransparency(int X, int Y)
{
    const int n = VWKShapeOuterCount(shape_->Shape());
    // With fewer outline points than the shape needs, or fewer than two, every point counts as
    // inside.
    if (points_->Count() < std::max(n, 2))
        return true;
    // Ellipse, rectangle and round rectangle take the first two points as opposite corners; other
    // shapes use the first n points as a polygon.
    const TPoint a = points_->GetPoint(0);
    const TPoint b = points_->GetPoint(1);
    TRegion region;
    switch (shape_->Shape()) {
    case stEllipse: region = TRegion::FromEllipse(a.X, a.Y, b.X, b.Y); break;
    case stRectangle: region = TRegion::FromRect(a.X, a.Y, b.X, b.Y); break;
    case stRoundRect: {
        const int depth = ShadowOffset();
        // Corner size example: width 100, height 60, shadow offset 4 and RoundPercent 25 give
        // min(96, 56) * 25 / 100 = 14.
        const int corner = std::min(Width() - depth, Height() - depth) * shape_->RoundPercent() / 100;
        region = TRegion::FromRoundRect(a.X, a.Y, b.X, b.Y, corner, corner);
        break;
    }
    default: {
        std::vector<TPoint> outer;
        for (int i = 0; i < n; ++i)
            outer.push_back(points_->GetPoint(i));
        // WINDING counts the areas where the outline crosses itself as inside.
        region = TRegion::FromPolygon(outer.data(), int(outer.size()), WINDING);
    }
    }
    const int d = ShadowOffset();
    // The region is moved up and left by the shadow offset before the test.
    region.Offset(-d, -d);
    return region.Contains(X, Y);
}

// ---------------------------------------------------------------- painting

TColor TVWKCustomShapeButton::StateColor(TVWKButtonState State) const
{
    // Colors: 0 Disabled, 1 Down, 2 MouseOver, 3 OptionSet, 4 Up.
    switch (State) {
    // Disabled up and down share colour 0, option set and open drop-down share colour 3, and every
    // other state takes the Up colour.
    case bsDisabledUp:
    case bsDisabledDown: return colors_->GetColor(0);
    case bsDown: return colors_->GetColor(1);
    case bsMouseOver: return colors_->GetColor(2);
    case bsOptionSet:
    case bsDropDownOpen: return colors_->GetColor(3);
    default: return colors_->GetColor(4);
    }
}

TRect TVWKCustomShapeButton::ContentRect(TVWKButtonState State) const
{
    const int w = shape_->Bevel()->Width();
    const int d = ShadowOffset();
    const TRect c = ClientRect();
    // Example: bevel width 2, shadow offset 4 and a 100 by 40 client area give (3, 3, 91, 31).
    TRect r = Rect(w + 1, w + 1, c.Right - 2 * w - d - 1, c.Bottom - 2 * w - d - 1);
    if (VWKContentPressed(State)) {
        // Pressed content moves by 2 in the 3-D style or by the shadow offset, the same shift
        // PaintFill gives the face.
        const int by = style_ == sbs3D ? 2 : d;
        OffsetRect(r, by, by);
    }
    return r;
}

void TVWKCustomShapeButton::Paint()
{
    if (InLoadingState())
        return;
    const TVWKButtonState state = ButtonState();
    const bool pressed = PressedLook(state);
    // The pressed look: no shadow (the face sits on the shadow's place), or
    // an inset bevel.
    std::unique_ptr<TVWKShadow> shadow;
    std::unique_ptr<TVWKSimpleBevel> bevel;
    // The shadow is a copy, so setting it to zero depth when pressed leaves the shape's own shadow
    // untouched.
    if (style_ == sbsShadow) {
        shadow = std::make_unique<TVWKShadow>();
        shadow->Assign(shape_->Shadow());
        if (pressed)
            shadow->SetDepth(0);
    } else {
        // The 3-D style builds a temporary bevel from the shape bevel's colours and width, sbInset
        // when pressed and sbOffset otherwise.
        bevel = std::make_unique<TVWKSimpleBevel>();
        bevel->SetColor(0, shape_->Bevel()->LightColor());
        bevel->SetColor(1, shape_->Bevel()->ShadowColor());
        bevel->SetWidth(shape_->Bevel()->Width());
        bevel->SetStyle(pressed ? sbInset : sbOffset);
    }
    // In the shadow style the shape's own bevel is used as it is.
    TVWKSimpleBevel* useBevel = bevel ? bevel.get() : shape_->Bevel();
    if (mode_ == sbmShapeFill) {
        PaintFill(shadow.get(), useBevel);
        return;
    }
    // The fast path paints with a copy of the shape brush recoloured for the state.
    TBrush brush;
    brush.Assign(shape_->Brush());
    brush.SetColor(StateColor(state));
    PaintFast(shadow.get(), useBevel, &brush);
}

void TVWKCustomShapeButton::PaintFast(TVWKShadow* Shadow, TVWKSimpleBevel* Bevel, TBrush* Brush)
{
    TCanvas* c = Canvas();
    // Opaque buttons fill the whole control first; transparent ones get the parent background on
    // the optimized path and otherwise nothing beneath the shape.
    if (!Transparent())
        FillControl();
    else if (CheckOptimized())
        BackDrawArea(c, ClientRect(), {0, 0}, 0);
    VWKShapeDraw(ClientRect(), c, shape_->Shape(), nullptr, points_.get(), shape_->Square(), Brush,
                 shape_->RoundPercent(), Bevel, Shadow, nullptr, Color(), Color(), 0);
    // Glyph and caption go into the content rect for the current state.
    DrawGlyphAndText(c, ContentRect(ButtonState()));
}

void TVWKCustomShapeButton::PaintFill(TVWKShadow* Shadow, TVWKSimpleBevel* Bevel)
{
    const TVWKButtonState state = ButtonState();
    const TRect r = ClientRect();
    TBitmap* picture = face_.get();
    TBitmap moved;
    // When pressed, the face is drawn shifted into a separate bitmap, which leaves face_ intact.
    if (PressedLook(state)) {
        const int by = style_ == sbs3D ? 2 : ShadowOffset();
        moved.SetSize(Width(), Height());
        moved.Canvas()->Draw(by, by, face_.get());
        picture = &moved;
    }
    TBitmap off;
    // All drawing goes to an off-screen bitmap the size of the control.
    off.SetSize(Width(), Height());
    TCanvas* c = off.Canvas();
    if (CheckOptimized()) {
        BackDrawArea(c, r, {0, 0}, 0);
    } else {
        c->Brush()->SetStyle(bsSolid);
        c->Brush()->SetColor(Color());
        c->FillRect(r);
    }
    TBrush brush;
    TBitmap* fill = nullptr;
    // sfNone uses a clear brush, sfBrushBitmap uses the fill's bitmap as the brush, and sfBrush
    // uses the shape brush. The other styles pass the face picture as the fill, and sfGradient
    // sets the gradient palette on the canvas first.
    switch (shapeFill_->Style()) {
    case sfNone: brush.SetStyle(bsClear); break;
    case sfBrushBitmap: brush.SetBitmap(shapeFill_->Bitmap()); break;
    case sfBrush: brush.Assign(shape_->Brush()); break;
    case sfGradient: shapeFill_->Gradient()->SetRealPalette(c); [[fallthrough]];
    default: brush.Assign(shape_->Brush()); fill = picture;
    }
    VWKShapeDraw(r, c, shape_->Shape(), nullptr, points_.get(), shape_->Square(), &brush, shape_->RoundPercent(), Bevel,
                 Shadow, fill, Color(), Color(), 0);
    c->Brush()->SetStyle(bsClear);
    DrawGlyphAndText(c, ContentRect(state));
    // The image is drawn straight when its background came from the parent or the button is
    // opaque. A transparent button off the optimized path goes through VWKBmpDrawExt with the
    // palette and transparent options and Color(), the colour its background was filled with.
    if (CheckOptimized() || !Transparent())
        Canvas()->Draw(0, 0, &off);
    else
        VWKBmpDrawExt(Canvas(), r, c, r, bdoPalette | bdoTransparent, Color(), GetPalette(), nullptr);
}

// ---------------------------------------------------------------- publishing

void TVWKShapeButton::DefinePublished(TPublisher<TVWKShapeButton>& p)
{
    // The lambda runs once, on the first call, registering the enum type names before the
    // properties below refer to them.
    static const bool named = [] {
        VWKDefineButtonEnums();
        DefineEnum<TVWKShapeButtonMode>("TVWKShapeButtonMode", {"sbmShapeFast", "sbmShapeFill"});
        DefineEnum<TVWKShapeButtonStyle>("TVWKShapeButtonStyle", {"sbsShadow", "sbs3D"});
        return true;
    }();
    (void)named;
    using T = TVWKShapeButton;
    PublishInherited(p, {"Left", "Top", "Width", "Height", "Cursor", "Hint", "Tag"});
    PublishControlRoot(p, {"About"});
    PublishInherited(p, {"Action", "Align", "Anchors", "BiDiMode", "Caption", "Color", "Constraints", "DragKind",
                         "Enabled", "ParentBiDiMode", "ParentFont", "ParentShowHint", "ShowHint", "Visible"});
    // Glyph is stored only when IsCustom allows it.
    p.Object("ButtonLayout", &T::ButtonLayout, &T::SetButtonLayout)
        .Object("Colors", &T::Colors, &T::SetColors)
        .Color("EnterColor", &T::EnterColor, &T::SetEnterColor, clCaptionText)
        .Bool("EnterColorChange", &T::EnterColorChange, &T::SetEnterColorChange, false)
        .Object("Glyph", &T::GetGlyph, &T::SetGlyph)
        .Stored(&T::IsCustom);
    PublishInherited(p, {"Font"});
    p.Object("FontFX", &T::FontFX, &T::SetFontFX);
    PublishBaseControl(p, {"ImageList", "ImageIndex", "ListIndex"});
    // ShapeFillImageList is stored only as ShapeFillListStored decides, and the two fill index
    // properties both go to SetShapeFillIndex, with index 0 and 1.
    p.Enum("Mode", &T::Mode, &T::SetMode, sbmShapeFast)
        .Int("NumGlyphs", &T::NumGlyphs, &T::SetNumGlyphs, 1)
        .Bool("RepeatedClick", &T::RepeatedClick, &T::SetRepeatedClick, false)
        .Int("RepeatingInterval", &T::RepeatingInterval, &T::SetRepeatingInterval, 100)
        .Int("RepeatingDelay", &T::RepeatingDelay, &T::SetRepeatingDelay, 500)
        .Object("Shape", &T::Shape, &T::SetShape)
        .Enum("Style", &T::Style, &T::SetStyle, sbsShadow)
        .Object("ShapeFill", &T::ShapeFill, &T::SetShapeFill)
        .Component("ShapeFillImageList", &T::ShapeFillImageList, &T::SetShapeFillImageList)
        .Stored(&T::ShapeFillListStored)
        .Int("ShapeFillImageIndex", &T::ShapeFillImageIndex, IndexSet(&T::SetShapeFillIndex, 0), 0)
        .Int("ShapeFillListIndex", &T::ShapeFillListIndex, IndexSet(&T::SetShapeFillIndex, 1), 0)
        .Bool("UseCaption", &T::UseCaption, &T::SetUseCaption, true)
        .Event("OnDropDown", &T::OnDropDown)
        .Bool("AllowTransparency", &T::AllowTransparency, &T::SetAllowTransparency)
        .Bool("AllowMouseOver", &T::AllowMouseOver, &T::SetAllowMouseOver)
        .Bool("AllowAllUp", &T::AllowAllUp, &T::SetAllowAllUp, false)
        .Int("GroupIndex", &T::GroupIndex, &T::SetGroupIndex, 0)
        .Bool("Pressed", &T::Pressed, &T::SetPressed, false)
        .Component("DropDownMenu", &T::DropDownMenu, &T::SetDropDownMenu)
        .Int("DropDownIndent", &T::DropDownIndent, &T::SetDropDownIndent, 0)
        .Bool("DropDownRight", &T::DropDownRight, &T::SetDropDownRight, false)
        .Bool("Transparent", &T::Transparent, &T::SetTransparent, false)
        .Bool("MultiLine", &T::MultiLine, &T::SetMultiLine, false);
    PublishControlRoot(p, {"OnMouseEnter", "OnMouseExit"});
    PublishInherited(p, {"OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
}

} // namespace widgets
