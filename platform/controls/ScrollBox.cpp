/*
 * Implements a scrolling container whose two scroll bars are drawn in the window frame instead of
 * living as child windows. Each TControlScrollBar holds the logical state (position, range,
 * increment, margin) and owns a parentless TFrameScrollBar. The box places that bar at its screen
 * spot, paints it into the non-client area and feeds it non-client mouse presses. The bar's
 * OnScroll turns each user move into a WM_HSCROLL or WM_VSCROLL sent to the box, whose Dispatch
 * routes it to ScrollMessage and SetPosition, and from there to ScrollBy, which moves the
 * children. CalcAutoRange derives the ranges from the children and UpdateScrollBars decides which
 * bars show; updating_ and scrolling_ stop these calls from re-entering one another.
 */
#include "platform/controls/ScrollBox.h"

#include "platform/controls/ControlProperties.h"
#include "platform/gdi/Dc.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/Shapes.h"
#include "platform/gdi/SystemMetrics.h"
#include "platform/rtl/ScopeGuards.h"

#include <algorithm>

namespace platform {

namespace {
// The non-client double-click message: the offset of WM_LBUTTONDBLCLK from WM_MOUSEMOVE is applied
// to WM_NCMOUSEMOVE. Dispatch handles it together with WM_NCLBUTTONDOWN.
constexpr UINT kNcLButtonDblClk = WM_NCMOUSEMOVE + (WM_LBUTTONDBLCLK - WM_MOUSEMOVE);
} // namespace

// The scroll bar drawn in a scroll box's frame: it has no parent; the box
// paints it into its frame and hands it the mouse presses that land on it
// (it then holds the mouse as any bar does). It stands at its place on the
// screen, so that the mouse positions it receives are its own.
class TFrameScrollBar : public TScrollBar {
public:
    // The bar stays out of the tab order and is hidden, because it reaches the screen only through
    // the box's PaintNonClient.
    explicit TFrameScrollBar(TScrollBox* box) : TScrollBar(nullptr), box_(box)
    {
        SetTabStop(false);
        SetVisible(false);
    }
    // Called from the owning TControlScrollBar's destructor, so that a later Invalidate on the bar
    // no longer touches the box.
    void Detach() { box_ = nullptr; }
    // The bar is drawn inside the box's frame, so a repaint request becomes a frame invalidation
    // of the box. After Detach it does nothing.
    void Invalidate() override
    {
        if (box_)
            box_->InvalidateFrame();
    }

private:
    // The box whose frame shows this bar; null after Detach.
    TScrollBox* box_;
};

// ---------------------------------------------------------------- TControlScrollBar

TControlScrollBar::TControlScrollBar(TScrollBox* Control, TScrollBarKind Kind) : control_(Control), kind_(Kind)
{
    auto bar = std::make_unique<TFrameScrollBar>(Control);
    bar->SetKind(Kind);
    // Each user move is forwarded to the box with the code in the low word and the position
    // clamped to 0..0xFFFF in the high word, so a thumb at 70000 reports 65535. Afterwards pos is
    // overwritten with position_, so the bar shows where the content really went. The exception is
    // a drag without Tracking, where the thumb keeps the mouse's place.
    bar->OnScroll = [this](TObject*, TScrollCode code, int& pos) {
        // With no window there is nothing to send to, and pos is left at the mouse's value.
        if (!control_->HandleAllocated())
            return;
        const UINT msg = kind_ == sbHorizontal ? WM_HSCROLL : WM_VSCROLL;
        SendMessage(
            control_->Handle(), msg,
            static_cast<WPARAM>(MakeLong(static_cast<WORD>(code), static_cast<WORD>(std::clamp(pos, 0, 0xFFFF)))), 0);
        // The thumb follows the mouse even when the content waits for it.
        if (code != scTrack || tracking_)
            pos = position_;
    };
    bar_ = std::move(bar);
}

TControlScrollBar::~TControlScrollBar()
{
    static_cast<TFrameScrollBar*>(bar_.get())->Detach();
}

// Only another TControlScrollBar is copied field by field; any other source goes to the base
// class. Range is set before position, so the position is clamped against the new range. SetRange
// also switches the box's AutoScroll off.
void TControlScrollBar::Assign(TPersistent* Source)
{
    auto* s = dynamic_cast<TControlScrollBar*>(Source);
    if (!s) {
        TPersistent::Assign(Source);
        return;
    }
    increment_ = s->increment_;
    margin_ = s->margin_;
    tracking_ = s->tracking_;
    visible_ = s->visible_;
    SetRange(s->range_);
    SetPosition(s->position_);
}

// Values below 1 are ignored, so every arrow step moves at least one pixel.
void TControlScrollBar::SetIncrement(int v)
{
    if (v < 1 || v == increment_)
        return;
    increment_ = v;
    SyncBar();
}

// Negative margins are ignored. A change recomputes the ranges, but CalcAutoRange only rewrites
// range_ under AutoScroll; otherwise it just rechecks the bars.
void TControlScrollBar::SetMargin(int v)
{
    if (v < 0 || v == margin_)
        return;
    margin_ = v;
    control_->CalcAutoRange();
}

// The visible room along this bar: client width for the horizontal bar, client height for the
// vertical one.
int TControlScrollBar::ClientSizeAlong() const
{
    return kind_ == sbHorizontal ? control_->ClientWidth() : control_->ClientHeight();
}

// The farthest scroll is the content size minus the room, never negative. For example, range 500
// with a client width of 185 gives 315, and range 100 gives 0.
int TControlScrollBar::MaxPosition() const
{
    return std::max(range_ - ClientSizeAlong(), 0);
}

// The value is clamped to 0..MaxPosition, and the children are moved by the old position minus the
// new one. Going from 0 to 40 gives a delta of -40, so the children shift 40 pixels up or left.
// The bar is resynced even when nothing moved, so a changed range or room still reaches it.
void TControlScrollBar::SetPosition(int v)
{
    // Children read from a stream stand where they were scrolled to.
    if (control_->IsLoading()) {
        // The value is kept unclamped, with no move and no bar sync. Loaded's CalcAutoRange later
        // clamps it through UpdateScrollBars.
        position_ = v;
        return;
    }
    v = std::clamp(v, 0, MaxPosition());
    if (v != position_) {
        const int delta = position_ - v;
        position_ = v;
        if (kind_ == sbHorizontal)
            control_->ScrollBy(delta, 0);
        else
            control_->ScrollBy(0, delta);
    }
    SyncBar();
}

void TControlScrollBar::SetRange(int v)
{
    // Any explicit assignment switches AutoScroll off, even an unchanged or negative one, so
    // CalcAutoRange will not overwrite the value.
    control_->autoScroll_ = false;
    v = std::max(v, 0);
    if (v == range_)
        return;
    range_ = v;
    // While loading, the bars are rechecked later from Loaded.
    if (!control_->IsLoading())
        control_->UpdateScrollBars();
}

void TControlScrollBar::SetVisible(bool v)
{
    if (v == visible_)
        return;
    visible_ = v;
    if (!control_->IsLoading())
        control_->UpdateScrollBars();
}

// Copies the logical state to the frame bar: range_ of 500 with room 185 gives limits 0..499, page
// and large change 185, and small change equal to the increment. The room is at least 1, so a
// collapsed client still gives a positive page.
void TControlScrollBar::SyncBar()
{
    const int room = std::max(ClientSizeAlong(), 1);
    // The position is kept within the bar's own 0..range_-1, so a range of 0 gives limits 0..0 and
    // position 0.
    bar_->SetParams(std::min(position_, std::max(range_ - 1, 0)), 0, std::max(range_ - 1, 0));
    bar_->SetPageSize(room);
    bar_->SetSmallChange(increment_);
    bar_->SetLargeChange(room);
    bar_->SetEnabled(control_->Enabled());
}

// The low word of WParam is the scroll code and the high word the thumb position. Line moves step
// by Increment, page moves by the client size, and every result goes through SetPosition's clamp.
// SB_BOTTOM's range_ therefore lands on MaxPosition, and SB_LINEUP at 0 stays at 0.
void TControlScrollBar::ScrollMessage(TMessage& Message)
{
    const int code = static_cast<int>(Message.WParam & 0xFFFF);
    const int pos = static_cast<int>((Message.WParam >> 16) & 0xFFFF);
    switch (code) {
    case SB_LINEUP: SetPosition(position_ - increment_); break;
    case SB_LINEDOWN: SetPosition(position_ + increment_); break;
    case SB_PAGEUP: SetPosition(position_ - ClientSizeAlong()); break;
    case SB_PAGEDOWN: SetPosition(position_ + ClientSizeAlong()); break;
    case SB_THUMBPOSITION: SetPosition(pos); break;
    // Drag positions only move the content when Tracking is on; otherwise the content waits for
    // SB_THUMBPOSITION.
    case SB_THUMBTRACK:
        if (tracking_)
            SetPosition(pos);
        break;
    case SB_TOP: SetPosition(0); break;
    case SB_BOTTOM: SetPosition(range_); break;
    default: break;
    }
    Message.Result = 0;
}

// Range is written only when AutoScroll is off. Under AutoScroll it is recomputed from the
// children in Loaded.
void TControlScrollBar::DefinePublished(TPublisher<TControlScrollBar>& p)
{
    p.Int("Increment", &TControlScrollBar::Increment, &TControlScrollBar::SetIncrement, 8);
    p.Int("Margin", &TControlScrollBar::Margin, &TControlScrollBar::SetMargin, 0);
    p.Int("Position", &TControlScrollBar::Position, &TControlScrollBar::SetPosition, 0);
    p.Int("Range", &TControlScrollBar::Range, &TControlScrollBar::SetRange, 0).Stored([](TControlScrollBar* b) {
        return !b->control_->AutoScroll();
    });
    p.Bool("Tracking", &TControlScrollBar::Tracking, &TControlScrollBar::SetTracking, false);
    p.Bool("Visible", &TControlScrollBar::Visible, &TControlScrollBar::SetVisible, true);
}

// ---------------------------------------------------------------- TScrollBox

TScrollBox::TScrollBox(TComponent* AOwner) : TWinControl(AOwner)
{
    controlStyle_ = TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    // Both bars are created here and are never replaced; SetHorzScrollBar and SetVertScrollBar
    // copy into them.
    horz_ = std::make_unique<TControlScrollBar>(this, sbHorizontal);
    vert_ = std::make_unique<TControlScrollBar>(this, sbVertical);
    SetBounds(0, 0, 185, 41);
}

TScrollBox::~TScrollBox()
{
    BeforeDestruction();
}

// Turning AutoScroll on recomputes the ranges at once, unless loading, in which case Loaded does
// it. Turning it off keeps the current ranges.
void TScrollBox::SetAutoScroll(bool v)
{
    if (v == autoScroll_)
        return;
    autoScroll_ = v;
    if (v && !IsLoading())
        CalcAutoRange();
}

void TScrollBox::SetBorderStyle(TBorderStyle v)
{
    if (borderStyle_ == v)
        return;
    borderStyle_ = v;
    // The border changes the frame, so the window is rebuilt and the bars are rechecked against
    // the new client size.
    RecreateWnd();
    UpdateScrollBars();
}

void TScrollBox::CreateParams(TCreateParams& Params)
{
    TWinControl::CreateParams(Params);
    AddBorderStyle(Params, borderStyle_);
    // The bars may not exist yet when window parameters are first requested, hence the null
    // checks. A bar that is showing keeps its style bit in a rebuilt window.
    if (horz_ && horz_->shown_)
        Params.Style |= WS_HSCROLL;
    if (vert_ && vert_->shown_)
        Params.Style |= WS_VSCROLL;
}

void TScrollBox::Loaded()
{
    TWinControl::Loaded();
    CalcAutoRange();
}

// The rectangle starts at minus the scroll positions and is at least the visible room. For
// example, positions (30, 0) and a horizontal range of 500 in a 185x41 client give a 500x41
// rectangle at (-30, 0), so an alTop child spans the whole content width.
void TScrollBox::AdjustClientRect(TRect& Rect)
{
    // Aligned children fill the whole scrolled content.
    Rect = Bounds(-horz_->position_, -vert_->position_, std::max(horz_->range_, Rect.Width()),
                  std::max(vert_->range_, Rect.Height()));
}

void TScrollBox::AlignControls(TControl* AControl, TRect& Rect)
{
    TWinControl::AlignControls(AControl, Rect);
    // Aligning can move or resize children, so the ranges are recomputed afterwards.
    CalcAutoRange();
}

void TScrollBox::CalcAutoRange()
{
    // Skipped during ScrollBy, because moving children by the scroll delta does not change the
    // content size. Also skipped while UpdateScrollBars runs, whose position updates would
    // otherwise call back here.
    if (scrolling_ || updating_ || IsDestroying())
        return;
    if (autoScroll_) {
        int h = 0, v = 0;
        for (int i = 0; i < ControlCount(); ++i) {
            TControl* c = Controls(i);
            // Hidden children do not count, except at design time.
            if (!c->Visible() && !c->ComponentState().Contains(csDesigning))
                continue;
            // Child edges are in client coordinates, so the position is added back to get content
            // coordinates. A child at left -30 with width 100 and position 30 reaches 100. alLeft
            // children count only horizontally, alTop only vertically, and any other align counts
            // on neither axis.
            if (c->Align() == alNone || c->Align() == alLeft)
                h = std::max(h, horz_->position_ + c->Left() + c->Width());
            if (c->Align() == alNone || c->Align() == alTop)
                v = std::max(v, vert_->position_ + c->Top() + c->Height());
        }
        // range_ is written directly rather than through SetRange, so AutoScroll stays on. With no
        // counting child the range is 0, not the margin alone.
        horz_->range_ = h > 0 ? h + horz_->margin_ : 0;
        vert_->range_ = v > 0 ? v + vert_->margin_ : 0;
    }
    UpdateScrollBars();
}

void TScrollBox::UpdateScrollBars()
{
    // The updating_ counter blocks re-entry while the style change and position updates below run.
    // The scope guard restores it on every exit.
    if (updating_ || IsDestroying())
        return;
    ++updating_;
    TScopeExit done([this] { --updating_; });
    const int sbw = GetSystemMetrics(SM_CXVSCROLL);
    const int sbh = GetSystemMetrics(SM_CYHSCROLL);
    // The room without any bar, then each bar where the other one
    // takes its share.
    const int fullW = ClientWidth() + (vert_->shown_ ? sbw : 0);
    const int fullH = ClientHeight() + (horz_->shown_ ? sbh : 0);
    // The vertical need is decided first, then the horizontal one against the room the vertical
    // bar would leave, then the vertical one again, since a horizontal bar takes height. Take a
    // full room of 185x41 with 17-pixel bars, a horizontal range of 190 and a vertical range of
    // 40: needV is false (40 ≤ 41), needH is true (190 > 185), and then needV becomes true (40 >
    // 24).
    bool needV = vert_->visible_ && vert_->range_ > fullH;
    const bool needH = horz_->visible_ && horz_->range_ > fullW - (needV ? sbw : 0);
    needV = vert_->visible_ && vert_->range_ > fullH - (needH ? sbh : 0);
    const bool changed = needH != horz_->shown_ || needV != vert_->shown_;
    horz_->shown_ = needH;
    vert_->shown_ = needV;
    if (changed) {
        // Adds the style bits of the bars now needed and removes the others, then repaints the
        // frame to draw or erase them.
        ChangeWindowStyle((needH ? WS_HSCROLL : 0) | (needV ? WS_VSCROLL : 0),
                          (needH ? 0 : WS_HSCROLL) | (needV ? 0 : WS_VSCROLL));
        InvalidateFrame();
    }
    // A larger room may leave the content scrolled too far.
    horz_->SetPosition(horz_->position_);
    vert_->SetPosition(vert_->position_);
}

// Positive deltas move the children right or down. scrolling_ keeps CalcAutoRange from recomputing
// the ranges as each child moves, and alignment is suspended so aligned children are not put back.
// The loops walk copies of the child lists.
void TScrollBox::ScrollBy(int DeltaX, int DeltaY)
{
    if (DeltaX == 0 && DeltaY == 0)
        return;
    {
        scrolling_ = true;
        TScopeExit done([this] { scrolling_ = false; });
        DisableAlign();
        for (TControl* c : std::vector<TControl*>(WinControls()))
            c->SetBounds(c->Left() + DeltaX, c->Top() + DeltaY, c->Width(), c->Height());
        for (TControl* c : std::vector<TControl*>(GraphicControls()))
            c->SetBounds(c->Left() + DeltaX, c->Top() + DeltaY, c->Width(), c->Height());
        EnableAlign();
    }
    Invalidate();
}

// The inner rectangle is the window minus NonClientMargins. The vertical bar sits just right of it
// and the horizontal bar just below it, each as thick as the system scroll bar metric. When both
// show they leave a corner square, which PaintNonClient fills.
TRect TScrollBox::BarRect(TScrollBarKind Kind) const
{
    const TRect m = NonClientMargins();
    const TRect inner = Rect(m.Left, m.Top, Width() - m.Right, Height() - m.Bottom);
    if (Kind == sbVertical)
        return Rect(inner.Right, inner.Top, inner.Right + GetSystemMetrics(SM_CXVSCROLL), inner.Bottom);
    return Rect(inner.Left, inner.Bottom, inner.Right, inner.Bottom + GetSystemMetrics(SM_CYHSCROLL));
}

// Repaints the difference between the window's two visible regions, which is its frame. Without a
// handle there is nothing to repaint.
void TScrollBox::InvalidateFrame()
{
    if (HandleAllocated())
        InvalidateInRoot(VisibleRegionInRoot(false) - VisibleRegionInRoot(true));
}

// The frame bar has no parent, so its bounds are the root's position plus this window's place in
// the root plus the bar's place in the window. This is called before every paint and press, since
// the box may have moved.
void TScrollBox::PlaceBar(TControlScrollBar* Bar)
{
    const TRect r = BarRect(Bar->kind_);
    const TRect wr = WindowRectInRoot();
    const TWinControl* root = RootParent();
    Bar->bar_->SetBounds(root->Left() + wr.Left + r.Left, root->Top() + wr.Top + r.Top, r.Width(), r.Height());
}

// Each shown bar is placed and synced. The DC origin is then moved to the bar's corner and clipped
// to its size, so the bar paints as if in its own client area. SaveDC and RestoreDC undo both
// changes for the next bar.
void TScrollBox::PaintNonClient(HDC DC)
{
    TWinControl::PaintNonClient(DC);
    for (TControlScrollBar* b : {horz_.get(), vert_.get()}) {
        if (!b->shown_)
            continue;
        PlaceBar(b);
        b->SyncBar();
        const TRect r = BarRect(b->kind_);
        const int saved = SaveDC(DC);
        MoveWindowOrg(DC, r.Left, r.Top);
        IntersectClipRect(DC, 0, 0, r.Width(), r.Height());
        b->bar_->Perform(WM_PAINT, reinterpret_cast<WPARAM>(DC));
        RestoreDC(DC, saved);
    }
    // The square where both bars meet belongs to neither bar and is filled with the button face
    // color.
    if (horz_->shown_ && vert_->shown_) {
        const TRect v = BarRect(sbVertical);
        const TRect h = BarRect(sbHorizontal);
        FillRect(DC, Rect(v.Left, h.Top, v.Right, h.Bottom), GetSysColorBrush(COLOR_BTNFACE));
    }
}

// Only presses on a shown bar are taken. The screen point in LParam becomes a point in the bar's
// coordinates, and the bar gets a client press or double-click, after which it holds the mouse.
// Returning false lets the base class handle the message.
bool TScrollBox::NonClientMouse(TMessage& Message)
{
    TControlScrollBar* b = Message.WParam == HTHSCROLL   ? horz_.get()
                           : Message.WParam == HTVSCROLL ? vert_.get()
                                                         : nullptr;
    if (!b || !b->shown_)
        return false;
    PlaceBar(b);
    b->SyncBar();
    TScrollBar* bar = b->bar_.get();
    const TPoint local = bar->ScreenToClient({LParamX(Message.LParam), LParamY(Message.LParam)});
    // Only the two messages routed from Dispatch arrive here, so anything other than a press is
    // the double-click.
    const UINT msg = Message.Msg == WM_NCLBUTTONDOWN ? WM_LBUTTONDOWN : WM_LBUTTONDBLCLK;
    SendMessage(bar->Handle(), msg, MK_LBUTTON, PointToLParam(local.X, local.Y));
    return true;
}

void TScrollBox::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_HSCROLL: horz_->ScrollMessage(Message); return;
    case WM_VSCROLL: vert_->ScrollMessage(Message); return;
    case WM_NCHITTEST: {
        TWinControl::Dispatch(Message);
        // Only hits the base class reports as border are examined. Client coordinates are shifted
        // by the margins into the window coordinates BarRect uses.
        if (Message.Result != HTBORDER)
            return;
        const TPoint c = ScreenToClient({LParamX(Message.LParam), LParamY(Message.LParam)});
        const TRect m = NonClientMargins();
        const TPoint w{c.X + m.Left, c.Y + m.Top};
        if (vert_->shown_ && PtInRect(BarRect(sbVertical), w))
            Message.Result = HTVSCROLL;
        else if (horz_->shown_ && PtInRect(BarRect(sbHorizontal), w))
            Message.Result = HTHSCROLL;
        return;
    }
    case WM_NCLBUTTONDOWN:
    case kNcLButtonDblClk:
        if (NonClientMouse(Message))
            return;
        break;
    // The enabled state and the 3D look affect how the bars draw, so both are resynced (SyncBar
    // copies Enabled) and the frame is repainted. A 3D change also rebuilds the window.
    case CM_ENABLEDCHANGED:
    case CM_CTL3DCHANGED:
        TWinControl::Dispatch(Message);
        if (Message.Msg == CM_CTL3DCHANGED)
            RecreateWnd();
        horz_->SyncBar();
        vert_->SyncBar();
        InvalidateFrame();
        return;
    default: break;
    }
    TWinControl::Dispatch(Message);
}

// The enumeration types are defined before publishing so that BorderStyle names resolve. Both bars
// are published as objects whose setters copy into the existing bars through Assign.
void TScrollBox::DefinePublished(TPublisher<TScrollBox>& p)
{
    DefineStdControlTypes();
    DefineScrollBarTypes();
    PublishInherited(p, {"Left", "Top", "Width", "Height", "Align", "Anchors"});
    p.Bool("AutoScroll", &TScrollBox::AutoScroll, &TScrollBox::SetAutoScroll, true);
    PublishInherited(p, {"AutoSize", "BiDiMode"});
    p.Enum("BorderStyle", &TScrollBox::BorderStyle, &TScrollBox::SetBorderStyle, bsSingle);
    PublishInherited(p, {"Constraints", "DragCursor", "DragKind", "DragMode", "Enabled", "Color", "Ctl3D", "Font"});
    p.Object("HorzScrollBar", &TScrollBox::HorzScrollBar, &TScrollBox::SetHorzScrollBar);
    PublishInherited(p, {"ParentBiDiMode", "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu",
                         "ShowHint", "Hint", "Cursor", "HelpContext", "Tag", "TabOrder", "TabStop"});
    p.Object("VertScrollBar", &TScrollBox::VertScrollBar, &TScrollBox::SetVertScrollBar);
    PublishInherited(
        p, {"Visible",     "OnCanResize", "OnClick",    "OnConstrainedResize", "OnContextPopup",   "OnDblClick",
            "OnDragDrop",  "OnDragOver",  "OnEndDock",  "OnEndDrag",           "OnEnter",          "OnExit",
            "OnMouseDown", "OnMouseMove", "OnMouseUp",  "OnMouseWheel",        "OnMouseWheelDown", "OnMouseWheelUp",
            "OnResize",    "OnStartDock", "OnStartDrag"});
}

} // namespace platform
