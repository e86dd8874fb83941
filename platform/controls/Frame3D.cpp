/*
 * Draws Width nested one-pixel rings, each one shrinking Rect by a pixel on every side, and picks
 * the ring colours for a bevel cut.
 */
#include "platform/controls/Frame3D.h"

namespace platform {

void Frame3D(TCanvas* Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, int Width)
{
    Canvas->Pen()->SetWidth(1);
    // Right and Bottom are made inclusive for the lines and restored at the end. For example, Rect
    // (0,0,10,10) with Width 1 ends as (1,1,9,9).
    --Rect.Bottom;
    --Rect.Right;
    for (int i = 0; i < Width; ++i) {
        Canvas->Pen()->SetColor(TopColor);
        Canvas->Polyline({{Rect.Left, Rect.Bottom}, {Rect.Left, Rect.Top}, {Rect.Right, Rect.Top}});
        Canvas->Pen()->SetColor(BottomColor);
        Canvas->Polyline({{Rect.Right, Rect.Top}, {Rect.Right, Rect.Bottom}, {Rect.Left - 1, Rect.Bottom}});
        InflateRect(Rect, -1, -1);
    }
    ++Rect.Bottom;
    ++Rect.Right;
}

void BevelColors(TBevelCut Cut, TColor Face, TColor& TopColor, TColor& BottomColor)
{
    switch (Cut) {
    case bvLowered:
        TopColor = clBtnShadow;
        BottomColor = clBtnHighlight;
        break;
    case bvRaised:
        TopColor = clBtnHighlight;
        BottomColor = clBtnShadow;
        break;
    // Every other cut, bvSpace included, paints both sides in the face colour.
    default: TopColor = BottomColor = Face; break;
    }
}

} // namespace platform
