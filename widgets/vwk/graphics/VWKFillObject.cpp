/*
 * Paints a rectangle according to the fill style: nothing, a pattern brush made from the bitmap,
 * this object's own brush, a placed or tiled bitmap, or the gradient. FillCanvas is the one
 * painter. ClipFill wraps it in a temporary device clip region and puts the caller's region back
 * afterwards. The alignment and offset setters notify only while PlacementShows says a single
 * untiled bitmap would move. Option changes notify whenever the value differs. Assign copies
 * another fill object's brush, options, pictures, gradient, style and tile mode inside one
 * ChangeOnce call.
 */
#include "widgets/vwk/graphics/VWKFillObject.h"
#include "widgets/vwk/support/SetNotifying.h"

#include "platform/gdi/Dc.h"
#include "platform/rtl/ScopeGuards.h"
#include "platform/rtti/TypeInfo.h"
#include "widgets/vwk/graphics/VWKShapeBase.h"
#include "widgets/vwk/graphics/VwkutilsGradient.h"
#include "widgets/vwk/graphics/VwkutilsText.h"
#include "widgets/vwk/support/Vwksysin.h"

#include <memory>

namespace widgets {

using namespace platform;

TVWKFillObject::TVWKFillObject() : brush_(std::make_unique<TBrush>())
{
    // Any change to the owned brush's own properties reaches GetChange, so editing Brush() in
    // place notifies just like the other setters.
    brush_->OnChange = TNotifyEvent(this, &TVWKFillObject::GetChange);
    style_ = sfNone;
}

TVWKFillObject::~TVWKFillObject()
{
    // Unhooked before the unique_ptr destroys the brush, so destroying it cannot call back into
    // this half-destroyed object.
    brush_->OnChange.Clear();
}

void TVWKFillObject::DefinePublished(TPublisher<TVWKFillObject>& p)
{
    // The static initialiser registers the option names only on the first call, however many times
    // DefinePublished runs.
    static const bool named = [] {
        DefineEnum<TVWKFillOption>("TVWKFillOption", {"foFillInner", "foQuickDraw", "foGrUseBitmap"});
        return true;
    }();
    (void)named;
    VWKDefineGraphEnums();
    using T = TVWKFillObject;
    // The published defaults repeat the member initialisers: agTopLeft, offsets 0, options
    // {foFillInner, foGrUseBitmap}, style sfNone.
    p.Enum("Alignment", &T::Alignment, &T::SetAlignment, agTopLeft)
        .Object("Brush", &T::Brush, &T::SetBrush)
        .Int("OffsetX", IndexGet(&T::GetInteger, 0), IndexSet(&T::SetInteger, 0), 0)
        .Int("OffsetY", IndexGet(&T::GetInteger, 1), IndexSet(&T::SetInteger, 1), 0)
        .Set("Options", &T::Options, &T::SetOptions, TVWKFillOptions{foFillInner, foGrUseBitmap})
        .Enum("Style", &T::Style, &T::SetFillStyle, sfNone);
}

bool TVWKFillObject::PlacementShows() const
{
    // Tiled, stretched and centred bitmaps fill R whatever the alignment, and the other styles
    // draw no placed picture.
    return (style_ == sfBitmap || style_ == sfBitmapList) && tileMode_ == tmNone;
}

void TVWKFillObject::SetAlignment(TVWKAlignment Value)
{
    if (Value == alignment_)
        return;
    alignment_ = Value;
    if (PlacementShows())
        Change();
}

void TVWKFillObject::SetInteger(int Index, int Value)
{
    // Any index other than 0 selects offsetY_; for example, Index 1 and Index 7 both write
    // OffsetY.
    int& field = Index == 0 ? offsetX_ : offsetY_;
    if (Value == field)
        return;
    field = Value;
    if (PlacementShows())
        Change();
}

void TVWKFillObject::SetOptions(TVWKFillOptions Value)
{
    SetNotifying(options_, Value, [this] { Change(); });
}

bool TVWKFillObject::GetTransparent() const
{
    switch (style_) {
    case sfNone: return true;
    // A hatched or otherwise non-solid brush counts as transparent unless foFillInner is set.
    case sfBrush: return brush_->Style() != bsSolid && !options_.Contains(foFillInner);
    case sfBitmap:
    case sfBitmapList:
        // A single or centred bitmap can leave margins around itself, so it is transparent unless
        // foFillInner fills those margins. Tiled and stretched bitmaps cover all of R.
        if (tileMode_ == tmNone || tileMode_ == tmCenter)
            return !options_.Contains(foFillInner);
        return false;
    // The gradient and brush-bitmap styles cover the whole of R.
    default: return false;
    }
}

void TVWKFillObject::FillColor(TCanvas* Canvas, const TRect& R, TColor Color)
{
    // The canvas brush may still hold a pattern or hatch from an earlier fill, so the style is set
    // to solid before the colour.
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(Color);
    Canvas->FillRect(R);
}

bool TVWKFillObject::FillCanvas(TCanvas* Canvas, const TRect& R, TColor Color)
{
    if (!Canvas)
        return false;
    switch (style_) {
    case sfNone: return false;
    case sfBrushBitmap: {
        std::unique_ptr<TBitmap> corner;
        // With an empty bitmap the rectangle is filled with whatever brush the canvas already
        // holds, and the result is still true.
        if (!Bitmap()->Empty()) {
            TBitmap* pattern = Bitmap();
            if (!VWKSIWindowsNT) {
                // Older systems take 8 x 8 pattern brushes only.
                corner = std::make_unique<TBitmap>();
                corner->SetPixelFormat(pf24bit);
                corner->SetSize(8, 8);
                // Only the top-left 8 x 8 pixels of the bitmap become the pattern.
                corner->Canvas()->CopyRect(platform::Rect(0, 0, 8, 8), Bitmap()->Canvas(), platform::Rect(0, 0, 8, 8));
                pattern = corner.get();
            }
            Canvas->Brush()->SetBitmap(pattern);
        }
        Canvas->FillRect(R);
        // The pattern bitmap is detached before corner is freed at the end of this block, so the
        // canvas keeps no pointer to it.
        Canvas->Brush()->SetBitmap(nullptr);
        return true;
    }
    case sfBrush:
        Canvas->Brush()->Assign(brush_.get());
        Canvas->Pen()->SetColor(Color);
        if (brush_->Style() != bsSolid) {
            // The gaps of a hatched brush show the owner's colour.
            HDC dc = Canvas->Handle();
            // The colour is turned into RGB and masked to its low 24 bits to form a COLORREF.
            SetBkColor(dc, COLORREF(ColorToRGB(Color) & 0xFFFFFF));
            SetBkMode(dc, OPAQUE);
        }
        Canvas->FillRect(R);
        return true;
    case sfBitmap:
    case sfBitmapList: {
        TBitmap* b = GetBitmap();
        const bool inner = options_.Contains(foFillInner);
        // With no picture the result is false, even when foFillInner has just painted the colour.
        if (b->Empty()) {
            if (inner)
                FillColor(Canvas, R, Color);
            return false;
        }
        // foQuickDraw drops the palette flag from every bitmap draw below.
        const std::uint16_t palette = options_.Contains(foQuickDraw) ? 0 : bdoPalette;
        switch (tileMode_) {
        case tmNone: {
            if (inner)
                FillColor(Canvas, R, Color);
            // The bitmap's own rectangle is aligned inside R, then moved by the offsets. For
            // example, OffsetX 3 and OffsetY -2 move the picture 3 pixels right and 2 pixels up.
            TRect dest = VWKAlignRect(alignment_, platform::Rect(0, 0, b->Width(), b->Height()), R);
            OffsetRect(dest, offsetX_, offsetY_);
            VWKBmpDraw(Canvas, dest, b, palette, clNone);
            break;
        }
        case tmCenter:
            if (inner)
                FillColor(Canvas, R, Color);
            VWKBmpDraw(Canvas, R, b, std::uint16_t(palette | VWKTileMode2DSF(tmCenter)), clNone);
            break;
        case tmStretch:
        // Stretch and tile cover R, so no colour fill is needed first.
        case tmTile: VWKBmpDraw(Canvas, R, b, std::uint16_t(palette | VWKTileMode2DSF(tileMode_)), clNone); break;
        }
        return true;
    }
    case sfGradient: {
        // foGrUseBitmap asks for an off-screen paint, and PaletteRealize adds the palette flag.
        std::uint16_t o = 0;
        if (options_.Contains(foGrUseBitmap))
            o |= bdoOffscreen;
        if (Gradient()->PaletteRealize())
            o |= bdoPalette;
        VWKGradientPaintExt(Canvas, R, Gradient()->Style(), Gradient()->StepColors(), Gradient()->GetPalette(), o, 0);
        return true;
    }
    }
    // Reached only by a style value that no case lists; such a style paints nothing.
    return false;
}

bool TVWKFillObject::ClipFill(TCanvas* Canvas, const TRect& R, TColor Color, std::uint32_t Origin)
{
    if (!Canvas)
        return false;
    // The off-screen gradient is painted straight through, without the temporary clip.
    if (style_ == sfGradient && options_.Contains(foGrUseBitmap))
        return FillCanvas(Canvas, R, Color);
    HDC dc = Canvas->Handle();
    TPoint offset;
    // Clip regions are in device units, so the logical rectangle is moved by the viewport origin
    // minus the window origin.
    if (Origin == 0) {
        TPoint window, viewport;
        GetWindowOrgEx(dc, &window);
        GetViewportOrgEx(dc, &viewport);
        offset = {viewport.X - window.X, viewport.Y - window.Y};
    } else {
        // x is the low word and y the high word. For example, 0x00140005 gives x 5 and y 20;
        // neither half can be negative.
        offset = {int(Origin & 0xFFFF), int(Origin >> 16)};
    }
    TRegion clip(platform::Rect(R.Left + offset.X, R.Top + offset.Y, R.Right + offset.X, R.Bottom + offset.Y));
    // The caller's own clip region comes back afterwards, whatever happens.
    TRegion saved;
    // A return of 1 means the DC had a clip region to restore; otherwise the clip is removed
    // afterwards.
    const bool hadClip = GetClipRgn(dc, saved) == 1;
    SelectClipRgn(dc, &clip);
    // This runs when the function returns, after FillCanvas, even if FillCanvas throws.
    TScopeExit restore([&] { SelectClipRgn(dc, hadClip ? &saved : nullptr); });
    return FillCanvas(Canvas, R, Color);
}

void TVWKFillObject::Assign(TPersistent* Source)
{
    auto* src = dynamic_cast<TVWKFillObject*>(Source);
    if (!src) {
        // Sources of any other type are handed to the shape fill's own Assign.
        TVWKShapeFill::Assign(Source);
        return;
    }
    ChangeOnce([&] {
        brush_->Assign(src->brush_.get());
        options_ = src->options_;
        Bitmap()->Assign(src->Bitmap());
        ListBitmap()->Assign(src->ListBitmap());
        Gradient()->Assign(src->Gradient());
        // The style and tile mode go through their setters after the brush, options, pictures and
        // gradient are copied.
        SetFillStyle(src->Style());
        SetTileMode(src->TileMode());
    });
}

} // namespace widgets
