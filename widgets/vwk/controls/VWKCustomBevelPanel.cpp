/*
 * Implements the bevel panel. The owned bevel reports to GetChange, which recreates the window
 * because CreateParams reads the bevel's mode to choose a client edge or a border. AlignControls
 * and BeveledRect shrink the usable area by the bevel. GetBevel prefers the face controller's
 * bevel over the owned one, so painting, emptiness and the flat-look swaps all follow whichever
 * bevel is in force. Paint fills, then draws either the bevel or the resting flat look, then the
 * grip. RestoreBorderFront and RestoreBorderBack switch between those two looks on enter, hover
 * and leave.
 */
#include "widgets/vwk/controls/VWKCustomBevelPanel.h"

#include "platform/controls/GraphicControl.h"
#include "platform/gdi/FrameControl.h"
#include "platform/gdi/SystemMetrics.h"
#include "platform/win/MessageIds.h"
#include "widgets/vwk/support/Vwkclass.h"

namespace widgets {

using namespace platform;

TVWKCustomBevelPanel::TVWKCustomBevelPanel(TComponent* AOwner)
    : TVWKCustomPanel(AOwner), bevel_(std::make_unique<TVWKBevel>())
{
    bevel_->WindowsFrameByOwner = true;
    // Change runs before OnChange is assigned, so this first notification does not reach GetChange
    // and recreate a window during construction.
    bevel_->Change();
    bevel_->OnChange = TNotifyEvent(this, &TVWKCustomBevelPanel::GetChange);
}

TVWKCustomBevelPanel::~TVWKCustomBevelPanel()
{
    BeforeDestruction();
    // The handler is cleared so nothing the bevel does while it is freed after this body reaches
    // the panel's GetChange.
    bevel_->OnChange.Clear();
}

TVWKBevel* TVWKCustomBevelPanel::GetBevel()
{
    if (TVWKBevel* b = TVWKCustomControl::GetBevel())
        return b;
    return bevel_.get();
}

TRect TVWKCustomBevelPanel::GetSizeRect()
{
    TRect r = BeveledRect();
    // The grip square is measured from the bevel's inner bottom-right corner using the system
    // scroll-bar metrics.
    r.Left = r.Right - GetSystemMetrics(SM_CXHSCROLL);
    r.Top = r.Bottom - GetSystemMetrics(SM_CYVSCROLL);
    return r;
}

void TVWKCustomBevelPanel::AlignControls(TControl* AControl, TRect& Rect)
{
    // Aligned children are laid out inside the bevel, not across it.
    Rect = GetBevel()->ClientRect(Rect);
    TVWKCustomPanel::AlignControls(AControl, Rect);
}

void TVWKCustomBevelPanel::CreateParams(TCreateParams& Params)
{
    TVWKCustomPanel::CreateParams(Params);
    // Only bmWindows mode changes the window style; other modes are painted by the bevel itself.
    if (GetBevel()->Mode() != bmWindows)
        return;
    if (Ctl3D())
        Params.ExStyle |= WS_EX_CLIENTEDGE;
    else
        Params.Style |= WS_BORDER;
    // ControlSupportsXP is false in this class, so UseXP is false here unless a descendant
    // overrides it. When it is true, neither the client edge nor the border is kept.
    if (UseXP()) {
        Params.ExStyle &= ~WS_EX_CLIENTEDGE;
        Params.Style &= ~WS_BORDER;
    }
}

void TVWKCustomBevelPanel::GetChange(TObject* Sender)
{
    // While loading, neither recreation nor repaint happens, including for bevel changes.
    if (InLoadingState())
        return;
    // The bevel decides the window's border and the client area.
    if (Sender == bevel_.get())
        RecreateWnd();
    else
        TVWKCustomPanel::GetChange(Sender);
}

bool TVWKCustomBevelPanel::GetEmpty()
{
    const TVWKBevel* b = GetBevel();
    // bmWindows counts as not empty even with extent 0, because the window edge still shows.
    return b->Extent() == 0 && b->Mode() != bmWindows;
}

void TVWKCustomBevelPanel::PaintGrip()
{
    TRect g = GetSizeRect();
    DrawFrameControl(Canvas()->Handle(), g, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
}

void TVWKCustomBevelPanel::Paint()
{
    FillControl();
    // At design time, a panel with nothing visible gets a dashed outline so it can still be
    // located.
    if (IsDesigning() && GetEmpty() && !ShowGrip()) {
        DrawDashedFrame();
        return;
    }
    // The full bevel is painted when focused, not flat, designing, or when a face bevel is in
    // force; otherwise the resting flat look is drawn.
    if (Focused() || !Flat() || IsDesigning() || FaceBevel())
        GetBevel()->PaintBevel(Canvas(), ClientRect(), Transparent());
    else
        RestoreBorderBack();
    if (ShowGrip())
        PaintGrip();
}

void TVWKCustomBevelPanel::DoThemeChanged()
{
    if (IsLoading())
        return;
    // The loop runs over a copy of the list, so controls reacting to the message cannot disturb
    // the iteration.
    for (TControl* c : std::vector<TControl*>(GraphicControls()))
        c->Perform(WM_THEMECHANGED);
    RecreateWnd();
}

void TVWKCustomBevelPanel::DoEnter()
{
    if ((!Focused() && Flat()) || FaceController())
        RestoreBorderFront();
    TVWKCustomPanel::DoEnter();
}

void TVWKCustomBevelPanel::MouseEnter()
{
    ForceMouseAbove();
    // Entered() prevents repainting the front look a second time on repeated enters.
    if (!Focused() && Flat() && !Entered())
        RestoreBorderFront();
    TVWKCustomPanel::MouseEnter();
}

void TVWKCustomBevelPanel::RestoreBorderFront()
{
    if (GetBevel()->Mode() == bmWindows)
        TVWKCustomPanel::RestoreBorderFront();
    else
        GetBevel()->PaintBevel(Canvas(), ClientRect(), true);
}

void TVWKCustomBevelPanel::RestoreBorderBack()
{
    // A face controller's bevel is always painted raised, whatever the focus or hover state.
    if (FaceBevel()) {
        GetBevel()->PaintBevel(Canvas(), ClientRect(), true);
        return;
    }
    if (Focused() || !Flat() || MouseAbove())
        return;
    if (GetBevel()->Mode() == bmWindows) {
        TVWKCustomPanel::RestoreBorderBack();
        return;
    }
    // The resting flat look: the bevel's strips show the background.
    const int e = GetBevel()->Extent();
    const int f = GetBevel()->RightBottomExtent();
    const int w = Width(), h = Height();
    RepBack(Rect(0, 0, w, e));
    RepBack(Rect(0, e, e, h));
    RepBack(Rect(e, h - f - 1, w, h));
    RepBack(Rect(w - f, e, w, h - f));
}

void TVWKCustomBevelPanel::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_CTL3DCHANGED:
        // Ctl3D selects between client edge and border only in bmWindows mode without the visual
        // style, so only that case needs a new window.
        if (GetBevel()->Mode() == bmWindows && !UseXP())
            RecreateWnd();
        break;
    case CM_VWKBEVELCHANGED:
        // The bevel-changed message is consumed here and does not reach the base handler.
        if (bevel_->WindowsFrameByOwner)
            RecreateWnd();
        return;
    default: break;
    }
    TVWKCustomPanel::Dispatch(Message);
}

void PublishBevelPanel(platform::TPublisher<TVWKCustomBevelPanel>& p, std::initializer_list<const char*> names)
{
    for (const char* n : names) {
        // Names other than "Bevel" go to PublishCustomControl one at a time, keeping the given
        // order.
        if (platform::SameText(n, "Bevel"))
            p.Object(n, &TVWKCustomBevelPanel::Bevel, &TVWKCustomBevelPanel::SetBevel);
        else
            PublishCustomControl(p, {n});
    }
}

} // namespace widgets
