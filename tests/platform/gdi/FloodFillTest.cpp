// Flood fill: surface and border fills stay inside four-connected areas and
// the drawable area, fill with the brush, and refuse a start pixel of the
// wrong colour.

#include "GdiTestUtil.h"

#include "platform/gdi/FloodFill.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace gditest;

namespace {

// A black outline with a gap-free diagonal: pixels touching only at a
// corner are not connected.
void DrawTriangleOutline(TCanvas* c)
{
    c->Pen()->SetColor(clBlack);
    c->MoveTo(1, 1);
    c->LineTo(1, 6);
    c->LineTo(6, 6);
    c->LineTo(1, 1);
}

} // namespace

TEST(FloodFill, SurfaceFillTakesTheConnectedAreaOfOneColour)
{
    TBitmap b;
    MakeWhite(b, 8, 8);
    TCanvas* c = b.Canvas();
    DrawTriangleOutline(c);
    c->Brush()->SetColor(clRed);
    c->FloodFill(2, 5, clWhite, fsSurface);
    EXPECT_EQ(Picture(b), "........\n"
                          ".#......\n"
                          ".##.....\n"
                          ".#o#....\n"
                          ".#oo#...\n"
                          ".#ooo#..\n"
                          ".######.\n"
                          "........\n");
}

TEST(FloodFill, BorderFillStopsAtTheBorderColourOnly)
{
    TBitmap b;
    MakeWhite(b, 6, 4);
    TCanvas* c = b.Canvas();
    c->Brush()->SetColor(clBlue);
    c->FillRect(Rect(0, 0, 2, 4)); // not the border colour: filled over
    c->Pen()->SetColor(clBlack);
    c->MoveTo(3, 0);
    c->LineTo(3, 4);
    c->Brush()->SetColor(clRed);
    c->FloodFill(0, 0, clBlack, fsBorder);
    EXPECT_EQ(Picture(b), "ooo#..\n"
                          "ooo#..\n"
                          "ooo#..\n"
                          "ooo#..\n");
    EXPECT_EQ(Px(b, 0, 0), 0x0000FFu);
}

TEST(FloodFill, RefusedStartsAndClippingLeaveThePixels)
{
    TBitmap b;
    MakeWhite(b, 6, 4);
    TCanvas* c = b.Canvas();
    c->Brush()->SetColor(clRed);
    HDC dc = c->Handle();
    EXPECT_FALSE(ExtFloodFill(dc, 1, 1, clBlack, FLOODFILLSURFACE)); // start is not black
    EXPECT_FALSE(ExtFloodFill(dc, 1, 1, clWhite, FLOODFILLBORDER));  // start is the border
    EXPECT_FALSE(ExtFloodFill(dc, 9, 1, clWhite, FLOODFILLSURFACE)); // outside
    EXPECT_EQ(InkBox(b), TRect{});
    IntersectClipRect(dc, 0, 0, 3, 2);
    EXPECT_TRUE(ExtFloodFill(dc, 0, 0, clWhite, FLOODFILLSURFACE));
    EXPECT_EQ(Picture(b), "ooo...\n"
                          "ooo...\n"
                          "......\n"
                          "......\n");
}

TEST(FloodFill, LargeAreaFillsWithoutDeepRecursion)
{
    TBitmap b;
    MakeWhite(b, 600, 400);
    TCanvas* c = b.Canvas();
    c->Brush()->SetColor(clBlack);
    c->FloodFill(300, 200, clWhite, fsSurface);
    EXPECT_EQ(Px(b, 0, 0), 0u);
    EXPECT_EQ(Px(b, 599, 399), 0u);
}
