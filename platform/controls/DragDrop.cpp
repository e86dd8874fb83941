/*
 * Runs one drag at a time, kept in a single shared state and driven by the mouse messages that
 * reach the source control. BeginDrag records the source, its drag object and the start point,
 * then captures the mouse. DragMouseMessage turns a move past the threshold into an active drag
 * and asks the control under the mouse with enter, move and leave queries. The drag ends on left
 * release (drop) or on right press (cancel). finish clears the state before it raises any event,
 * so a handler that starts or ends a drag sees no stale source.
 */
#include "platform/controls/DragDrop.h"

#include "platform/controls/MouseInput.h"
#include "platform/controls/WinControl.h"
#include "platform/rtl/ExceptionHandoff.h"

#include <memory>

namespace platform {
namespace {

// active turns true once the mouse passes the threshold, or at once for an Immediate start. target
// and accepted hold the last control asked and its answer.
struct DragState {
    TControl* source = nullptr;
    TDragObject* object = nullptr;    // what the events carry as Source (when not the control)
    std::unique_ptr<TDragObject> own; // made here when OnStartDrag gave none
    TPoint start;                     // screen
    int threshold = DefaultDragThreshold;
    bool active = false;
    TControl* target = nullptr;
    bool accepted = false;
    TPoint last; // screen
};

DragState& drag()
{
    static DragState s;
    return s;
}

// Where the mouse was last seen by a control (screen): where a drag that
// code starts begins.
TPoint& lastMouse()
{
    static TPoint p;
    return p;
}

// The Source that events carry: the dragged control itself when the object was made for a control,
// otherwise the object OnStartDrag gave.
TObject* sourceObject()
{
    auto& d = drag();
    if (auto* dc = dynamic_cast<TDragControlObject*>(d.object))
        return dc->Control;
    return d.object;
}

// The control under a screen point of the source's top-level window.
TControl* findTarget(TPoint screen)
{
    TControl* src = drag().source;
    TWinControl* root = src ? src->RootParent() : nullptr;
    if (!root)
        return nullptr;
    // Moves the point into the root's frame, e.g. screen (130, 90) over a root at (100, 50) gives
    // (30, 40). Points outside its bounds find no target.
    const TPoint p{screen.X - root->Left(), screen.Y - root->Top()};
    if (p.X < 0 || p.Y < 0 || p.X >= root->Width() || p.Y >= root->Height())
        return nullptr;
    return ControlAtPoint(root, p, false);
}

bool askTarget(TControl* target, TPoint screen, TDragState state)
{
    const TPoint p = target->ScreenToClient(screen);
    bool accept = false;
    target->DragOver(sourceObject(), p.X, p.Y, state, accept);
    return accept;
}

void showCursor(bool accept)
{
    TControl* src = drag().source;
    TWinControl* root = src ? src->RootParent() : nullptr;
    if (root && root->Surface())
        root->Surface()->SetSurfaceCursor(accept ? src->DragCursor() : crNoDrop);
}

void moveTo(TPoint screen)
{
    auto& d = drag();
    d.last = screen;
    TControl* t = findTarget(screen);
    // A new target tells the old one it is left and asks the new one with dsDragEnter; the same
    // target gets dsDragMove. A null target leaves accepted false, so the cursor shows no-drop.
    if (t != d.target) {
        if (d.target)
            askTarget(d.target, screen, dsDragLeave);
        d.target = t;
        d.accepted = t && askTarget(t, screen, dsDragEnter);
    } else if (t) {
        d.accepted = askTarget(t, screen, dsDragMove);
    }
    showCursor(d.accepted);
}

void finish(bool drop)
{
    auto& d = drag();
    if (!d.source)
        return;
    TControl* source = d.source;
    // Only a drop on a target that accepted is delivered; otherwise an active drag's last target
    // hears dsDragLeave.
    TControl* target = drop && d.active && d.accepted ? d.target : nullptr;
    TControl* left = !target && d.active ? d.target : nullptr;
    const TPoint at = d.last;
    TObject* src = sourceObject();
    // The owned object moves into a local so it stays valid as Source through the events below,
    // even though the state is reset first.
    std::unique_ptr<TDragObject> own = std::move(d.own);
    d = DragState{};
    if (GetCaptureControl() == source)
        SetCaptureControl(nullptr);
    if (TWinControl* root = source->RootParent(); root && root->Surface())
        root->Surface()->SetSurfaceCursor(source->Cursor());
    if (left) {
        const TPoint p = left->ScreenToClient(at);
        bool accept = false;
        left->DragOver(src, p.X, p.Y, dsDragLeave, accept);
    }
    int x = 0, y = 0;
    if (target) {
        const TPoint p = target->ScreenToClient(at);
        x = p.X;
        y = p.Y;
        target->DragDrop(src, x, y);
    }
    // Runs in every case, with a null target and 0, 0 when nothing took the drop.
    source->DoEndDrag(target, x, y);
}

} // namespace

TControl* DragSource()
{
    return drag().source;
}

bool DragActive()
{
    return drag().source && drag().active;
}

TControl* DragTarget()
{
    return drag().target;
}

namespace detail {

void BeginDrag(TControl* Control, bool Immediate, int Threshold)
{
    auto& d = drag();
    if (d.source || !Control)
        return;
    d.source = Control;
    // A negative threshold means the default.
    d.threshold = Threshold < 0 ? DefaultDragThreshold : Threshold;
    TDragObject* obj = nullptr;
    Control->DoStartDrag(obj);
    // OnStartDrag may call EndDrag, which resets the source.
    if (d.source != Control)
        return; // ended from OnStartDrag
    if (!obj) {
        d.own = std::make_unique<TDragControlObject>(Control);
        obj = d.own.get();
    }
    d.object = obj;
    d.start = d.last = lastMouse();
    SetCaptureControl(Control);
    if (Immediate) {
        d.active = true;
        moveTo(d.last);
    }
}

void EndDrag(TControl* Control, bool Drop)
{
    if (drag().source == Control)
        finish(Drop);
}

bool DragMouseMessage(TControl* Control, TMessage& Message)
{
    auto& d = drag();
    // A wheel message keeps the last point seen instead of converting its LParam.
    const TPoint screen = Message.Msg == WM_MOUSEWHEEL
                              ? lastMouse()
                              : Control->ClientToScreen({LParamX(Message.LParam), LParamY(Message.LParam)});
    lastMouse() = screen;
    // Every control's mouse message updates lastMouse, so a drag begun later starts where the
    // mouse was. Only the source's messages are taken.
    if (!d.source || Control != d.source)
        return false;
    switch (Message.Msg) {
    case WM_MOUSEMOVE:
        if (!d.active) {
            // Both offsets must be under the threshold to stay pending: with 5, a move of (4, -3)
            // is swallowed.
            if (std::abs(screen.X - d.start.X) < d.threshold && std::abs(screen.Y - d.start.Y) < d.threshold)
                return true;
            d.active = true;
        }
        moveTo(screen);
        return true;
    case WM_LBUTTONUP:
        // Stores the release point so finish uses it even when the drag never became active.
        d.last = screen;
        if (d.active)
            moveTo(screen);
        finish(true);
        return true;
    case WM_RBUTTONDOWN: finish(false); return true;
    // Every other mouse message is swallowed while the drag lasts.
    default: return true;
    }
}

void DragControlGone(TControl* Control)
{
    auto& d = drag();
    // A vanished target is only forgotten. A vanished source drops the whole drag with no events,
    // and the owned object is freed when this scope ends.
    if (d.target == Control)
        d.target = nullptr, d.accepted = false;
    if (d.source == Control) {
        std::unique_ptr<TDragObject> own = std::move(d.own);
        d = DragState{};
    }
}

} // namespace detail
} // namespace platform
