#pragma once
// Window regions of child windows: the part of its rectangle a window
// really covers. Painting is clipped to it, mouse input outside it goes to
// whatever lies below, and an empty region hides the window. Regions are in
// the window's own coordinates (its top-left corner is (0, 0)). A top-level
// window keeps its rectangle.

#include "platform/gdi/Region.h"
#include "platform/win/Messages.h"

namespace platform {

// Gives the window the region, which belongs to the window from then on
// (null: the whole rectangle again). With Redraw the window is told by
// WM_WINDOWPOSCHANGED, so that what its old and new shapes cover is
// painted again. 0 when the window does not exist (the region is freed).
int SetWindowRgn(HWND Wnd, HRGN Rgn, bool Redraw);
// Copies the window's region into Rgn: the region's kind, or RGN_ERROR
// when the window has none.
int GetWindowRgn(HWND Wnd, HRGN Rgn);
// The window's region, or null for the whole rectangle.
const TRegion* WindowRegion(HWND Wnd);
// Whether the window covers its point (X, Y): inside its region, or
// anywhere when it has none.
bool WindowRegionHolds(HWND Wnd, int X, int Y);
// The window goes: its region with it.
void DropWindowRegion(HWND Wnd);

} // namespace platform
