/*
 * Checks the geometry helpers with worked numbers: size and edge arithmetic, strict containment,
 * fitting one rectangle's proportions into another, the box of a rotated rectangle and the start
 * of rotated text, point averaging and shifting, and placing rectangles in left, centre and right
 * groups. It also checks the colour pairs VWKGetLightColors returns for each light-colour value.
 * Several helpers take a last index rather than a count.
 */
#include "widgets/vwk/support/VwkprocsGeometry.h"
#include "widgets/vwk/graphics/VwkgraphLightColors.h"

#include <gtest/gtest.h>

using namespace widgets;
using platform::Rect;

TEST(VwkprocsGeometry, RectangleArithmetic)
{
    int w = 0, h = 0;
    VWKGetRectWH(Rect(10, 20, 40, 25), w, h);
    EXPECT_EQ(w, 30);
    EXPECT_EQ(h, 5);

    TRect r = Rect(1, 2, 3, 4);
    // VWKAdjustRect adds to Right and Bottom, changes r itself and returns it; the Ext form adds
    // to all four edges.
    EXPECT_EQ(VWKAdjustRect(r, 10, 20), Rect(1, 2, 13, 24));
    EXPECT_EQ(r, Rect(1, 2, 13, 24));
    EXPECT_EQ(VWKAdjustRectExt(r, -1, -2, 1, 2), Rect(0, 0, 14, 26));
    EXPECT_EQ(VWKExpandRect(Rect(5, 5, 10, 10), 2), Rect(3, 3, 12, 12));

    // Containment is strict: a rectangle equal to the other is not inside it, and neither is one
    // that sticks out by a pixel.
    EXPECT_FALSE(VWKRectinRect(Rect(0, 0, 10, 10), Rect(0, 0, 10, 10)));
    EXPECT_TRUE(VWKRectinRect(Rect(0, 0, 10, 10), Rect(0, 0, 11, 11)));
    EXPECT_FALSE(VWKRectinRect(Rect(-1, 0, 5, 5), Rect(0, 0, 11, 11)));

    // The first rectangle's proportions are fitted into the second from its top-left. 100 x 50
    // into 50 x 50 gives 50 x 25, 30 x 90 into 100 x 60 gives 20 x 60, and an empty source
    // collapses to the corner.
    EXPECT_EQ(VWKAffineRect(Rect(0, 0, 100, 50), Rect(10, 10, 60, 60)), Rect(10, 10, 60, 35));
    EXPECT_EQ(VWKAffineRect(Rect(0, 0, 30, 90), Rect(0, 0, 100, 60)), Rect(0, 0, 20, 60));
    EXPECT_EQ(VWKAffineRect(Rect(0, 0, 0, 0), Rect(10, 10, 60, 60)), Rect(10, 10, 10, 10));
}

TEST(VwkprocsGeometry, RotatedBoundingBox)
{
    struct Case {
        TRect r;
        int angle;
        TRect result;
    };
    const Case cases[] = {
        {Rect(0, 0, 100, 20), 90, Rect(0, 0, 20, 100)},
        {Rect(0, 0, 100, 20), 180, Rect(0, 0, 100, 20)},
        {Rect(0, 0, 100, 20), -90, Rect(0, 0, 20, 100)},
        // 45 degrees: hw 50, hh 10, so o = round(28.28) = 28 and t = round(42.43) = 42.
        {Rect(0, 0, 100, 20), 45, Rect(0, 0, 84, 84)},
        {Rect(5, 7, 105, 27), 0, Rect(5, 7, 105, 27)},
    };
    for (const auto& c : cases) {
        TRect r = c.r;
        // The box keeps its top-left and grows to cover the turned rectangle; -90 gives the same
        // box as 90.
        VWKCalcRotRect(r, c.angle);
        EXPECT_EQ(r, c.result) << c.angle;
    }
    // The start x depends on the angle: 0 at 0 degrees, the second size (20) at 90 degrees and the
    // first size (100) at 180 degrees.
    EXPECT_EQ(VWKRotatedXPos(0, 100, 20), 0);
    EXPECT_EQ(VWKRotatedXPos(90, 100, 20), 20);
    EXPECT_EQ(VWKRotatedXPos(180, 100, 20), 100);
    EXPECT_EQ(VWKRotatedYPos(0, 0, 20), 20);
    EXPECT_EQ(VWKRotatedYPos(180, 0, 20), 0);
}

TEST(VwkprocsGeometry, Points)
{
    TPoint pts[] = {{1, 1}, {2, 2}, {4, -7}};
    TPoint mid{99, 99};
    // Index -1 means no points and leaves mid unchanged; index 2 averages all three points.
    VWKMidpoint(pts, -1, mid);
    EXPECT_EQ(mid, TPoint(99, 99));
    VWKMidpoint(pts, 2, mid);
    EXPECT_EQ(mid, TPoint(2, -1)); // 7/3 and -4/3 truncated toward zero
    VWKOffsetPoints(pts, 1, 10, -10);
    EXPECT_EQ(pts[0], TPoint(11, -9));
    EXPECT_EQ(pts[2], TPoint(4, -7));
    // Zeroing up to index 2 reaches the last point.
    VWKNullPoints(pts, 2);
    EXPECT_EQ(pts[2], TPoint(0, 0));
}

TEST(VwkprocsGeometry, AlignedRowsKeepWidthsAndOrder)
{
    TVWKAlignRect rects[] = {
        {raRight, 2, Rect(0, 1, 10, 2)}, {raLeft, 5, Rect(0, 1, 20, 2)},  {raCenter, 0, Rect(0, 0, 6, 3)},
        {raRight, 1, Rect(3, 1, 8, 2)},  {raLeft, 1, Rect(50, 0, 54, 9)},
    };
    // With last index 4 all five rectangles are placed, each keeping its size and top. Left items
    // sort by order from Area.Left: order 1, 4 wide, goes at 100 and order 5 at 104. Right items
    // end at 200: order 1 goes at 185 and order 2, 10 wide, at 190. The centred item, 6 wide,
    // starts at 100 + (100 - 6) / 2 = 147.
    VWKAlignRects(Rect(100, 0, 200, 10), rects, 4);
    EXPECT_EQ(rects[4].Rect, Rect(100, 0, 104, 9)); // left group: order 1 first
    EXPECT_EQ(rects[1].Rect, Rect(104, 1, 124, 2));
    EXPECT_EQ(rects[2].Rect, Rect(147, 0, 153, 3)); // centred in the area
    EXPECT_EQ(rects[3].Rect, Rect(185, 1, 190, 2)); // right group ends at Area.Right
    EXPECT_EQ(rects[0].Rect, Rect(190, 1, 200, 2));

    TVWKAlignRect check[] = {{raLeft, 0, Rect(5, 5, 5, 9)}, {raLeft, 0, Rect(1, 1, 2, 2)}};
    // A rectangle with no width becomes (0, 0, 1, 1); a valid rectangle is left as it is.
    VWKCheckRects(check, 1);
    EXPECT_EQ(check[0].Rect, Rect(0, 0, 1, 1));
    EXPECT_EQ(check[1].Rect, Rect(1, 1, 2, 2));
}

// Values 0 to 6 give fixed pairs, with 0 giving clBtnFace for both; 0x82 gives the same pair as 2.
TEST(VwkgraphLightColors, PairsByColour)
{
    using namespace platform;
    struct Case {
        int value;
        TColor light;
        TColor dark;
    };
    const Case cases[] = {
        {0, clBtnFace, clBtnFace},
        {1, clBlue, clNavy},
        {2, clRed, clMaroon},
        {3, clLime, clGreen},
        {4, clYellow, clOlive},
        {5, clAqua, clTeal},
        {6, clFuchsia, clPurple},
        {0x82, clRed, clMaroon},
        {7, 11, 22},
        {0x7F, 11, 22},
    };
    for (const auto& c : cases) {
        // The outputs start as 11 and 22, so the cases 7 and 0x7F show that those values leave
        // both outputs untouched.
        TColor light = 11, dark = 22;
        VWKGetLightColors(TVWKLightColor(c.value), light, dark);
        EXPECT_EQ(light, c.light) << c.value;
        EXPECT_EQ(dark, c.dark) << c.value;
    }
}
