// DrawEdge in the classic colours, focus and frame rectangles, and the
// standard control faces.

#include "GdiTestUtil.h"

#include "platform/gdi/DrawEdge.h"
#include "platform/gdi/FrameControl.h"
#include "platform/gdi/SysColors.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace gditest;

namespace {

// Expected colours are read from the system colour table once. Paper is the background painted
// before each edge, so a pixel still Paper was left untouched.
const COLORREF Highlight = GetSysColor(COLOR_BTNHIGHLIGHT), Light = GetSysColor(COLOR_3DLIGHT),
               Shadow = GetSysColor(COLOR_BTNSHADOW), Dark = GetSysColor(COLOR_3DDKSHADOW),
               Face = GetSysColor(COLOR_BTNFACE), DrawEdgeFrame = GetSysColor(COLOR_WINDOWFRAME),
               Window = GetSysColor(COLOR_WINDOW), Paper = RGB(1, 2, 3);

struct EdgeCase {
    const char* Name;
    // Edge holds the border layers and Flags holds the BF_ sides and modifiers.
    unsigned Edge, Flags;
    // Pixels of an 8 x 8 edge at (1,1)-(9,9) on paper: outer top-left,
    // outer bottom-right, outer top-right corner, inner top-left, inner
    // bottom-right, middle.
    COLORREF OuterTL, OuterBR, Corner, InnerTL, InnerBR, Middle;
    // The rectangle as the call leaves it; only BF_ADJUST changes it.
    TRect After;
};

// In "adjust and middle", the two layers of a raised edge shrink (1,1,9,9) by 2 on each side to
// (3,3,7,7), and BF_MIDDLE fills the inside with Face. In every row, the top-right and bottom-left
// corner pixels take the bottom-right colour.
const EdgeCase kEdges[] = {
    {"raised", EDGE_RAISED, BF_RECT, Light, Dark, Dark, Highlight, Shadow, Paper, Rect(1, 1, 9, 9)},
    {"sunken", EDGE_SUNKEN, BF_RECT, Shadow, Highlight, Highlight, Dark, Light, Paper, Rect(1, 1, 9, 9)},
    {"etched", EDGE_ETCHED, BF_RECT, Shadow, Highlight, Highlight, Highlight, Shadow, Paper, Rect(1, 1, 9, 9)},
    {"bump", EDGE_BUMP, BF_RECT, Light, Dark, Dark, Dark, Light, Paper, Rect(1, 1, 9, 9)},
    {"raised soft", EDGE_RAISED, BF_RECT | BF_SOFT, Highlight, Dark, Dark, Light, Shadow, Paper, Rect(1, 1, 9, 9)},
    {"sunken soft", EDGE_SUNKEN, BF_RECT | BF_SOFT, Dark, Highlight, Highlight, Shadow, Light, Paper, Rect(1, 1, 9, 9)},
    {"raised inner alone", BDR_RAISEDINNER, BF_RECT, Highlight, Shadow, Shadow, Paper, Paper, Paper, Rect(1, 1, 9, 9)},
    {"sunken outer alone", BDR_SUNKENOUTER, BF_RECT, Shadow, Highlight, Highlight, Paper, Paper, Paper,
     Rect(1, 1, 9, 9)},
    {"adjust and middle", EDGE_RAISED, BF_RECT | BF_ADJUST | BF_MIDDLE, Light, Dark, Dark, Highlight, Shadow, Face,
     Rect(3, 3, 7, 7)},
    {"flat", EDGE_SUNKEN, BF_RECT | BF_FLAT, Shadow, Shadow, Shadow, Face, Face, Paper, Rect(1, 1, 9, 9)},
    {"mono", EDGE_SUNKEN, BF_RECT | BF_MONO | BF_MIDDLE, DrawEdgeFrame, DrawEdgeFrame, DrawEdgeFrame, Window, Window,
     Window, Rect(1, 1, 9, 9)},
};

TEST(DrawEdge, ClassicColoursOfEachKind)
{
    for (const EdgeCase& k : kEdges) {
        TBitmap b;
        MakeWhite(b, 10, 10);
        b.Canvas()->Brush()->SetColor(TColor(Paper));
        b.Canvas()->FillRect(Rect(0, 0, 10, 10));
        TRect r = Rect(1, 1, 9, 9);
        EXPECT_TRUE(DrawEdge(b.Canvas()->Handle(), r, k.Edge, k.Flags));
        // Column 1 and row 1 are the outer top-left layer, and column 8 and row 8 the outer
        // bottom-right layer. (8,1) and (1,8) are the corners where the two meet, columns 2 and 7
        // the inner layer, and (4,4) the middle.
        EXPECT_EQ(Px(b, 1, 4), k.OuterTL) << k.Name;
        EXPECT_EQ(Px(b, 4, 1), k.OuterTL) << k.Name;
        EXPECT_EQ(Px(b, 8, 4), k.OuterBR) << k.Name;
        EXPECT_EQ(Px(b, 4, 8), k.OuterBR) << k.Name;
        EXPECT_EQ(Px(b, 8, 1), k.Corner) << k.Name;
        EXPECT_EQ(Px(b, 1, 8), k.Corner) << k.Name;
        EXPECT_EQ(Px(b, 2, 4), k.InnerTL) << k.Name;
        EXPECT_EQ(Px(b, 7, 4), k.InnerBR) << k.Name;
        EXPECT_EQ(Px(b, 4, 4), k.Middle) << k.Name;
        // Pixels outside the rectangle keep Paper.
        EXPECT_EQ(Px(b, 0, 0), Paper) << k.Name;
        EXPECT_EQ(Px(b, 9, 9), Paper) << k.Name;
        EXPECT_EQ(r, k.After) << k.Name;
    }
}

TEST(DrawEdge, OnlyTheNamedSidesAndAdjust)
{
    TBitmap b;
    MakeWhite(b, 10, 10);
    TRect r = Rect(1, 1, 9, 9);
    // Only the top and left sides are drawn. With BF_ADJUST only those sides move in, by one
    // layer, so (1,1,9,9) becomes (2,2,9,9).
    DrawEdge(b.Canvas()->Handle(), r, BDR_SUNKENOUTER, BF_TOPLEFT | BF_ADJUST | BF_SOFT);
    EXPECT_EQ(r, Rect(2, 2, 9, 9));
    EXPECT_EQ(Px(b, 8, 4), 0xFFFFFFu); // no right side
    EXPECT_EQ(Px(b, 8, 1), Dark);      // the top runs to the end without a right side
    r = Rect(1, 1, 9, 9);
    // Without BF_ADJUST the rectangle is left as it was. The outer raised right side is Dark.
    DrawEdge(b.Canvas()->Handle(), r, BDR_RAISEDOUTER, BF_BOTTOMRIGHT);
    EXPECT_EQ(r, Rect(1, 1, 9, 9));
    EXPECT_EQ(Px(b, 8, 4), Dark);
}

TEST(DrawEdge, DiagonalDrawsALine)
{
    TBitmap b;
    MakeWhite(b, 10, 10);
    TRect r = Rect(0, 0, 8, 8);
    DrawEdge(b.Canvas()->Handle(), r, BDR_RAISEDOUTER, BF_DIAGONAL_ENDBOTTOMRIGHT);
    // (3,3) lies on the diagonal of (0,0,8,8) and is inked, while the far corner (7,0) is not.
    EXPECT_NE(Px(b, 3, 3), 0xFFFFFFu);
    EXPECT_EQ(Px(b, 7, 0), 0xFFFFFFu);
}

TEST(FrameControl, CheckBoxRadioAndGrip)
{
    TBitmap b;
    MakeWhite(b, 13, 13);
    TRect r = Rect(0, 0, 13, 13);
    DrawFrameControl(b.Canvas()->Handle(), r, DFC_BUTTON, DFCS_BUTTONCHECK);
    // The check box has a two-layer sunken border: Shadow outside and Dark inside at the top-left,
    // Highlight at the bottom-right, and a Window-coloured inside.
    EXPECT_EQ(Px(b, 0, 0), Shadow);
    EXPECT_EQ(Px(b, 1, 1), Dark);
    EXPECT_EQ(Px(b, 12, 12), Highlight);
    EXPECT_EQ(Px(b, 6, 6), Window);
    DrawFrameControl(b.Canvas()->Handle(), r, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED);
    EXPECT_EQ(Px(b, 5, 8), GetSysColor(COLOR_WINDOWTEXT)); // bottom of the tick
    DrawFrameControl(b.Canvas()->Handle(), r, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_INACTIVE);
    // An inactive box fills its inside with Face instead of Window.
    EXPECT_EQ(Px(b, 6, 6), Face);

    MakeWhite(b, 13, 13);
    DrawFrameControl(b.Canvas()->Handle(), r, DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED);
    // A checked radio button has a WINDOWTEXT dot at its centre, while (6,3), above the dot, stays
    // Window.
    EXPECT_EQ(Px(b, 0, 0), 0xFFFFFFu); // round
    EXPECT_EQ(Px(b, 6, 6), GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(Px(b, 6, 3), Window);

    MakeWhite(b, 16, 16);
    r = Rect(0, 0, 16, 16);
    DrawFrameControl(b.Canvas()->Handle(), r, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
    // The grip draws Highlight on its bottom row with Shadow just above it on the right edge.
    // Pixels away from its ridges are Face.
    EXPECT_EQ(Px(b, 15, 15), Highlight);
    EXPECT_EQ(Px(b, 15, 14), Shadow);
    EXPECT_EQ(Px(b, 15, 12), Face);
    EXPECT_EQ(Px(b, 0, 0), Face);
}

} // namespace
