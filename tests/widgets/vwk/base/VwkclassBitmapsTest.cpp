// The application object's pattern bitmaps and check-box sizes, and the
// sizing hit test.
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Canvas.h"
#include "platform/win/MessageIds.h"
#include "widgets/vwk/base/VwkclassApplication.h"
#include "widgets/vwk/base/intfVWKControlPosSize.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;

// The chequer puts the colour on cells where x + y is odd and white where it is even, so (1,0)
// takes the colour while (0,0) and (1,1) are white.
TEST(VWKApplication, BrushBitmapIsAChequerOfTheColourAndWhite)
{
    TVWKApplication app(nullptr);
    TBitmap* red = app.GetBrushBitmap(clRed);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->Width(), 8);
    EXPECT_EQ(red->Height(), 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(red->Canvas()->Pixel(x, y), (x + y) % 2 ? clRed : clWhite) << x << "," << y;
    // The same colour again: the same bitmap, untouched.
    red->Canvas()->SetPixel(0, 0, clBlack);
    // Painting (0,0) black first shows that a repeat call with the same colour returns the cached
    // bitmap without redrawing it.
    EXPECT_EQ(app.GetBrushBitmap(clRed), red);
    EXPECT_EQ(red->Canvas()->Pixel(0, 0), clBlack);
    red->Canvas()->SetPixel(0, 0, clWhite);
    // Another colour redraws the shared bitmap; system colours draw as RGB.
    EXPECT_EQ(app.GetBrushBitmap(clBtnShadow), red);
    // (1,0) is an odd cell, so after the redraw it holds clBtnShadow as converted by ColorToRGB,
    // not the raw system colour value.
    EXPECT_EQ(red->Canvas()->Pixel(1, 0), ColorToRGB(clBtnShadow));
    EXPECT_EQ(red->Canvas()->Pixel(0, 0), clWhite);

    // The pattern bitmap is black and white and stays so.
    TBitmap* pattern = app.GetBitmap();
    EXPECT_EQ(app.GetBitmap(), pattern);
    // Redrawing the brush bitmap must leave the separate pattern bitmap alone: its odd cell (1,0)
    // stays black and its even cell (1,1) white.
    app.GetBrushBitmap(clRed);
    EXPECT_EQ(pattern->Canvas()->Pixel(1, 0), clBlack);
    EXPECT_EQ(pattern->Canvas()->Pixel(1, 1), clWhite);
}

TEST(VWKApplication, CheckBoxSizes)
{
    TVWKApplication app(nullptr);
    EXPECT_EQ(app.CheckWidth(), 13);
    EXPECT_EQ(app.CheckHeight(), 13);
    EXPECT_EQ(app.GetCheckCustomWidth(), 0);
    EXPECT_EQ(app.GetCheckCustomHeight(), 0);
    // Six cells of 16 pixels side by side, 96 by 15 in all, yield a custom check size of 16 by 15.
    TBitmap strip;
    strip.SetSize(6 * 16, 15);
    app.SetCheckBitmap(&strip);
    EXPECT_EQ(app.GetCheckCustomWidth(), 16);
    EXPECT_EQ(app.GetCheckCustomHeight(), 15);
}

TEST(IVWKControlPosSize, SizingHitTest)
{
    struct Case {
        int x, y, code;
    };
    // With the rectangle 0,0,100,40 and a border of 4, the cases mark out the bands: top rows and
    // left columns 0 to 3, but bottom rows 37 to 39 and right columns 97 to 99, so (50,36) and
    // (96,20) are inside. A point in two bands gets the corner code, as (2,2) gets HTTOPLEFT;
    // (4,4) lies in neither.
    const Case cases[] = {
        {99, 39, HTBOTTOMRIGHT}, {0, 20, HTLEFT},   {50, 36, 0},         {50, 37, HTBOTTOM},
        {50, 3, HTTOP},          {2, 2, HTTOPLEFT}, {99, 0, HTTOPRIGHT}, {0, 39, HTBOTTOMLEFT},
        {97, 20, HTRIGHT},       {96, 20, 0},       {4, 4, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VWKControlSizingHitTest(0, Point(c.x, c.y), Rect(0, 0, 100, 40), 4), c.code) << c.x << "," << c.y;
}
