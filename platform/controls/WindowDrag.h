#pragma once
// Moving and sizing a child window with the mouse, as a press on what its
// hit test calls its caption or its frame starts: the hit code of the press
// decides which edges follow the mouse until the button is released.

#include "platform/gdi/Geometry.h"

namespace platform {

struct TWindowDrag {
    int Hit = 0;  // the hit code of the press; 0 while no drag runs
    TPoint Start; // the press, in screen coordinates
    TRect Bounds; // the window's bounds at the press
    bool Active() const { return Hit != 0; }
};

// HTCAPTION (a move) or one of the sizing codes HTLEFT .. HTBOTTOMRIGHT.
bool IsDragHit(int Hit);
// The window's bounds with the mouse at Screen: a move shifts them, a size
// moves the edges of the hit code; an edge never passes the opposite one.
TRect DraggedBounds(const TWindowDrag& Drag, TPoint Screen);

} // namespace platform
