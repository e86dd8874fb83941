#pragma once
// Dragging a control onto another inside the program. A drag starts with
// BeginDrag (or by itself on a left press of a control whose DragMode is
// dmAutomatic: the press then raises no mouse event); OnStartDrag may give a
// drag object of its own. Once the mouse has moved beyond the threshold,
// the control under the mouse is asked through OnDragOver (dsDragEnter,
// dsDragMove, dsDragLeave) whether it takes the drop; releasing the button
// over a control that accepted runs its OnDragDrop, and the source's
// OnEndDrag runs in every case (target null when nothing took it). While
// the drag lasts, the mouse belongs to it: controls see no mouse messages.
// The Source of the events is the dragged control, or the drag object that
// OnStartDrag made.

#include "platform/controls/Control.h"

namespace platform {

class TDragObject : public TObject {
public:
    ~TDragObject() override = default;
};

// The drag object made for a control when OnStartDrag gives none.
class TDragControlObject : public TDragObject {
public:
    explicit TDragControlObject(TControl* c) : Control(c) {}
    TControl* Control;
};

// Pixels the mouse moves before a drag started without Immediate begins.
inline constexpr int DefaultDragThreshold = 5;

// The control being dragged (null when none).
TControl* DragSource();
bool DragActive();
// The control under the mouse that is asked about the drop (null when none).
TControl* DragTarget();

namespace detail {
void BeginDrag(TControl* Control, bool Immediate, int Threshold);
void EndDrag(TControl* Control, bool Drop);
// A mouse message that reached a control: true when the drag took it.
bool DragMouseMessage(TControl* Control, TMessage& Message);
// The control goes away.
void DragControlGone(TControl* Control);
} // namespace detail

} // namespace platform
