/*
 * Works out where a child window goes while the mouse drags it. The mouse's offset from the press
 * is applied to the bounds saved at the press: a move shifts every edge, and a size moves only the
 * edges its hit code names.
 */
#include "platform/controls/WindowDrag.h"

#include "platform/win/MessageIds.h"

#include <algorithm>

namespace platform {

namespace {

// The edges each sizing code moves, from HTLEFT on: left, top, right, bottom.
struct Edges {
    bool Left, Top, Right, Bottom;
};
constexpr Edges kSizingEdges[] = {
    {true, false, false, false}, // HTLEFT
    {false, false, true, false}, // HTRIGHT
    {false, true, false, false}, // HTTOP
    {true, true, false, false},  // HTTOPLEFT
    {false, true, true, false},  // HTTOPRIGHT
    {false, false, false, true}, // HTBOTTOM
    {true, false, false, true},  // HTBOTTOMLEFT
    {false, false, true, true},  // HTBOTTOMRIGHT
};

} // namespace

bool IsDragHit(int Hit)
{
    return Hit == HTCAPTION || (Hit >= HTLEFT && Hit <= HTBOTTOMRIGHT);
}

TRect DraggedBounds(const TWindowDrag& Drag, TPoint Screen)
{
    const int dx = Screen.X - Drag.Start.X;
    const int dy = Screen.Y - Drag.Start.Y;
    TRect r = Drag.Bounds;
    if (Drag.Hit == HTCAPTION) {
        r.Left += dx;
        r.Right += dx;
        r.Top += dy;
        r.Bottom += dy;
        return r;
    }
    if (!IsDragHit(Drag.Hit))
        return r;
    // Indexing from HTLEFT needs the table's rows in the same order as the codes. The IsDragHit
    // check above keeps the index in range.
    const Edges e = kSizingEdges[Drag.Hit - HTLEFT];
    if (e.Left)
        r.Left = std::min(r.Left + dx, r.Right);
    if (e.Right)
        r.Right = std::max(r.Right + dx, r.Left);
    if (e.Top)
        r.Top = std::min(r.Top + dy, r.Bottom);
    if (e.Bottom)
        r.Bottom = std::max(r.Bottom + dy, r.Top);
    return r;
}

} // namespace platform
