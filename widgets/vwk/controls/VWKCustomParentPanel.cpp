/*
 * Implements the parent panel's background handling. Each background query first tries the form
 * display's background when FormDispSupport holds, then the own bitmap back_, then the bevel
 * panel's inherited lookup. CreateBack builds back_ from the parent chain (CopyParentBack, when
 * transparent with the effect passed on) or from the image-list item (DrawOwnBack). It frees back_
 * when WantsBack says none is needed. GetChange, Loaded and size messages call CreateBack.
 */
#include "widgets/vwk/controls/VWKCustomParentPanel.h"

#include "platform/gdi/Bitmap.h"
#include "platform/win/MessageIds.h"
#include "widgets/vwk/base/VwkclassApplication.h"
#include "widgets/vwk/support/Vwkclass.h"
#include "widgets/vwk/support/VwkprocsGeometry.h"
#include "widgets/vwk/support/Vwksysin.h"

namespace widgets {

using namespace platform;

TVWKCustomParentPanel::TVWKCustomParentPanel(TComponent* AOwner) : TVWKCustomBevelPanel(AOwner) {}

TVWKCustomParentPanel::~TVWKCustomParentPanel()
{
    BeforeDestruction();
    back_.reset();
}

void TVWKCustomParentPanel::SetFDSupport(bool Value)
{
    if (fdSupport_ == Value)
        return;
    fdSupport_ = Value;
    // While loading or designing only the flag is stored; the background is not refreshed.
    if (!IsLoading() && !IsDesigning())
        BackUpdate();
}

TControl* TVWKCustomParentPanel::FormDisplay()
{
    if (!Parent() || !Parent()->Parent())
        return nullptr;
    // The host is the grandparent, and it counts only when it supports IVWKFormDisplayHost.
    TControl* host = Parent()->Parent();
    return VWKSupports<IVWKFormDisplayHost>(host) ? host : nullptr;
}

bool TVWKCustomParentPanel::FormDispSupport()
{
    return fdSupport_ && Transparent() && FormDisplay() != nullptr;
}

namespace {

IVWKBackground* backgroundOf(TControl* c)
{
    IVWKBackground* bg = nullptr;
    VWKSupports(c, bg);
    return bg;
}

} // namespace

bool TVWKCustomParentPanel::BackBitmapCheck()
{
    // When opaque, the answer is just whether an own background exists.
    if (!GetTransparent())
        return back_ != nullptr;
    if (FormDispSupport() && VWKBackBitmapCheck(FormDisplay()))
        return true;
    return TVWKCustomBevelPanel::BackBitmapCheck();
}

TBitmap* TVWKCustomParentPanel::BackBitmap()
{
    if (FormDispSupport())
        if (IVWKBackground* fd = backgroundOf(FormDisplay()))
            if (TBitmap* b = fd->BackBitmap())
                return b;
    if (back_)
        return back_.get();
    return TVWKCustomBevelPanel::BackBitmap();
}

TPoint TVWKCustomParentPanel::BackMapPoint(const TPoint& P)
{
    if (FormDispSupport())
        if (IVWKBackground* fd = backgroundOf(FormDisplay()); fd && fd->BackBitmap())
            return VWKBackMapPoint(Parent(), P);
    // The own background uses the panel's own coordinates, so points pass unchanged.
    if (back_)
        return P;
    return TVWKCustomBevelPanel::BackMapPoint(P);
}

bool TVWKCustomParentPanel::BackDrawArea(TCanvas* Canvas, const TRect& Dest, const TPoint& Src, WORD Flags)
{
    if (IsLoading())
        return false;
    if (FormDispSupport())
        if (IVWKBackground* fd = backgroundOf(FormDisplay()); fd && fd->BackBitmap())
            if (fd->BackDrawArea(Canvas, Dest, BackMapPoint(Src), Flags))
                return true;
    if (!back_)
        return TVWKCustomBevelPanel::BackDrawArea(Canvas, Dest, Src, Flags);
    TRect target = Dest;
    // In the general case the source is Dest shifted by Src.
    TPoint source{Dest.Left + Src.X, Dest.Top + Src.Y};
    // With the whole client area as Dest, only the canvas's clip rectangle is copied, from the
    // same place in back_: a clip of (10,10,30,20) copies 20 by 10 pixels from (10,10).
    if (Dest == ClientRect()) {
        // Painting the whole client area: only what the paint may change.
        target = Canvas->ClipRect();
        source = target.TopLeft();
    }
    Canvas->CopyRect(target, back_->Canvas(), Bounds(source.X, source.Y, target.Width(), target.Height()));
    return true;
}

void TVWKCustomParentPanel::BackUpdate()
{
    // With the effect passed on, the own background is rebuilt from the parent before the children
    // are refreshed.
    if (PassBackFX())
        CreateBack(true);
    TVWKCustomBevelPanel::BackUpdate();
}

WORD TVWKCustomParentPanel::BackDrawFlags()
{
    const bool realize =
        VWKApplication && VWKApplication->Options.Contains(aoAutoRealizePalette) && VWKSIColorDepth() < 9;
    return realize ? 0x0020 : 0x1020;
}

bool TVWKCustomParentPanel::WantsBack(bool Transparent)
{
    return (!Transparent && !IMLEmpty()) || (Transparent && GetBackFX()->Enabled() && PassBackFX());
}

TBitmap* TVWKCustomParentPanel::NeedBack()
{
    if (!back_)
        back_ = std::make_unique<TBitmap>();
    return back_.get();
}

bool TVWKCustomParentPanel::CopyParentBack()
{
    // Freed first, so that BackBitmap and BackDrawArea below answer from the form display or the
    // parent chain, not from the old copy.
    back_.reset();
    if (!BackBitmap())
        return false;
    TBitmap tmp;
    tmp.SetSize(Width() + 1, Height() + 1);
    // With back_ empty, this draws the parent's background into tmp.
    BackDrawArea(tmp.Canvas(), ClientRect(), TPoint{0, 0}, 0);
    NeedBack()->Assign(&tmp);
    return true;
}

void TVWKCustomParentPanel::DrawOwnBack(WORD Flags)
{
    // back_ must already exist, because callers get it through NeedBack. Without an image list
    // nothing is drawn.
    if (TVWKCustomImageList* list = ImageList())
        list->ClipDraw(back_->Canvas(), Rect(0, 0, back_->Width(), back_->Height()), Flags, 0, 0, ListIndex(),
                       ImageIndex());
}

void TVWKCustomParentPanel::CreateBack(bool Force)
{
    const bool t = GetTransparent();
    if (!WantsBack(t)) {
        back_.reset();
        return;
    }
    TBitmap* b = NeedBack();
    // Without Force, the bitmap is kept while it still covers the client area.
    if (!Force && VWKRectinRect(ClientRect(), Rect(0, 0, b->Width(), b->Height())))
        return;
    b->SetSize(Width(), Height());
    if (t && PassBackFX())
        CopyParentBack();
    else
        DrawOwnBack(BackDrawFlags());
}

void TVWKCustomParentPanel::FillControl()
{
    // The background is copied when one is available. The inherited fill is used otherwise, or
    // when the copy fails.
    if (CheckOptimized() && BackDrawArea(Canvas(), ClientRect(), TPoint{0, 0}, 0))
        return;
    TVWKCustomBevelPanel::FillControl();
}

void TVWKCustomParentPanel::GetChange(TObject* Sender)
{
    if (InLoadingState())
        return;
    CreateBack(true);
    if (Sender == Bevel())
        Perform(CM_VWKBEVELCHANGED);
    Invalidate();
}

void TVWKCustomParentPanel::GetIMLChange(TObject* Sender)
{
    // An image-list change rebuilds the own background, then refreshes the children's.
    GetChange(Sender);
    BackUpdate();
}

bool TVWKCustomParentPanel::GetEmpty()
{
    return TVWKCustomBevelPanel::GetEmpty() && IMLEmpty();
}

void TVWKCustomParentPanel::Loaded()
{
    TVWKCustomBevelPanel::Loaded();
    CreateBack(true);
}

void TVWKCustomParentPanel::Paint()
{
    if (IsLoading())
        return;
    FillControl();
    if (!GetEmpty())
        Bevel()->PaintBevel(Canvas(), ClientRect(), true);
    else if (IsDesigning())
        DrawDashedFrame();
}

void TVWKCustomParentPanel::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_SIZE:
        // The background is rebuilt before the size reaches TVWKCustomPanel's handling, which also
        // drops the effect's buffer.
        if (!IsLoading())
            CreateBack(false);
        TVWKCustomPanel::Dispatch(Message);
        return;
    case CM_VWKBACKCHANGED:
        // A background change matters only inside a form display, and the message is not passed to
        // the base.
        if (!InLoadingState() && FormDispSupport())
            BackUpdate();
        return;
    default: TVWKCustomBevelPanel::Dispatch(Message);
    }
}

} // namespace widgets
