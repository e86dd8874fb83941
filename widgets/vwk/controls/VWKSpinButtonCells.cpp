/*
 * Draws the classic spin button cells onto a canvas and keeps nothing between calls. A half cell
 * is one Width-wide frame in a strip that holds one cell per state side by side, with a small up
 * or down triangle in it. A full cell is filled, framed and marked with a centred arrow when the
 * button set holds one button. Any other set is drawn as a diagonal pair, with the arrow in one
 * quarter and a split line. Frames come from DrawEdge and VWKDrawStdFrame, and arrows from
 * VWKDrawTriangle or the local SideArrow.
 */
#include "widgets/vwk/controls/VWKSpinButtonCells.h"

#include "platform/gdi/DrawEdge.h"
#include "widgets/vwk/graphics/VwkutilsFrames.h"

#include <cmath>

namespace widgets {

using namespace platform;

namespace {

// The nearest whole number, halves to the even neighbour.
int Nearest(double x)
{
    // std::lrint follows the floating point rounding mode, which rounds to nearest by default: 5.5
    // gives 6, 4.5 gives 4.
    return static_cast<int>(std::lrint(x));
}

void Line(TCanvas* Canvas, TColor Color, int X1, int Y1, int X2, int Y2)
{
    Canvas->Pen()->SetColor(Color);
    Canvas->MoveTo(X1, Y1);
    Canvas->LineTo(X2, Y2);
}

// A small filled triangle pointing left or right with its apex at (A, B),
// three pixels deep and five high: the outline drawn with the pen, whose
// lines hit the same pixels everywhere, then the inside filled up to it.
void SideArrow(TCanvas* Canvas, int A, int B, bool PointsLeft, TColor Color)
{
    // The base column lies two pixels behind the apex: for a left-pointing arrow with A = 10, the
    // base runs at column 12 from row B-2 to row B+2.
    const int back = PointsLeft ? A + 2 : A - 2;
    Canvas->Pen()->SetColor(Color);
    Canvas->Brush()->SetColor(Color);
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->MoveTo(A, B);
    Canvas->LineTo(back, B - 2);
    Canvas->LineTo(back, B + 2);
    Canvas->LineTo(A, B);
    // The fill starts one pixel inside the apex and stops at pixels of Color. It relies on the
    // outline drawn above being closed, or the fill would spread beyond the triangle.
    Canvas->FloodFill(PointsLeft ? A + 1 : A - 1, B, Color, fsBorder);
}

} // namespace

void VWKDrawSpinHalfCell(TCanvas* Canvas, int Left, int Width, int Height, bool Down, TVWKButtonPartState State,
                         TColor HotColor)
{
    // The state's ordinal picks the column of the strip: with Width 15 and Left 0, ordinal 2 gives
    // the cell from x 30 to x 45.
    const int s = static_cast<int>(State);
    TRect cell = Rect(s * Width + Left, 0, (s + 1) * Width + Left, Height);
    HDC dc = Canvas->Handle();
    if (State == bpsPressed) {
        // A pressed cell gets a sunken outer edge on all four sides and a sunken inner edge on the
        // left and top only.
        DrawEdge(dc, cell, BDR_SUNKENOUTER, BF_RECT);
        DrawEdge(dc, cell, BDR_SUNKENINNER, BF_LEFT | BF_TOP);
    } else {
        DrawEdge(dc, cell, BDR_RAISEDOUTER, BF_RECT | BF_SOFT | BF_ADJUST);
        DrawEdge(dc, cell, BDR_RAISEDINNER, BF_RIGHT | BF_BOTTOM);
    }
    const int d = Down ? 1 : 0;
    // The arrow sits one pixel left of the cell's middle, and one more for the down arrow, two
    // rows above the middle: Width 15, Left 0, ordinal 1 and Down give x = 7 + 15 - 1 - 1 = 20.
    // The hot state uses HotColor, the others colour 0, and only bpsDisabled passes false as the
    // last argument.
    VWKDrawTriangle(Canvas, Width / 2 + s * Width + Left - 1 - d, Height / 2 - 2, 3,
                    State == bpsHot ? HotColor : TColor(0), Down, State != bpsDisabled);
}

void VWKDrawSpinFullCell(TCanvas* Canvas, int Width, int Height, TVWKSpinButtons Btns, TVWKSingleSpinButton Button,
                         TVWKButtonPartState State, const TVWKSpinCellLook& Look)
{
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(Look.Face);
    Canvas->FillRect(Rect(0, 0, Width, Height));
    // The spin-edit style leaves the last column and the last row outside the frame; other styles
    // leave out only the last row.
    TRect f = Look.Style == seSpinEdit ? Rect(0, 0, Width - 1, Height - 1) : Rect(0, 0, Width, Height - 1);
    VWKDrawStdFrame(Canvas, f, State == bpsPressed ? lsLowered : Look.FrameStyle, 0);

    const double w = f.Width();
    const double h = f.Height();
    const int L = f.Left, T = f.Top, R = f.Right, B = f.Bottom;
    const bool enabled = State != bpsDisabled;
    const bool pressed = State == bpsPressed;
    // The arrow is HotColor when hot, gray when disabled, and colour 0 otherwise.
    const TColor c = State == bpsHot ? Look.HotColor : State == bpsDisabled ? clGray : TColor(0);

    // A set holding exactly one button gets a centred arrow. Every other set is drawn as a
    // diagonal pair, where Button picks the upper-left half (sbUp) or the lower-right half
    // (anything else).
    if (Btns == TVWKSpinButtons{sbUp}) {
        // With w = 15 and h = 11, this gives x = Nearest(5.5) + L = 6 + L and y = Nearest(3.5) + T
        // = 4 + T.
        VWKDrawTriangle(Canvas, Nearest(w / 2 - 2) + L, Nearest(h / 2 - 2) + T, 3, c, false, enabled);
    } else if (Btns == TVWKSpinButtons{sbDown}) {
        VWKDrawTriangle(Canvas, Nearest(w / 2 - 3) + L, Nearest(h / 2 - 2) + T, 3, c, true, enabled);
    } else if (Btns == TVWKSpinButtons{sbLeft}) {
        SideArrow(Canvas, Nearest(w / 2 - 2) + L, Nearest(h / 2 - 1) + T, true, c);
    } else if (Btns == TVWKSpinButtons{sbRight}) {
        SideArrow(Canvas, Nearest(w / 2) + L, Nearest(h / 2 - 1) + T, false, c);
    } else if (Button == sbUp) {
        // In the pair, the up arrow is centred in the top-left quarter of the frame.
        VWKDrawTriangle(Canvas, Nearest(w / 4 - 2) + L, Nearest(h / 4 - 2) + T, 3, c, false, enabled);
        if (pressed)
            Line(Canvas, clGray, R - 1, T, L, B - 1);
        // The split runs from the top-right to the bottom-left. When pressed, a gray diagonal one
        // pixel above the white one shades the edge.
        Line(Canvas, pressed ? clWhite : clSilver, R - 1, T, L - 1, B);
    } else {
        // The down arrow is centred in the bottom-right quarter, with the split drawn one pixel
        // further right and lower than in the up half.
        VWKDrawTriangle(Canvas, Nearest(3 * w / 4 - 2) + L, Nearest(3 * h / 4 - 2) + T, 3, c, true, enabled);
        Line(Canvas, pressed ? clGray : clWhite, R, T - 1, L - 1, B);
        if (pressed)
            Line(Canvas, clSilver, R, T, L, B);
    }
}

} // namespace widgets
