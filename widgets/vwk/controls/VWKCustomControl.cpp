/*
 * Implements the windowed root control. Setters keep each property's field, then repaint, recreate
 * the window or notify. The face-controller getters return the controller's answer and otherwise
 * fall back to the control's own fields. Borders are painted straight onto the window's device
 * context. Dispatch routes the messages: mouse enter and leave update mouseAbove_ and the
 * controller's hot look. Focus messages post CM_VWKAFTERENTER or CM_VWKAFTEREXIT back to the
 * window, so OnAfterEnter and OnAfterExit run later. The hit test turns client-area presses into
 * sizing or moving. flat_, entered_, mouseAbove_ and faceHot_ together decide which border look
 * gets painted, and moving_ links HitTest to the next WM_MOVE.
 */
#include "widgets/vwk/controls/VWKCustomControl.h"
#include "widgets/vwk/support/SetNotifying.h"

#include "platform/controls/DeviceContexts.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DrawEdge.h"
#include "platform/gdi/Shapes.h"
#include "platform/rtl/ScopeGuards.h"
#include "platform/stream/Filer.h"
#include "platform/win/CursorPosition.h"
#include "platform/win/MessageIds.h"
#include "platform/win/Window.h"
#include "widgets/vwk/base/VwkclassApplication.h"
#include "widgets/vwk/graphics/VWKCont.h"
#include "widgets/vwk/graphics/VWKFaceController.h"
#include "widgets/vwk/graphics/VwkutilsWindows.h"
#include "widgets/vwk/support/Vwkclass.h"

namespace widgets {

using namespace platform;

// images_ reports list changes through LinkChanged to GetIMLChange; backFX_ is created here and
// stays non-null until the destructor resets it.
TVWKCustomControl::TVWKCustomControl(TComponent* AOwner)
    : TCustomControl(AOwner), images_(this, TNotifyEvent(this, &TVWKCustomControl::LinkChanged)),
      backFX_(std::make_unique<TVWKBitmapEffectObject>())
{
    // Any change to the effect object's settings only invalidates; it does not rebuild the
    // background.
    backFX_->OnChange = TNotifyEvent(this, &TVWKCustomControl::GetChange);
    // Keeps the current position and sets the default size of 100 x 40.
    SetBounds(Left(), Top(), 100, 40);
    SetTabStop(false);
}

TVWKCustomControl::~TVWKCustomControl()
{
    BeforeDestruction();
    // Unregistering from the controller first keeps it from calling back into a control that is
    // being torn down.
    SetFaceController(nullptr);
    // The handler is cleared before the reset, so nothing the effect object reports while being
    // freed reaches GetChange.
    backFX_->OnChange.Clear();
    backFX_.reset();
}

bool TVWKCustomControl::InLoadingState() const
{
    const TComponentState s = ComponentState();
    // All three states count, so setters that check this skip repainting while streaming in or
    // tearing down.
    return s.Contains(csLoading) || s.Contains(csReading) || s.Contains(csDestroying);
}

// ---------------------------------------------------------------- properties

void TVWKCustomControl::SetTransparent(bool Value)
{
    if (transparent_ == Value)
        return;
    transparent_ = Value;
    TControlStyle s = ControlStyle();
    if (Value)
        s >> csOpaque;
    else
        s << csOpaque;
    SetControlStyle(s);
    Perform(CM_VWKTRANSPARENTCHANGED);
}

void TVWKCustomControl::SetFlat(bool Value)
{
    if (flat_ == Value)
        return;
    flat_ = Value;
    // The descendant's hook runs before the border is repainted. Turning flat on paints the
    // resting border (RestoreBorderBack still skips it while focused or hot); turning it off
    // paints the full border.
    DoFlatChanged();
    if (flat_)
        RestoreBorderBack();
    else
        RestoreBorderFront();
}

void TVWKCustomControl::SetBoolean(bool Value)
{
    if (entered_ == Value)
        return;
    entered_ = Value;
    // Only leaving the entered state repaints; setting it to true paints nothing here.
    if (!entered_ && flat_)
        RestoreBorderBack();
}

void TVWKCustomControl::SetPassBackFX(bool Value)
{
    SetNotifying(passBackFX_, Value, [this] { DoForwardBackFX(); });
}

void TVWKCustomControl::SetCtlXP(bool Value)
{
    SetNotifying(ctlXP_, Value, [this] { DoThemeChanged(); });
}

void TVWKCustomControl::SetShowGrip(bool Value)
{
    if (showGrip_ == Value)
        return;
    showGrip_ = Value;
    if (!IsLoading())
        Invalidate();
}

void TVWKCustomControl::SetImageList(TVWKCustomImageList* Value)
{
    images_.SetList(Value);
    // Runs even when the same list is set again, so assigning a list always refreshes.
    GetIMLChange(nullptr);
}

void TVWKCustomControl::SetIndex(int Index, int Value)
{
    // images_.SetIndex reports whether a value changed; the refresh also needs a list, since
    // without one there is no picture to show.
    if (images_.SetIndex(Index, Value) && images_.List())
        GetIMLChange(nullptr);
}

void TVWKCustomControl::SetFaceController(TVWKFaceController* Value)
{
    // The old controller is always unregistered first, so setting the same controller again
    // re-registers it. FreeNotification lets Notification clear the pointer when the controller is
    // destroyed.
    if (faceController_)
        faceController_->UnregisterControl(this);
    faceController_ = Value;
    if (faceController_) {
        faceController_->FreeNotification(this);
        faceController_->RegisterControl(this);
    }
    if (!InLoadingState())
        Invalidate();
}

TRect TVWKCustomControl::GetScreenRect(const TRect& R) const
{
    const TPoint tl = ClientToScreen(R.TopLeft());
    const TPoint br = ClientToScreen(R.BottomRight());
    // Both corners are mapped separately; for example, client (0,0)-(100,40) on a window whose
    // client origin is at screen (200,300) gives (200,300)-(300,340).
    return Rect(tl.X, tl.Y, br.X, br.Y);
}

void TVWKCustomControl::DefineProperties(TFiler* Filer)
{
    TCustomControl::DefineProperties(Filer);
    images_.DefineInternal(Filer, [this](TVWKCustomImageList* l) { SetImageList(l); });
}

void TVWKCustomControl::Loaded()
{
    TCustomControl::Loaded();
    // After streaming, only a collection image list or a global reference triggers a refresh here.
    if (VWKIsCollectionImageList(images_.List()) || images_.Global())
        GetIMLChange(nullptr);
}

void TVWKCustomControl::Notification(TComponent* AComponent, TOperation Operation)
{
    TCustomControl::Notification(AComponent, Operation);
    // Only removals of a real component matter; inserts and null are ignored.
    if (Operation != opRemove || !AComponent)
        return;
    // The checks run in order: the image list, then the face controller, then the image list of
    // the background effect's alpha blend. The last is skipped while this control is being
    // destroyed.
    if (images_.Is(AComponent))
        SetImageList(nullptr);
    else if (AComponent == faceController_)
        SetFaceController(nullptr);
    else if (!IsDestroying() && backFX_ && AComponent == backFX_->AlphaBlend()->ImageList())
        backFX_->AlphaBlend()->SetImageList(nullptr);
}

// ---------------------------------------------------------------- face controller

TFont* TVWKCustomControl::GetFont()
{
    // A controller that returns no font falls back to the control's own Font.
    if (faceController_)
        if (TFont* f = faceController_->GetFont(this))
            return f;
    return Font();
}

TVWK3DCaption* TVWKCustomControl::GetFont3D()
{
    // GetFont3D, GetFillObject and GetBevel return null when there is no controller. The bool and
    // color getters fall back to the control's own fields.
    return faceController_ ? faceController_->GetFont3D(this) : nullptr;
}

bool TVWKCustomControl::GetTransparent()
{
    return faceController_ ? faceController_->GetTransparent(this) : transparent_;
}

bool TVWKCustomControl::GetBackCtlXP()
{
    return faceController_ ? faceController_->GetBackCtlXP(this) : ctlXP_;
}

TColor TVWKCustomControl::GetBackColor()
{
    return faceController_ ? faceController_->GetBackColor(this) : Color();
}

TVWKFillObject* TVWKCustomControl::GetFillObject()
{
    return faceController_ ? faceController_->GetFillObject(this) : nullptr;
}

TVWKBitmapEffectObject* TVWKCustomControl::GetBackFX()
{
    // Like GetFont, the effect object falls back to the owned one when the controller returns
    // null, so this never yields null while backFX_ exists.
    if (faceController_)
        if (TVWKBitmapEffectObject* fx = faceController_->GetBackFX(this))
            return fx;
    return backFX_.get();
}

bool TVWKCustomControl::GetBorderCtlXP()
{
    return faceController_ ? faceController_->GetBorderCtlXP(this) : ctlXP_;
}

bool TVWKCustomControl::GetBorderCtl3D()
{
    return faceController_ ? faceController_->GetBorderCtl3D(this) : Ctl3D();
}

TVWKBevel* TVWKCustomControl::GetBevel()
{
    return faceController_ ? faceController_->GetBevel(this) : nullptr;
}

// ---------------------------------------------------------------- visual style

void TVWKCustomControl::GetXPBevelParams(AnsiString& ClassName, int& Part, int& State)
{
    ClassName = "EDIT";
    Part = EP_EDITTEXT;
    State = EditBorderState(GetReadOnly());
}

int TVWKCustomControl::EditBorderState(bool ReadOnlyLook)
{
    // The checks run in priority order: a disabled, hot, focused control gives ETS_DISABLED, and
    // an enabled read-only one gives ETS_READONLY even under the mouse.
    if (!Enabled())
        return ETS_DISABLED;
    if (ReadOnlyLook)
        return ETS_READONLY;
    if (mouseAbove_)
        return ETS_HOT;
    return Focused() ? ETS_FOCUSED : ETS_NORMAL;
}

bool TVWKCustomControl::UseXP()
{
    // ControlSupportsXP returns false in this class, so UseXP is false unless a descendant
    // overrides it.
    return ControlSupportsXP() && VWKApplication && VWKApplication->GetUseXPThemes() &&
           VWKApplication->GetXPThemesSupported() && GetBorderCtlXP();
}

bool TVWKCustomControl::XPSupportsTransparency()
{
    // This reads ctlXP_ directly rather than GetBorderCtlXP, so a face controller does not affect
    // it.
    return GetTransparent() && VWKApplication && VWKApplication->GetUseXPThemes() && ctlXP_ && !BackBitmapCheck();
}

void TVWKCustomControl::DoThemeChanged()
{
    Invalidate();
    NotifyControls(CM_VWKTHEMECHANGED);
}

// ---------------------------------------------------------------- background and changes

TBitmap* TVWKCustomControl::BackBitmap()
{
    return BackBitmapCheck() ? VWKBackBitmap(this) : nullptr;
}

void TVWKCustomControl::BackUpdate()
{
    // Does nothing while loading. Otherwise the effect buffer is dropped so it is rebuilt from the
    // current background, the control repaints itself at once, and then VWKBackUpdate runs.
    if (InLoadingState())
        return;
    if (TVWKBitmapEffectObject* fx = GetBackFX())
        fx->DestroyBuffer();
    Repaint();
    VWKBackUpdate(this);
}

void TVWKCustomControl::GetChange(TObject*)
{
    Invalidate();
}

void TVWKCustomControl::EndUpdate(bool Notify)
{
    // Extra EndUpdate calls cannot drive the count negative. After Begin, Begin, EndUpdate(true),
    // EndUpdate(true), only the second End notifies.
    if (updateCount_ > 0)
        --updateCount_;
    if (updateCount_ == 0 && Notify)
        GetChange(nullptr);
}

void TVWKCustomControl::InvalidateFrame()
{
    // Needs the parent's window, because the area lies in the parent's coordinates; true asks for
    // erasing.
    if (!Parent() || !Parent()->HandleAllocated())
        return;
    const TRect r = BoundsRect();
    VWKInvalidateRect(Parent()->Handle(), &r, true);
}

// ---------------------------------------------------------------- painting

void TVWKCustomControl::CreateParams(TCreateParams& Params)
{
    TCustomControl::CreateParams(Params);
    // WS_CLIPCHILDREN keeps this control's painting out of its children.
    Params.Style |= WS_CLIPCHILDREN;
    // Without the redraw styles, a resize does not repaint the whole window; the WM_SIZE case
    // decides between BackUpdate and Invalidate.
    Params.WindowClass.style &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TVWKCustomControl::FillControl()
{
    // The base BackDrawArea returns false, so the solid fill always runs here unless a descendant
    // draws the background itself.
    if (CheckOptimized() && BackDrawArea(Canvas(), ClientRect(), TPoint{0, 0}, 0))
        return;
    TCanvas* c = Canvas();
    c->Brush()->SetStyle(bsSolid);
    // Uses GetBackColor, so a face controller's color wins over Color.
    c->Brush()->SetColor(GetBackColor());
    c->FillRect(ClientRect());
}

void TVWKCustomControl::Paint()
{
    if (IsLoading())
        return;
    FillControl();
    // At run time the resting border is painted over the frame. At design time an empty control
    // gets a dashed outline so it stays visible.
    if (!IsDesigning())
        RestoreBorderBack();
    else if (GetEmpty())
        DrawDashedFrame();
}

void TVWKCustomControl::DrawDashedFrame()
{
    TCanvas* c = Canvas();
    c->Pen()->SetColor(clBlack);
    c->Pen()->SetWidth(1);
    c->Pen()->SetStyle(psDash);
    c->Brush()->SetStyle(bsClear);
    c->Rectangle(0, 0, Width(), Height());
}

template <class F>
void TVWKCustomControl::OnWindowDC(F&& Draw)
{
    if (!HandleAllocated())
        return;
    HDC dc = GetWindowDC(WindowHandle());
    if (!dc)
        return;
    // The scope guard releases the DC however Draw ends.
    TScopeExit release([this, dc] { ReleaseDC(WindowHandle(), dc); });
    // The rectangle covers the whole window, border included, with its origin at the window's
    // top-left.
    Draw(dc, Rect(0, 0, Width(), Height()));
}

void TVWKCustomControl::RestoreBorderFront()
{
    // The themed border is never drawn: the unthemed one stands in for it.
    OnWindowDC([this](HDC dc, TRect r) {
        const TLogBrush frame = GetSysColorBrush(COLOR_WINDOWFRAME);
        // For a 3D border: a window-frame ring shifted one pixel down-right, a button-face ring
        // over the top-left, then a sunken outer edge around the full rectangle.
        if (Ctl3D()) {
            FrameRect(dc, Rect(r.Left + 1, r.Top + 1, r.Right, r.Bottom), frame);
            FrameRect(dc, Rect(r.Left, r.Top, r.Right - 1, r.Bottom - 1), GetSysColorBrush(COLOR_BTNFACE));
            DrawEdge(dc, r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
        } else {
            FrameRect(dc, r, frame);
        }
    });
}

void TVWKCustomControl::RestoreBorderBack()
{
    // Skips while focused, under the mouse or not flat, so the resting look never overwrites the
    // lit border.
    if (Focused() || !flat_ || mouseAbove_)
        return;
    OnWindowDC([this](HDC dc, TRect r) {
        const TLogBrush face = GetSysColorBrush(COLOR_BTNFACE);
        FrameRect(dc, r, face);
        // The outer ring is always painted in button face. With a 3D border, a second ring one
        // pixel inside covers the rest of the edge.
        if (GetBorderCtl3D()) {
            InflateRect(r, -1, -1);
            FrameRect(dc, r, face);
        }
    });
}

void TVWKCustomControl::RepBack(const TRect& R)
{
    // Under the visual style nothing is filled here.
    if (UseXP())
        return;
    if (CheckOptimized() && BackDrawArea(Canvas(), R, TPoint{0, 0}, 0))
        return;
    TCanvas* c = Canvas();
    c->Brush()->SetStyle(bsSolid);
    // Fills with the control's own Color, not GetBackColor.
    c->Brush()->SetColor(Color());
    c->FillRect(R);
}

// ---------------------------------------------------------------- mouse and focus

void TVWKCustomControl::ApplyFaceHot(bool Hot)
{
    // Recreating the window, realigning and rebuilding the background is costly; the callers check
    // faceHot_ so this runs only on a real change.
    faceHot_ = Hot;
    RecreateWnd();
    Realign();
    GetChange(nullptr);
    BackUpdate();
}

void TVWKCustomControl::MouseEnter()
{
    OnMouseEnter(this);
    // The hot look is applied before mouseAbove_ is set, while the rebuild still sees the old
    // state.
    if (faceController_ && !faceHot_)
        ApplyFaceHot(true);
    mouseAbove_ = true;
}

void TVWKCustomControl::MouseExit()
{
    // Cleared first because RestoreBorderBack returns early while mouseAbove_ is set.
    mouseAbove_ = false;
    if (!entered_ && !faceHot_ && flat_)
        RestoreBorderBack();
    if (faceController_) {
        TPoint cursor;
        GetCursorPos(cursor);
        const TPoint p = ScreenToClient(cursor);
        // The hot look is dropped only when the cursor really lies outside the client rectangle.
        if (!PtInRect(ClientRect(), p))
            ApplyFaceHot(false);
    }
    OnMouseExit(this);
}

void TVWKCustomControl::DoEnter()
{
    TCustomControl::DoEnter();
    // Set after the inherited DoEnter, so OnEnter handlers still see the old flag.
    entered_ = true;
    if (flat_ || faceController_)
        RestoreBorderFront();
}

void TVWKCustomControl::DoExit()
{
    // Cleared before the inherited DoExit, so OnExit handlers already see it cleared.
    entered_ = false;
    RestoreBorderBack();
    TCustomControl::DoExit();
}

// ---------------------------------------------------------------- moving and sizing

void TVWKCustomControl::BringToTop()
{
    if (BringToFrontOnHit)
        BringToFront();
}

void TVWKCustomControl::HitTest(TMessage& Message)
{
    // The inherited hit test runs first; sizing and moving only replace an HTCLIENT result.
    TCustomControl::Dispatch(Message);
    if (controlLocked_ || IsDesigning())
        return;
    // The message carries screen coordinates.
    const TPoint p = ScreenToClient({LParamX(Message.LParam), LParamY(Message.LParam)});
    if (allowSizing_ && Message.Result == HTCLIENT) {
        int code = 0;
        // Without a grip, a band of GripWidth pixels along the edges sizes. With a grip, any point
        // at or right of and below GetSizeRect's top-left sizes. With the default ClientRect that
        // top-left is (0,0), so every client point gives HTBOTTOMRIGHT.
        if (!showGrip_) {
            code = VWKControlSizingHitTest(WindowHandle(), p, ClientRect(), GripWidth);
        } else {
            const TRect g = GetSizeRect();
            code = p.X >= g.Left && p.Y >= g.Top ? HTBOTTOMRIGHT : 0;
        }
        if (code != 0) {
            BringToTop();
            Message.Result = code;
            return;
        }
    }
    // Aligned controls may be sized but never moved.
    if (Align() != alNone)
        return;
    if (allowMoving_ && Message.Result == HTCLIENT && PtInRect(GetMoveRect(), p)) {
        // HTCAPTION lets the system drag the window. moving_ stays set until the next WM_MOVE,
        // which raises DoMove.
        moving_ = true;
        MouseMove(TShiftState{}, p.X, p.Y);
        Message.Result = HTCAPTION;
        BringToTop();
    }
}

// ---------------------------------------------------------------- messages

void TVWKCustomControl::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_MOUSEENTER:
        TCustomControl::Dispatch(Message);
        MouseEnter();
        return;
    case CM_MOUSELEAVE:
        TCustomControl::Dispatch(Message);
        MouseExit();
        return;
    // These arrive from the messages posted on focus changes, after the change itself has
    // finished.
    case CM_VWKAFTERENTER: OnAfterEnter(this); return;
    case CM_VWKAFTEREXIT: OnAfterExit(this); return;
    case CM_VWKTHEMECHANGED: DoThemeChanged(); return;
    case WM_THEMECHANGED:
        TCustomControl::Dispatch(Message);
        DoThemeChanged();
        return;
    case WM_NCHITTEST: HitTest(Message); return;
    case CM_VWKTRANSPARENTCHANGED:
        if (Visible() && HandleAllocated())
            RecreateWnd();
        return;
    case CM_VWKSCROLLBOXSCROLLEVENT:
        if (CheckOptimized())
            NotifyControls(CM_VWKBACKCHANGED);
        return;
    case CM_SYSCOLORCHANGE:
        // Broadcast passes the color change to the children; a transparent control does not
        // invalidate itself.
        Broadcast(Message);
        if (!transparent_)
            Invalidate();
        return;
    case WM_ERASEBKGND:
        // A background bitmap is copied by the paint: erasing first would
        // only flicker.
        if (CheckOptimized()) {
            // A result of 1 reports the background as erased.
            Message.Result = 1;
            return;
        }
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        TCustomControl::Dispatch(Message);
        // Posted rather than sent, so OnAfterEnter and OnAfterExit run after every handler of the
        // focus change.
        if (HandleAllocated())
            PostMessage(WindowHandle(), Message.Msg == WM_SETFOCUS ? CM_VWKAFTERENTER : CM_VWKAFTEREXIT);
        if (faceController_)
            GetChange(nullptr);
        return;
    case WM_MOVE:
        TCustomControl::Dispatch(Message);
        if (CheckOptimized()) {
            if (TVWKBitmapEffectObject* fx = GetBackFX())
                fx->DestroyBuffer();
            Repaint();
        }
        if (moving_) {
            moving_ = false;
            DoMove();
        }
        return;
    case WM_SIZE:
        TCustomControl::Dispatch(Message);
        // A size change always drops the effect buffer. A bitmap background is rebuilt at once;
        // otherwise the control is only invalidated.
        if (TVWKBitmapEffectObject* fx = GetBackFX())
            fx->DestroyBuffer();
        if (CheckOptimized())
            BackUpdate();
        else
            Invalidate();
        return;
    default: break;
    }
    TCustomControl::Dispatch(Message);
}

void PublishCustomControl(platform::TPublisher<TVWKCustomControl>& p, std::initializer_list<const char*> names)
{
    using platform::SameText;
    using C = TVWKCustomControl;
    // Names are matched without regard to case and published in the order given; unmatched names
    // go to the platform's inherited properties.
    for (const char* n : names) {
        if (SameText(n, "About"))
            p.Str(
                n, [](C* c) { return c->About; }, [](C* c, const AnsiString& v) { c->About = v; });
        else if (SameText(n, "Flat"))
            p.Bool(n, &C::Flat, &C::SetFlat, false);
        else if (SameText(n, "Transparent"))
            p.Bool(n, &C::Transparent, &C::SetTransparent, false);
        else if (SameText(n, "ImageList"))
            p.Component(n, &C::ImageList, &C::SetImageList).Stored(&C::HasControl);
        else if (SameText(n, "ImageIndex"))
            p.Int(n, &C::ImageIndex, platform::IndexSet(&C::SetIndex, 0), 0);
        else if (SameText(n, "ListIndex"))
            p.Int(n, &C::ListIndex, platform::IndexSet(&C::SetIndex, 1), 0);
        else if (SameText(n, "FaceController"))
            p.Component(n, &C::FaceController, &C::SetFaceController);
        else if (SameText(n, "BackFX"))
            p.Object(n, &C::BackFX, &C::SetBackFXObject);
        else if (SameText(n, "CtlXP"))
            p.Bool(
                n, &C::CtlXP, [](C* c, bool v) { c->SetCtlXP(v); }, true);
        else if (SameText(n, "ShowGrip"))
            p.Bool(n, &C::ShowGrip, &C::SetShowGrip, false);
        else if (SameText(n, "Color"))
            p.Color(n, &C::Color, &C::SetColor, platform::clBtnFace).Stored([](C* c) { return !c->ParentColor(); });
        else if (SameText(n, "ParentColor"))
            p.Bool(n, &C::ParentColor, &C::SetParentColor, false);
        else if (SameText(n, "OnAfterEnter"))
            p.Event(n, &C::OnAfterEnter);
        else if (SameText(n, "OnAfterExit"))
            p.Event(n, &C::OnAfterExit);
        else if (SameText(n, "OnMouseEnter"))
            p.Event(n, &C::OnMouseEnter);
        else if (SameText(n, "OnMouseExit"))
            p.Event(n, &C::OnMouseExit);
        else
            platform::PublishInherited(p, {n});
    }
}

} // namespace widgets
