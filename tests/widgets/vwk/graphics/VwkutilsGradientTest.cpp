/*
 * Tests the gradient helpers by building colour lists and palettes from two colours, and by
 * painting straight, corner and multi-colour gradients onto white bitmaps whose pixels or ink box
 * are read back. Colors turns a list into plain RGB values through VWKColorListItem, so whole
 * lists can be compared at once.
 */
#include "widgets/vwk/graphics/VwkutilsGradient.h"

#include "testkit/gui/Bitmaps.h"

#include <gtest/gtest.h>

using namespace widgets;
using namespace platform;
using testkit::MakeWhite;
using testkit::Px;

namespace {

std::vector<COLORREF> Colors(const TList& l)
{
    std::vector<COLORREF> v;
    for (int i = 0; i < l.Count(); ++i)
        v.push_back(COLORREF(VWKColorListItem(&l, i)));
    return v;
}

} // namespace

TEST(VwkutilsGradient, ColorLists)
{
    TList l;
    // Three steps from black to white give the two ends and their midpoint.
    VWKGradientCreateColorList(clBlack, clWhite, 3, &l, true);
    EXPECT_EQ(Colors(l), (std::vector<COLORREF>{0x000000, 0x808080, 0xFFFFFF}));
    VWKGradientCreateColorList(clBlack, clWhite, 3, &l, false);
    EXPECT_EQ(Colors(l), (std::vector<COLORREF>{0x000000, 0x808080, 0xFFFFFF, 0x808080, 0xFFFFFF}))
        << "without Clear the first step is left out and the list goes on";

    VWKGradientCreateColorList(clRed, clBlue, 1, &l, true);
    EXPECT_EQ(Colors(l), (std::vector<COLORREF>{COLORREF(clRed)}));
    VWKGradientCreateColorList(clRed, clBlue, 0, &l, true);
    // The list still holds the single red item from the call before.
    EXPECT_EQ(l.Count(), 1) << "a count of 0 changes nothing";

    // System colours are resolved.
    VWKGradientCreateColorList(clBtnFace, clBtnFace, 2, &l, true);
    EXPECT_EQ(Colors(l), (std::vector<COLORREF>(2, COLORREF(ColorToRGB(clBtnFace)))));

    // A null or empty list yields no palette, and a two-colour list yields one entry per colour.
    EXPECT_EQ(VWKGradientCreatePalette(nullptr), nullptr);
    TList empty;
    EXPECT_EQ(VWKGradientCreatePalette(&empty), nullptr);
    VWKGradientCreateColorList(clBlack, clWhite, 2, &l, true);
    auto pal = VWKGradientCreatePalette(&l);
    ASSERT_NE(pal, nullptr);
    EXPECT_EQ(*pal, (TVWKPalette{0x04000000, 0x04FFFFFF}));
}

TEST(VwkutilsGradient, StepsOfTheStraightStyles)
{
    TList two;
    two.Add(VWKColorListEntry(clRed));
    two.Add(VWKColorListEntry(clBlue));
    TBitmap b;
    // Plain, offscreen, and clipped-with-palette painting must all give the same columns and leave
    // everything outside the 5 by 4 target white.
    for (std::uint16_t options : {std::uint16_t(0), std::uint16_t(bdoOffscreen), std::uint16_t(bdoClip | bdoPalette)}) {
        MakeWhite(b, 7, 6);
        VWKGradientPaintExt(b.Canvas(), Rect(1, 1, 6, 5), gstHorizontal, &two, nullptr, options, 0);
        // MulDiv(1, 5, 2) = 3: columns 0..2 red, 3..4 blue.
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(Px(b, 1 + x, 2), COLORREF(x < 3 ? clRed : clBlue)) << options << " " << x;
        EXPECT_EQ(testkit::InkBox(b), Rect(1, 1, 6, 5)) << options;
    }
    MakeWhite(b, 4, 5);
    VWKGradientPaintExt(b.Canvas(), Rect(0, 0, 4, 5), gstVertical, &two, nullptr, 0, 0);
    EXPECT_EQ(Px(b, 0, 2), COLORREF(clRed));
    EXPECT_EQ(Px(b, 3, 3), COLORREF(clBlue));

    TList empty;
    MakeWhite(b, 4, 4);
    // An empty colour list paints nothing.
    VWKGradientPaintExt(b.Canvas(), Rect(0, 0, 4, 4), gstVertical, &empty, nullptr, 0, 0);
    EXPECT_EQ(testkit::InkBox(b), TRect{});
}

TEST(VwkutilsGradient, FiguresStayInsideTheClip)
{
    // The figures of the corner styles reach beyond the rectangle; with
    // bdoClip nothing outside it is painted, and the corner colour is the
    // first step.
    const TVWKGradientStyle styles[] = {gstSquare,     gstElliptic,    gstTopLeft,         gstTopRight,
                                        gstBottomLeft, gstBottomRight, gstTopLeftDiagonal, gstTopRightDiagonal};
    for (TVWKGradientStyle s : styles) {
        TBitmap b;
        MakeWhite(b, 30, 30);
        VWKGradientPaint(b.Canvas(), Rect(5, 5, 25, 25), clRed, clBlue, 8, s, bdoClip, 0);
        const TRect ink = testkit::InkBox(b);
        EXPECT_FALSE(IsRectEmpty(ink)) << int(s);
        EXPECT_TRUE(ink.Left >= 5 && ink.Top >= 5 && ink.Right <= 25 && ink.Bottom <= 25) << int(s);
    }
    TBitmap b;
    MakeWhite(b, 30, 30);
    // Without bdoClip, gstTopLeft puts the first colour at its corner and the last near the
    // opposite corner.
    VWKGradientPaint(b.Canvas(), Rect(0, 0, 20, 20), clRed, clBlue, 8, gstTopLeft, 0, 0);
    EXPECT_EQ(Px(b, 0, 0), COLORREF(clRed));
    EXPECT_EQ(Px(b, 18, 18), COLORREF(clBlue));
}

TEST(VwkutilsGradient, SegmentsOfSeveralColours)
{
    const TColor three[] = {clRed, clLime, clBlue};
    TBitmap b;
    MakeWhite(b, 8, 2);
    // 8 div 2 = 4 steps a segment, each without its first: lime-ish .. lime,
    // then blue-ish .. blue: six colours over 8 columns.
    VWKSuperGradientPaint(b.Canvas(), Rect(0, 0, 8, 2), three, 8, gstHorizontal, 0, 0);
    // The last column ends on the final colour, and column 0 is already past pure red.
    EXPECT_EQ(Px(b, 7, 0), COLORREF(clBlue));
    EXPECT_NE(Px(b, 0, 0), COLORREF(clRed));

    MakeWhite(b, 8, 2);
    VWKSuperGradientPaint(b.Canvas(), Rect(0, 0, 8, 2), std::span<const TColor>(three, 1), 8, gstHorizontal, 0, 0);
    // Three steps over two segments give 3 div 2 = 1 step each, which is fewer than 2.
    VWKSuperGradientPaint(b.Canvas(), Rect(0, 0, 8, 2), three, 3, gstHorizontal, 0, 0);
    EXPECT_EQ(testkit::InkBox(b), TRect{}) << "one colour, or fewer than 2 steps a segment, paints nothing";
}
