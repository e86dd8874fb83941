/*
 * Implements windowed controls that all draw into one image kept by their top-level root window,
 * which holds the surface, the update region and the focus state for its whole tree. Each window
 * keeps its children in three lists: window-less ones, windowed ones, and both together with the
 * window-less ones first. It also keeps a tab list of its windowed children. An invalidation is
 * clipped to what the window shows through its ancestors and queued on the root. A paint joins the
 * queue into the update region and walks the window tree, sending each window WM_NCPAINT,
 * WM_ERASEBKGND and WM_PAINT with a context clipped to its share. Focus moves through the root's
 * SetFocusedControl, which sends CM_EXIT and CM_ENTER along the path between the old and the new
 * control. Messages pass from WndProc to Dispatch to the WM/CM/CN handlers and end in
 * DefaultHandler.
 */
#include "platform/controls/WinControl.h"

#include "platform/controls/ControlTexts.h"
#include "platform/controls/DeviceContexts.h"
#include "platform/controls/MouseInput.h"
#include "platform/gdi/DrawEdge.h"
#include "platform/gdi/Shapes.h"
#include "platform/gdi/SystemMetrics.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ScopeGuards.h"
#include "platform/win/WindowRegion.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

namespace platform {

namespace {

// Invalidated areas waiting to be joined into the update region, at most.
constexpr size_t kMaxPendingUpdates = 512;

// TRect holds edges and QRect holds origin and size, so the size is clamped at zero: an inverted
// Rect(10,10,5,20) becomes QRect(10,10,0,10), an empty rectangle rather than one with a negative
// width.
QRect toQ(const TRect& r)
{
    return QRect(r.Left, r.Top, std::max(r.Width(), 0), std::max(r.Height(), 0));
}

// The rectangle is taken by value, so the caller's copy is left unmoved.
TRect offsetRect(TRect r, TPoint by)
{
    OffsetRect(r, by.X, by.Y);
    return r;
}

} // namespace

// A zero handle is answered without a lookup; the dynamic_cast yields null for window targets that
// are not TWinControl.
TWinControl* FindControl(HWND Handle)
{
    if (Handle == 0)
        return nullptr;
    return dynamic_cast<TWinControl*>(FindWindowTarget(Handle));
}

// The "form" is simply the root of the parent chain, which is the control itself when it has no
// parent.
TWinControl* GetParentForm(const TControl* Control)
{
    return Control ? Control->RootParent() : nullptr;
}

// ---------------------------------------------------------------- life

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner)
{
    // The brush starts with the control's colour; CMColorChanged keeps it in step, and
    // WMEraseBkgnd fills with it.
    brush_ = std::make_unique<TBrush>();
    brush_->SetColor(Color());
}

TWinControl::~TWinControl()
{
    BeforeDestruction();
    // surface_ is nulled before SurfaceRootDestroyed runs, so Surface() on this root already
    // returns null during that call and after it.
    if (surface_) {
        IWindowSurface* s = surface_;
        surface_ = nullptr;
        s->SurfaceRootDestroyed();
    }
    // RemoveFocus needs the parent chain to find the root, so it must run before
    // SetParent(nullptr) below.
    if (Parent())
        RemoveFocus(true);
    // Destroying the handles first takes down the windows of the whole subtree, children before
    // parents, while every child object still exists.
    DestroyHandle();
    // The children go with their parent, whoever owns them.
    while (!controls_.empty()) {
        TControl* c = controls_.back();
        delete c;
        // A child that survived its deletion's removal would loop here.
        if (!controls_.empty() && controls_.back() == c)
            Remove(c);
    }
    // Leaving the parent is the last step, after the children are gone, so the parent's lists stop
    // naming this control only once nothing below it refers back.
    SetParent(nullptr);
}

// ---------------------------------------------------------------- children

void TWinControl::Insert(TControl* AControl)
{
    // A windowed child goes into both winControls_ and tabList_, so it takes the last place in the
    // tab order; a window-less child goes only into graphicControls_.
    if (auto* w = dynamic_cast<TWinControl*>(AControl)) {
        winControls_.push_back(w);
        tabList_.push_back(w);
    } else {
        graphicControls_.push_back(AControl);
    }
    AControl->parent_ = this;
    // controls_ is rebuilt each time with all window-less children before all windowed ones,
    // whatever the insertion order: inserting button B (windowed), then label L (window-less),
    // gives [L, B].
    controls_ = graphicControls_;
    controls_.insert(controls_.end(), winControls_.begin(), winControls_.end());
}

// Removes the control from every list and detaches it; a control that is not a child leaves the
// lists unchanged.
void TWinControl::Remove(TControl* AControl)
{
    auto drop = [AControl](auto& v) { v.erase(std::remove(v.begin(), v.end(), AControl), v.end()); };
    drop(winControls_);
    drop(graphicControls_);
    drop(controls_);
    // Null entries are dropped from the tab list as well, before the control itself.
    tabList_.erase(std::remove(tabList_.begin(), tabList_.end(), static_cast<TWinControl*>(nullptr)), tabList_.end());
    // The comparison is made as TControl* because AControl need not be a TWinControl.
    tabList_.erase(std::remove_if(tabList_.begin(), tabList_.end(),
                                  [AControl](TWinControl* w) { return static_cast<TControl*>(w) == AControl; }),
                   tabList_.end());
    AControl->parent_ = nullptr;
}

// The order matters: CM_CONTROLLISTCHANGE (with 1) comes before the lists change, the CM_PARENT*
// notifications after the child has its parent, and CM_CONTROLCHANGE only after alignment has
// placed the child.
void TWinControl::InsertControl(TControl* AControl)
{
    // The control pointer travels in WParam; LParam 1 means inserting, and RemoveControl sends 0.
    Perform(CM_CONTROLLISTCHANGE, reinterpret_cast<WPARAM>(AControl), 1);
    Insert(AControl);
    AControl->Perform(CM_PARENTCOLORCHANGED);
    AControl->Perform(CM_PARENTFONTCHANGED);
    AControl->Perform(CM_PARENTSHOWHINTCHANGED);
    AControl->Perform(CM_PARENTBIDIMODECHANGED);
    if (auto* w = dynamic_cast<TWinControl*>(AControl)) {
        w->Perform(CM_PARENTCTL3DCHANGED);
        // A parent that already has a window gives the new child one at once; CreateHandle also
        // creates the windows of the child's own windowed descendants.
        if (HandleAllocated())
            w->CreateHandle();
        // The area the new window covers in the root is queued for repaint, clipped by its
        // ancestors.
        if (w->Showing())
            w->InvalidateInRoot(w->VisibleRegionInRoot(false));
    } else {
        AControl->Invalidate();
    }
    // Passing the new control makes it the first of the controls that share its alignment (see
    // AlignControls).
    AlignControl(AControl);
    Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(AControl), 1);
}

// This mirrors InsertControl in reverse: CM_CONTROLCHANGE with 0 while the control is still a
// child, and CM_CONTROLLISTCHANGE with 0 once it is gone.
void TWinControl::RemoveControl(TControl* AControl)
{
    Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(AControl), 0);
    if (auto* w = dynamic_cast<TWinControl*>(AControl)) {
        w->RemoveFocus(true);
        // The visible region is taken before DestroyHandle, while the child's handle still names
        // its window region.
        InvalidateInRoot(w->VisibleRegionInRoot(false));
        w->DestroyHandle();
    } else if (HandleAllocated()) {
        // A window-less child is repainted away only when this window exists to show the change.
        AControl->InvalidateControl(AControl->Visible(), false);
    }
    // A capture held by the leaving control is cleared so that mouse messages are not routed to a
    // control outside the tree.
    if (GetCaptureControl() == AControl)
        SetCaptureControl(nullptr);
    Remove(AControl);
    Perform(CM_CONTROLLISTCHANGE, reinterpret_cast<WPARAM>(AControl), 0);
    Realign();
}

// This walks up from Control, so the window counts as containing itself; a null Control gives
// false.
bool TWinControl::ContainsControl(const TControl* Control) const
{
    for (const TControl* c = Control; c; c = c->Parent())
        if (c == this)
            return true;
    return false;
}

// Pos is in this window's client coordinates. Within each list the last control is on top, so the
// lists are searched from the back: first windowed children, then window-less ones. Invisible
// controls count while designing, and disabled ones count only with AllowDisabled.
TControl* TWinControl::ControlAtPos(TPoint Pos, bool AllowDisabled, bool AllowWinControls) const
{
    auto usable = [AllowDisabled](const TControl* c) {
        return (c->Visible() || c->ComponentState().Contains(csDesigning)) && (c->Enabled() || AllowDisabled);
    };
    if (AllowWinControls) {
        // A windowed child must also hold the point in its window region, tested in the child's
        // own coordinates.
        for (auto it = winControls_.rbegin(); it != winControls_.rend(); ++it)
            if (usable(*it) && PtInRect((*it)->BoundsRect(), Pos) &&
                WindowRegionHolds(static_cast<TWinControl*>(*it)->handle_, Pos.X - (*it)->Left(), Pos.Y - (*it)->Top()))
                return *it;
    }
    for (auto it = graphicControls_.rbegin(); it != graphicControls_.rend(); ++it) {
        TControl* c = *it;
        // A window-less child may refuse the point by answering CM_HITTEST with zero, in which
        // case the search goes on beneath it.
        if (usable(c) && PtInRect(c->BoundsRect(), Pos) &&
            c->Perform(CM_HITTEST, 0, PointToLParam(Pos.X - c->Left(), Pos.Y - c->Top())) != 0)
            return c;
    }
    return nullptr;
}

// Sends Message to each child in turn and stops at the first child that leaves a nonzero Result.
void TWinControl::Broadcast(TMessage& Message)
{
    // The children are copied because a handler may add or remove children, and a child removed
    // meanwhile is skipped by the check below.
    std::vector<TControl*> kids = controls_;
    for (TControl* c : kids) {
        if (std::find(controls_.begin(), controls_.end(), c) == controls_.end())
            continue;
        c->WindowProc(Message);
        if (Message.Result != 0)
            return;
    }
}

// The message has zero parameters and follows Broadcast's rule, so a child answering nonzero stops
// the rest.
void TWinControl::NotifyControls(UINT Msg)
{
    TMessage m{Msg, 0, 0, 0};
    Broadcast(m);
}

// Only children owned by Root are reported, in controls_ order, and over a copy, so Proc may
// change the children.
void TWinControl::GetChildren(const TGetChildProc& Proc, TComponent* Root)
{
    for (TControl* c : std::vector<TControl*>(controls_))
        if (c->Owner() == Root)
            Proc(c);
}

// Topmost means the end of the child's own list. A windowed child moves only among windowed ones
// and a window-less one among window-less ones, so no window-less child ever rises above a
// windowed sibling.
void TWinControl::SetChildZOrder(TControl* Child, bool TopMost)
{
    auto move = [&](std::vector<TControl*>& v) {
        auto it = std::find(v.begin(), v.end(), Child);
        if (it == v.end())
            return false;
        v.erase(it);
        if (TopMost)
            v.push_back(Child);
        else
            v.insert(v.begin(), Child);
        return true;
    };
    // A control found in neither list leaves both lists unchanged.
    if (!move(winControls_))
        move(graphicControls_);
    // controls_ is rebuilt with the same window-less-then-windowed layout that Insert uses.
    controls_ = graphicControls_;
    controls_.insert(controls_.end(), winControls_.begin(), winControls_.end());
}

// After the base class reorders this window among its siblings, its whole area is queued so that
// the new stacking shows.
void TWinControl::SetZOrder(bool TopMost)
{
    TControl::SetZOrder(TopMost);
    InvalidateInRoot(VisibleRegionInRoot(false));
}

// ---------------------------------------------------------------- window

HWND TWinControl::Handle()
{
    // Reading the handle creates the window, and any missing parent windows, on demand.
    HandleNeeded();
    return handle_;
}

// The parents' windows are made first, so that CreateParams finds a parent window handle for
// WndParent.
void TWinControl::HandleNeeded()
{
    if (handle_ != 0)
        return;
    // The recursion goes up to the root, and each parent then creates its own windowed children as
    // well.
    if (Parent())
        Parent()->HandleNeeded();
    CreateHandle();
}

// Creates this window only if it is missing, then goes down to every windowed child; a child that
// already has a window still passes the call on to its own children.
void TWinControl::CreateHandle()
{
    if (handle_ == 0)
        CreateWnd();
    // The list is copied because window creation sends messages whose handlers may change the
    // children.
    for (TControl* c : std::vector<TControl*>(winControls_))
        static_cast<TWinControl*>(c)->CreateHandle();
}

// Only bsSingle adds anything: a sunken client edge when Ctl3D is on, a flat one-pixel border when
// it is off.
void TWinControl::AddBorderStyle(TCreateParams& Params, TBorderStyle Style) const
{
    if (Style != bsSingle)
        return;
    if (Ctl3D())
        Params.ExStyle |= WS_EX_CLIENTEDGE;
    else
        Params.Style |= WS_BORDER;
}

// Params is reset first, so nothing the caller put in survives; the window starts as a clipped
// child at the control's bounds.
void TWinControl::CreateParams(TCreateParams& Params)
{
    Params = TCreateParams{};
    Params.Caption = text_;
    Params.Style = WS_CHILD | WS_CLIPSIBLINGS;
    // A container clips its children's areas out of its own paint, and WS_EX_CONTROLPARENT marks
    // it as one.
    if (controlStyle_.Contains(csAcceptsControls)) {
        Params.Style |= WS_CLIPCHILDREN;
        Params.ExStyle |= WS_EX_CONTROLPARENT;
    }
    // The window's style reflects the enabled state and the tab stop at creation time.
    if (!Enabled())
        Params.Style |= WS_DISABLED;
    if (tabStop_)
        Params.Style |= WS_TABSTOP;
    Params.X = Left();
    Params.Y = Top();
    Params.Width = Width();
    Params.Height = Height();
    // A root window gets 0 as its parent handle; a parent without a window is not created here but
    // reads as its WindowHandle.
    Params.WndParent = Parent() ? Parent()->WindowHandle() : 0;
    Params.WindowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
}

// Builds the creation parameters, stores them in params_, then allocates the window and tells it
// its client size and position.
void TWinControl::CreateWnd()
{
    TCreateParams p;
    CreateParams(p);
    // params_ must be filled before the handle exists, since NonClientMargins reads params_ once
    // handle_ is nonzero.
    params_ = p;
    handle_ = AllocateWindow(this);
    // A new window learns its size and place, as on Windows.
    TRect cr = GetClientRect();
    // The client size is packed into the low and high words of LParam, as WM_SIZE carries it.
    Perform(WM_SIZE, SIZE_RESTORED, MakeLong(static_cast<WORD>(cr.Width()), static_cast<WORD>(cr.Height())));
    Perform(WM_MOVE, 0, PointToLParam(Left(), Top()));
    InvalidateInRoot(VisibleRegionInRoot(false));
}

// Edits the stored style bits of an existing window; with no window it does nothing, and ExStyle
// is never changed here.
void TWinControl::ChangeWindowStyle(DWORD Add, DWORD Remove)
{
    if (handle_ == 0)
        return;
    // Remove is applied before Add, so a bit named in both ends up set.
    const DWORD style = (params_.Style & ~Remove) | Add;
    if (style == params_.Style)
        return;
    // The old and new areas are joined because a border change moves the client edges, and both
    // the old look and the new one must be repainted.
    const QRegion before = VisibleRegionInRoot(false);
    params_.Style = style;
    InvalidateInRoot(before | VisibleRegionInRoot(false));
    TRect cr = GetClientRect();
    Perform(WM_SIZE, SIZE_RESTORED, MakeLong(static_cast<WORD>(cr.Width()), static_cast<WORD>(cr.Height())));
}

// Focus is dropped first if it rests on this window, WM_DESTROY is sent while the handle is still
// valid, and device contexts are freed before the window is released.
void TWinControl::DestroyWnd()
{
    if (handle_ == 0)
        return;
    HWND h = handle_;
    // Passing 0 leaves no window with the focus.
    if (GetFocus() == h)
        platform::SetFocus(0);
    // Handlers of WM_DESTROY still see a live handle, because handle_ is cleared only after
    // ReleaseWindow.
    SendMessage(h, WM_DESTROY);
    FreeDeviceContextsOf(this);
    ReleaseWindow(h);
    handle_ = 0;
}

// Children are destroyed before their parent, each with csDestroyingHandle set on the parent while
// its subtree goes.
void TWinControl::DestroyHandle()
{
    if (handle_ == 0)
        return;
    // Code that checks csDestroyingHandle can tell a window going down with its parent from a
    // window removed alone.
    controlState_ << csDestroyingHandle;
    for (TControl* c : std::vector<TControl*>(winControls_))
        static_cast<TWinControl*>(c)->DestroyHandle();
    DestroyWnd();
    controlState_ >> csDestroyingHandle;
}

// Recreation goes through the message path, so it reaches CMRecreateWnd by way of Dispatch, and
// only when a window exists.
void TWinControl::RecreateWnd()
{
    if (HandleAllocated())
        Perform(CM_RECREATEWND);
}

// Destroys and rebuilds this window and its subtree, keeping the focus if it was here.
void TWinControl::CMRecreateWnd(TMessage&)
{
    const bool wasFocused = Focused();
    DestroyHandle();
    // A child whose parent has no window is left without one; it gets one when the parent creates
    // its handle.
    if (!Parent() || Parent()->HandleAllocated())
        CreateHandle();
    if (wasFocused && HandleAllocated())
        platform::SetFocus(handle_);
}

// The control is showing only when it and every ancestor are Visible and the root has a window;
// the windows of intermediate ancestors are not checked.
bool TWinControl::Showing() const
{
    for (const TControl* c = this; c; c = c->Parent()) {
        if (!c->Visible())
            return false;
        // The loop always reaches a parentless control, the root, and answers there.
        if (!c->Parent())
            return static_cast<const TWinControl*>(c)->HandleAllocated();
    }
    return false;
}

// Negative widths and unchanged values are ignored.
void TWinControl::SetBorderWidth(int v)
{
    if (v < 0 || v == borderWidth_)
        return;
    // The region taken before the change covers the whole window, so the repaint also covers the
    // border area that changed.
    const QRegion before = VisibleRegionInRoot(false);
    borderWidth_ = v;
    InvalidateInRoot(before);
    Realign();
}

// Sums the frame widths for the style bits into one width b that is used on all four sides. Then a
// caption adds to the top, a vertical scroll bar to the right and a horizontal one to the bottom.
TRect TWinControl::NonClientMargins() const
{
    // Asked for every window at each invalidation and paint: the stored
    // parameters are copied (they hold the caption) only to be made anew.
    std::optional<TCreateParams> made;
    if (handle_ == 0) {
        made = params_;
        const_cast<TWinControl*>(this)->CreateParams(*made);
    }
    const TCreateParams& p = made ? *made : params_;
    // For example, borderWidth_ 2 with WS_EX_CLIENTEDGE and an SM_CXEDGE of 2 gives b = 4, and
    // WS_VSCROLL then adds the scroll bar width to the right side only.
    int b = borderWidth_;
    if (p.ExStyle & WS_EX_CLIENTEDGE)
        b += GetSystemMetrics(SM_CXEDGE);
    if (p.ExStyle & WS_EX_STATICEDGE)
        b += GetSystemMetrics(SM_CXBORDER);
    if (p.Style & WS_THICKFRAME)
        b += GetSystemMetrics(SM_CXFRAME);
    else if (p.Style & WS_DLGFRAME)
        b += GetSystemMetrics(SM_CXDLGFRAME);
    else if (p.Style & WS_BORDER)
        b += GetSystemMetrics(SM_CXBORDER);
    // The horizontal metrics are used for the top and bottom edges too.
    TRect m{b, b, b, b};
    // A caption bar (drawn by windows that have one) sits above the client.
    if ((p.Style & WS_CAPTION) == WS_CAPTION)
        m.Top += GetSystemMetrics(SM_CYCAPTION);
    if (p.Style & WS_VSCROLL)
        m.Right += GetSystemMetrics(SM_CXVSCROLL);
    if (p.Style & WS_HSCROLL)
        m.Bottom += GetSystemMetrics(SM_CYHSCROLL);
    return m;
}

TRect TWinControl::GetClientRect() const
{
    TRect m = NonClientMargins();
    // The client rectangle always starts at 0,0 and is clamped at zero size: a window 20 wide with
    // left and right margins of 4 and 20 gives a client width of 0, not -4.
    return Rect(0, 0, std::max(Width() - m.Left - m.Right, 0), std::max(Height() - m.Top - m.Bottom, 0));
}

// Adds this window's position and top-left margins to its parent's client origin, recursively, so
// the result includes the root's own Left and Top.
TPoint TWinControl::ClientOrigin() const
{
    TRect m = NonClientMargins();
    TPoint p{Left() + m.Left, Top() + m.Top};
    if (Parent()) {
        TPoint o = Parent()->ClientOrigin();
        p.X += o.X;
        p.Y += o.Y;
    }
    return p;
}

// ---------------------------------------------------------------- geometry in the top-level window

TRect TWinControl::WindowRectInRoot() const
{
    // One walk up to the root, adding each parent's position and margins.
    int x = Left(), y = Top();
    // The root is its own frame of reference at 0,0. A parent's Left and Top are added only for
    // non-root parents, while every parent's margins count. For example, with root margins 4, a
    // panel at (10,20) with margins 2 and a button at (5,5) in the panel, x = 5 + 2 + 10 + 4 = 21
    // and y = 5 + 2 + 20 + 4 = 31.
    if (!Parent())
        x = y = 0;
    // Each step adds the parent's top-left margin to reach the space that its children's positions
    // count from.
    for (const TWinControl* p = Parent(); p; p = p->Parent()) {
        const TRect pm = p->NonClientMargins();
        x += pm.Left;
        y += pm.Top;
        if (p->Parent()) {
            x += p->Left();
            y += p->Top();
        }
    }
    return Bounds(x, y, Width(), Height());
}

// Intersects this window's rectangle with the client areas of all its ancestors, and with every
// window region met on the way, in root coordinates. Overlapping siblings are not subtracted. For
// example, in a root 200x100 with margins 4 (client 4,4,196,96), a child 30x20 at (190,10) sits at
// (194,14,224,34) and clips to (194,14,196,34), a strip 2 pixels wide.
QRegion TWinControl::VisibleRegionInRoot(bool ClientOnly) const
{
    // The windows from the root down to this one, each one's rectangle in
    // the root found from its parent's on the way down: every invalidation
    // asks, and a walk up per window made it quadratic in the depth.
    std::vector<const TWinControl*> chain;
    for (const TWinControl* w = this; w; w = w->Parent())
        chain.push_back(w);
    const int depth = static_cast<int>(chain.size());
    TRect clip{}; // the intersection of the rectangles
    bool first = true;
    std::vector<QRegion> shapes; // the window regions met, in the root
    TRect at{};
    for (int i = depth - 1; i >= 0; --i) {
        const TWinControl* w = chain[i];
        const TRect m = w->NonClientMargins();
        // The root always sits at 0,0 whatever its Left and Top, matching WindowRectInRoot.
        if (i == depth - 1)
            at = Rect(0, 0, w->Width(), w->Height());
        else
            at = Bounds(at.Left + w->Left(), at.Top + w->Top(), w->Width(), w->Height());
        // A child window covers only its region, inside its parents' client areas.
        if (w->Parent())
            if (const TRegion* own = WindowRegion(w->handle_))
                shapes.push_back(own->Q().translated(at.Left, at.Top));
        // The client rectangle is this window's rectangle less its non-client margins.
        const TRect client = Rect(at.Left + m.Left, at.Top + m.Top, at.Right - m.Right, at.Bottom - m.Bottom);
        // Only this window itself can contribute its whole rectangle; ancestors always contribute
        // just their client areas, and ClientOnly narrows this window too.
        const TRect own = i == 0 && !ClientOnly ? at : client;
        if (first) {
            clip = own;
            first = false;
        } else {
            // Running intersection by edges; disjoint rectangles give an inverted rectangle, which
            // toQ turns into an empty region.
            clip = Rect(std::max(clip.Left, own.Left), std::max(clip.Top, own.Top), std::min(clip.Right, own.Right),
                        std::min(clip.Bottom, own.Bottom));
        }
        // The children's positions count from this window's client area.
        at = Rect(client.Left, client.Top, client.Left, client.Top);
    }
    // The intersection with the window regions is taken only after the rectangle, so a child's
    // shape can only remove area.
    QRegion r(toQ(clip));
    for (const QRegion& shape : shapes)
        r &= shape;
    return r;
}

// Only the root holds a surface; every window reaches it through RootParent, and a window with no
// root gets null.
IWindowSurface* TWinControl::Surface() const
{
    TWinControl* root = RootParent();
    return root ? root->surface_ : nullptr;
}

// Areas queued by InvalidateInRoot are joined here lazily, when the update region is asked for;
// pendingUpdate_ and updateRegion_ change even though the method is const.
const QRegion& TWinControl::UpdateRegion() const
{
    // An empty queue returns the region as it is, with no joining.
    auto& v = pendingUpdate_;
    if (v.empty())
        return updateRegion_;
    // Pairwise, so that each area takes part in few joins.
    while (v.size() > 1) {
        size_t joined = 0;
        // Each round halves the list: five areas become three, then two, then one, and an odd area
        // out is carried over unchanged.
        for (size_t i = 0; i < v.size(); i += 2)
            v[joined++] = i + 1 < v.size() ? v[i].united(v[i + 1]) : v[i];
        v.resize(joined);
    }
    // The single joined area is added to the region, and the queue is emptied.
    updateRegion_ |= v.front();
    v.clear();
    return updateRegion_;
}

// Queues Region, given in root coordinates, on the root after clipping it to the root's rectangle,
// and tells the surface at once; with no root or an empty region nothing happens.
void TWinControl::InvalidateInRoot(const QRegion& Region)
{
    TWinControl* root = RootParent();
    if (!root || Region.isEmpty())
        return;
    // Anything outside the root's 0,0,Width,Height is dropped.
    const QRegion area = Region & QRegion(0, 0, root->Width(), root->Height());
    root->pendingUpdate_.push_back(area);
    // Reaching 512 queued areas forces a join, so the queue never grows past that bound between
    // paints.
    if (root->pendingUpdate_.size() >= kMaxPendingUpdates)
        root->UpdateRegion();
    // The surface only schedules the area here; painting happens later, in PaintInvalidArea.
    if (root->surface_)
        root->surface_->ScheduleUpdate(area);
}

// ---------------------------------------------------------------- painting

void TWinControl::InvalidateRect(const TRect* R, bool)
{
    // A window with no handle, or one that is not showing, queues nothing.
    if (!HandleAllocated() || !Showing())
        return;
    // Only the client area is invalidated, clipped by every ancestor.
    QRegion visible = VisibleRegionInRoot(true);
    if (R) {
        TRect wr = WindowRectInRoot();
        TRect m = NonClientMargins();
        // R is in client coordinates, so it is moved by the window's place in the root plus its
        // top-left margins before clipping.
        visible &= QRegion(toQ(offsetRect(*R, {wr.Left + m.Left, wr.Top + m.Top})));
    }
    InvalidateInRoot(visible);
}

void TWinControl::Invalidate()
{
    // The whole client area is invalidated, as with a null rectangle.
    InvalidateRect(nullptr, !controlStyle_.Contains(csOpaque));
}

void TWinControl::Update()
{
    // A window not on screen (a form being read or made) has nothing to
    // paint; the root's other pending areas wait for its next paint.
    if (!Showing())
        return;
    // The paint covers everything pending on the root, not only this window's area.
    TWinControl* root = RootParent();
    if (!root || !root->surface_)
        return;
    // PaintInvalidArea returns the region it painted, which is empty when there was nothing to
    // paint.
    QRegion painted = PaintInvalidArea(root);
    if (!painted.isEmpty()) {
        QRect b = painted.boundingRect();
        // QRect's right() and bottom() are inclusive, so one is added to get TRect's exclusive
        // edges: QRect(10,10,5,5) gives Right 15.
        root->surface_->SurfaceChanged(Rect(b.left(), b.top(), b.right() + 1, b.bottom() + 1));
    }
}

void TWinControl::Repaint()
{
    // Invalidate then paint at once, so the window is drawn before this call returns.
    Invalidate();
    Update();
}

// The base window draws nothing in its client area; the erase step has already filled it with the
// brush.
void TWinControl::PaintWindow(HDC) {}

void TWinControl::PaintHandler(HDC DC)
{
    // Without window-less children, the window's own content is drawn directly.
    if (graphicControls_.empty()) {
        PaintWindow(DC);
    } else {
        // The window's own content is not drawn under opaque window-less
        // children: they cover their whole rectangle.
        int saved = SaveDC(DC);
        // clip starts as a non-empty result, so PaintWindow runs when no child is opaque.
        int clip = SIMPLEREGION;
        for (TControl* c : graphicControls_) {
            if (c->Visible() && c->ControlStyle().Contains(csOpaque)) {
                // Each opaque, visible child's rectangle is cut out of the clip; once nothing is
                // left, the remaining children need not be checked.
                clip = ExcludeClipRect(DC, c->Left(), c->Top(), c->Left() + c->Width(), c->Top() + c->Height());
                if (clip == NULLREGION)
                    break;
            }
        }
        // When the opaque children cover the whole clip, the window's own content is skipped
        // entirely.
        if (clip != NULLREGION)
            PaintWindow(DC);
        RestoreDC(DC, saved);
    }
    // The window-less children are drawn after RestoreDC, with the full clip, on top of the
    // window's content.
    PaintControls(DC, nullptr);
}

void TWinControl::PaintControls(HDC DC, TControl* First)
{
    // Painting starts from First when it is a window-less child and otherwise from the bottom of
    // the list; everything above First is drawn too.
    auto it = graphicControls_.begin();
    if (First) {
        auto f = std::find(graphicControls_.begin(), graphicControls_.end(), First);
        if (f != graphicControls_.end())
            it = f;
    }
    // The list is copied because a child's paint handler may change the children.
    std::vector<TControl*> kids(it, graphicControls_.end());
    for (TControl* c : kids) {
        if (!(c->Visible() || c->ComponentState().Contains(csDesigning)))
            continue;
        // Children outside the context's clip are skipped without a paint message.
        if (!RectVisible(DC, c->BoundsRect()))
            continue;
        int saved = SaveDC(DC);
        // Each child paints at its own 0,0 and is clipped to its size, and the context state is
        // restored after each child.
        MoveWindowOrg(DC, c->Left(), c->Top());
        IntersectClipRect(DC, 0, 0, c->Width(), c->Height());
        c->Perform(WM_PAINT, reinterpret_cast<WPARAM>(DC));
        RestoreDC(DC, saved);
    }
}

void TWinControl::PaintNonClient(HDC DC)
{
    // Draws only the frame, the 3D edge and the border width from the stored style; caption and
    // scroll bar areas are not drawn here.
    TCreateParams p = params_;
    TRect r = Rect(0, 0, Width(), Height());
    // WS_BORDER is drawn as one pixel, and the rectangle shrinks by one before the edge is drawn.
    if (p.Style & WS_BORDER) {
        FrameRect(DC, r, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(r, -1, -1);
    }
    // BF_ADJUST shrinks r past the drawn edge, so the border-width ring below sits inside it.
    if (p.ExStyle & WS_EX_CLIENTEDGE)
        DrawEdge(DC, r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    else if (p.ExStyle & WS_EX_STATICEDGE)
        DrawEdge(DC, r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    // This works on a copy, inner, so r stays the outer edge of the ring.
    if (borderWidth_ > 0) {
        // The border width is the window's own colour.
        TRect inner = r;
        InflateRect(inner, -borderWidth_, -borderWidth_);
        int saved = SaveDC(DC);
        ExcludeClipRect(DC, inner.Left, inner.Top, inner.Right, inner.Bottom);
        // With the inner rectangle excluded, the fill covers only a ring borderWidth_ wide, in
        // Color() rather than the brush colour.
        FillRect(DC, r, SolidBrush(ColorToColorRef(Color())));
        RestoreDC(DC, saved);
    }
}

void TWinControl::WMPaint(TMessage& Message)
{
    // A paint message without a device context asks for a paint through the root's surface; one
    // with a context paints into it.
    if (Message.WParam == 0) {
        Update();
        return;
    }
    PaintHandler(reinterpret_cast<HDC>(Message.WParam));
}

void TWinControl::WMEraseBkgnd(TMessage& Message)
{
    auto dc = reinterpret_cast<HDC>(Message.WParam);
    // A message without a context fills nothing, yet it still reports that the background was
    // erased.
    if (dc)
        FillRect(dc, ClientRect(), SolidBrush(ColorToColorRef(brush_->Color())));
    // A nonzero Result tells the sender the background was erased.
    Message.Result = 1;
}

void TWinControl::WMNCPaint(TMessage& Message)
{
    if (auto dc = reinterpret_cast<HDC>(Message.WParam))
        PaintNonClient(dc);
}

HDC TWinControl::GetDeviceContext()
{
    // Handle() creates the window if it does not exist yet.
    return GetDC(Handle());
}

namespace {

void paintWindowTree(TWinControl* w, const QRegion& region, QImage* image)
{
    // A hidden or handle-less window is skipped together with its whole subtree.
    if (!w->Visible() || !w->HandleAllocated())
        return;
    // Each window paints only where it shows and where the caller's region reaches, so a child
    // never paints outside its parent's visible client area.
    QRegion visible = w->VisibleRegionInRoot(false) & region;
    if (visible.isEmpty())
        return;
    const TRect wr = w->WindowRectInRoot();
    const TRect m = w->NonClientMargins();
    const TRect cr = Rect(wr.Left + m.Left, wr.Top + m.Top, wr.Right - m.Right, wr.Bottom - m.Bottom);
    const QRegion clientVisible = visible & QRegion(toQ(cr));
    TImageSurface surface(image);
    // The frame is what is visible outside the client rectangle; it is painted with the origin at
    // the window's top-left corner.
    const QRegion frame = visible - clientVisible;
    if (!frame.isEmpty()) {
        TDC dc(&surface);
        dc.SystemClip = frame;
        // A fresh context is used for each message so that clip and origin changes made by one
        // handler do not reach the next.
        dc.S.ViewportOrg = wr.TopLeft();
        w->Perform(WM_NCPAINT, reinterpret_cast<WPARAM>(&dc));
    }
    if (clientVisible.isEmpty())
        return;
    {
        TDC dc(&surface);
        dc.SystemClip = clientVisible;
        // Erasing and painting use the client's top-left corner as the origin, so handlers draw in
        // client coordinates.
        dc.S.ViewportOrg = cr.TopLeft();
        w->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc));
    }
    {
        TDC dc(&surface);
        dc.SystemClip = clientVisible;
        dc.S.ViewportOrg = cr.TopLeft();
        w->Perform(WM_PAINT, reinterpret_cast<WPARAM>(&dc));
    }
    // Children are painted after their parent, so they appear over it, and only within the
    // parent's visible client area.
    for (TControl* c : std::vector<TControl*>(w->WinControls()))
        paintWindowTree(static_cast<TWinControl*>(c), clientVisible, image);
}

} // namespace

QRegion PaintInvalidArea(TWinControl* Root)
{
    // Without a root, a surface, a window or an image nothing is painted, and the update region is
    // left for a later paint.
    if (!Root || !Root->Surface() || !Root->HandleAllocated())
        return {};
    QImage* image = Root->Surface()->SurfaceImage();
    if (!image)
        return {};
    // UpdateRegion first joins the queued areas; the result is clipped to the root's rectangle.
    QRegion region = Root->UpdateRegion() & QRegion(0, 0, Root->Width(), Root->Height());
    // The region is cleared before painting, so anything invalidated during the paint waits for
    // the next one instead of being lost.
    Root->ClearUpdateRegion();
    if (region.isEmpty())
        return {};
    // Device contexts still held from earlier drawing are freed before the tree paints into the
    // image.
    FreeDeviceContexts();
    paintWindowTree(Root, region, image);
    return region;
}

void PaintWholeWindow(TWinControl* Root)
{
    if (!Root)
        return;
    // The whole root is invalidated first, so the paint below covers every visible window.
    Root->InvalidateInRoot(QRegion(0, 0, Root->Width(), Root->Height()));
    PaintInvalidArea(Root);
}

// ---------------------------------------------------------------- bounds and layout

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // Negative sizes become zero before CheckNewSize sees them.
    AWidth = std::max(AWidth, 0);
    AHeight = std::max(AHeight, 0);
    // CheckNewSize can refuse the new size, and the bounds then stay as they were.
    if (!CheckNewSize(AWidth, AHeight))
        return;
    // Unchanged bounds send no messages and trigger no realignment.
    if (ALeft == Left() && ATop == Top() && AWidth == Width() && AHeight == Height())
        return;
    const bool moved = ALeft != Left() || ATop != Top();
    const bool sized = AWidth != Width() || AHeight != Height();
    // A window not on screen (a form being read, a hidden page) has nothing
    // to repaint: it is painted whole when it is shown.
    const bool shown = HandleAllocated() && Showing();
    QRegion before;
    // The old area, as the parent's client shows it, must be taken before the fields change.
    if (shown && Parent())
        before = Parent()->VisibleRegionInRoot(true) & QRegion(toQ(WindowRectInRoot()));
    left_ = ALeft;
    top_ = ATop;
    width_ = AWidth;
    height_ = AHeight;
    if (HandleAllocated()) {
        if (shown)
            InvalidateInRoot(Parent() ? before | VisibleRegionInRoot(false) : QRegion(0, 0, AWidth, AHeight));
        // WM_MOVE and WM_SIZE go only to existing windows, and WMSize realigns the children.
        if (moved)
            Perform(WM_MOVE, 0, PointToLParam(ALeft, ATop));
        if (sized) {
            TRect cr = GetClientRect();
            Perform(WM_SIZE, SIZE_RESTORED, MakeLong(static_cast<WORD>(cr.Width()), static_cast<WORD>(cr.Height())));
        }
    } else if (sized) {
        // Without a window, no WM_SIZE arrives, so the children are realigned here instead.
        Realign();
    }
    // Anchor distances are taken from the new bounds, and the parent is then asked to align this
    // control.
    UpdateAnchorRules();
    RequestAlign();
}

void TWinControl::WMSize(TMessage& Message)
{
    // The default handling comes before realignment; the Resize event is held back while the form
    // is loading.
    DefaultHandler(Message);
    Realign();
    if (!IsLoading())
        Resize();
}

void TWinControl::WMMove(TMessage& Message)
{
    DefaultHandler(Message);
}

void TWinControl::AdjustClientRect(TRect&) {}

void TWinControl::Realign()
{
    // No control is preferred, so the same-alignment order comes only from position.
    AlignControl(nullptr);
}

void TWinControl::EnableAlign()
{
    // Counterpart of DisableAlign: when the level returns to zero and an alignment was deferred
    // meanwhile, it runs now.
    if (--alignLevel_ == 0 && alignPending_)
        Realign();
}

void TWinControl::AlignControl(TControl* AControl)
{
    // A window being destroyed never aligns.
    if (IsDestroying())
        return;
    // While alignment is disabled, or the form is loading or reading, the request is only
    // remembered in alignPending_.
    if (alignLevel_ != 0 || IsLoading() || ComponentState().Contains(csReading)) {
        alignPending_ = true;
        return;
    }
    // The level is raised during the pass, so any alignment requested through AlignControl
    // meanwhile, such as by a child's SetBounds, is deferred and then run by EnableAlign as one
    // more pass.
    DisableAlign();
    alignPending_ = false;
    {
        // A failed alignment gives the level back without realigning.
        TScopeExit undo([this] { --alignLevel_; });
        TRect r = GetClientRect();
        AdjustClientRect(r);
        AlignControls(AControl, r);
        // On success the guard is dismissed and EnableAlign lowers the level instead, which also
        // runs a deferred pass.
        undo.Dismiss();
    }
    EnableAlign();
}

void TWinControl::AlignControls(TControl* AControl, TRect& Rect)
{
    // Invisible controls take part only while designing.
    auto placeable = [](TControl* c) { return c->Visible() || c->ComponentState().Contains(csDesigning); };
    bool work = false;
    // When every child has alNone and the default anchors, nothing is moved.
    for (TControl* c : controls_)
        if (c->Align() != alNone || c->Anchors() != TAnchors{akLeft, akTop})
            work = true;
    if (!work)
        return;
    // Each alignment takes a strip off Rect in turn. For example, with client (0,0,200,100), an
    // alTop control 20 high gets (0,0,200,20), an alBottom control 10 high gets top 90, an alLeft
    // control 30 wide gets (0,20,30,70), and an alClient control fills what remains, 170x70 at
    // (30,20).
    static const TAlign order[] = {alTop, alBottom, alLeft, alRight, alClient};
    for (TAlign a : order) {
        // The control that asked goes first among those at the same place.
        std::vector<TControl*> list;
        // AControl counts only if it is a child of this window.
        if (AControl && AControl->Align() == a && placeable(AControl) && AControl->Parent() == this)
            list.push_back(AControl);
        for (TControl* c : controls_)
            if (c != AControl && c->Align() == a && placeable(c))
                list.push_back(c);
        auto key = [a](TControl* c) {
            switch (a) {
            case alTop: return c->Top();
            // The keys are negated for bottom and right, so the control whose far edge is nearest
            // the bottom or right edge is placed there first.
            case alBottom: return -(c->Top() + c->Height());
            case alLeft: return c->Left();
            case alRight: return -(c->Left() + c->Width());
            default: return 0;
            }
        };
        // The stable sort keeps AControl ahead of controls with an equal key, and for alClient
        // every key is 0.
        std::stable_sort(list.begin(), list.end(), [&](TControl* x, TControl* y) { return key(x) < key(y); });
        for (TControl* c : list) {
            switch (a) {
            case alTop:
                c->SetBounds(Rect.Left, Rect.Top, Rect.Width(), c->Height());
                Rect.Top += c->Height();
                break;
            case alBottom:
                c->SetBounds(Rect.Left, Rect.Bottom - c->Height(), Rect.Width(), c->Height());
                Rect.Bottom -= c->Height();
                break;
            case alLeft:
                c->SetBounds(Rect.Left, Rect.Top, c->Width(), Rect.Height());
                Rect.Left += c->Width();
                break;
            case alRight:
                c->SetBounds(Rect.Right - c->Width(), Rect.Top, c->Width(), Rect.Height());
                Rect.Right -= c->Width();
                break;
            // Every alClient control gets the same remaining rectangle, and Rect is not reduced.
            case alClient: c->SetBounds(Rect.Left, Rect.Top, Rect.Width(), Rect.Height()); break;
            case alNone: break;
            }
        }
    }
    // Anchored controls are placed after all aligned ones, over a copy of the list.
    for (TControl* c : std::vector<TControl*>(controls_))
        if (c->Align() == alNone && c->Anchors() != TAnchors{akLeft, akTop})
            c->AnchorToParent();
}

void TWinControl::Loaded()
{
    // Tab orders requested while reading were kept in tabOrderWanted_; they are applied here.
    TControl::Loaded();
    // Tab orders read from the stream, in the order they ask for.
    std::stable_sort(tabList_.begin(), tabList_.end(), [](TWinControl* a, TWinControl* b) {
        // A control with no request (negative) sorts after all others, and the stable sort keeps
        // equal requests in insertion order.
        int ka = a->tabOrderWanted_ < 0 ? INT_MAX : a->tabOrderWanted_;
        int kb = b->tabOrderWanted_ < 0 ? INT_MAX : b->tabOrderWanted_;
        return ka < kb;
    });
    // The requests are cleared so that they do not take part in a later load.
    for (TWinControl* w : tabList_)
        w->tabOrderWanted_ = -1;
    // Alignment was deferred while loading, so it runs once here.
    Realign();
}

// ---------------------------------------------------------------- focus

bool TWinControl::CanFocus() const
{
    // A control needs a root. Every level from the control up to the root, the root itself
    // excluded, must be visible and enabled, and a root asked about itself always can focus.
    const TWinControl* form = GetParentForm(this);
    if (!form)
        return false;
    for (const TControl* c = this; c != form; c = c->Parent())
        if (!c->Visible() || !c->Enabled())
            return false;
    return true;
}

bool TWinControl::Focused() const
{
    // The answer comes from the system focus, so a window without a handle is never focused.
    return handle_ != 0 && GetFocus() == handle_;
}

void TWinControl::SetFocus()
{
    TWinControl* form = GetParentForm(this);
    // A control that cannot focus raises EInvalidOperation rather than doing nothing.
    if (!CanFocus())
        throw EInvalidOperation(controltext::SCannotFocus);
    // A child becomes the root's active control, the root is marked active, and the system focus
    // moves only when both windows exist.
    if (form && form != this) {
        form->SetActiveControl(this);
        form->rootActive_ = true;
        if (form->HandleAllocated() && HandleAllocated())
            platform::SetFocus(handle_);
    } else if (HandleAllocated()) {
        rootActive_ = true;
        // A root passes the focus on to its active control when that one can take it, creating its
        // handle through Handle(), and otherwise keeps it itself.
        platform::SetFocus(form && form->activeControl_ && form->activeControl_->CanFocus()
                               ? form->activeControl_->Handle()
                               : handle_);
    }
}

void TWinControl::SetActiveControl(TWinControl* Control)
{
    // Setting the same control again does nothing.
    if (activeControl_ == Control)
        return;
    // The control must be another control in this root's tree that can focus, although during
    // loading the focus check is skipped; a null control is always allowed.
    if (Control && !(Control != this && GetParentForm(Control) == this && (IsLoading() || Control->CanFocus())))
        throw EInvalidOperation(controltext::SCannotFocus);
    activeControl_ = Control;
    // The focus moves at once only on an active, existing root outside loading; a null or
    // handle-less control leaves it on the root's window.
    if (!IsLoading() && rootActive_ && HandleAllocated())
        platform::SetFocus(Control && Control->HandleAllocated() ? Control->handle_ : handle_);
}

bool TWinControl::SetFocusedControl(TWinControl* Control)
{
    // No control: the focus rests on the top-level window itself, and every
    // entered control is left.
    if (!Control)
        Control = this;
    // Every call takes a new number. A CM_EXIT or CM_ENTER handler that moves the focus again
    // starts a newer walk, and this one then stops with false and leaves the rest to it.
    const int walk = ++focusWalk_;
    activeControl_ = Control != this ? Control : nullptr;
    // A second request for a control already being focused returns false, and WndProc then drops
    // its WM_SETFOCUS.
    if (Control->controlState_.Contains(csFocusing))
        return false;
    Control->controlState_ << csFocusing;
    struct Unmark {
        TWinControl* c;
        ~Unmark() { c->controlState_ >> csFocusing; }
    } unmark{Control};
    // The walk starts where the last one ended, or at the root. For example, going from an edit in
    // Panel1 to an edit in Panel2 sends CM_EXIT to the first edit and Panel1, then CM_ENTER to
    // Panel2 and the second edit.
    TWinControl* cur = focusedControl_ ? focusedControl_ : this;
    // Leave the controls that do not contain the new one, innermost first.
    while (cur && !cur->ContainsControl(Control)) {
        TWinControl* leaving = cur;
        cur = cur->Parent();
        focusedControl_ = cur;
        leaving->Perform(CM_EXIT);
        if (walk != focusWalk_)
            return false;
    }
    // A walk that climbs past the root starts again from the root itself.
    if (!cur)
        cur = focusedControl_ = this;
    // Enter the controls down to the new one, outermost first.
    while (cur != Control) {
        // This finds the child of cur that lies on the path down to Control.
        TWinControl* t = Control;
        while (t->Parent() != cur)
            t = t->Parent();
        cur = t;
        focusedControl_ = cur;
        cur->Perform(CM_ENTER);
        if (walk != focusWalk_)
            return false;
    }
    // Push buttons decide from this which of them Enter runs.
    Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(Control));
    return true;
}

void TWinControl::DefocusControl(TWinControl* Control, bool Removing)
{
    // When a removed control holds the focused one, focusedControl_ moves up to its parent so that
    // the next walk does not start inside a control leaving the tree.
    if (Removing && focusedControl_ && Control->ContainsControl(focusedControl_))
        focusedControl_ = Control->Parent();
    // When the active control lies inside Control, it is cleared; the system focus moves to the
    // root only if it is currently somewhere in this tree.
    if (activeControl_ && Control->ContainsControl(activeControl_)) {
        activeControl_ = nullptr;
        // The focus falls back on the top-level window itself.
        if (rootActive_ && HandleAllocated() && GetFocus() != 0 && ContainsControl(FindControl(GetFocus())))
            platform::SetFocus(handle_);
    }
}

void TWinControl::RemoveFocus(bool Removing)
{
    // A root has no form to leave, so nothing happens for it.
    TWinControl* form = GetParentForm(this);
    if (form && form != this)
        form->DefocusControl(this, Removing);
}

void TWinControl::SetTabStop(bool v)
{
    if (tabStop_ == v)
        return;
    tabStop_ = v;
    // Only the stored flag and CM_TABSTOPCHANGED change here; params_ is not touched.
    Perform(CM_TABSTOPCHANGED);
}

int TWinControl::TabOrder() const
{
    // The result is the index in the parent's tab list, or -1 without a parent or when the control
    // is not in that list.
    if (!Parent())
        return -1;
    const auto& list = Parent()->tabList_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int v)
{
    // While reading, the wanted order is only stored, and Loaded sorts by it.
    if (IsLoading() || ComponentState().Contains(csReading)) {
        tabOrderWanted_ = v;
        return;
    }
    int cur = TabOrder();
    if (cur < 0)
        return;
    auto& list = Parent()->tabList_;
    int count = static_cast<int>(list.size());
    // Out-of-range orders are clamped: in [A,B,C], C->SetTabOrder(0) gives [C,A,B], and an order
    // of 7 puts the control last.
    v = std::clamp(v, 0, count - 1);
    if (v == cur)
        return;
    list.erase(list.begin() + cur);
    list.insert(list.begin() + v, this);
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& List) const
{
    // The list is depth first: each child is followed by its own descendants before its next
    // sibling, and this window itself is left out.
    for (TWinControl* w : tabList_) {
        List.push_back(w);
        w->GetTabOrderList(List);
    }
}

TWinControl* TWinControl::FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop,
                                          bool CheckParent) const
{
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    if (list.empty())
        return nullptr;
    const int count = static_cast<int>(list.size());
    auto found = std::find(list.begin(), list.end(), CurControl);
    // An unknown CurControl starts at the end when going forward, so the first item comes first,
    // and at 0 when going backward, so the last item comes first.
    int start = found == list.end() ? (GoForward ? count - 1 : 0) : static_cast<int>(found - list.begin());
    int i = start;
    // Steps cyclically and tests start last: with three items and CurControl at 1 going forward,
    // the order is 2, 0, 1, so CurControl itself comes back when it is the only candidate.
    do {
        if (GoForward) {
            if (++i == count)
                i = 0;
        } else {
            if (i == 0)
                i = count;
            --i;
        }
        TWinControl* c = list[static_cast<std::size_t>(i)];
        if (c->CanFocus() && (!CheckTabStop || c->TabStop()) && (!CheckParent || c->Parent() == this))
            return c;
    } while (i != start);
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop)
{
    // With CheckTabStop false (arrow keys), the search stays among this window's direct children;
    // with it true (Tab), the whole tree counts.
    if (TWinControl* c = FindNextControl(CurControl, GoForward, CheckTabStop, !CheckTabStop))
        c->SetFocus();
}

void TWinControl::SelectFirst()
{
    TWinControl* form = GetParentForm(this);
    if (!form)
        return;
    // The first tab stop in the tree is preferred, then any control that can focus; the choice
    // becomes the root's active control.
    TWinControl* c = FindNextControl(nullptr, true, true, false);
    if (!c)
        c = FindNextControl(nullptr, true, false, false);
    if (c)
        form->SetActiveControl(c);
}

void TWinControl::WMActivate(TWMActivate& Message)
{
    DefaultHandler(Message);
    // Only a root window handles activation further.
    if (Parent())
        return;
    if (Message.Active != WA_INACTIVE) {
        rootActive_ = true;
        // A root activated without an active control picks the first focusable tab stop.
        if (!activeControl_)
            activeControl_ = FindNextControl(nullptr, true, true, false);
        TWinControl* target = activeControl_ && activeControl_->CanFocus() ? activeControl_ : this;
        if (HandleAllocated() && target->HandleAllocated())
            platform::SetFocus(target->handle_);
    } else {
        rootActive_ = false;
        // The focus leaves with the window; the entered controls stay
        // entered, so coming back raises no OnEnter.
        TWinControl* f = FindControl(GetFocus());
        // Only a focus inside this root's tree is cleared.
        if (f && f->RootParent() == this)
            platform::SetFocus(0);
    }
}

void TWinControl::DoEnter()
{
    OnEnter(this);
}

void TWinControl::DoExit()
{
    OnExit(this);
}

void TWinControl::CMEnter(TMessage&)
{
    // SetFocusedControl sends CM_ENTER and CM_EXIT to each control it passes, which reach OnEnter
    // and OnExit here.
    DoEnter();
}

void TWinControl::CMExit(TMessage&)
{
    DoExit();
}

void TWinControl::WMSetFocus(TMessage& Message)
{
    // The focus walk has already run in WndProc before this point.
    DefaultHandler(Message);
}

void TWinControl::WMKillFocus(TMessage& Message)
{
    DefaultHandler(Message);
}

// ---------------------------------------------------------------- keyboard

void TWinControl::KeyDown(WORD& Key, TShiftState Shift)
{
    OnKeyDown(this, Key, Shift);
}

void TWinControl::KeyUp(WORD& Key, TShiftState Shift)
{
    OnKeyUp(this, Key, Shift);
}

void TWinControl::KeyPress(char& Key)
{
    OnKeyPress(this, Key);
}

bool TWinControl::DoKeyDown(TWMKey& Message)
{
    TWinControl* form = GetParentForm(this);
    // A root with KeyPreview sees the key first; when it handles it, the control's own events do
    // not run.
    if (form && form != this && form->KeyPreview() && form->DoKeyDown(Message))
        return true;
    if (!controlStyle_.Contains(csNoStdEvents)) {
        WORD key = Message.CharCode;
        KeyDown(key, KeyDataToShiftState(Message.KeyData));
        Message.CharCode = key;
        // A handler that sets the key to zero marks it handled, and WMKeyDown then skips
        // DefaultHandler.
        if (key == 0)
            return true;
    }
    return false;
}

bool TWinControl::DoKeyUp(TWMKey& Message)
{
    TWinControl* form = GetParentForm(this);
    if (form && form != this && form->KeyPreview() && form->DoKeyUp(Message))
        return true;
    if (!controlStyle_.Contains(csNoStdEvents)) {
        WORD key = Message.CharCode;
        KeyUp(key, KeyDataToShiftState(Message.KeyData));
        Message.CharCode = key;
        if (key == 0)
            return true;
    }
    return false;
}

bool TWinControl::DoKeyPress(TWMKey& Message)
{
    TWinControl* form = GetParentForm(this);
    if (form && form != this && form->KeyPreview() && form->DoKeyPress(Message))
        return true;
    if (!controlStyle_.Contains(csNoStdEvents)) {
        char c = static_cast<char>(static_cast<WORD>(Message.CharCode));
        KeyPress(c);
        // The character goes back as unsigned char, so a character above 127 stays a positive code
        // instead of sign-extending.
        Message.CharCode = static_cast<unsigned char>(c);
        if (c == 0)
            return true;
    }
    return false;
}

void TWinControl::WMKeyDown(TWMKey& Message)
{
    // The default handling runs only for keys that no event consumed.
    if (!DoKeyDown(Message))
        DefaultHandler(Message);
}

void TWinControl::WMKeyUp(TWMKey& Message)
{
    if (!DoKeyUp(Message))
        DefaultHandler(Message);
}

void TWinControl::WMChar(TWMKey& Message)
{
    if (!DoKeyPress(Message))
        DefaultHandler(Message);
}

void TWinControl::WMSysKeyDown(TWMKey& Message)
{
    // System keys go through the same OnKeyDown path, so Alt combinations reach it too.
    if (!DoKeyDown(Message))
        DefaultHandler(Message);
}

void TWinControl::WMSysKeyUp(TWMKey& Message)
{
    if (!DoKeyUp(Message))
        DefaultHandler(Message);
}

void TWinControl::WMGetDlgCode(TMessage& Message)
{
    DefaultHandler(Message);
}

void TWinControl::CNKeyDown(TWMKey& Message)
{
    // Result 1 means dialog processing took the key; every path that does not return early resets
    // it to 0, and the key then goes to the control as usual.
    Message.Result = 1;
    if (!ComponentState().Contains(csDesigning)) {
        TMessage& m = Message;
        // CM_CHILDKEY climbs the parent chain through CMChildKey; any nonzero answer on the way
        // consumes the key.
        if (Perform(CM_CHILDKEY, Message.CharCode, reinterpret_cast<LPARAM>(this)) != 0)
            return;
        int mask = 0;
        switch (static_cast<WORD>(Message.CharCode)) {
        case VK_TAB: mask = DLGC_WANTTAB; break;
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN: mask = DLGC_WANTARROWS; break;
        case VK_RETURN:
        case VK_EXECUTE:
        case VK_ESCAPE:
        case VK_CANCEL: mask = DLGC_WANTALLKEYS; break;
        default: break;
        }
        // Tab, arrows, Enter and Escape go to the root as CM_DIALOGKEY only when the control
        // neither claims them with CM_WANTSPECIALKEY nor asks for them in its dialog code.
        if (mask != 0 && Perform(CM_WANTSPECIALKEY, m.WParam, m.LParam) == 0 && (Perform(WM_GETDLGCODE) & mask) == 0) {
            TWinControl* form = GetParentForm(this);
            if (form && form->Perform(CM_DIALOGKEY, m.WParam, m.LParam) != 0)
                return;
        }
    }
    // A key that no dialog step took is left to the control.
    Message.Result = 0;
}

void TWinControl::CNKeyUp(TWMKey& Message)
{
    Message.Result = 0;
}

void TWinControl::CNChar(TWMKey& Message)
{
    // While designing, Result is left as it came.
    if (ComponentState().Contains(csDesigning))
        return;
    TMessage& m = Message;
    Message.Result = 1;
    // A control that does not want characters lets the root try them as CM_DIALOGCHAR, for example
    // as accelerators, first.
    if ((Perform(WM_GETDLGCODE) & DLGC_WANTCHARS) == 0) {
        TWinControl* form = GetParentForm(this);
        if (form && form->Perform(CM_DIALOGCHAR, m.WParam, m.LParam) != 0)
            return;
    }
    Message.Result = 0;
}

void TWinControl::CNSysKeyDown(TWMKey& Message)
{
    Message.Result = 0;
}

void TWinControl::CNSysChar(TWMKey& Message)
{
    Message.Result = 0;
    // Alt+Space is never offered to the root as a dialog character.
    if (ComponentState().Contains(csDesigning) || Message.CharCode == VK_SPACE)
        return;
    TMessage& m = Message;
    if (TWinControl* form = GetParentForm(this))
        Message.Result = form->Perform(CM_DIALOGCHAR, m.WParam, m.LParam);
}

bool TWinControl::DialogKeyNavigate(TCMDialogKey& Message)
{
    // The high bit of GetKeyState marks a key as down, so with Alt held no navigation happens.
    if (GetKeyState(VK_MENU) < 0)
        return false;
    switch (static_cast<WORD>(Message.CharCode)) {
    case VK_TAB:
        // Ctrl+Tab is left alone; Shift reverses the direction over the tab-stop order of the
        // whole tree.
        if (GetKeyState(VK_CONTROL) >= 0) {
            SelectNext(activeControl_, GetKeyState(VK_SHIFT) >= 0, true);
            Message.Result = 1;
            return true;
        }
        return false;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        // Arrows move among the active control's siblings, with right and down going forward.
        if (activeControl_ && activeControl_->Parent()) {
            const WORD k = Message.CharCode;
            activeControl_->Parent()->SelectNext(activeControl_, k == VK_RIGHT || k == VK_DOWN, false);
            Message.Result = 1;
        }
        // Arrow keys count as handled even without an active control, so they are not broadcast,
        // while Result stays as it came.
        return true;
    default: return false;
    }
}

void TWinControl::CMDialogKey(TCMDialogKey& Message)
{
    // Only a root navigates; any key it did not use is broadcast down until a child, such as a
    // default button, answers nonzero.
    if (!Parent() && DialogKeyNavigate(Message))
        return;
    Broadcast(Message);
}

void TWinControl::CMDialogChar(TCMDialogKey& Message)
{
    Broadcast(Message);
}

void TWinControl::CMChildKey(TMessage& Message)
{
    // The key is passed up to the root, which leaves Result as it came.
    if (Parent())
        Parent()->WindowProc(Message);
}

// ---------------------------------------------------------------- notifications

void TWinControl::BrushColorFromColor()
{
    // The brush follows Color(), which is what WMEraseBkgnd paints with.
    brush_->SetColor(Color());
}

void TWinControl::CMColorChanged(TMessage& Message)
{
    // The base class handles the change first, then the brush and the children follow.
    TControl::Dispatch(Message);
    BrushColorFromColor();
    NotifyControls(CM_PARENTCOLORCHANGED);
}

void TWinControl::CMFontChanged(TMessage& Message)
{
    TControl::Dispatch(Message);
    NotifyControls(CM_PARENTFONTCHANGED);
}

void TWinControl::CMShowHintChanged(TMessage&)
{
    NotifyControls(CM_PARENTSHOWHINTCHANGED);
}

void TWinControl::CMEnabledChanged(TMessage&)
{
    // A disabled control gives up the focus; it is not being removed, so focusedControl_ is kept.
    if (!Enabled() && Parent())
        RemoveFocus(false);
    if (HandleAllocated())
        Perform(WM_ENABLE, Enabled() ? 1 : 0);
}

void TWinControl::CMVisibleChanged(TMessage&)
{
    if (!Visible() && Parent())
        RemoveFocus(false);
    // The area the window covers in its parent's client is repainted both when it is shown and
    // when it is hidden.
    if (HandleAllocated() && Parent())
        InvalidateInRoot(Parent()->VisibleRegionInRoot(true) & QRegion(toQ(WindowRectInRoot())));
}

void TWinControl::SetCtl3D(bool v)
{
    if (ctl3D_ == v)
        return;
    ctl3D_ = v;
    // Setting Ctl3D directly breaks the link to the parent's value.
    parentCtl3D_ = false;
    Perform(CM_CTL3DCHANGED);
}

void TWinControl::SetParentCtl3D(bool v)
{
    if (parentCtl3D_ == v)
        return;
    parentCtl3D_ = v;
    // While loading, the parent's value is not taken here.
    if (Parent() && !IsLoading())
        Perform(CM_PARENTCTL3DCHANGED);
}

void TWinControl::CMCtl3DChanged(TMessage&)
{
    InvalidateInRoot(VisibleRegionInRoot(false));
    NotifyControls(CM_PARENTCTL3DCHANGED);
}

void TWinControl::CMParentCtl3DChanged(TMessage&)
{
    if (!parentCtl3D_ || !Parent())
        return;
    // SetCtl3D clears parentCtl3D_, so the flag is set back afterward; swapping these two steps
    // would break the link at the first change.
    SetCtl3D(Parent()->Ctl3D());
    parentCtl3D_ = true;
}

void TWinControl::CMBiDiModeChanged(TMessage& Message)
{
    TControl::Dispatch(Message);
    NotifyControls(CM_PARENTBIDIMODECHANGED);
}

void TWinControl::CMSysColorChange(TMessage& Message)
{
    // Broadcast stops at the first child that answers nonzero.
    Broadcast(Message);
}

// ---------------------------------------------------------------- mouse

bool TWinControl::IsControlMouseMsg(TWMMouse& Message)
{
    TControl* c = nullptr;
    // While this window has the capture, only a window-less direct child holding the capture gets
    // the message, even outside its rectangle.
    if (handle_ != 0 && GetCapture() == handle_) {
        TControl* cc = GetCaptureControl();
        if (cc && cc->Parent() == this)
            c = cc;
    } else {
        c = ControlAtPos({Message.XPos, Message.YPos}, false);
    }
    if (!c)
        return false;
    TMessage& m = Message;
    // The position is turned into the child's coordinates, and the child's answer becomes the
    // message's Result.
    Message.Result = c->Perform(m.Msg, m.WParam, PointToLParam(Message.XPos - c->Left(), Message.YPos - c->Top()));
    return true;
}

void TWinControl::WMContextMenu(TMessage& Message)
{
    // A menu that has already been answered is not offered again.
    if (Message.Result != 0)
        return;
    TPoint screen{LParamX(Message.LParam), LParamY(Message.LParam)};
    // The position (-1,-1) means a keyboard request, which has no point to hit-test, so it goes
    // straight to the base handler.
    if (!(screen.X == -1 && screen.Y == -1)) {
        if (TControl* c = ControlAtPos(ScreenToClient(screen), false))
            Message.Result = c->Perform(WM_CONTEXTMENU, 0, Message.LParam);
    }
    if (Message.Result == 0)
        TControl::WMContextMenu(Message);
}

void TWinControl::WMNCHitTest(TMessage& Message)
{
    // DefaultHandler places the point in the client area, the border, or nowhere.
    DefaultHandler(Message);
}

// ---------------------------------------------------------------- window procedure

void TWinControl::StartWindowDrag(int Hit, TPoint Screen)
{
    // The hit code, start point and bounds are recorded so that each move is computed from the
    // start rather than step by step.
    drag_ = TWindowDrag{Hit, Screen, BoundsRect()};
    platform::SetCapture(handle_);
}

bool TWinControl::WindowDragMessage(TMessage& Message)
{
    // With no drag under way, every message passes on.
    if (!drag_.Active())
        return false;
    switch (Message.Msg) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP: {
        // The window follows the mouse at once: each step sends WM_MOVE or
        // WM_SIZE, as a drag that shows the window's content does.
        const TPoint screen = ClientToScreen({LParamX(Message.LParam), LParamY(Message.LParam)});
        // A copy is taken because button-up clears drag_ before the final move is made.
        const TWindowDrag drag = drag_;
        if (Message.Msg == WM_LBUTTONUP) {
            drag_ = TWindowDrag{};
            if (GetCapture() == handle_)
                ReleaseCapture();
        }
        SetBoundsRect(DraggedBounds(drag, screen));
        return true;
    }
    // Losing the capture ends the drag where it is, and the message goes on to the normal
    // handlers.
    case WM_CAPTURECHANGED: drag_ = TWindowDrag{}; return false;
    // While dragging, every other mouse message is swallowed; messages outside the mouse range
    // pass on.
    default: return Message.Msg >= WM_MOUSEFIRST && Message.Msg <= WM_MOUSELAST;
    }
}

void TWinControl::WndProc(TMessage& Message)
{
    if (WindowDragMessage(Message))
        return;
    switch (Message.Msg) {
    case WM_SETFOCUS:
        // When the root's focus walk fails, because it was re-entered or overtaken, the message is
        // dropped before WMSetFocus.
        if (TWinControl* form = GetParentForm(this); form && !form->SetFocusedControl(this))
            return;
        break;
    case WM_KILLFOCUS:
        // While this window is being focused, a stray WM_KILLFOCUS is ignored.
        if (controlState_.Contains(csFocusing))
            return;
        break;
    case WM_NCHITTEST:
        TControl::WndProc(Message);
        // A transparent answer over a child becomes HTCLIENT, so the mouse reaches the child.
        if (Message.Result == HTTRANSPARENT &&
            ControlAtPos(ScreenToClient({LParamX(Message.LParam), LParamY(Message.LParam)}), false))
            Message.Result = HTCLIENT;
        return;
    case WM_CANCELMODE:
        if (handle_ != 0 && GetCapture() == handle_) {
            TControl* cc = GetCaptureControl();
            // A window-less child holding the capture is told to cancel its mouse mode too.
            if (cc && cc != this && cc->Parent() == this)
                cc->Perform(WM_CANCELMODE);
        }
        break;
    default:
        // Mouse messages over a window-less child go to that child; DefaultHandler still runs when
        // the child left Result at 0.
        if (Message.Msg >= WM_MOUSEMOVE && Message.Msg <= WM_MBUTTONDBLCLK) {
            TWMMouse mouse(Message);
            if (IsControlMouseMsg(mouse)) {
                if (Message.Result == 0 && handle_ != 0)
                    DefaultHandler(Message);
                return;
            }
        }
        break;
    }
    TControl::WndProc(Message);
}

void TWinControl::Dispatch(TMessage& Message)
{
    // Each message has one handler; anything unlisted goes to TControl.
    switch (Message.Msg) {
    case WM_PAINT: WMPaint(Message); return;
    case WM_ERASEBKGND: WMEraseBkgnd(Message); return;
    case WM_NCPAINT: WMNCPaint(Message); return;
    case WM_NCHITTEST: WMNCHitTest(Message); return;
    case WM_SIZE: WMSize(Message); return;
    case WM_MOVE: WMMove(Message); return;
    case WM_SETFOCUS: WMSetFocus(Message); return;
    case WM_KILLFOCUS: WMKillFocus(Message); return;
    case WM_ACTIVATE: {
        TWMActivate m(Message);
        WMActivate(m);
        return;
    }
    case WM_KEYDOWN: {
        TWMKey m(Message);
        WMKeyDown(m);
        return;
    }
    case WM_KEYUP: {
        TWMKey m(Message);
        WMKeyUp(m);
        return;
    }
    case WM_CHAR: {
        TWMKey m(Message);
        WMChar(m);
        return;
    }
    case WM_SYSKEYDOWN: {
        TWMKey m(Message);
        WMSysKeyDown(m);
        return;
    }
    case WM_SYSKEYUP: {
        TWMKey m(Message);
        WMSysKeyUp(m);
        return;
    }
    case WM_GETDLGCODE: WMGetDlgCode(Message); return;
    // A change of position or window region repaints the window's area in its parent's client.
    case WM_WINDOWPOSCHANGED:
        // A new window region: what the old and the new shape covered.
        if (Parent() && HandleAllocated())
            InvalidateInRoot(Parent()->VisibleRegionInRoot(true) & QRegion(toQ(WindowRectInRoot())));
        return;
    case WM_CONTEXTMENU: WMContextMenu(Message); return;
    case CN_KEYDOWN: {
        TWMKey m(Message);
        CNKeyDown(m);
        return;
    }
    case CN_KEYUP: {
        TWMKey m(Message);
        CNKeyUp(m);
        return;
    }
    case CN_CHAR: {
        TWMKey m(Message);
        CNChar(m);
        return;
    }
    case CN_SYSKEYDOWN: {
        TWMKey m(Message);
        CNSysKeyDown(m);
        return;
    }
    case CN_SYSCHAR: {
        TWMKey m(Message);
        CNSysChar(m);
        return;
    }
    case CM_DIALOGKEY: {
        TCMDialogKey m(Message);
        CMDialogKey(m);
        return;
    }
    case CM_DIALOGCHAR: {
        TCMDialogKey m(Message);
        CMDialogChar(m);
        return;
    }
    // Every window passes CM_FOCUSCHANGED on with Broadcast, so it reaches the whole tree until a
    // control answers nonzero.
    case CM_FOCUSCHANGED: Broadcast(Message); return;
    case CM_CHILDKEY: CMChildKey(Message); return;
    case CM_ENTER: CMEnter(Message); return;
    case CM_EXIT: CMExit(Message); return;
    case CM_COLORCHANGED: CMColorChanged(Message); return;
    case CM_FONTCHANGED: CMFontChanged(Message); return;
    case CM_SHOWHINTCHANGED: CMShowHintChanged(Message); return;
    case CM_ENABLEDCHANGED: CMEnabledChanged(Message); return;
    case CM_VISIBLECHANGED: CMVisibleChanged(Message); return;
    case CM_RECREATEWND: CMRecreateWnd(Message); return;
    case CM_SYSCOLORCHANGE: CMSysColorChange(Message); return;
    case CM_CTL3DCHANGED: CMCtl3DChanged(Message); return;
    case CM_PARENTCTL3DCHANGED: CMParentCtl3DChanged(Message); return;
    case CM_BIDIMODECHANGED: CMBiDiModeChanged(Message); return;
    default: TControl::Dispatch(Message); return;
    }
}

void TWinControl::DefaultHandler(TMessage& Message)
{
    // The point is taken into client coordinates: inside the client it is HTCLIENT; otherwise it
    // is shifted into window coordinates, so with margins 2, client point (-1,5) becomes (1,7),
    // which is HTBORDER when within the window.
    switch (Message.Msg) {
    case WM_NCHITTEST: {
        TPoint c = ScreenToClient({LParamX(Message.LParam), LParamY(Message.LParam)});
        if (PtInRect(ClientRect(), c)) {
            Message.Result = HTCLIENT;
        } else {
            TRect m = NonClientMargins();
            TPoint w{c.X + m.Left, c.Y + m.Top};
            Message.Result = PtInRect(Rect(0, 0, Width(), Height()), w) ? HTBORDER : HTNOWHERE;
        }
        return;
    }
    case WM_NCLBUTTONDOWN:
        // Only child windows can be dragged by their frame; a root passes the message on.
        if (Parent() && handle_ != 0 && IsDragHit(static_cast<int>(Message.WParam))) {
            StartWindowDrag(static_cast<int>(Message.WParam), {LParamX(Message.LParam), LParamY(Message.LParam)});
            return;
        }
        TControl::DefaultHandler(Message);
        return;
    // The client point is turned into screen coordinates, which WM_CONTEXTMENU carries.
    case WM_RBUTTONUP:
        // Releasing the right button asks for the context menu.
        if (handle_ != 0) {
            TPoint s = ClientToScreen({LParamX(Message.LParam), LParamY(Message.LParam)});
            SendMessage(handle_, WM_CONTEXTMENU, handle_, PointToLParam(s.X, s.Y));
        }
        return;
    // A child window ignores WM_CLOSE.
    case WM_CLOSE:
        // A top-level window that nobody keeps open hides.
        if (!Parent())
            SetVisible(false);
        return;
    case WM_SYSCHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_KEYUP: {
        // Shift+F10 and the menu key ask for the context menu (at no mouse
        // position); Alt with a letter no control took, Alt alone and F10
        // ask the top-level window for its menu bar.
        const bool shiftF10 = Message.Msg == WM_SYSKEYDOWN && Message.WParam == VK_F10 && GetKeyState(VK_SHIFT) < 0;
        // The point (-1,-1) marks the request as coming from the keyboard, which WMContextMenu
        // then does not hit-test.
        if (shiftF10 || (Message.Msg == WM_KEYUP && Message.WParam == VK_APPS)) {
            SendMessage(handle_, WM_CONTEXTMENU, handle_, PointToLParam(-1, -1));
            return;
        }
        // WM_SYSCHAR passes its character in LParam, while F10 and a released Alt pass 0; only
        // WM_KEYUP goes on to the base handler.
        if ((Message.Msg == WM_SYSCHAR || (Message.Msg == WM_SYSKEYDOWN && Message.WParam == VK_F10) ||
             (Message.Msg == WM_SYSKEYUP && Message.WParam == VK_MENU)) &&
            RootParent()->HandleAllocated())
            SendMessage(RootParent()->Handle(), WM_SYSCOMMAND, SC_KEYMENU,
                        Message.Msg == WM_SYSCHAR ? static_cast<LPARAM>(Message.WParam) : 0);
        if (Message.Msg == WM_KEYUP)
            TControl::DefaultHandler(Message);
        return;
    }
    // The message is forwarded to the parent and its answer is kept; a root leaves Result as it
    // came.
    case WM_CONTEXTMENU:
    case WM_MOUSEWHEEL:
        // Not handled here: the parent window may want it.
        if (Parent() && Parent()->HandleAllocated())
            Message.Result = SendMessage(Parent()->handle_, Message.Msg, Message.WParam, Message.LParam);
        return;
    default: TControl::DefaultHandler(Message); return;
    }
}

} // namespace platform
