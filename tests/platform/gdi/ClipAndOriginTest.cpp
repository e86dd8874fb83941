// Clipping (rectangles, regions, the owner's area) and the window and
// viewport origins, with SaveDC and RestoreDC.

#include "GdiTestUtil.h"

#include "platform/gdi/Dc.h"
#include "platform/gdi/Shapes.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace platform;
using namespace gditest;

namespace {

// Paints black over a rectangle far larger than any bitmap used here, so the ink left afterwards
// marks exactly the area the clip lets through.
void FillAll(TBitmap& b)
{
    b.Canvas()->Brush()->SetColor(clBlack);
    b.Canvas()->FillRect(Rect(-100, -100, 100, 100));
}

TEST(Clip, RectanglesIntersectAndExclude)
{
    TBitmap b;
    MakeWhite(b, 8, 8);
    HDC dc = b.Canvas()->Handle();
    // The intersection limits drawing to (2,2)-(6,6), and the exclusion then cuts the inner 2 x 2
    // square (3,3)-(5,5) out of it. That leaves a ring one pixel wide.
    IntersectClipRect(dc, 2, 2, 6, 6);
    ExcludeClipRect(dc, 3, 3, 5, 5);
    // ClipRect gives only the bounding box of the clip, so the hole cut by the exclusion does not
    // show in it.
    EXPECT_EQ(b.Canvas()->ClipRect(), Rect(2, 2, 6, 6));
    FillAll(b);
    EXPECT_EQ(Picture(b), "........\n"
                          "........\n"
                          "..####..\n"
                          "..#..#..\n"
                          "..#..#..\n"
                          "..####..\n"
                          "........\n"
                          "........\n");
}

TEST(Clip, SelectedRegionAndRemoval)
{
    TBitmap b;
    MakeWhite(b, 10, 10);
    HDC dc = b.Canvas()->Handle();
    TRegion rgn = TRegion::FromEllipse(0, 0, 10, 10);
    // An ellipse is made of more than one rectangle, hence COMPLEXREGION.
    EXPECT_EQ(SelectClipRgn(dc, &rgn), COMPLEXREGION);
    FillAll(b);
    // The corner (0,0) lies outside the ellipse and stays white, while the centre (5,5) is filled.
    // The ink box still covers all 10 x 10 because the ellipse reaches each edge.
    EXPECT_EQ(Px(b, 0, 0), 0xFFFFFFu);
    EXPECT_EQ(Px(b, 5, 5), 0u);
    EXPECT_EQ(InkBox(b), Rect(0, 0, 10, 10));
    // Removing the clip region leaves the whole bitmap, a single rectangle, so the result is
    // SIMPLEREGION and the next fill reaches the corner.
    EXPECT_EQ(SelectClipRgn(dc, nullptr), SIMPLEREGION);
    FillAll(b);
    EXPECT_EQ(Px(b, 0, 0), 0u);
}

TEST(Clip, TheOwnersAreaStaysWhenTheClipRegionIsRemoved)
{
    TBitmap b;
    MakeWhite(b, 8, 4);
    HDC dc = b.Canvas()->Handle();
    // The owner's area is given as left, top, width and height: (4,0,4,4) is columns 4 to 7, the
    // right half of the 8 x 4 bitmap.
    dc->SystemClip = QRegion(4, 0, 4, 4);
    // Removing the clip region does not let drawing past the owner's area, as the ink box shows.
    SelectClipRgn(dc, nullptr);
    FillAll(b);
    EXPECT_EQ(InkBox(b), Rect(4, 0, 8, 4));
    // Clears the owner's area set on the handle above.
    dc->SystemClip.reset();
}

TEST(Clip, EveryChangeOfTheDrawableAreaIsFollowed)
{
    // The area is kept from one drawing to the next; each of what it is
    // made of (the clip region, set through the API or in place, the
    // owner's area, a saved state, the surface's size) changes it.
    TBitmap b;
    MakeWhite(b, 8, 4);
    HDC dc = b.Canvas()->Handle();
    // Whitens the bitmap at its current size, applies one change, fills everything and returns the
    // ink box. Each expectation therefore shows the drawable area right after that one change.
    const auto inkAfter = [&](const std::function<void()>& change) {
        MakeWhite(b, b.Width(), b.Height());
        change();
        FillAll(b);
        return InkBox(b);
    };
    EXPECT_EQ(inkAfter([&] { IntersectClipRect(dc, 1, 1, 3, 3); }), Rect(1, 1, 3, 3));
    // The saved state holds the clip (1,1)-(3,3) set just before.
    const int saved = SaveDC(dc);
    EXPECT_EQ(inkAfter([&] { IntersectClipRect(dc, 2, 2, 3, 3); }), Rect(2, 2, 3, 3));
    EXPECT_EQ(inkAfter([&] { RestoreDC(dc, saved); }), Rect(1, 1, 3, 3));
    // Writing the clip region straight into the handle's state, with no API call, still changes
    // what the next drawing may touch.
    EXPECT_EQ(inkAfter([&] { dc->S.Clip = QRegion(5, 0, 2, 4); }), Rect(5, 0, 7, 4));
    // The owner's area (columns 6 and 7) meets the clip region (columns 5 and 6) only in column 6,
    // so the box is (6,0,7,4).
    EXPECT_EQ(inkAfter([&] { dc->SystemClip = QRegion(6, 0, 2, 4); }), Rect(6, 0, 7, 4));
    EXPECT_EQ(inkAfter([&] { dc->SystemClip.reset(), SelectClipRgn(dc, nullptr); }), Rect(0, 0, 8, 4));
    // With no clip region and no owner's area, growing the surface to 12 x 4 makes all of it
    // drawable.
    EXPECT_EQ(inkAfter([&] { b.SetSize(12, 4); }), Rect(0, 0, 12, 4));
    EXPECT_EQ(b.Canvas()->Handle()->EffectiveClip(), QRegion(0, 0, 12, 4));
}

TEST(Origins, WindowAndViewportOriginsMoveTheDrawing)
{
    TBitmap b;
    MakeWhite(b, 8, 4);
    HDC dc = b.Canvas()->Handle();
    // With the window origin at (2,1), logical (2,1) maps to device (0,0), so the 1 x 1 fill lands
    // on the top-left pixel.
    SetWindowOrgEx(dc, 2, 1, nullptr);
    b.Canvas()->Brush()->SetColor(clBlack);
    b.Canvas()->FillRect(Rect(2, 1, 3, 2));
    EXPECT_EQ(InkBox(b), Rect(0, 0, 1, 1));
    // Pixel reads in logical coordinates as well: (2,1) is the device pixel (0,0) just painted
    // black, not the white device pixel (2,1).
    EXPECT_EQ(b.Canvas()->Pixel(2, 1), 0);

    MakeWhite(b, 8, 4);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    // A viewport origin of (3,1) shifts device output by that amount, so logical (0,0) lands on
    // device (3,1).
    SetViewportOrgEx(dc, 3, 1, nullptr);
    b.Canvas()->Brush()->SetColor(clBlack);
    b.Canvas()->FillRect(Rect(0, 0, 1, 1));
    EXPECT_EQ(InkBox(b), Rect(3, 1, 4, 2));
    SetViewportOrgEx(dc, 0, 0, nullptr);
}

TEST(Origins, MoveWindowOrgAndClipInLogicalCoordinates)
{
    TBitmap b;
    MakeWhite(b, 10, 10);
    HDC dc = b.Canvas()->Handle();
    // The way a parent lets a child paint at its place: origin moved to
    // the child's corner, clip to the child's size.
    const int saved = SaveDC(dc);
    // After the window origin moves by (4,3), logical (0,0) is device (4,3). The clip is given and
    // reported in logical units and lands on device (4,3)-(7,5).
    MoveWindowOrg(dc, 4, 3);
    IntersectClipRect(dc, 0, 0, 3, 2);
    EXPECT_EQ(b.Canvas()->ClipRect(), Rect(0, 0, 3, 2));
    FillAll(b);
    EXPECT_EQ(InkBox(b), Rect(4, 3, 7, 5));
    // Restoring the saved state brings back both the full clip and the origin (0,0).
    RestoreDC(dc, saved);
    EXPECT_EQ(b.Canvas()->ClipRect(), Rect(0, 0, 10, 10));
    TPoint org;
    GetWindowOrgEx(dc, &org);
    EXPECT_EQ(org, Point(0, 0));
}

TEST(Origins, RestoreRelativeAndOutOfRange)
{
    TBitmap b;
    MakeWhite(b, 4, 4);
    HDC dc = b.Canvas()->Handle();
    // Background colour 1 goes into saved state 1 and colour 2 into saved state 2, which leaves 3
    // current.
    SetBkColor(dc, 1);
    SaveDC(dc);
    SetBkColor(dc, 2);
    SaveDC(dc);
    SetBkColor(dc, 3);
    // Only two states are saved, so 5 fails and leaves both in place, as the next restore shows.
    EXPECT_FALSE(RestoreDC(dc, 5));
    EXPECT_TRUE(RestoreDC(dc, -1));
    EXPECT_EQ(GetBkColor(dc), 2u);
    // Restoring state 1 uses up the last saved state, so a further relative restore fails.
    EXPECT_TRUE(RestoreDC(dc, 1));
    EXPECT_EQ(GetBkColor(dc), 1u);
    EXPECT_FALSE(RestoreDC(dc, -1));
}

TEST(Regions, ShapesCombineAndReportTheirRectangles)
{
    TRegion a = TRegion::FromRect(0, 0, 10, 10), b = TRegion::FromRect(5, 5, 15, 15), r;
    // The two squares overlap in (5,5)-(10,10), a single rectangle.
    EXPECT_EQ(r.Combine(a, b, RGN_AND), SIMPLEREGION);
    EXPECT_EQ(r.Box(), Rect(5, 5, 10, 10));
    // The union has the bounding box (0,0)-(15,15) but is not a rectangle: (12,2) lies in neither
    // square.
    EXPECT_EQ(r.Combine(a, b, RGN_OR), COMPLEXREGION);
    EXPECT_EQ(r.Box(), Rect(0, 0, 15, 15));
    EXPECT_FALSE(r.Contains(12, 2));
    // a minus b removes the overlap, so (7,7) goes and (2,7) stays.
    EXPECT_EQ(r.Combine(a, b, RGN_DIFF), COMPLEXREGION);
    EXPECT_FALSE(r.Contains(7, 7));
    EXPECT_TRUE(r.Contains(2, 7));
    EXPECT_EQ(r.Combine(a, b, RGN_XOR), COMPLEXREGION);
    EXPECT_FALSE(r.Contains(7, 7));
    EXPECT_TRUE(r.Contains(12, 12));
    // A region minus itself is empty.
    EXPECT_EQ(r.Combine(a, a, RGN_DIFF), NULLREGION);

    // Rectangles as region data gives them: right and bottom exclusive.
    auto rects = TRegion::FromRect(1, 2, 4, 6).Rects();
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0], Rect(1, 2, 4, 6));
    // r still holds the XOR result, and rebuilding it from its rectangles gives an equal region.
    TRegion back = TRegion::FromRects(r.Rects());
    EXPECT_TRUE(back == r);

    TRegion e = TRegion::FromEllipse(0, 0, 20, 10);
    EXPECT_EQ(e.Box(), Rect(0, 0, 20, 10));
    EXPECT_FALSE(e.Contains(0, 0));
    EXPECT_TRUE(e.Contains(10, 5));
    e.Offset(5, 5);
    EXPECT_EQ(e.Box(), Rect(5, 5, 25, 15));

    const TPoint tri[] = {{0, 0}, {10, 0}, {0, 10}};
    TRegion t = TRegion::FromPolygon(tri, 3, ALTERNATE);
    EXPECT_TRUE(t.Contains(1, 1));
    EXPECT_FALSE(t.Contains(8, 8));
    // Pixel (8,0) has its centre at (8.5,0.5), where x + y is 9, inside the hypotenuse x + y = 10.
    // For (9,0) the centre sum is 10, on the edge, and it is left out, so the box ends at 9. For
    // (8,8) the sum is 17, outside.
    EXPECT_EQ(t.Box(), Rect(0, 0, 9, 9)); // pixel centres inside

    TRegion rr = TRegion::FromRoundRect(0, 0, 20, 20, 10, 10);
    // The 10 x 10 corner ellipses cut off the corner (0,0), while (10,0) on the straight top edge
    // stays in.
    EXPECT_FALSE(rr.Contains(0, 0));
    EXPECT_TRUE(rr.Contains(10, 0));
}

TEST(Regions, EdgesFurtherApartThanAnIntHolds)
{
    // Widths and heights are held to the range of an int; the box of a
    // region keeps its exact edges even when its width does not fit.
    constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    struct Case {
        TRect R;
        int Width, Height;
        bool Fits;
    };
    // Widths are Right minus Left clamped to the int range. From lo to -1 the width is hi and
    // fits. From lo to 0 it would be hi + 1, so it clamps to hi and does not fit. From hi to lo it
    // clamps to lo, and from 0 to lo it is exactly lo, which fits. Fits holds only when both spans
    // fit without clamping.
    const Case cases[] = {
        {Rect(2, 3, 12, 5), 10, 2, true},      {Rect(lo, 0, -1, 0), hi, 0, true},     {Rect(lo, 0, 0, 0), hi, 0, false},
        {Rect(lo, lo, hi, hi), hi, hi, false}, {Rect(hi, hi, lo, lo), lo, lo, false}, {Rect(0, 0, lo, 1), lo, 1, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.R.Width(), c.Width) << c.R.Left << " " << c.R.Right;
        EXPECT_EQ(c.R.Height(), c.Height) << c.R.Top << " " << c.R.Bottom;
        EXPECT_EQ(HasIntSpans(c.R), c.Fits) << c.R.Left << " " << c.R.Right;
    }
    const TRegion far = TRegion::FromRects({Rect(lo, 0, lo + 4, 2), Rect(hi - 4, 1, hi, 3)});
    // The box runs from lo to hi even though its width, hi minus lo, does not fit in an int.
    EXPECT_EQ(far.Box(), Rect(lo, 0, hi, 3));
    EXPECT_EQ(far.Rects().size(), 4u); // row 0 the first, row 1 both, row 2 the last
}

TEST(Regions, HandleFunctions)
{
    HRGN a = CreateRectRgn(0, 0, 4, 4);
    HRGN b = CreateRectRgn(2, 2, 6, 6);
    // a is both the target and a source, and it becomes the union of both squares, which is not a
    // rectangle.
    EXPECT_EQ(CombineRgn(a, a, b, RGN_OR), COMPLEXREGION);
    EXPECT_EQ(OffsetRgn(a, 1, 1), COMPLEXREGION);
    TRect box;
    EXPECT_EQ(GetRgnBox(a, box), COMPLEXREGION);
    // The union (0,0)-(6,6) is moved by (1,1).
    EXPECT_EQ(box, Rect(1, 1, 7, 7));
    EXPECT_TRUE(PtInRegion(a, 6, 6));
    // (6,1) lies within the box but in a corner covered by neither square.
    EXPECT_FALSE(PtInRegion(a, 6, 1));
    HRGN c = ExtCreateRegion(GetRegionData(a));
    EXPECT_TRUE(EqualRgn(a, c));
    EXPECT_TRUE(DeleteObject(a));
    EXPECT_TRUE(DeleteObject(b));
    EXPECT_TRUE(DeleteObject(c));
}

TEST(Regions, FillAndFrameRegion)
{
    TBitmap b;
    MakeWhite(b, 6, 6);
    TRegion r = TRegion::FromRect(1, 1, 5, 5);
    // A 1 x 1 frame brush draws a ring one pixel wide along the inside of the region, on columns
    // and rows 1 to 4.
    FrameRgn(b.Canvas()->Handle(), &r, SolidBrush(0), 1, 1);
    EXPECT_EQ(Picture(b), "......\n"
                          ".####.\n"
                          ".#..#.\n"
                          ".#..#.\n"
                          ".####.\n"
                          "......\n");
    FillRgn(b.Canvas()->Handle(), &r, SolidBrush(RGB(255, 0, 0)));
    EXPECT_EQ(Px(b, 2, 2), RGB(255, 0, 0));
    // Right and bottom edges are exclusive, so (5,5) is outside the region and stays white.
    EXPECT_EQ(Px(b, 5, 5), 0xFFFFFFu);
}

} // namespace

#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/Palette.h"

namespace {

TEST(Device, CapsAndPalettes)
{
    TBitmap b;
    MakeWhite(b, 40, 30);
    HDC dc = b.Canvas()->Handle();
    // A memory bitmap reports 32 bits per pixel, its own width as HORZRES, and 96 pixels per
    // logical inch.
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 32);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 40);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
    HDC screen = CreateScreenDC();
    EXPECT_EQ(GetDeviceCaps(screen, HORZRES), 1024);

    TLogPalette lp;
    // A palette with no entries is refused.
    EXPECT_EQ(CreatePalette(lp), nullptr);
    lp.Entries = {{255, 0, 0, PC_NOCOLLAPSE}, {0, 0, 255, PC_NOCOLLAPSE}};
    HPALETTE pal = CreatePalette(lp);
    // The first selection returns the palette selected before, here none, and deselecting then
    // returns pal.
    EXPECT_EQ(SelectPalette(dc, pal, false), nullptr);
    EXPECT_EQ(RealizePalette(dc), 0u);
    EXPECT_EQ(SelectPalette(dc, nullptr, false), pal);
    PALETTEENTRY e[2];
    EXPECT_EQ(GetPaletteEntries(pal, 0, 2, e), 2);
    EXPECT_EQ(e[1].peBlue, 255);
    DeleteObject(pal);
    // A palette-relative colour draws as its RGB value.
    b.Canvas()->Brush()->SetColor(TColor(PALETTERGB(0, 128, 0)));
    b.Canvas()->FillRect(Rect(0, 0, 2, 2));
    EXPECT_EQ(Px(b, 1, 1), RGB(0, 128, 0));
    DeleteDC(screen);
}

} // namespace
