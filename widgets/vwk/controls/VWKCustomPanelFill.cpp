/*
 * Implements the fill panel. It owns two objects, the fill and the caption effect, and both report
 * changes through GetChange, which rebuilds the own background and repaints. CreateBack takes
 * either the parent's background (when transparent with the effect passed on) or the fill object's
 * painting, then runs the bitmap effect over the result in 24 bits. Paint fills from that
 * background, draws the bevel when needed and then the caption. The fill and 3-D font accessors
 * fall back to the owned objects when the base class returns none.
 */
#include "widgets/vwk/controls/VWKCustomPanelFill.h"
#include "widgets/vwk/support/SetNotifying.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DrawText.h"
#include "platform/win/MessageIds.h"
#include "widgets/vwk/graphics/VWKFaceController.h"
#include "widgets/vwk/graphics/VwkutilsText.h"
#include "widgets/vwk/support/Vwkclass.h"
#include "widgets/vwk/support/VwkprocsGeometry.h"

namespace widgets {

using namespace platform;

namespace {

// DrawText flags of each alignment, in the order of TVWKAlignment.
constexpr unsigned kAlignmentFlags[] = {
    0,                      // agTopLeft
    DT_CENTER,              // agTopCenter
    DT_RIGHT,               // agTopRight
    DT_VCENTER,             // agCenterLeft
    DT_VCENTER | DT_CENTER, // agCenter
    DT_VCENTER | DT_RIGHT,  // agCenterRight
    DT_BOTTOM,              // agBottomLeft
    DT_BOTTOM | DT_CENTER,  // agBottomCenter
    DT_BOTTOM | DT_RIGHT,   // agBottomRight
};

} // namespace

TVWKCustomPanelFill::TVWKCustomPanelFill(TComponent* AOwner)
    : TVWKCustomParentPanel(AOwner), fill_(std::make_unique<TVWKFillObject>()),
      captionFx_(std::make_unique<TVWKFxCaption>())
{
    SetControlStyle(ControlStyle() << csSetCaption);
    // Both owned objects report through GetChange, which tells them apart by Sender.
    fill_->OnChange = TNotifyEvent(this, &TVWKCustomPanelFill::GetChange);
    captionFx_->OnChange = TNotifyEvent(this, &TVWKCustomPanelFill::GetChange);
}

TVWKCustomPanelFill::~TVWKCustomPanelFill()
{
    BeforeDestruction();
    // Cleared because the owned objects outlive this body, and their handlers point into this
    // panel.
    fill_->OnChange.Clear();
    captionFx_->OnChange.Clear();
}

void TVWKCustomPanelFill::SetAlignment(TVWKAlignment Value)
{
    // An alignment change passes the font as Sender, which matches no special case, so it takes
    // the rebuild-and-invalidate path.
    SetNotifying(alignment_, Value, [this] { GetChange(Font()); });
}

void TVWKCustomPanelFill::SetTransparentBorder(bool Value)
{
    SetNotifying(transparentBorder_, Value, [this] { Invalidate(); });
}

TVWKFillObject* TVWKCustomPanelFill::GetFillObject()
{
    // The base class's fill object is used when there is one; the owned fill is the fallback.
    if (TVWKFillObject* f = TVWKCustomParentPanel::GetFillObject())
        return f;
    return fill_.get();
}

TVWK3DCaption* TVWKCustomPanelFill::GetFont3D()
{
    if (TVWK3DCaption* c = TVWKCustomParentPanel::GetFont3D())
        return c;
    return captionFx_.get();
}

void TVWKCustomPanelFill::GetIMLChange(TObject*)
{
    // An empty image list clears the fill's list bitmap. Otherwise the list item is copied into
    // it, and the fill is reported as changed.
    if (IMLEmpty())
        fill_->SetListBitmap(nullptr);
    else
        ImageList()->GetBitmapItem(ListIndex(), ImageIndex(), fill_->ListBitmap());
    GetChange(fill_.get());
}

void TVWKCustomPanelFill::GetChange(TObject* Sender)
{
    // Changes made while updating are dropped.
    if (IsUpdating())
        return;
    // A caption-effect change only refreshes the canvas font and the background. It returns before
    // the loading check and never rebuilds the own background.
    if (Sender == captionFx_.get()) {
        Canvas()->Font()->Assign(Font());
        // Rotated text needs a TrueType face. Without a window there is no
        // device context to ask (a form being read): the face stays.
        if (captionFx_->Angle() != 0 && HandleAllocated() && !VWKIsTrueTypeFontCheck(Canvas()))
            Font()->SetName("Arial");
        BackUpdate();
        return;
    }
    if (InLoadingState())
        return;
    CreateBack(true);
    // A bevel change is announced to the panel and its children, and returns without Invalidate or
    // BackUpdate.
    if (Sender == Bevel()) {
        Perform(CM_VWKBEVELCHANGED);
        NotifyControls(CM_COLORCHANGED);
        return;
    }
    Invalidate();
    // Only fill and effect changes reach the children's background, through BackUpdate.
    if (Sender == fill_.get() || Sender == GetBackFX())
        BackUpdate();
}

bool TVWKCustomPanelFill::GetEmpty()
{
    // The panel is empty only when the base is empty, the caption is blank and the fill paints
    // nothing.
    return TVWKCustomParentPanel::GetEmpty() && Caption().empty() && GetFillObject()->GetEmpty();
}

bool TVWKCustomPanelFill::WantsBack(bool Transparent)
{
    // Unlike the base, the opaque case depends on the fill object rather than the image list.
    return (!Transparent && !GetFillObject()->GetEmpty()) || (Transparent && GetBackFX()->Enabled() && PassBackFX());
}

void TVWKCustomPanelFill::DrawOwnBack(WORD)
{
    TBitmap* b = OwnBackground();
    GetFillObject()->FillCanvas(b->Canvas(), Rect(0, 0, b->Width(), b->Height()), Color());
}

void TVWKCustomPanelFill::CreateBack(bool Force)
{
    if (InLoadingState())
        return;
    const bool t = GetTransparent();
    if (!WantsBack(t)) {
        FreeBack();
        return;
    }
    TBitmap* b = NeedBack();
    // A gradient is computed for the size: it never survives a resize.
    if (!Force && GetFillObject()->Style() != sfGradient &&
        VWKRectinRect(ClientRect(), Rect(0, 0, b->Width(), b->Height())))
        return;
    b->SetSize(Width(), Height());
    if (t && PassBackFX()) {
        // If the parent chain has no background, CopyParentBack has already freed the own one, so
        // the effect is skipped.
        if (!CopyParentBack())
            return;
    } else {
        DrawOwnBack(BackDrawFlags());
    }
    // Read again because CopyParentBack replaces the bitmap that b pointed to.
    b = OwnBackground();
    b->SetPixelFormat(pf24bit);
    GetBackFX()->Draw(b);
}

void TVWKCustomPanelFill::Loaded()
{
    TVWKCustomParentPanel::Loaded();
    // Forwarding reaches GetChange with the effect as Sender, which rebuilds the background once
    // loading is done.
    if (PassBackFX())
        DoForwardBackFX();
}

void TVWKCustomPanelFill::Resize()
{
    TVWKCustomParentPanel::Resize();
    // A gradient depends on the size, so children are told of a colour change after each resize.
    if (fill_->Style() == sfGradient)
        NotifyControls(CM_COLORCHANGED);
}

void TVWKCustomPanelFill::Paint()
{
    if (IsLoading())
        return;
    FillControl();
    if (GetEmpty()) {
        if (IsDesigning())
            DrawDashedFrame();
        return;
    }
    TRect r = ClientRect();
    // The bevel is painted unless the panel is flat; it is also painted when entered or when a
    // face bevel is set. The caption gets the area inside it.
    if (!Flat() || Entered() || FaceBevel())
        r = GetBevel()->PaintBevel(Canvas(), ClientRect(), transparentBorder_);
    DrawCaption(r, alignment_);
}

void TVWKCustomPanelFill::DrawCaption(const TRect& R, TVWKAlignment Alignment)
{
    TCanvas* c = Canvas();
    c->Brush()->SetStyle(bsClear);
    c->Brush()->SetColor(Color());
    c->Font()->Assign(GetFont());
    // The program's texts read left to right: no bidirectional flags.
    const unsigned bidi = 0;
    TRect r = R;
    auto* fx = dynamic_cast<TVWKFxCaption*>(GetFont3D());
    // A rotated caption that is not top-left takes its rectangle from VWKAlignTextRect; in every
    // other case R is used as it stands.
    if (fx && fx->Angle() != 0 && Alignment != agTopLeft)
        r = VWKAlignTextRect(Alignment, Caption(), fx, R, Font(), false, false, bidi);
    // The table is indexed by the alignment's value, so its entries must follow TVWKAlignment's
    // order; agBottomRight gives DT_BOTTOM | DT_RIGHT.
    const unsigned format =
        kAlignmentFlags[static_cast<int>(Alignment)] | bidi | DT_EXPANDTABS | DT_SINGLELINE | DT_NOPREFIX;
    TVWKDrawTextStyles styles{Enabled() ? dtEnabled : dtDisabled, dtClip};
    VWKDrawTextExt(c, Caption(), GetFont3D(), r, format, styles, nullptr);
}

void TVWKCustomPanelFill::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_ENABLEDCHANGED:
        TVWKCustomParentPanel::Dispatch(Message);
        GetChange(nullptr);
        return;
    case CM_FONTCHANGED:
        TVWKCustomParentPanel::Dispatch(Message);
        // The font becomes the panel's own, then the caption-effect path refreshes the canvas font
        // and the background.
        SetParentFont(false);
        GetChange(captionFx_.get());
        return;
    case CM_TEXTCHANGED:
        TVWKCustomParentPanel::Dispatch(Message);
        GetChange(nullptr);
        return;
    default: TVWKCustomParentPanel::Dispatch(Message);
    }
}

void PublishPanelFill(platform::TPublisher<TVWKCustomPanelFill>& p, std::initializer_list<const char*> names)
{
    using platform::SameText;
    using C = TVWKCustomPanelFill;
    for (const char* n : names) {
        // Names are compared case-insensitively; any name not handled here goes to
        // PublishBevelPanel.
        if (SameText(n, "FillObject"))
            p.Object(n, &C::FillObject, &C::SetFillObject);
        else if (SameText(n, "CaptionFx"))
            p.Object(n, &C::CaptionFx, &C::SetCaptionFx);
        else if (SameText(n, "Alignment"))
            p.Enum(n, &C::Alignment, &C::SetAlignment, agCenter);
        else if (SameText(n, "TransparentBorder"))
            p.Bool(n, &C::TransparentBorder, &C::SetTransparentBorder, false);
        else
            PublishBevelPanel(p, {n});
    }
}

} // namespace widgets
