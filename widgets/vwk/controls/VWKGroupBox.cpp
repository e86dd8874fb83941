/*
 * Lays out and paints a group box whose caption can sit on any of the four sides.
 * VWKGroupCaptionPlace splits the control into a caption band and a frame whose edge runs through
 * the middle of that band. Paint then draws the frame, clears a gap under the text and draws the
 * 3-D caption there. CalcCaptionHeight keeps captionHeight_ current whenever the caption font, its
 * 3-D settings, the alignment or the parent's font change, and AlignControls takes that height off
 * the children's area. fontFollowing_ marks font changes the box makes itself, so
 * CaptionFontChanged neither turns CaptionParentFont off nor recalculates during them.
 */
#include "widgets/vwk/controls/VWKGroupBox.h"

#include "platform/controls/ControlProperties.h"
#include "platform/controls/StdControlTypes.h"
#include "platform/gdi/DrawText.h"
#include "widgets/vwk/graphics/VWKBevel.h"
#include "widgets/vwk/graphics/VwkutilsFrames.h"
#include "widgets/vwk/graphics/VwkutilsText.h"
#include "widgets/vwk/support/SetNotifying.h"
#include "widgets/vwk/support/VWKConst.h"

namespace widgets {

using namespace platform;

namespace {

// The text alignment of each caption place, and its side's angle.
constexpr TVWKAlignment kTextAlignment[12] = {
    agTopLeft,    agTopCenter,    agTopRight,    agBottomLeft, agCenterLeft,  agTopLeft,
    agBottomLeft, agBottomCenter, agBottomRight, agTopRight,   agCenterRight, agBottomRight,
};
// Indexed by sideOf: top and bottom captions read flat, the left side turns 90 degrees and the
// right side 270.
constexpr int kSideAngle[4] = {0, 90, 0, 270};

// The enumerators come in threes per side, in the order top, left, bottom, right, so integer
// division gives 0 to 3; for example gcaLeftTop (5) gives 1, the left side.
int sideOf(TVWKGroupCaptionAlign a)
{
    return int(a) / 3;
}

} // namespace

// Worked example: gcaTopLeft with W 185, H 105, Ch 16 and Co 8 gives pos 0 and start 8, so Caption
// is (8, 0, 185, 16) and Frame is (0, 7, 185, 105); gcaTopRight instead takes end 8 and gives
// Caption (0, 0, 177, 16).
TVWKGroupCaptionPlace VWKGroupCaptionPlace(TVWKGroupCaptionAlign Align, int W, int H, int Ch, int Co)
{
    // The offset goes on the side the caption is aligned to: its start
    // (where the text begins: the left on top and bottom, the bottom on the
    // left side reading upwards, the top on the right reading downwards) or
    // its end; a centred caption takes none.
    const int pos = int(Align) % 3;
    const int start = pos == 0 ? Co : 0;
    const int end = pos == 2 ? Co : 0;
    // The frame's edge runs half a caption height, less one pixel, into the caption band: with Ch
    // 16 it sits 7 pixels in.
    const int ch2 = Ch / 2 - 1;
    TVWKGroupCaptionPlace p{};
    switch (sideOf(Align)) {
    case 0:
        p.Caption = Rect(start, 0, W - end, Ch);
        p.Frame = Rect(0, ch2, W, H);
        break;
    case 1:
        p.Caption = Rect(0, end, Ch, H - start);
        p.Frame = Rect(ch2, 0, W, H);
        break;
    case 2:
        p.Caption = Rect(start, H - Ch, W - end, H);
        p.Frame = Rect(0, 0, W, H - ch2);
        break;
    default:
        // On the right side the caption's start is its top, and it sits two pixels further down
        // than the offset alone would put it.
        p.Caption = Rect(W - Ch, start + 2, W, H - end);
        p.Frame = Rect(0, 0, W - ch2, H);
        break;
    }
    // Both tables are indexed by the enumerator's value, so their order has to follow the enum's.
    p.TextAlignment = kTextAlignment[int(Align)];
    p.Angle = kSideAngle[sideOf(Align)];
    return p;
}

TVWKCustomGroupBox::TVWKCustomGroupBox(TComponent* AOwner)
    : TVWKCustomParentPanel(AOwner), captionFont_(std::make_unique<TFont>()),
      captionFont3D_(std::make_unique<TVWK3DCaption>()), caption_(std::make_unique<TVWKFxCaption>())
{
    SetControlStyle(
        TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csDoubleClicks, csSetCaption, csReplicatable});
    SetParentColor(true);
    Bevel()->SetMode(bmWindows);
    // Keeps the current position and gives the default size of 185 by 105.
    SetBounds(Left(), Top(), 185, 105);
    // The handlers capture this, which is why the destructor clears them before the members are
    // destroyed.
    captionFont_->OnChange = [this](TObject*) { CaptionFontChanged(); };
    captionFont3D_->OnChange = [this](TObject* s) { GetChange(s); };
    // Fills captionHeight_ from the new fonts before any alignment or paint uses it.
    CalcCaptionHeight();
}

TVWKCustomGroupBox::~TVWKCustomGroupBox()
{
    // Clearing the handlers first keeps font changes made during teardown from calling back into a
    // box that is being destroyed.
    captionFont_->OnChange = nullptr;
    captionFont3D_->OnChange = nullptr;
    BeforeDestruction();
}

void TVWKCustomGroupBox::CalcCaptionHeight()
{
    // The rotated caption is rebuilt from the 3-D settings each time and then given the angle of
    // the current side.
    caption_->Assign(captionFont3D_.get());
    caption_->SetAngle(TVWKAngle(kSideAngle[sideOf(alignment_)]));
    if (caption_->Angle() != 0 && !VWKIsTrueTypeFont(captionFont_.get())) {
        // Rotated text needs a TrueType face.
        fontFollowing_ = true;
        captionFont_->SetName(vwkconst::VWK_DEFAULTFONT);
        fontFollowing_ = false;
    }
    // The height is measured only after the angle and the face are settled, since both affect it.
    captionHeight_ = VWKGet3DTextHeight(caption_.get(), captionFont_.get());
}

void TVWKCustomGroupBox::CaptionFontChanged()
{
    // A change the box did not make itself means a caption font was chosen directly, so the
    // caption stops following the parent's font.
    if (!fontFollowing_)
        captionParentFont_ = false;
    if (fontFollowing_)
        return;
    CalcCaptionHeight();
    Realign();
    Invalidate();
}

void TVWKCustomGroupBox::GetChange(TObject* Sender)
{
    if (Sender == captionFont3D_.get()) {
        // Only the 3-D settings change the height here; realigning waits until loading ends.
        CalcCaptionHeight();
        if (!IsLoading())
            Realign();
    }
    // Every sender, the 3-D settings included, still reaches the base handler.
    TVWKCustomParentPanel::GetChange(Sender);
}

void TVWKCustomGroupBox::SetAlignment(TVWKGroupCaptionAlign Value)
{
    // A new side can change the angle, and with it the face and the height, so the height is
    // recomputed before the repaint and the realign.
    SetNotifying(alignment_, Value, [this] {
        CalcCaptionHeight();
        Invalidate();
        Realign();
    });
}

void TVWKCustomGroupBox::SetCaptionOffset(int Value)
{
    SetNotifying(captionOffset_, Value, [this] { Invalidate(); });
}

void TVWKCustomGroupBox::SetCaptionParentFont(bool Value)
{
    SetNotifying(captionParentFont_, Value, [this] {
        // Turning the option on pulls in the parent's font at once, through the same message the
        // parent sends; while loading, or without a parent, nothing is copied yet.
        if (captionParentFont_ && Parent() && !IsLoading())
            Perform(CM_PARENTFONTCHANGED);
    });
}

void TVWKCustomGroupBox::SetShowAccelChar(bool Value)
{
    SetNotifying(showAccelChar_, Value, [this] { Invalidate(); });
}

void TVWKCustomGroupBox::SetCtlXPCaptionColor(bool Value)
{
    SetNotifying(ctlXPCaptionColor_, Value, [this] { Invalidate(); });
}

void TVWKCustomGroupBox::CreateParams(TCreateParams& Params)
{
    TVWKCustomParentPanel::CreateParams(Params);
    // The frame is drawn here, not by the window's border.
    if (Bevel()->Mode() == bmWindows) {
        Params.ExStyle &= ~WS_EX_CLIENTEDGE;
        Params.Style &= ~WS_BORDER;
    }
}

void TVWKCustomGroupBox::AlignControls(TControl* AControl, TRect& Rect)
{
    // Children lose the caption band on the caption's side: with captionHeight_ 16 and a top
    // caption, their area starts 16 pixels lower.
    switch (sideOf(alignment_)) {
    case 0: Rect.Top += captionHeight_; break;
    case 1: Rect.Left += captionHeight_; break;
    case 2: Rect.Bottom -= captionHeight_; break;
    default: Rect.Right -= captionHeight_; break;
    }
    TVWKCustomParentPanel::AlignControls(AControl, Rect);
}

void TVWKCustomGroupBox::Paint()
{
    // Nothing is drawn while the box is loading.
    if (IsLoading())
        return;
    FillControl();
    TCanvas* c = Canvas();
    auto drawFrame = [&](TRect r) {
        if (GetBevel()->Mode() == bmWindows)
            VWKDrawStdFrame(c, r, lsFrameInset, 0);
        else
            GetBevel()->PaintBevel(c, r, true);
    };
    const AnsiString text = Caption();
    // A blank caption gets a whole frame around the client area, with no gap.
    if (Trim(text).empty()) {
        drawFrame(ClientRect());
        return;
    }
    const TVWKGroupCaptionPlace place =
        VWKGroupCaptionPlace(alignment_, Width(), Height(), captionHeight_, captionOffset_);
    drawFrame(place.Frame);
    // When accelerators are not shown, DT_NOPREFIX makes an ampersand appear as itself.
    const unsigned flags = DT_SINGLELINE | (showAccelChar_ ? 0u : unsigned(DT_NOPREFIX));
    TRect t = VWKAlignTextRect(place.TextAlignment, text, caption_.get(), place.Caption, captionFont_.get(), false,
                               showAccelChar_, flags);
    // The gap in the frame: the text's place and two pixels toward the
    // frame's start.
    TRect back = t;
    // The start is the left edge for top and bottom captions, the bottom edge on the left side
    // (text reading upwards) and the top edge on the right side.
    switch (sideOf(alignment_)) {
    case 1: back.Bottom += 2; break;
    case 3: back.Top -= 2; break;
    default: back.Left -= 2; break;
    }
    // The gap is filled with the box colour unless optimized drawing is on and BackDrawArea paints
    // the background there itself.
    if (!(CheckOptimized() && BackDrawArea(c, back, TPoint{0, 0}, 0))) {
        c->Brush()->SetStyle(bsSolid);
        c->Brush()->SetColor(Color());
        c->FillRect(back);
    }
    c->Brush()->SetColor(Color());
    c->SetFont(captionFont_.get());
    // DT_NOCLIP draws the caption without clipping it to t.
    VWKDrawTextExt(c, text, caption_.get(), t, TVWKALIGNFLAGS[int(place.TextAlignment)] | flags | DT_NOCLIP,
                   TVWKDrawTextStyles{Enabled() ? dtEnabled : dtDisabled}, nullptr);
    // After the caption, the canvas gets the control's own font back.
    c->SetFont(Font());
}

void TVWKCustomGroupBox::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_DIALOGCHAR:
        // An accelerator that matches the caption moves focus to the first child and marks the
        // message handled; any other character goes on to the base class.
        if (IsAccel(static_cast<char>(Message.WParam), Caption()) && CanFocus()) {
            SelectFirst();
            Message.Result = 1;
            return;
        }
        break;
    case CM_ENABLEDCHANGED:
        TVWKCustomParentPanel::Dispatch(Message);
        // The caption is drawn enabled or disabled, so it has to repaint.
        Invalidate();
        return;
    case CM_PARENTFONTCHANGED:
        TVWKCustomParentPanel::Dispatch(Message);
        if (captionParentFont_) {
            // The copy is flagged as the box's own, so CaptionParentFont stays on; the height,
            // layout and paint are then updated here. Without a parent, the box's own Font is
            // used.
            fontFollowing_ = true;
            captionFont_->Assign(Parent() ? Parent()->Font() : Font());
            fontFollowing_ = false;
            CalcCaptionHeight();
            Realign();
            Invalidate();
        }
        return;
    case CM_TEXTCHANGED:
        TVWKCustomParentPanel::Dispatch(Message);
        Invalidate();
        Realign();
        return;
    default: break;
    }
    TVWKCustomParentPanel::Dispatch(Message);
}

void VWKDefineGroupBoxEnums()
{
    // The static initializer runs once however often this is called; the names follow the
    // enumerators' order.
    static const bool done = [] {
        DefineEnum<TVWKGroupCaptionAlign>("TVWKGroupCaptionAlign",
                                          {"gcaTopLeft", "gcaTopCenter", "gcaTopRight", "gcaLeftBottom",
                                           "gcaLeftCenter", "gcaLeftTop", "gcaBottomLeft", "gcaBottomCenter",
                                           "gcaBottomRight", "gcaRightTop", "gcaRightCenter", "gcaRightBottom"});
        return true;
    }();
    (void)done;
}

void TVWKGroupBox::DefinePublished(TPublisher<TVWKGroupBox>& p)
{
    using T = TVWKGroupBox;
    VWKDefineGroupBoxEnums();
    // Inherited and own properties are interleaved, so after the position and size their names
    // come in alphabetical order.
    PublishBevelPanel(p, {"Left", "Top", "Width", "Height", "About", "Align"});
    // The defaults given here (gcaTopLeft, 8 and true) match the fields' initial values.
    p.Enum("Alignment", &T::Alignment, &T::SetAlignment, gcaTopLeft);
    PublishBevelPanel(p, {"Anchors", "AutoSize", "BackFX", "Bevel", "BiDiMode", "Caption"});
    p.Object("CaptionFont", &T::CaptionFont, &T::SetCaptionFont)
        .Stored(&T::CaptionFontStored)
        .Object("CaptionFont3D", &T::CaptionFont3D, &T::SetCaptionFont3D)
        .Int("CaptionOffset", &T::CaptionOffset, &T::SetCaptionOffset, 8)
        .Bool("CaptionParentFont", &T::CaptionParentFont, &T::SetCaptionParentFont, true);
    PublishBevelPanel(p, {"Color", "Constraints", "CtlXP"});
    p.Bool("CtlXPCaptionColor", &T::CtlXPCaptionColor, &T::SetCtlXPCaptionColor, true);
    PublishBevelPanel(p, {"DockSite", "DragCursor", "DragKind", "DragMode", "Enabled", "Font", "ImageIndex",
                          "ImageList", "ListIndex", "ParentBiDiMode"});
    p.Bool("ParentColor", &T::ParentColor, &T::SetParentColor, true);
    PublishBevelPanel(p, {"ParentFont", "ParentShowHint", "PopupMenu"});
    p.Bool("ShowAccelChar", &T::ShowAccelChar, &T::SetShowAccelChar, true);
    PublishBevelPanel(p, {"ShowHint",    "TabOrder",       "TabStop",    "Transparent", "Visible",
                          "OnClick",     "OnContextPopup", "OnDblClick", "OnDragDrop",  "OnDragOver",
                          "OnEndDrag",   "OnEnter",        "OnExit",     "OnMouseDown", "OnMouseEnter",
                          "OnMouseExit", "OnMouseMove",    "OnMouseUp",  "OnResize",    "OnStartDrag"});
}

} // namespace widgets
