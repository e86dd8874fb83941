/*
 * Implements the base control for windowed and window-less controls alike. Every message enters
 * through WindowProc, which the constructor points at WndProc; mouse messages are rewritten there,
 * offered to a running drag and to the global hook, and then passed to Dispatch, which calls the
 * handler for the message number or DefaultHandler. Property setters store the value and announce
 * the change with a CM_ message through Perform, so notifications follow the same path as window
 * messages. A new size first passes CheckNewSize (OnCanResize and the constraints); the bounds are
 * then stored, and anchor rules are recorded that AnchorToParent later uses to move the control
 * when its parent is resized. A single shared record holds the window-less control that owns the
 * mouse capture, the mouse hook and the popup-menu handler.
 */
#include "platform/controls/Control.h"

#include "platform/controls/ControlActionLink.h"

#include "platform/controls/ControlTexts.h"
#include "platform/controls/DragDrop.h"
#include "platform/controls/MouseInput.h"
#include "platform/controls/WinControl.h"
#include "platform/gdi/MulDiv.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ScopeGuards.h"
#include "platform/rtl/SysUtils.h"

#include <cstring>

namespace platform {
namespace {

// captureControl is set only for a control without a window of its own; the system capture then
// sits on its parent's window.
struct ControlGlobals {
    TControl* captureControl = nullptr;
    std::function<void(TControl*, TMessage&)> mouseHook;
    std::function<bool(TComponent*, TControl*, TPoint)> popupHandler;
};

// A function-local static is built on first use, so the hooks can be installed at any time, even
// during static initialisation elsewhere.
ControlGlobals& globals()
{
    static ControlGlobals g;
    return g;
}

// XPos and YPos are the point WMLButtonUp compares against ClientRect, so they are in the
// control's client coordinates.
TPoint msgPos(const TWMMouse& m)
{
    return {m.XPos, m.YPos};
}

} // namespace

// The aligned sides plus the two sides across the alignment: alBottom gives left, right and
// bottom, so the control stays on the parent's bottom and stretches with its width. alNone falls
// through to the left-top default.
TAnchors AnchorAlign(TAlign align)
{
    switch (align) {
    case alTop: return {akLeft, akTop, akRight};
    case alBottom: return {akLeft, akRight, akBottom};
    case alLeft: return {akLeft, akTop, akBottom};
    case alRight: return {akRight, akTop, akBottom};
    case alClient: return {akLeft, akTop, akRight, akBottom};
    case alNone: break;
    }
    return {akLeft, akTop};
}

// ---------------------------------------------------------------- capture

TControl* GetCaptureControl()
{
    // The system only knows the window that holds the capture. When a window-less control captured
    // through that window (its parent), that control is reported instead. A recorded control whose
    // parent no longer holds the capture fails the parent check and is not returned.
    TControl* result = FindControl(GetCapture());
    TControl* cc = globals().captureControl;
    if (result && cc && cc->Parent() == result)
        result = cc;
    return result;
}

void SetCaptureControl(TControl* Control)
{
    // The current capture is always released first, so passing null only releases it.
    ReleaseCapture();
    globals().captureControl = nullptr;
    if (!Control)
        return;
    auto* win = dynamic_cast<TWinControl*>(Control);
    // A window-less control records itself and captures its parent's window; without a parent it
    // gets no capture at all.
    if (!win) {
        if (!Control->Parent())
            return;
        globals().captureControl = Control;
        win = Control->Parent();
    }
    SetCapture(win->Handle());
}

void SetMouseMessageHook(std::function<void(TControl*, TMessage&)> hook)
{
    globals().mouseHook = std::move(hook);
}

void SetPopupMenuHandler(std::function<bool(TComponent*, TControl*, TPoint)> handler)
{
    globals().popupHandler = std::move(handler);
}

// ---------------------------------------------------------------- life

TControl::TControl(TComponent* AOwner) : TComponent(AOwner)
{
    // Notification drops the popup menu, which is linked; a form's other
    // controls come and go without telling this one.
    SetHearsAll(false);
    // Hooks that replace WindowProc must call the procedure they replaced, or WndProc and every
    // handler below it stop seeing messages.
    WindowProc = [this](TMessage& m) { WndProc(m); };
    controlStyle_ = {csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    font_ = std::make_unique<TFont>();
    // A change to the control's own font goes to FontChanged, which ends font inheritance and
    // sends CM_FONTCHANGED.
    font_->OnChange = TNotifyEvent(this, &TControl::FontChanged);
    constraints_ = std::make_unique<TSizeConstraints>();
    constraints_->OnChange = [this](TObject*) { SetBounds(left_, top_, width_, height_); };
}

TControl::~TControl()
{
    BeforeDestruction();
    // The drag code must forget this control before it is destroyed, so no running drag keeps a
    // pointer to it.
    detail::DragControlGone(this);
    // Without this, GetCaptureControl could return a destroyed control while its parent still held
    // the capture.
    if (globals().captureControl == this)
        globals().captureControl = nullptr;
    ForgetMouseControl(this);
    // Removes the control from its parent's list of children while the object is still whole.
    SetParent(nullptr);
    // The handlers capture this, so they are cleared before the members they would touch are
    // destroyed.
    font_->OnChange = nullptr;
    constraints_->OnChange = nullptr;
    actionLink_.reset();
}

// ---------------------------------------------------------------- dragging

void TControl::BeginDrag(bool Immediate, int Threshold)
{
    detail::BeginDrag(this, Immediate, Threshold);
}

void TControl::EndDrag(bool Drop)
{
    detail::EndDrag(this, Drop);
}

bool TControl::Dragging() const
{
    // A control is dragging only while the drag code reports it as the source.
    return DragSource() == this;
}

void TControl::DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept)
{
    // Refused by default. With a handler, Accept starts true, so a handler that leaves it alone
    // accepts the drop.
    Accept = false;
    if (OnDragOver) {
        Accept = true;
        OnDragOver(this, Source, X, Y, State, Accept);
    }
}

void TControl::DragDrop(TObject* Source, int X, int Y)
{
    OnDragDrop(this, Source, X, Y);
}

void TControl::DoStartDrag(TDragObject*& DragObject)
{
    OnStartDrag(this, DragObject);
}

void TControl::DoEndDrag(TObject* Target, int X, int Y)
{
    OnEndDrag(this, Target, X, Y);
}

// ---------------------------------------------------------------- messages

LRESULT TControl::Perform(UINT Msg, WPARAM WParam, LPARAM LParam)
{
    // Result starts at 0. The message goes through WindowProc rather than WndProc, so installed
    // hooks also see messages sent by Perform.
    TMessage m{Msg, WParam, LParam, 0};
    WindowProc(m);
    return m.Result;
}

void TControl::WndProc(TMessage& Message)
{
    if (Message.Msg >= WM_MOUSEFIRST && Message.Msg <= WM_MOUSELAST) {
        // A control that takes no double clicks sees a second press.
        if (!controlStyle_.Contains(csDoubleClicks)) {
            switch (Message.Msg) {
            case WM_LBUTTONDBLCLK:
            case WM_RBUTTONDBLCLK:
            // Relies on each button's double-click code lying the same distance above its press
            // code as the left button's, so all three become presses.
            case WM_MBUTTONDBLCLK: Message.Msg -= WM_LBUTTONDBLCLK - WM_LBUTTONDOWN; break;
            default: break;
            }
        }
        // While a control is dragged the mouse belongs to the drag.
        if (detail::DragMouseMessage(this, Message))
            return;
        // The hook sees the message after the double-click rewrite and before an automatic drag
        // can swallow it.
        if (globals().mouseHook)
            globals().mouseHook(this, Message);
        // In automatic drag mode a left press starts a drag, which waits for the threshold, and
        // the press is not dispatched. No capture, csClicked or OnMouseDown follows. The designer
        // is exempt.
        if ((Message.Msg == WM_LBUTTONDOWN || Message.Msg == WM_LBUTTONDBLCLK) && dragMode_ == dmAutomatic &&
            dragKind_ == dkDrag && !ComponentState().Contains(csDesigning)) {
            BeginDrag(false);
            return;
        }
        switch (Message.Msg) {
        case WM_LBUTTONDOWN:
        // Kept here, before any handler runs, so WMCancelMode can tell whether a left press is
        // still open.
        case WM_LBUTTONDBLCLK: controlState_ << csLButtonDown; break;
        case WM_LBUTTONUP: controlState_ >> csLButtonDown; break;
        default: break;
        }
    }
    // Non-mouse messages skip everything above and go straight to Dispatch.
    Dispatch(Message);
}

void TControl::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_LBUTTONDOWN: {
        // Each case wraps the raw message in its mouse view so the handler can read the keys and
        // position.
        TWMMouse m(Message);
        WMLButtonDown(m);
        return;
    }
    case WM_LBUTTONDBLCLK: {
        TWMMouse m(Message);
        WMLButtonDblClk(m);
        return;
    }
    case WM_LBUTTONUP: {
        TWMMouse m(Message);
        WMLButtonUp(m);
        return;
    }
    case WM_RBUTTONDOWN: {
        TWMMouse m(Message);
        WMRButtonDown(m);
        return;
    }
    case WM_RBUTTONDBLCLK: {
        TWMMouse m(Message);
        WMRButtonDblClk(m);
        return;
    }
    case WM_RBUTTONUP: {
        TWMMouse m(Message);
        WMRButtonUp(m);
        return;
    }
    case WM_MBUTTONDOWN:
    // The middle double click shares the press handler, which tells the two apart by Msg.
    case WM_MBUTTONDBLCLK: {
        TWMMouse m(Message);
        WMMButtonDown(m);
        return;
    }
    case WM_MBUTTONUP: {
        TWMMouse m(Message);
        WMMButtonUp(m);
        return;
    }
    case WM_MOUSEMOVE: {
        TWMMouse m(Message);
        WMMouseMove(m);
        return;
    }
    case WM_MOUSEWHEEL: {
        TWMMouseWheel m(Message);
        WMMouseWheel(m);
        return;
    }
    case WM_CONTEXTMENU: WMContextMenu(Message); return;
    case WM_CANCELMODE: WMCancelMode(Message); return;
    // The wheel arrives twice: WM_MOUSEWHEEL from the system, then CM_MOUSEWHEEL, which
    // WMMouseWheel sends so the control can decide whether it took it.
    case CM_MOUSEWHEEL: {
        TWMMouseWheel m(Message);
        CMMouseWheel(m);
        return;
    }
    case CM_ENABLEDCHANGED: CMEnabledChanged(Message); return;
    case CM_VISIBLECHANGED: CMVisibleChanged(Message); return;
    case CM_COLORCHANGED: CMColorChanged(Message); return;
    case CM_FONTCHANGED: CMFontChanged(Message); return;
    case CM_PARENTCOLORCHANGED: CMParentColorChanged(Message); return;
    case CM_PARENTFONTCHANGED: CMParentFontChanged(Message); return;
    case CM_PARENTSHOWHINTCHANGED: CMParentShowHintChanged(Message); return;
    case CM_HITTEST: CMHitTest(Message); return;
    case CM_PARENTBIDIMODECHANGED: CMParentBiDiModeChanged(Message); return;
    // Numbers without a handler here reach DefaultHandler, which a descendant may override.
    default: DefaultHandler(Message); return;
    }
}

void TControl::DefaultHandler(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_GETTEXT: {
        // WParam: size of the buffer including the terminating zero.
        auto* buf = reinterpret_cast<char*>(Message.LParam);
        // A null buffer or zero size copies nothing and reports 0 characters.
        if (!buf || Message.WParam == 0) {
            Message.Result = 0;
            return;
        }
        // Leaves room for the terminating zero. For the text "Hello" with WParam 4, "Hel" is
        // copied, zero-terminated, and the result is 3.
        std::size_t n = std::min<std::size_t>(text_.size(), Message.WParam - 1);
        std::memcpy(buf, text_.data(), n);
        buf[n] = '\0';
        Message.Result = static_cast<LRESULT>(n);
        return;
    }
    case WM_GETTEXTLENGTH: Message.Result = static_cast<LRESULT>(text_.size()); return;
    case WM_SETTEXT: {
        auto* s = reinterpret_cast<const char*>(Message.LParam);
        // A null string clears the text. The result 1 reports success.
        text_ = s ? AnsiString(s) : AnsiString();
        Message.Result = 1;
        return;
    }
    // Other messages are left as they are, with Result unchanged.
    default: return;
    }
}

// ---------------------------------------------------------------- tree

void TControl::SetParent(TWinControl* AParent)
{
    if (parent_ == AParent)
        return;
    // A control cannot be its own parent; the parent is left as it was.
    if (static_cast<TControl*>(AParent) == this)
        throw EInvalidOperation(controltext::SControlParentSetToSelf);
    // The control leaves its old parent's list before joining the new one, so it is never a child
    // of two parents.
    if (parent_)
        parent_->RemoveControl(this);
    if (AParent) {
        AParent->InsertControl(this);
        // Anchor rules are taken again against the new parent's client size.
        UpdateAnchorRules();
    }
}

TComponent* TControl::GetParentComponent() const
{
    return parent_;
}

void TControl::SetParentComponent(TComponent* Value)
{
    // A component that is not a windowed control is ignored.
    if (auto* w = dynamic_cast<TWinControl*>(Value))
        SetParent(w);
}

TWinControl* TControl::RootParent() const
{
    const TControl* c = this;
    while (c->parent_)
        c = c->parent_;
    // Null when the topmost ancestor is a window-less control without parent.
    return dynamic_cast<TWinControl*>(const_cast<TControl*>(c));
}

// ---------------------------------------------------------------- bounds

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // Negative sizes become zero before the checks.
    AWidth = std::max(AWidth, 0);
    AHeight = std::max(AHeight, 0);
    // CheckNewSize may clamp the size or refuse it; a refusal leaves the bounds untouched.
    if (!CheckNewSize(AWidth, AHeight))
        return;
    // Unchanged bounds cause no repaint, realignment or OnResize.
    if (ALeft == left_ && ATop == top_ && AWidth == width_ && AHeight == height_)
        return;
    // Invalidates the old area before the fields change, always erasing, so nothing of the old
    // position remains. Invalidate then covers the new area.
    InvalidateControl(visible_, false);
    left_ = ALeft;
    top_ = ATop;
    width_ = AWidth;
    height_ = AHeight;
    // Skipped while AnchorToParent is moving the control, so its own move does not overwrite the
    // rules.
    UpdateAnchorRules();
    Invalidate();
    RequestAlign();
    // OnResize is held back while the component is loading.
    if (!IsLoading())
        Resize();
}

bool TControl::CanResize(int& NewWidth, int& NewHeight)
{
    bool ok = true;
    // The change is allowed unless OnCanResize sets ok to false.
    OnCanResize(this, NewWidth, NewHeight, ok);
    return ok;
}

bool TControl::CheckNewSize(int& NewWidth, int& NewHeight)
{
    // An unchanged size is accepted without asking OnCanResize or applying the constraints.
    if (NewWidth == width_ && NewHeight == height_)
        return true;
    int w = NewWidth, h = NewHeight;
    // The handlers work on copies; the caller's values change only when the method succeeds.
    if (!IsLoading() && !CanResize(w, h))
        return false;
    int minW = constraints_->MinWidth(), minH = constraints_->MinHeight();
    int maxW = constraints_->MaxWidth(), maxH = constraints_->MaxHeight();
    // The handler may change these limits for this one call only; the stored constraints stay as
    // they are.
    OnConstrainedResize(this, minW, minH, maxW, maxH);
    // A maximum of 0 means no limit. The minimum is applied after the maximum, so it wins when
    // they conflict: with max 100, min 150 and a request of 120, the width becomes 150.
    if (maxW > 0)
        w = std::min(w, maxW);
    if (maxH > 0)
        h = std::min(h, maxH);
    NewWidth = std::max(w, minW);
    NewHeight = std::max(h, minH);
    return true;
}

void TControl::SetAutoSize(bool v)
{
    if (autoSize_ == v)
        return;
    autoSize_ = v;
    // Only turning AutoSize on fits the size; turning it off keeps the current size.
    if (v)
        AdjustSize();
}

void TControl::SetBiDiMode(TBiDiMode v)
{
    if (biDiMode_ == v)
        return;
    biDiMode_ = v;
    // An explicit mode ends inheritance from the parent.
    parentBiDiMode_ = false;
    Perform(CM_BIDIMODECHANGED);
}

void TControl::SetParentBiDiMode(bool v)
{
    if (parentBiDiMode_ == v)
        return;
    parentBiDiMode_ = v;
    // Nothing to take while there is no parent or while loading; Loaded is expected to settle it.
    if (parent_ && !IsLoading())
        Perform(CM_PARENTBIDIMODECHANGED);
}

void TControl::CMParentBiDiModeChanged(TMessage&)
{
    if (!parentBiDiMode_ || !parent_)
        return;
    SetBiDiMode(parent_->BiDiMode());
    // SetBiDiMode cleared the flag, so it is set again: the value came from the parent.
    parentBiDiMode_ = true;
}

TRect TControl::GetClientRect() const
{
    return Rect(0, 0, width_, height_);
}

void TControl::SetClientWidth(int v)
{
    // Keeps the border: with width 100 and client width 96, setting the client width to 200 gives
    // a width of 204.
    SetWidth(v + (width_ - ClientWidth()));
}

void TControl::SetClientHeight(int v)
{
    SetHeight(v + (height_ - ClientHeight()));
}

TPoint TControl::ClientOrigin() const
{
    // A control without a parent is top-level, and its Left and Top are its place on the screen.
    if (!parent_)
        return {left_, top_};
    TPoint p = parent_->ClientOrigin();
    return {p.X + left_, p.Y + top_};
}

TPoint TControl::ClientToScreen(TPoint p) const
{
    TPoint o = ClientOrigin();
    return {p.X + o.X, p.Y + o.Y};
}

TPoint TControl::ScreenToClient(TPoint p) const
{
    TPoint o = ClientOrigin();
    return {p.X - o.X, p.Y - o.Y};
}

void TControl::SetAlign(TAlign v)
{
    if (align_ == v)
        return;
    TAlign old = align_;
    align_ = v;
    // Setting an alignment replaces the anchors with those that fit it.
    anchors_ = AnchorAlign(v);
    if (old != alNone || v != alNone)
        RequestAlign();
}

void TControl::SetAnchors(TAnchors v)
{
    if (anchors_ == v)
        return;
    anchors_ = v;
    UpdateAnchorRules();
}

void TControl::UpdateAnchorRules()
{
    // Skipped during AnchorToParent's own move and while loading; Loaded takes the rules once the
    // control is read.
    if (anchorMove_ || IsLoading())
        return;
    // Left-top anchors need no rule. A zero parent size marks the rules as absent, so
    // AnchorToParent does nothing.
    if (anchors_ == TAnchors{akLeft, akTop} || !parent_) {
        originalParentSize_ = {0, 0};
        return;
    }
    // Left and right: keep the width's margin. Right only: keep the left edge's distance from the
    // parent's right. Neither: keep the centre.
    if (anchors_.Contains(akRight))
        anchorRules_.X = anchors_.Contains(akLeft) ? width_ : left_;
    else
        anchorRules_.X = left_ + width_ / 2;
    if (anchors_.Contains(akBottom))
        anchorRules_.Y = anchors_.Contains(akTop) ? height_ : top_;
    else
        anchorRules_.Y = top_ + height_ / 2;
    // The parent's client size is stored with the rules; AnchorToParent measures growth against
    // it.
    TRect pr = parent_->ClientRect();
    originalParentSize_ = {pr.Width(), pr.Height()};
}

void TControl::AnchorToParent()
{
    // A zero stored size means there are no rules, and it also keeps MulDiv below from dividing by
    // zero.
    if (!parent_ || originalParentSize_.X == 0 || originalParentSize_.Y == 0)
        return;
    TRect pr = parent_->ClientRect();
    const int px = pr.Width(), py = pr.Height();
    int l = left_, t = top_, w = width_, h = height_;
    if (anchors_.Contains(akRight)) {
        // With a parent 400 wide and a control at left 50, width 100, anchored left and right, the
        // rule is 100. At a parent width of 500, w = 500 - (400 - 100) = 200.
        if (anchors_.Contains(akLeft))
            w = px - (originalParentSize_.X - anchorRules_.X);
        else
            l = px - (originalParentSize_.X - anchorRules_.X);
    } else if (!anchors_.Contains(akLeft)) {
        // The centre scales with the parent: with rule 100 (left 50 + 100 / 2), a parent growing
        // from 400 to 500 gives MulDiv(100, 500, 400) - 50 = 75.
        l = MulDiv(anchorRules_.X, px, originalParentSize_.X) - w / 2;
    }
    if (anchors_.Contains(akBottom)) {
        if (anchors_.Contains(akTop))
            h = py - (originalParentSize_.Y - anchorRules_.Y);
        else
            t = py - (originalParentSize_.Y - anchorRules_.Y);
    } else if (!anchors_.Contains(akTop)) {
        t = MulDiv(anchorRules_.Y, py, originalParentSize_.Y) - h / 2;
    }
    // The guard clears the flag even if SetBounds throws, so later bounds changes record rules
    // again.
    anchorMove_ = true;
    TScopeExit done([this] { anchorMove_ = false; });
    SetBounds(l, t, w, h);
}

void TControl::RequestAlign()
{
    // The parent places its aligned and anchored children; a control without a parent has nothing
    // to ask.
    if (parent_)
        parent_->AlignControl(this);
}

void TControl::Resize()
{
    OnResize(this);
}

// ---------------------------------------------------------------- state

void TControl::SetVisible(bool v)
{
    if (visible_ == v)
        return;
    // VisibleChanging runs while the old value still holds. The message carries the new value in
    // WParam, and the parent then re-aligns, since a hidden control may give up its space.
    VisibleChanging();
    visible_ = v;
    Perform(CM_VISIBLECHANGED, v ? 1 : 0);
    RequestAlign();
}

void TControl::SetEnabled(bool v)
{
    if (enabled_ == v)
        return;
    enabled_ = v;
    Perform(CM_ENABLEDCHANGED);
}

AnsiString TControl::GetText() const
{
    auto* self = const_cast<TControl*>(this);
    // Once a window exists, the text goes through messages so that a descendant answering
    // WM_GETTEXT is asked. The length is asked first, the buffer holds one more for the
    // terminator, and it is cut to the count returned, clamped to 0..len.
    if (auto* w = dynamic_cast<TWinControl*>(self); w && w->HandleAllocated()) {
        auto len = static_cast<std::size_t>(std::max<LRESULT>(self->Perform(WM_GETTEXTLENGTH), 0));
        std::string buf(len + 1, '\0');
        LRESULT got = self->Perform(WM_GETTEXT, len + 1, reinterpret_cast<LPARAM>(buf.data()));
        buf.resize(static_cast<std::size_t>(std::clamp<LRESULT>(got, 0, static_cast<LRESULT>(len))));
        return buf;
    }
    return text_;
}

void TControl::SetText(const AnsiString& v)
{
    // Unchanged text sends neither WM_SETTEXT nor CM_TEXTCHANGED.
    if (GetText() == v)
        return;
    if (auto* w = dynamic_cast<TWinControl*>(this); w && w->HandleAllocated())
        Perform(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(v.c_str()));
    else
        text_ = v;
    Perform(CM_TEXTCHANGED);
}

void TControl::SetColor(TColor v)
{
    if (color_ == v)
        return;
    color_ = v;
    // An explicit colour ends inheritance from the parent.
    parentColor_ = false;
    Perform(CM_COLORCHANGED);
}

void TControl::SetFont(TFont* v)
{
    font_->Assign(v);
}

void TControl::FontChanged(TObject*)
{
    // Any change of the control's own font ends inheritance, including a copy from the parent;
    // CMParentFontChanged sets the flag back afterwards.
    parentFont_ = false;
    Perform(CM_FONTCHANGED);
}

void TControl::SetParentColor(bool v)
{
    if (parentColor_ == v)
        return;
    parentColor_ = v;
    if (parent_ && !IsLoading())
        Perform(CM_PARENTCOLORCHANGED);
}

void TControl::SetParentFont(bool v)
{
    if (parentFont_ == v)
        return;
    parentFont_ = v;
    if (parent_ && !IsLoading())
        Perform(CM_PARENTFONTCHANGED);
}

void TControl::SetShowHint(bool v)
{
    if (showHint_ == v)
        return;
    showHint_ = v;
    // An explicit hint setting ends inheritance from the parent.
    parentShowHint_ = false;
    Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetParentShowHint(bool v)
{
    if (parentShowHint_ == v)
        return;
    parentShowHint_ = v;
    if (parent_ && !IsLoading())
        Perform(CM_PARENTSHOWHINTCHANGED);
}

void TControl::SetCursor(TCursor v)
{
    if (cursor_ == v)
        return;
    cursor_ = v;
    Perform(CM_CURSORCHANGED);
    UpdateMouseCursor();
}

void TControl::SetPopupMenu(TComponent* v)
{
    if (popupMenu_ == v)
        return;
    // Free notification moves from the old menu to the new one, so a destroyed menu clears
    // popupMenu_ in Notification.
    if (popupMenu_)
        popupMenu_->RemoveFreeNotification(this);
    popupMenu_ = v;
    if (v)
        v->FreeNotification(this);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation)
{
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == popupMenu_)
        popupMenu_ = nullptr;
    // Losing the action drops the link and the csActionClient style through SetAction.
    if (Operation == opRemove && actionLink_ && AComponent == actionLink_->Action())
        SetAction(nullptr);
}

// ---------------------------------------------------------------- action

TBasicAction* TControl::Action() const
{
    return actionLink_ ? actionLink_->Action() : nullptr;
}

void TControl::SetAction(TBasicAction* Value)
{
    TBasicAction* old = Action();
    if (old == Value)
        return;
    // The old action no longer needs to tell this control when it is destroyed.
    if (old)
        old->RemoveFreeNotification(this);
    if (!Value) {
        // No action: the link is destroyed and the control no longer counts as an action client.
        actionLink_.reset();
        controlStyle_ >> csActionClient;
        return;
    }
    controlStyle_ << csActionClient;
    // An existing link is reused for the new action.
    if (!actionLink_)
        actionLink_ = CreateActionLink();
    actionLink_->SetAction(Value);
    // Later changes of the action are copied in full (CheckDefaults false). The check skips a link
    // left without an action.
    actionLink_->OnChange = [this](TObject*) {
        if (actionLink_ && actionLink_->Action())
            ActionChange(actionLink_->Action(), false);
    };
    // While the action itself is still loading, values the control already has are kept.
    ActionChange(Value, Value->IsLoading());
    Value->FreeNotification(this);
}

std::unique_ptr<TControlActionLink> TControl::CreateActionLink()
{
    return std::make_unique<TControlActionLink>(this);
}

void TControl::ActionChange(TObject* Sender, bool CheckDefaults)
{
    // Only a custom action carries caption, hint and handler; other actions change nothing.
    auto* a = dynamic_cast<TCustomAction*>(Sender);
    if (!a)
        return;
    // Under CheckDefaults, the caption is taken only when it is empty or equals Name, a default
    // caption.
    if (!CheckDefaults || Caption().empty() || Caption() == Name())
        SetCaption(a->Caption());
    // Under CheckDefaults, the action's enabled state replaces only an enabled control; a control
    // disabled on its own stays disabled.
    if (!CheckDefaults || Enabled())
        SetEnabled(a->Enabled());
    if (!CheckDefaults || hint_.empty())
        SetHint(a->Hint());
    if (!CheckDefaults || !OnClick)
        OnClick = a->OnExecute();
}

bool TControl::IsCaptionStored() const
{
    // A property is written unless the link reports it as taken from the action.
    return !actionLink_ || !actionLink_->IsCaptionLinked();
}

bool TControl::IsEnabledStored() const
{
    return !actionLink_ || !actionLink_->IsEnabledLinked();
}

bool TControl::IsHintStored() const
{
    return !actionLink_ || !actionLink_->IsHintLinked();
}

bool TControl::IsOnClickStored() const
{
    return !actionLink_ || !actionLink_->IsOnExecuteLinked();
}

void TControl::Loaded()
{
    TComponent::Loaded();
    UpdateAnchorRules();
}

// ---------------------------------------------------------------- painting

void TControl::InvalidateControl(bool IsVisible, bool IsOpaque)
{
    // Nothing to repaint while hidden, without a parent, or while the parent has no window.
    if (!IsVisible || !parent_ || !parent_->HandleAllocated())
        return;
    TRect r = BoundsRect();
    // A control that is not opaque has its background erased, so what lies beneath shows through.
    parent_->InvalidateRect(&r, !IsOpaque);
}

void TControl::Invalidate()
{
    InvalidateControl(visible_, controlStyle_.Contains(csOpaque));
}

void TControl::Update()
{
    // A control paints through its parent's window, so the parent paints what is invalid.
    if (parent_)
        parent_->Update();
}

void TControl::Repaint()
{
    if (!visible_ || !parent_ || !parent_->HandleAllocated())
        return;
    Invalidate();
    Update();
}

// The origin moves to the control's top-left and clipping is set to its size, so drawing at (0, 0)
// lands on the control and cannot spill onto its siblings.
HDC TControl::GetDeviceContext()
{
    if (!parent_)
        throw EInvalidOperation(Format(controltext::SParentRequired, Name().c_str()));
    HDC dc = parent_->GetDeviceContext();
    if (dc) {
        MoveWindowOrg(dc, left_, top_);
        IntersectClipRect(dc, 0, 0, width_, height_);
    }
    return dc;
}

void TControl::SetZOrder(bool TopMost)
{
    if (!parent_)
        return;
    parent_->SetChildZOrder(this, TopMost);
    // The control now covers or uncovers its siblings, so its area is repainted without erasing.
    InvalidateControl(visible_, true);
}

// ---------------------------------------------------------------- mouse

bool TControl::MouseCapture() const
{
    // Goes through GetCaptureControl, so a window-less control that captured through its parent is
    // recognised.
    return GetCaptureControl() == this;
}

void TControl::SetMouseCapture(bool v)
{
    if (MouseCapture() == v)
        return;
    SetCaptureControl(v ? this : nullptr);
}

void TControl::Click()
{
    // The action's own handler runs through the action, with the action
    // as sender; a handler of the control's own goes first.
    auto* a = actionLink_ ? actionLink_->CustomAction() : nullptr;
    // The action runs when the control has no OnClick or its OnClick is the action's own handler;
    // any other handler runs instead of the action.
    if (a && (!OnClick || OnClick == a->OnExecute()))
        actionLink_->Execute();
    else
        OnClick(this);
}

void TControl::DblClick()
{
    OnDblClick(this);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y)
{
    OnMouseMove(this, Shift, X, Y);
}

void TControl::DoMouseDown(TWMMouse& Message, TMouseButton Button, TShiftState Shift)
{
    // csNoStdEvents suppresses the mouse events. The keys held in the message are added to Shift,
    // which carries ssDouble for double clicks.
    if (!controlStyle_.Contains(csNoStdEvents))
        MouseDown(Button, KeysToShiftState(Message.Keys) + Shift, Message.XPos, Message.YPos);
}

void TControl::DoMouseUp(TWMMouse& Message, TMouseButton Button)
{
    if (!controlStyle_.Contains(csNoStdEvents))
        MouseUp(Button, KeysToShiftState(Message.Keys), Message.XPos, Message.YPos);
}

bool TControl::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos)
{
    bool handled = false;
    // When OnMouseWheel handles the turn, the accumulator is left untouched.
    OnMouseWheel(this, Shift, WheelDelta, MousePos, handled);
    if (handled)
        return true;
    // Whole notches only; a partial turn waits for the rest.
    wheelAccumulator_ += WheelDelta;
    // Two turns of half a WHEEL_DELTA each give one notch on the second. The loop stops at the
    // first handled notch, and the rest stays for later. A negative sum scrolls down.
    while (!handled && std::abs(wheelAccumulator_) >= WHEEL_DELTA) {
        if (wheelAccumulator_ < 0) {
            wheelAccumulator_ += WHEEL_DELTA;
            handled = DoMouseWheelDown(Shift, MousePos);
        } else {
            wheelAccumulator_ -= WHEEL_DELTA;
            handled = DoMouseWheelUp(Shift, MousePos);
        }
    }
    return handled;
}

bool TControl::DoMouseWheelDown(TShiftState Shift, TPoint MousePos)
{
    bool handled = false;
    OnMouseWheelDown(this, Shift, MousePos, handled);
    return handled;
}

bool TControl::DoMouseWheelUp(TShiftState Shift, TPoint MousePos)
{
    bool handled = false;
    OnMouseWheelUp(this, Shift, MousePos, handled);
    return handled;
}

void TControl::DoContextPopup(TPoint MousePos, bool& Handled)
{
    OnContextPopup(this, MousePos, Handled);
}

bool TControl::ShowPopupMenu(TPoint ScreenPos)
{
    // False when there is no menu or no handler has been installed.
    if (!popupMenu_ || !globals().popupHandler)
        return false;
    return globals().popupHandler(popupMenu_, this, ScreenPos);
}

void TControl::WMLButtonDown(TWMMouse& Message)
{
    DefaultHandler(Message);
    // Capturing makes the button release arrive even outside the control. csClicked marks the
    // press that WMLButtonUp turns into a click.
    if (controlStyle_.Contains(csCaptureMouse))
        SetMouseCapture(true);
    if (controlStyle_.Contains(csClickEvents))
        controlState_ << csClicked;
    DoMouseDown(Message, mbLeft, {});
}

void TControl::WMLButtonDblClk(TWMMouse& Message)
{
    DefaultHandler(Message);
    if (controlStyle_.Contains(csCaptureMouse))
        SetMouseCapture(true);
    // A double click raises DblClick but does not set csClicked, so the release that follows
    // raises no Click.
    if (controlStyle_.Contains(csClickEvents))
        DblClick();
    DoMouseDown(Message, mbLeft, {ssDouble});
}

void TControl::WMLButtonUp(TWMMouse& Message)
{
    DefaultHandler(Message);
    // Releases the capture that the press took.
    if (controlStyle_.Contains(csCaptureMouse))
        SetMouseCapture(false);
    if (controlState_.Contains(csClicked)) {
        controlState_ >> csClicked;
        // A click counts only when the button comes up over the control.
        if (PtInRect(ClientRect(), msgPos(Message)))
            Click();
    }
    DoMouseUp(Message, mbLeft);
}

void TControl::WMRButtonDown(TWMMouse& Message)
{
    DefaultHandler(Message);
    DoMouseDown(Message, mbRight, {});
}

void TControl::WMRButtonDblClk(TWMMouse& Message)
{
    DefaultHandler(Message);
    DoMouseDown(Message, mbRight, {ssDouble});
}

void TControl::WMRButtonUp(TWMMouse& Message)
{
    DefaultHandler(Message);
    DoMouseUp(Message, mbRight);
}

void TControl::WMMButtonDown(TWMMouse& Message)
{
    DefaultHandler(Message);
    // ssDouble tells a middle double click from a press, since both arrive here.
    DoMouseDown(Message, mbMiddle, Message.Msg == WM_MBUTTONDBLCLK ? TShiftState{ssDouble} : TShiftState{});
}

void TControl::WMMButtonUp(TWMMouse& Message)
{
    DefaultHandler(Message);
    DoMouseUp(Message, mbMiddle);
}

void TControl::WMMouseMove(TWMMouse& Message)
{
    DefaultHandler(Message);
    if (!controlStyle_.Contains(csNoStdEvents))
        MouseMove(KeysToShiftState(Message.Keys), Message.XPos, Message.YPos);
}

void TControl::WMMouseWheel(TWMMouseWheel& Message)
{
    TMessage& m = Message;
    // Re-sent as CM_MOUSEWHEEL through Perform so hooks and overrides see it; a result of 0 means
    // nobody took it, and the default runs.
    Message.Result = Perform(CM_MOUSEWHEEL, m.WParam, m.LParam);
    if (Message.Result == 0)
        DefaultHandler(Message);
}

void TControl::CMMouseWheel(TWMMouseWheel& Message)
{
    TShiftState shift = KeysToShiftState(Message.Keys);
    // A result of 1 tells WMMouseWheel the turn was taken.
    Message.Result = DoMouseWheel(shift, Message.WheelDelta, TPoint{Message.XPos, Message.YPos}) ? 1 : 0;
}

void TControl::WMContextMenu(TMessage& Message)
{
    // A nonzero result means another handler already showed a menu for this message.
    if (Message.Result != 0)
        return;
    TPoint screen{LParamX(Message.LParam), LParamY(Message.LParam)};
    // (-1, -1): opened from the keyboard, at no mouse position.
    const bool fromKeyboard = screen.X == -1 && screen.Y == -1;
    // OnContextPopup receives (-1, -1) for a keyboard request rather than a converted screen
    // point.
    TPoint local = fromKeyboard ? TPoint{-1, -1} : ScreenToClient(screen);
    bool handled = false;
    DoContextPopup(local, handled);
    if (handled) {
        Message.Result = 1;
        return;
    }
    // A menu opened from the keyboard appears at the control's top-left on the screen.
    if (ShowPopupMenu(fromKeyboard ? ClientToScreen({0, 0}) : screen)) {
        Message.Result = 1;
        return;
    }
    DefaultHandler(Message);
}

void TControl::WMCancelMode(TMessage& Message)
{
    DefaultHandler(Message);
    if (MouseCapture()) {
        SetMouseCapture(false);
        // A left press still open gets a release at (-1, -1). That lies outside the client rect,
        // so csClicked is cleared and OnMouseUp raised, but no Click. The release passes through
        // WndProc, which clears csLButtonDown.
        if (controlState_.Contains(csLButtonDown))
            Perform(WM_LBUTTONUP, 0, PointToLParam(-1, -1));
    } else {
        // Without the capture, no release is sent; the press is simply forgotten.
        controlState_ >> csLButtonDown;
    }
}

// ---------------------------------------------------------------- notifications

void TControl::CMEnabledChanged(TMessage&)
{
    Invalidate();
}

void TControl::CMVisibleChanged(TMessage&)
{
    // The area is always repainted, whether the control was shown or hidden, and erased unless it
    // is now visible and opaque.
    InvalidateControl(true, visible_ && controlStyle_.Contains(csOpaque));
}

void TControl::CMColorChanged(TMessage&)
{
    Invalidate();
}

void TControl::CMFontChanged(TMessage&)
{
    Invalidate();
}

void TControl::CMParentColorChanged(TMessage& Message)
{
    if (!parentColor_)
        return;
    // A nonzero WParam means the colour comes in LParam; otherwise it is read from the parent. The
    // flag is set again because SetColor cleared it.
    if (Message.WParam != 0)
        SetColor(static_cast<TColor>(Message.LParam));
    else if (parent_)
        SetColor(parent_->Color());
    parentColor_ = true;
}

void TControl::CMParentFontChanged(TMessage& Message)
{
    if (!parentFont_)
        return;
    // A nonzero WParam means LParam points to the font to copy; otherwise the parent's font is
    // used.
    if (Message.WParam != 0)
        SetFont(reinterpret_cast<TFont*>(Message.LParam));
    else if (parent_)
        SetFont(parent_->Font());
    parentFont_ = true;
}

void TControl::CMParentShowHintChanged(TMessage&)
{
    if (!parentShowHint_ || !parent_)
        return;
    // SetShowHint clears the flag, so it is set again after taking the parent's value.
    SetShowHint(parent_->ShowHint());
    parentShowHint_ = true;
}

void TControl::CMHitTest(TMessage& Message)
{
    // The whole area counts as client for hit tests; descendants may answer otherwise.
    Message.Result = HTCLIENT;
}

} // namespace platform
