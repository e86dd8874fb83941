#pragma once
// The raised and lowered rings of panels and bevels: Width rings, the top
// and left sides in TopColor, the bottom and right in BottomColor; Rect
// shrinks to the inside.

#include "platform/controls/StdControlTypes.h"
#include "platform/gdi/Canvas.h"

namespace platform {

void Frame3D(TCanvas* Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, int Width);
// The two colours of a bevel cut (bvSpace: the face colour).
void BevelColors(TBevelCut Cut, TColor Face, TColor& TopColor, TColor& BottomColor);

} // namespace platform
