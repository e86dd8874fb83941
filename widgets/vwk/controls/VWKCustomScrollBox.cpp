/*
 * Implements a scroll box with a bevel frame, a transparent mode and resource saving. The bevel
 * sets the non-client margins and paints the frame. In Windows mode the window takes the system
 * border instead, and a bevel change recreates the window. Transparent painting copies the parent
 * chain's background under the client area, and BackMapPoint adds the frame width. When the
 * background is used, only every delta-th scroll step repaints. With SaveResources, children
 * outside the visible area lose their handles and regain them when scrolled back into view.
 */
#include "widgets/vwk/controls/VWKCustomScrollBox.h"

#include "platform/controls/ControlProperties.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DcGuards.h"
#include "platform/win/MessageIds.h"
#include "widgets/vwk/base/VWKBackCopy.h"
#include "widgets/vwk/base/VwkclassApplication.h"
#include "widgets/vwk/controls/VWKResWinControl.h"
#include "widgets/vwk/support/Vwkclass.h"

namespace widgets {

using namespace platform;

TVWKScrollBoxBevel::TVWKScrollBoxBevel()
{
    // The owner, not the bevel, draws the Windows frame; Change applies the mode at once.
    WindowsFrameByOwner = true;
    SetMode(bmWindows);
    Change();
}

void TVWKScrollBoxBevel::DefinePublished(TPublisher<TVWKScrollBoxBevel>& p)
{
    // Only Mode is published for this bevel, with bmWindows as its default.
    p.Enum("Mode", &TVWKBevel::Mode, &TVWKBevel::SetMode, bmWindows);
}

TVWKCustomScrollBox::TVWKCustomScrollBox(TComponent* AOwner)
    : TScrollBox(AOwner), bevel_(std::make_unique<TVWKScrollBoxBevel>())
{
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csDoubleClicks, csReplicatable});
    canvas_.SetControl(this);
    SetBorderStyle(bsNone);
    bevel_->OnChange = TNotifyEvent(this, &TVWKCustomScrollBox::GetChange);
    SetCtl3D(true);
    SetParentCtl3D(false);
    // Keeps the position and sets a size of 185 by 41.
    SetBounds(Left(), Top(), 185, 41);
}

TVWKCustomScrollBox::~TVWKCustomScrollBox()
{
    BeforeDestruction();
    bevel_->OnChange.Clear();
}

// ---------------------------------------------------------------- settings

void TVWKCustomScrollBox::SetBevel(TVWKBevel* Value)
{
    bevel_->Assign(Value);
    // Set again after Assign, so that it stays true whatever bevel is assigned.
    bevel_->WindowsFrameByOwner = true;
    Perform(CM_VWKBEVELCHANGED);
}

void TVWKCustomScrollBox::SetCtlXP(bool Value)
{
    if (Value == ctlXP_)
        return;
    ctlXP_ = Value;
    DoThemeChanged();
}

void TVWKCustomScrollBox::SetTransparent(bool Value)
{
    if (Value == transparent_)
        return;
    transparent_ = Value;
    TControlStyle style = ControlStyle();
    // csOpaque is cleared for transparent and set for opaque. The window is then recreated and the
    // change is announced.
    if (Value)
        style >> csOpaque;
    else
        style << csOpaque;
    SetControlStyle(style);
    RecreateWnd();
    Perform(CM_VWKTRANSPARENTCHANGED);
}

void TVWKCustomScrollBox::SetDelta(std::uint8_t Value)
{
    // Zero is refused because scrollCount_ counts up to delta_. Each new value restarts the count.
    if (Value == delta_ || Value == 0)
        return;
    delta_ = Value;
    scrollCount_ = 0;
}

void TVWKCustomScrollBox::SetSaveResources(bool Value)
{
    saveResources_ = Value;
    if (Value)
        DestroyHandleForInvisibleControls();
}

bool TVWKCustomScrollBox::ScrollBarsVisible() const
{
    // True only when both scroll bars are showing.
    return HandleAllocated() && HorzScrollBar()->IsScrollBarVisible() && VertScrollBar()->IsScrollBarVisible();
}

bool TVWKCustomScrollBox::UseXP()
{
    return bevel_->Mode() == bmWindows && ControlSupportsXP() && VWKApplication && VWKApplication->GetUseXPThemes() &&
           VWKApplication->GetXPThemesSupported() && ctlXP_;
}

bool TVWKCustomScrollBox::XPSupportsTransparency()
{
    // Themed transparency is used only when there is no background bitmap to copy.
    return VWKApplication && VWKApplication->GetUseXPThemes() && transparent_ && ctlXP_ && !BackBitmapCheck();
}

bool TVWKCustomScrollBox::Quiet() const
{
    return IsLoading() || ComponentState().Contains(csReading) || IsDestroying();
}

void TVWKCustomScrollBox::DoThemeChanged()
{
    RecreateWnd();
    NotifyControls(CM_VWKTHEMECHANGED);
}

void TVWKCustomScrollBox::GetChange(TObject* Sender)
{
    if (Sender == bevel_.get()) {
        // The bevel decides the frame and so the client area.
        RecreateWnd();
        // Set again after the recreation.
        bevel_->WindowsFrameByOwner = true;
        return;
    }
    // Other changes repaint both the frame and the client area.
    if (HandleAllocated())
        Perform(WM_NCPAINT);
    Invalidate();
}

// ---------------------------------------------------------------- frame

void TVWKCustomScrollBox::CreateParams(TCreateParams& Params)
{
    TScrollBox::CreateParams(Params);
    // Class redraw on resize is turned off; WS_CLIPCHILDREN keeps painting off the children.
    Params.WindowClass.style &= ~(CS_HREDRAW | CS_VREDRAW);
    Params.Style |= WS_CLIPCHILDREN;
    // The null check covers calls made before bevel_ is set.
    if (bevel_ && bevel_->Mode() == bmWindows) {
        // Windows mode uses the system frame: the 3-D client edge, or a plain border without
        // Ctl3D.
        if (Ctl3D())
            Params.ExStyle |= WS_EX_CLIENTEDGE;
        else
            Params.Style |= WS_BORDER;
    }
}

TRect TVWKCustomScrollBox::NonClientMargins() const
{
    TRect m = TScrollBox::NonClientMargins();
    if (!bevel_)
        return m;
    if (const_cast<TVWKCustomScrollBox*>(this)->UseXP() && Ctl3D()) {
        // The themed frame is one pixel wide; the client edge reserves two.
        m.Left -= 1, m.Top -= 1, m.Right -= 1, m.Bottom -= 1;
        return m;
    }
    // Otherwise the bevel's widths are added: an extent of 2 and a right-bottom extent of 3 add 2
    // on the left and top and 3 on the right and bottom.
    m.Left += bevel_->Extent();
    m.Top += bevel_->Extent();
    m.Right += bevel_->RightBottomExtent();
    m.Bottom += bevel_->RightBottomExtent();
    return m;
}

void TVWKCustomScrollBox::PaintNonClient(HDC DC)
{
    TScrollBox::PaintNonClient(DC);
    // Skipped while destroying, or while an invisible control is loading.
    if (IsDestroying() || (IsLoading() && !Visible()))
        return;
    PaintBevel(DC);
}

void TVWKCustomScrollBox::PaintBevel(HDC DC)
{
    if (Quiet())
        return;
    // The canvas is bound to DC only for this scope.
    TCanvasHandleScope bound(&canvas_, DC);
    canvas_.Brush()->SetColor(Color());
    bevel_->PaintBevel(&canvas_, Rect(0, 0, Width(), Height()), false);
}

// ---------------------------------------------------------------- content

void TVWKCustomScrollBox::PaintWindow(HDC DC)
{
    if (IsLoading() || !DC)
        return;
    TCanvasHandleScope bound(&canvas_, DC);
    Paint();
}

void TVWKCustomScrollBox::Paint()
{
    // Transparent content starts with the background copy, and OnPaint draws over it.
    if (transparent_ && BackBitmapCheck())
        BackDrawArea(&canvas_, ClientRect(), {0, 0}, 0);
    OnPaint(this);
}

TPoint TVWKCustomScrollBox::BackMapPoint(const TPoint& P)
{
    if (!BackBitmapCheck())
        return P;
    TPoint r = VWKBackMapPoint(this, P);
    int frame = bevel_->Extent();
    // With no bevel extent in Windows mode, the system frame is counted: 1 pixel when themed or
    // without Ctl3D, otherwise 2 for the client edge, which adds 2 to each coordinate.
    if (frame <= 0 && bevel_->Mode() == bmWindows)
        frame = UseXP() || !Ctl3D() ? 1 : 2;
    r.X += frame;
    r.Y += frame;
    return r;
}

bool TVWKCustomScrollBox::BackDrawArea(TCanvas* Canvas, const TRect& Dest, const TPoint& Src, WORD)
{
    return !IsLoading() && !IsDestroying() && VWKCopyBackArea(this, Canvas, Dest, Src);
}

void TVWKCustomScrollBox::BackUpdate()
{
    Repaint();
    VWKBackUpdate(this);
}

// ---------------------------------------------------------------- scrolling and resources

void TVWKCustomScrollBox::DestroyHandleForInvisibleControls()
{
    const int h = HorzScrollBar()->Position();
    const int v = VertScrollBar()->Position();
    const TRect client = ClientRect();
    for (int i = 0; i < ControlCount(); ++i) {
        auto* w = dynamic_cast<TWinControl*>(Controls(i));
        if (!w)
            continue;
        TRect common;
        // A child that touches the client area gets a handle, and the box window is recreated. A
        // child outside it loses its resources.
        if (IntersectRect(common, w->BoundsRect(), client)) {
            if (!w->HandleAllocated()) {
                w->HandleNeeded();
                RecreateWnd();
            }
        } else if (w->HandleAllocated()) {
            VWKFreeResources(w);
        }
    }
    // The positions read before the loop are restored if they moved.
    if (HorzScrollBar()->Position() != h)
        HorzScrollBar()->SetPosition(h);
    if (VertScrollBar()->Position() != v)
        VertScrollBar()->SetPosition(v);
}

void TVWKCustomScrollBox::Scrolled(TMessage& Message, TControlScrollBar* Bar, bool Vertical)
{
    const int before = Bar->Position();
    TScrollBox::Dispatch(Message);
    if (CheckOptimized()) {
        ++scrollCount_;
        // SB_ENDSCROLL on a vertical bar repaints at once. Otherwise, with a delta of 3, the first
        // two steps return early and the third repaints and notifies the children.
        const bool end = Vertical && (Message.WParam & 0xFFFF) == SB_ENDSCROLL;
        if (scrollCount_ < delta_ && !end)
            return;
        scrollCount_ = 0;
        InvalidateRect(nullptr, false);
        NotifyControls(CM_VWKSCROLLBOXSCROLLEVENT);
    }
    if (saveResources_)
        DestroyHandleForInvisibleControls();
    // OnScroll fires only when the position actually moved.
    if (Bar->Position() != before)
        OnScroll(this);
}

void TVWKCustomScrollBox::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_HSCROLL: Scrolled(Message, HorzScrollBar(), false); return;
    case WM_VSCROLL: Scrolled(Message, VertScrollBar(), true); return;
    case WM_ERASEBKGND:
        // With a background, erasing is reported as done. With fewer than two children, the
        // content is painted right away into the given DC.
        if (CheckOptimized()) {
            Message.Result = 1;
            if (ControlCount() < 2)
                PaintWindow(reinterpret_cast<HDC>(Message.WParam));
            return;
        }
        break;
    case WM_PAINT:
        TScrollBox::Dispatch(Message);
        // Resources are saved once, after the first paint.
        if (!painted_) {
            painted_ = true;
            if (saveResources_)
                DestroyHandleForInvisibleControls();
        }
        return;
    case WM_SIZE:
        TScrollBox::Dispatch(Message);
        // FullRepaint repaints everything after a resize; otherwise only the frame is repainted.
        if (fullRepaint_)
            GetChange(nullptr);
        else if (HandleAllocated())
            Perform(WM_NCPAINT);
        return;
    case WM_MOVE:
        TScrollBox::Dispatch(Message);
        if (CheckOptimized())
            BackUpdate();
        return;
    case CM_COLORCHANGED:
    case CM_PARENTCOLORCHANGED:
        TScrollBox::Dispatch(Message);
        // Transparent boxes ignore colour changes. When both scroll bars show, the frame is
        // repainted as well.
        if (!transparent_ && !IsLoading()) {
            Invalidate();
            if (ScrollBarsVisible())
                Perform(WM_NCPAINT);
        }
        return;
    case CM_CTL3DCHANGED:
        if (bevel_->Mode() == bmWindows)
            RecreateWnd();
        break;
    case WM_NCHITTEST:
        TScrollBox::Dispatch(Message);
        // At design time, empty spots and the size grip count as client area.
        if (ComponentState().Contains(csDesigning) && (Message.Result == HTNOWHERE || Message.Result == HTGROWBOX))
            Message.Result = HTCLIENT;
        return;
    case WM_THEMECHANGED:
        TScrollBox::Dispatch(Message);
        DoThemeChanged();
        return;
    default: break;
    }
    TScrollBox::Dispatch(Message);
}

void TVWKCustomScrollBox::DefinePublished(TPublisher<TVWKCustomScrollBox>& p)
{
    using T = TVWKCustomScrollBox;
    // BorderStyle is published without a setter, with a default of bsNone.
    p.Str(
         "About", [](T* c) { return c->About; }, [](T* c, const AnsiString& v) { c->About = v; })
        .Enum("BorderStyle", &T::GetBorderStyle, nullptr, bsNone)
        .Bool("Ctl3D", &T::Ctl3D, &T::SetCtl3D, true)
        .Bool("ParentCtl3D", &T::ParentCtl3D, &T::SetParentCtl3D, false)
        .Bool("FullRepaint", &T::FullRepaint, &T::SetFullRepaint, false)
        .Event("OnScroll", &T::OnScroll)
        .Bool("SaveResources", &T::SaveResources, &T::SetSaveResources, false);
}

} // namespace widgets
