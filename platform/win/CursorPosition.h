#pragma once
// Where the mouse cursor is on the screen, and the rectangle it is kept in.
// The position follows the mouse input that our windows receive; a point
// outside the clip rectangle arrives where the cursor stops, at its edge.
// On a real display SetCursorPos (and a move stopped at the clip's edge)
// also moves the pointer itself; on the offscreen platform of the tests the
// position and the clip are ours alone, for the tests to read.

#include "platform/gdi/Geometry.h"

namespace platform {

// The cursor's position in screen coordinates; false when there is none.
bool GetCursorPos(TPoint& Point);
// Moves the cursor (into the clip rectangle when one is set).
bool SetCursorPos(int X, int Y);
// Keeps the cursor inside Rect (screen coordinates, right and bottom
// exclusive) and moves it in when it is outside; null frees it. An empty
// rectangle frees it too.
bool ClipCursor(const TRect* Rect);
// The rectangle the cursor is kept in: the clip, or the whole screen.
bool GetClipCursor(TRect& Rect);
// Whether a clip rectangle is set.
bool CursorClipped();

// The input side: the mouse went to Screen. Returns where the cursor is
// now (Screen, or the nearest point inside the clip rectangle).
TPoint CursorMovedTo(TPoint Screen);
// Forgets the position and the clip (tests).
void ResetCursorState();

} // namespace platform
