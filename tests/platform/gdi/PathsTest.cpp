// Paths: figures recorded instead of drawn, turned into regions (the
// inside of closed figures; widened, the area the pen paints) or stroked.

#include "GdiTestUtil.h"

#include "platform/gdi/Paths.h"
#include "platform/gdi/Shapes.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace gditest;

namespace {

// A connector line with a closed arrow at its end, as a hit area.
void Connector(HDC dc)
{
    MoveToEx(dc, 1, 7, nullptr);
    LineTo(dc, 36, 7);
    const TPoint arrow[] = {{36, 3}, {44, 7}, {36, 11}};
    Polygon(dc, arrow, 3);
}

TEST(Paths, RegionOfTheClosedFiguresAndOfTheWidenedPath)
{
    TBitmap b;
    MakeWhite(b, 50, 15);
    HDC dc = b.Canvas()->Handle();
    ASSERT_TRUE(BeginPath(dc));
    Connector(dc);
    ASSERT_TRUE(EndPath(dc));
    EXPECT_EQ(InkBox(b), TRect{}); // recorded, not drawn
    HRGN inside = PathToRegion(dc);
    ASSERT_NE(inside, nullptr);
    EXPECT_TRUE(PtInRegion(inside, 38, 7));
    EXPECT_FALSE(PtInRegion(inside, 10, 7)); // a line has no inside
    EXPECT_EQ(PathToRegion(dc), nullptr);    // the path is used up

    BeginPath(dc);
    Connector(dc);
    EndPath(dc);
    ASSERT_TRUE(WidenPath(dc));
    HRGN stroke = PathToRegion(dc);
    ASSERT_NE(stroke, nullptr);
    EXPECT_TRUE(PtInRegion(stroke, 10, 7));
    EXPECT_FALSE(PtInRegion(stroke, 10, 9));
    CombineRgn(inside, inside, stroke, RGN_OR);
    EXPECT_TRUE(PtInRegion(inside, 10, 7));
    EXPECT_TRUE(PtInRegion(inside, 38, 7));
    EXPECT_FALSE(PtInRegion(inside, 20, 12));
    DeleteObject(inside);
    DeleteObject(stroke);
}

TEST(Paths, FiguresAndStroke)
{
    TBitmap b;
    MakeWhite(b, 30, 30);
    HDC dc = b.Canvas()->Handle();
    BeginPath(dc);
    Ellipse(dc, 0, 0, 20, 20);
    Rectangle(dc, 22, 0, 30, 8);
    EndPath(dc);
    HRGN r = PathToRegion(dc);
    EXPECT_TRUE(PtInRegion(r, 10, 10));
    EXPECT_FALSE(PtInRegion(r, 1, 1));
    EXPECT_TRUE(PtInRegion(r, 25, 4));
    DeleteObject(r);

    BeginPath(dc);
    MoveToEx(dc, 2, 20, nullptr);
    LineTo(dc, 20, 20);
    EndPath(dc);
    EXPECT_TRUE(StrokePath(dc));
    EXPECT_EQ(Px(b, 10, 20), 0u);
    EXPECT_EQ(Px(b, 10, 22), 0xFFFFFFu);
}

} // namespace
