/*
 * Checks the canvas drawing helpers of VwkutilsBitmaps by reading back pixels as COLORREF values
 * through Px. VWKBmpDrawExt places, centres, stretches, tiles, clips or masks a source area inside
 * a destination rectangle and returns the rectangle it used, and VWKBmpDraw and VWKBmpClipDraw
 * wrap it for whole bitmaps. Other routines build masks, grey and engraved glyph looks, texture
 * and pattern fills, icon conversions and desktop copies. Sources are numbered so that each
 * pixel's colour names its position, and destinations start white so that anything drawn stands
 * out.
 */
#include "widgets/vwk/graphics/VwkutilsBitmaps.h"

#include "testkit/gui/Bitmaps.h"

#include <gtest/gtest.h>

using namespace widgets;
using namespace platform;
using testkit::MakeWhite;
using testkit::Px;

namespace {

// A source whose pixel (x, y) has the colour RGB(x, y, 7): every pixel
// tells where it came from.
void MakeNumbered(TBitmap& b, int w, int h)
{
    MakeWhite(b, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.Canvas()->SetPixel(x, y, TColor(RGB(x, y, 7)));
}

// The colour MakeNumbered gives source pixel (x, y); both must stay below 256 to fit a channel.
COLORREF From(int x, int y)
{
    return RGB(x, y, 7);
}

} // namespace

TEST(VwkutilsBitmaps, PlacementOfTheSource)
{
    struct Case {
        const char* Name;
        int Sw, Sh;
        TRect Dest;
        std::uint16_t Options;
        TRect Result;
    };
    // Worked results: centring 16 in 41 gives (41 - 16) / 2 = 12; in 9 it gives (9 - 16) / 2,
    // truncated to -3. A 20 x 10 source in 60 x 45 keeps the width at a scale of 3 (height 30),
    // keeps the height at 4.5 (width 90), and proportional takes the smaller scale, 3.
    const Case cases[] = {
        {"as it is", 16, 16, Rect(3, 4, 41, 41), 0, Rect(3, 4, 19, 20)},
        {"centred", 16, 16, Rect(0, 0, 41, 41), bdoCenter, Rect(12, 12, 28, 28)},
        {"centred, larger than the destination", 16, 16, Rect(0, 0, 9, 9), bdoCenter, Rect(-3, -3, 13, 13)},
        {"stretched", 20, 10, Rect(0, 0, 60, 45), bdoStretch, Rect(0, 0, 60, 45)},
        {"keep the width", 20, 10, Rect(0, 0, 60, 45), bdoStretch | bdoKeepWidth, Rect(0, 0, 60, 30)},
        {"keep the height", 20, 10, Rect(0, 0, 60, 45), bdoStretch | bdoKeepHeight, Rect(0, 0, 90, 45)},
        {"proportional", 20, 10, Rect(0, 0, 60, 45), bdoStretch | bdoProportional, Rect(0, 0, 60, 30)},
        {"tiled", 10, 10, Rect(0, 0, 25, 25), bdoTile, Rect(0, 0, 25, 25)},
        {"empty source", 0, 0, Rect(2, 2, 25, 25), 0, Rect(2, 2, 25, 25)},
    };
    for (const Case& c : cases) {
        TBitmap src, dst;
        // The bitmap gets at least 1 x 1, while the empty case still passes a 0 x 0 source area.
        MakeNumbered(src, std::max(c.Sw, 1), std::max(c.Sh, 1));
        MakeWhite(dst, 100, 60);
        const TRect r =
            VWKBmpDrawExt(dst.Canvas(), c.Dest, src.Canvas(), Rect(0, 0, c.Sw, c.Sh), c.Options, 0, nullptr, nullptr);
        EXPECT_EQ(r, c.Result) << c.Name;
    }

    TBitmap src, dst;
    MakeNumbered(src, 16, 16);
    MakeWhite(dst, 41, 41);
    VWKBmpDrawExt(dst.Canvas(), Rect(0, 0, 41, 41), src.Canvas(), Rect(0, 0, 16, 16), bdoCenter, 0, nullptr, nullptr);
    // Exactly 16 pixels are painted from (12, 12): the first and last come from the source's
    // corners, and their outer neighbours stay white.
    EXPECT_EQ(Px(dst, 12, 12), From(0, 0));
    EXPECT_EQ(Px(dst, 27, 27), From(15, 15));
    EXPECT_EQ(Px(dst, 11, 12), 0xFFFFFFu);
    EXPECT_EQ(Px(dst, 28, 28), 0xFFFFFFu);

    // Tiles of 10 x 10 from the destination's corner: the pixel (24, 13)
    // comes from (4, 3) of the source; nothing beyond the tiles' columns.
    MakeNumbered(src, 10, 10);
    MakeWhite(dst, 50, 50);
    VWKBmpDrawExt(dst.Canvas(), Rect(0, 0, 25, 25), src.Canvas(), Rect(0, 0, 10, 10), bdoTile, 0, nullptr, nullptr);
    // 24 mod 10 = 4 and 13 mod 10 = 3 give the source pixel (4, 3).
    EXPECT_EQ(Px(dst, 24, 13), From(4, 3));
    EXPECT_EQ(Px(dst, 39, 39), From(9, 9)) << "tiles are not cut at the rectangle";
    EXPECT_EQ(Px(dst, 40, 5), 0xFFFFFFu);

    // An empty destination draws nothing.
    MakeWhite(dst, 10, 10);
    // Rect(5, 5, 5, 9) has zero width, so the result is an empty rectangle and no pixel changes.
    EXPECT_EQ(VWKBmpDrawExt(dst.Canvas(), Rect(5, 5, 5, 9), src.Canvas(), Rect(0, 0, 10, 10), 0, 0, nullptr, nullptr),
              TRect{});
    EXPECT_EQ(testkit::InkBox(dst), TRect{});
}

TEST(VwkutilsBitmaps, CopyMethods)
{
    // A 3 x 1 source: red, blue, red; red is the key.
    TBitmap src;
    MakeWhite(src, 3, 1);
    src.Canvas()->SetPixel(0, 0, clRed);
    src.Canvas()->SetPixel(1, 0, clBlue);
    src.Canvas()->SetPixel(2, 0, clRed);
    auto background = [](TBitmap& d) {
        MakeWhite(d, 3, 1);
        d.Canvas()->Brush()->SetColor(clLime);
        d.Canvas()->FillRect(Rect(0, 0, 3, 1));
    };
    TBitmap dst;

    background(dst);
    // With bdoTransparent the pixels equal to the colour argument, red, leave the lime background
    // showing; the blue pixel is copied.
    VWKBmpDrawExt(dst.Canvas(), Rect(0, 0, 3, 1), src.Canvas(), Rect(0, 0, 3, 1), bdoTransparent, clRed, nullptr,
                  nullptr);
    EXPECT_EQ(Px(dst, 0, 0), COLORREF(clLime));
    EXPECT_EQ(Px(dst, 1, 0), COLORREF(clBlue));
    EXPECT_EQ(Px(dst, 2, 0), COLORREF(clLime));

    // Through a mask: white keeps the destination.
    TBitmap mask;
    MakeWhite(mask, 3, 1);
    mask.Canvas()->SetPixel(1, 0, clBlack);
    TBitmap image;
    MakeWhite(image, 3, 1);
    image.Canvas()->Brush()->SetColor(clBlack);
    image.Canvas()->FillRect(Rect(0, 0, 3, 1));
    image.Canvas()->SetPixel(1, 0, clYellow);
    background(dst);
    // Only the pixel that is black in the mask takes the image's yellow.
    VWKBmpDrawExt(dst.Canvas(), Rect(0, 0, 3, 1), image.Canvas(), Rect(0, 0, 3, 1), bdoMask, 0, nullptr, mask.Canvas());
    EXPECT_EQ(Px(dst, 0, 0), COLORREF(clLime));
    EXPECT_EQ(Px(dst, 1, 0), COLORREF(clYellow));
    EXPECT_EQ(Px(dst, 2, 0), COLORREF(clLime));

    // Brush copy: the bitmap's transparent colour (its bottom-left pixel,
    // red) shows the colour argument.
    background(dst);
    // Red, the key, turns fuchsia, while blue is copied as it is.
    VWKBmpDraw(dst.Canvas(), Rect(0, 0, 3, 1), &src, bdoBrushCopy, clFuchsia);
    EXPECT_EQ(Px(dst, 0, 0), COLORREF(clFuchsia));
    EXPECT_EQ(Px(dst, 1, 0), COLORREF(clBlue));

    // Plain copy of the whole bitmap.
    background(dst);
    // With no options the red pixels are copied too.
    VWKBmpDraw(dst.Canvas(), Rect(0, 0, 3, 1), &src, 0, 0);
    EXPECT_EQ(Px(dst, 0, 0), COLORREF(clRed));
}

TEST(VwkutilsBitmaps, ClippedDrawingStaysInTheRectangle)
{
    TBitmap src, dst;
    MakeNumbered(src, 10, 10);
    MakeWhite(dst, 20, 20);
    // Centred 10 x 10 in a 4 x 4 rectangle: only the rectangle is painted.
    VWKBmpClipDraw(dst.Canvas(), Rect(5, 5, 9, 9), &src, bdoClip | bdoCenter, 0, 0);
    EXPECT_EQ(testkit::InkBox(dst), Rect(5, 5, 9, 9));
    EXPECT_EQ(Px(dst, 5, 5), From(3, 3));

    // The offset moves the clip (low word x, high word y).
    MakeWhite(dst, 20, 20);
    // 0x00020001 gives x 1 and y 2, so the rectangle (0, 0)..(4, 4) is painted at (1, 2)..(5, 6).
    VWKBmpClipDraw(dst.Canvas(), Rect(0, 0, 4, 4), &src, bdoClip, 0x00020001, 0);
    EXPECT_EQ(testkit::InkBox(dst), Rect(1, 2, 5, 6));

    // The clip the canvas had before is back afterwards.
    dst.Canvas()->Brush()->SetColor(clRed);
    // If the clip had stayed, this fill would have left (19, 19) white.
    dst.Canvas()->FillRect(Rect(0, 0, 20, 20));
    EXPECT_EQ(Px(dst, 19, 19), COLORREF(clRed));
}

TEST(VwkutilsBitmaps, MasksAndTransparentBlit)
{
    TBitmap src;
    MakeWhite(src, 2, 2);
    src.Canvas()->SetPixel(0, 0, clRed);
    src.Canvas()->SetPixel(1, 1, clBlue);
    TBitmap mask, image;
    // From the key colour red, the mask is white at the key and black elsewhere; the image is
    // black at the key and keeps the source's colours elsewhere.
    VWKBmpCreateMasks(&src, &mask, &image, clRed);
    EXPECT_EQ(Px(mask, 0, 0), 0xFFFFFFu) << "the key colour is white in the mask";
    EXPECT_EQ(Px(mask, 1, 1), 0x000000u);
    EXPECT_EQ(Px(mask, 1, 0), 0x000000u);
    EXPECT_EQ(Px(image, 0, 0), 0x000000u) << "and black in the image";
    EXPECT_EQ(Px(image, 1, 1), COLORREF(clBlue));
    EXPECT_EQ(Px(image, 1, 0), 0xFFFFFFu);

    TBitmap dst;
    MakeWhite(dst, 4, 4);
    dst.Canvas()->Brush()->SetColor(clLime);
    dst.Canvas()->FillRect(Rect(0, 0, 4, 4));
    // The 2 x 2 source is drawn at (1, 1): its red (0, 0) leaves lime at (1, 1), its white (1, 0)
    // lands at (2, 1) and its blue (1, 1) lands at (2, 2).
    VWKBmpDrawTransparent(dst.Canvas(), 1, 1, &src, clRed);
    EXPECT_EQ(Px(dst, 1, 1), COLORREF(clLime));
    EXPECT_EQ(Px(dst, 2, 1), 0xFFFFFFu);
    EXPECT_EQ(Px(dst, 2, 2), COLORREF(clBlue));
    EXPECT_EQ(Px(dst, 0, 0), COLORREF(clLime));
}

TEST(VwkutilsBitmaps, GreyLookOfGlyphs)
{
    // All pixels equal to the top-left one: an unchanged copy.
    TBitmap flat, grey;
    MakeWhite(flat, 3, 3);
    flat.Canvas()->Brush()->SetColor(clTeal);
    flat.Canvas()->FillRect(Rect(0, 0, 3, 3));
    // When every pixel equals the top-left one, the result is a plain copy.
    VWKBmpCreateGrayscale(&grey, &flat);
    EXPECT_EQ(grey.ToImage(), flat.ToImage());

    // Key olive at (0, 0); sums 765, 384, 255, 0 average 351, b = 151:
    // white above 701, highlight above 401, shadow above 201, else black.
    TBitmap src;
    MakeWhite(src, 5, 1);
    src.Canvas()->SetPixel(0, 0, clOlive);
    src.Canvas()->SetPixel(1, 0, clWhite);
    src.Canvas()->SetPixel(2, 0, TColor(RGB(128, 128, 128)));
    src.Canvas()->SetPixel(3, 0, clRed);
    src.Canvas()->SetPixel(4, 0, clBlack);
    // Grey's sum of 384 and red's 255 both lie between 201 and 401, so both take the button-shadow
    // colour; black's 0 is below 201, and the key pixel keeps olive.
    VWKBmpCreateGrayscale(&grey, &src);
    EXPECT_EQ(Px(grey, 0, 0), COLORREF(clOlive));
    EXPECT_EQ(Px(grey, 1, 0), 0xFFFFFFu);
    EXPECT_EQ(Px(grey, 2, 0), COLORREF(ColorToRGB(clBtnShadow)));
    EXPECT_EQ(Px(grey, 3, 0), COLORREF(ColorToRGB(clBtnShadow)));
    EXPECT_EQ(Px(grey, 4, 0), 0x000000u);
}

TEST(VwkutilsBitmaps, EngravedLookOfDisabledGlyphs)
{
    // A glyph with one black pixel at (1, 1) on olive.
    TBitmap src;
    MakeWhite(src, 4, 4);
    src.Canvas()->Brush()->SetColor(clOlive);
    src.Canvas()->FillRect(Rect(0, 0, 4, 4));
    src.Canvas()->SetPixel(1, 1, clBlack);
    src.Canvas()->SetPixel(2, 2, clRed);
    TBitmap dst;
    MakeWhite(dst, 6, 6);
    // Drawn at (1, 1): the black source pixel (1, 1) leaves shadow at (2, 2) and highlight one
    // step further right and down, at (3, 3).
    VWKBmpDrawDisabledState(&dst, &src, 1, 1);
    EXPECT_EQ(Px(dst, 2, 2), COLORREF(ColorToRGB(clBtnShadow)));
    EXPECT_EQ(Px(dst, 3, 3), COLORREF(ColorToRGB(clBtnHighlight)));
    EXPECT_EQ(Px(dst, 0, 0), COLORREF(clOlive)) << "filled with the transparent colour";
    EXPECT_EQ(Px(dst, 4, 4), COLORREF(clOlive)) << "colours other than black vanish";
}

TEST(VwkutilsBitmaps, TextureAndPatternFills)
{
    TBitmap tile;
    MakeNumbered(tile, 4, 3);
    TBitmap dst;
    MakeWhite(dst, 12, 10);
    // The offset (1, 2) is where in the tile the rectangle starts, so destination (1, 1) takes
    // tile pixel (1, 2).
    VWKFillTexture(dst.Canvas()->Handle(), Rect(1, 1, 11, 9), &tile, Point(1, 2));
    // Pixel (x, y) of the rectangle comes from ((x + 1) mod 4, (y + 2) mod 3).
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(Px(dst, 1 + x, 1 + y), From((x + 1) % 4, (y + 2) % 3)) << x << "," << y;
    EXPECT_EQ(testkit::InkBox(dst), Rect(1, 1, 11, 9));

    MakeWhite(dst, 12, 10);
    VWKFillTexture(dst.Canvas()->Handle(), Rect(0, 0, 12, 10), &tile, Point(-1, 0));
    EXPECT_EQ(testkit::InkBox(dst), TRect{}) << "a negative offset draws nothing";

    // A pattern is and-ed into the destination.
    TBitmap pattern;
    MakeWhite(pattern, 8, 8);
    pattern.Canvas()->SetPixel(0, 0, clRed);
    MakeWhite(dst, 10, 10);
    dst.Canvas()->SetPixel(8, 8, clBlue);
    // The 8 x 8 pattern repeats every 8 pixels, so (8, 0) gets red as well; and-ing blue 0x0000FF
    // with red 0xFF0000 leaves 0, while white and white stays white.
    VWKFillPattern(dst.Canvas()->Handle(), Rect(0, 0, 10, 10), &pattern);
    EXPECT_EQ(Px(dst, 0, 0), COLORREF(clRed));
    EXPECT_EQ(Px(dst, 8, 0), COLORREF(clRed));
    EXPECT_EQ(Px(dst, 8, 8), 0x000000u) << "blue and red";
    EXPECT_EQ(Px(dst, 1, 0), 0xFFFFFFu);
}

TEST(VwkutilsIcons, BitmapToIconAndBackKeepsTheColoursAndShowsThroughWhite)
{
    // A 4 x 4 red picture with a white corner: the white pixel becomes a
    // clear part of the icon (white XOR-ed over what lies below inverts it).
    TBitmap b;
    MakeWhite(b, 4, 4);
    b.Canvas()->Brush()->SetColor(clRed);
    b.Canvas()->FillRect(Rect(0, 0, 4, 4));
    b.Canvas()->SetPixel(3, 3, clWhite);
    std::unique_ptr<TIcon> icon;
    // The icon is created through the unique_ptr passed by reference.
    VWKBitmap2Icon(&b, icon, 4, 4);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->Width(), 4);
    EXPECT_EQ(icon->Height(), 4);

    TBitmap back;
    // The back-conversion paints the icon over the given colour, so the clear pixel shows that
    // colour inverted.
    VWKIcon2Bitmap(&back, icon.get(), clBlack);
    ASSERT_EQ(back.Width(), 4);
    EXPECT_EQ(Px(back, 0, 0), COLORREF(clRed));
    EXPECT_EQ(Px(back, 3, 3), COLORREF(clWhite)) << "black XOR white";
    VWKIcon2Bitmap(&back, icon.get(), clWhite);
    EXPECT_EQ(Px(back, 3, 3), COLORREF(clBlack)) << "white XOR white";
    EXPECT_EQ(Px(back, 1, 1), COLORREF(clRed));

    // Resized to the icon's size first; nothing for nil.
    VWKBitmap2Icon(&b, icon, 8, 2);
    EXPECT_EQ(b.Width(), 8);
    EXPECT_EQ(icon->Height(), 2);
    VWKIcon2Bitmap(nullptr, icon.get(), clBlack);
    // With a nil bitmap or icon nothing happens, so back keeps its width of 4.
    VWKIcon2Bitmap(&back, nullptr, clBlack);
    EXPECT_EQ(back.Width(), 4);
}

TEST(VwkutilsIcons, DesktopCopyHasTheAreasSize)
{
    TBitmap b;
    // The area is zero wide, so the bitmap stays empty.
    VWKBmpFromDesktop(&b, Rect(10, 10, 10, 40));
    EXPECT_TRUE(b.Empty()) << "an empty area changes nothing";
    VWKBmpFromDesktop(nullptr, Rect(0, 0, 5, 5));
    // The copy's size is 42 - 10 = 32 by 36 - 20 = 16.
    VWKBmpFromDesktop(&b, Rect(10, 20, 42, 36));
    EXPECT_EQ(b.Width(), 32);
    EXPECT_EQ(b.Height(), 16);
}
