/*
 * Checks the pixel routines of Vwkbmp on small 24- and 32-bit bitmaps that are written and read
 * byte by byte through ScanLine. The routines covered are grey scale, the vertical and horizontal
 * flips, invert, brightness with and without an excepted colour, alpha blending and the region of
 * pixels unlike a key. Each routine takes a source area and a destination point, so the cases
 * check the mapping, in-place use, clipping to both bitmaps and the fate of the fourth byte of
 * 32-bit pixels. Number gives every pixel its own identity, and Id reads it back, so a moved pixel
 * shows where it came from.
 */
#include "widgets/vwk/graphics/Vwkbmp.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

using namespace widgets;
using namespace platform;

namespace {

using BgrTriple = std::array<int, 3>; // blue, green, red

// Makes a bitmap of the given format and size; 24-bit unless told otherwise.
std::unique_ptr<TBitmap> Make(int w, int h, TPixelFormat f = pf24bit)
{
    auto b = std::make_unique<TBitmap>();
    b->SetPixelFormat(f);
    b->SetSize(w, h);
    return b;
}

// Bytes per pixel for the two formats the helpers handle; any other format is treated as 3.
int Size(TBitmap* b)
{
    return b->PixelFormat() == pf32bit ? 4 : 3;
}

// Writes the triple as blue, green, red bytes at x times the pixel size in row y; the fourth byte
// is written only for 32-bit bitmaps.
void Put(TBitmap* b, int x, int y, BgrTriple c, int fourth = 0)
{
    std::uint8_t* p = b->ScanLine(y) + x * Size(b);
    for (int i = 0; i < 3; ++i)
        p[i] = std::uint8_t(c[i]);
    if (Size(b) == 4)
        p[3] = std::uint8_t(fourth);
}

BgrTriple Get(TBitmap* b, int x, int y)
{
    const std::uint8_t* p = b->ScanLine(y) + x * Size(b);
    return {p[0], p[1], p[2]};
}

// Valid only for 32-bit bitmaps, since it indexes x * 4 + 3 directly.
int Fourth(TBitmap* b, int x, int y)
{
    return b->ScanLine(y)[x * 4 + 3];
}

// Pixel (x, y) gets the value 10 * y + x in all three bytes.
void Number(TBitmap* b)
{
    // Values must fit in a byte, so numbered bitmaps stay small: a 4 x 4 bitmap tops out at 33.
    for (int y = 0; y < b->Height(); ++y)
        for (int x = 0; x < b->Width(); ++x)
            Put(b, x, y, {10 * y + x, 10 * y + x, 10 * y + x});
}

// For a bitmap filled by Number, the blue byte alone gives 10 * y + x, so it tells which source
// pixel landed here.
int Id(TBitmap* b, int x, int y)
{
    return Get(b, x, y)[0];
}

} // namespace

TEST(Vwkbmp, GrayScaleWeights)
{
    struct Case {
        BgrTriple In;
        int Grey;
    };
    const Case cases[] = {
        {{0, 0, 255}, 76},                                          // red: 0.3 * 255 = 76.5, half to even
        {{0, 255, 0}, 150},                                         // green
        {{255, 0, 0}, 28},                                          // blue
        {{255, 255, 255}, 254}, {{0, 0, 0}, 0}, {{10, 20, 30}, 22}, // 9 + 12 + 1
    };
    // Each channel's weighted part is rounded on its own, so white sums to 76 + 150 + 28 = 254
    // rather than 255.
    for (TPixelFormat f : {pf24bit, pf32bit}) {
        auto src = Make(6, 1, f);
        for (int i = 0; i < 6; ++i)
            Put(src.get(), i, 0, cases[i].In, 0x5A);
        auto dst = Make(6, 1, f);
        if (f == pf32bit) {
            for (int i = 0; i < 6; ++i)
                Put(dst.get(), i, 0, {0, 0, 0}, 0xA5);
        }
        VWKBMPGrayScale(src.get(), Rect(0, 0, 6, 1), dst.get(), Point(0, 0));
        for (int i = 0; i < 6; ++i) {
            const int g = cases[i].Grey;
            EXPECT_EQ(Get(dst.get(), i, 0), (BgrTriple{g, g, g})) << i;
            if (f == pf32bit) {
                EXPECT_EQ(Fourth(dst.get(), i, 0), 0xA5) << "the destination keeps its fourth byte";
            }
        }
    }
}

TEST(Vwkbmp, FlipVerticalMapsRowsInPlaceAndElsewhere)
{
    // Three and four rows cover an odd count, whose middle row maps onto itself, and an even
    // count, where every row moves.
    for (int rows : {3, 4}) {
        auto src = Make(2, rows);
        Number(src.get());
        auto dst = Make(4, rows + 1);
        // Destination row 1 + k gets source row rows - 1 - k; with 3 rows, destination row 1 holds
        // source row 2, ids 20 and 21.
        VWKBMPFlipVertical(src.get(), Rect(0, 0, 2, rows), dst.get(), Point(2, 1));
        for (int k = 0; k < rows; ++k)
            for (int j = 0; j < 2; ++j)
                EXPECT_EQ(Id(dst.get(), 2 + j, 1 + k), 10 * (rows - 1 - k) + j) << rows << " rows, " << k;

        // Source and destination are the same bitmap, so rows must be swapped in pairs rather than
        // copied one way, or the lower half would read rows already overwritten.
        VWKBMPFlipVertical(src.get(), Rect(0, 0, 2, rows), src.get(), Point(0, 0));
        for (int k = 0; k < rows; ++k)
            EXPECT_EQ(Id(src.get(), 1, k), 10 * (rows - 1 - k) + 1) << "in place, " << rows << " rows";
    }
}

TEST(Vwkbmp, FlipHorizontalMirrorsEachRow)
{
    for (int width : {5, 4}) {
        auto src = Make(width, 1);
        Number(src.get());
        auto dst = Make(width, 1);
        VWKBMPFlipHorizonzal(src.get(), Rect(0, 0, width, 1), dst.get(), Point(0, 0));
        // Runs after the copy into dst, so dst is still checked against the original numbering.
        VWKBMPFlipHorizonzal(src.get(), Rect(0, 0, width, 1), src.get(), Point(0, 0));
        for (int x = 0; x < width; ++x) {
            EXPECT_EQ(Id(dst.get(), x, 0), width - 1 - x);
            EXPECT_EQ(Id(src.get(), x, 0), width - 1 - x) << "in place";
        }
    }
}

TEST(Vwkbmp, InvertAndTheFormatsWithoutPixelAccess)
{
    auto src = Make(2, 1, pf32bit);
    Put(src.get(), 0, 0, {0, 100, 255}, 7);
    Put(src.get(), 1, 0, {1, 2, 3}, 7);
    auto dst = Make(2, 1, pf24bit);
    // The 24-bit destination is switched to the source's 32-bit format, and each byte becomes 255
    // minus itself: {0, 100, 255} gives {255, 155, 0}.
    VWKBMPInvert(src.get(), Rect(0, 0, 2, 1), dst.get(), Point(0, 0));
    EXPECT_EQ(dst->PixelFormat(), pf32bit) << "the destination takes the source's format";
    EXPECT_EQ(Get(dst.get(), 0, 0), (BgrTriple{255, 155, 0}));
    EXPECT_EQ(Get(dst.get(), 1, 0), (BgrTriple{254, 253, 252}));

    // An 8-bit source is copied whole, R and P notwithstanding.
    auto pal = Make(3, 2, pf8bit);
    pal->ScanLine(0)[0] = 9;
    pal->ScanLine(1)[2] = 12;
    auto copy = Make(1, 1, pf24bit);
    // Area (1, 1)..(2, 2) and point (5, 5) are given, yet the whole 3 x 2 picture arrives in its
    // own 8-bit format.
    VWKBMPInvert(pal.get(), Rect(1, 1, 2, 2), copy.get(), Point(5, 5));
    ASSERT_EQ(copy->PixelFormat(), pf8bit);
    ASSERT_EQ(copy->Width(), 3);
    ASSERT_EQ(copy->Height(), 2);
    EXPECT_EQ(copy->ScanLine(0)[0], 9);
    EXPECT_EQ(copy->ScanLine(1)[2], 12);
    EXPECT_EQ(copy->ToImage(), pal->ToImage());
}

TEST(Vwkbmp, BrightnessClampsAndClipsToTheDestination)
{
    struct Case {
        TVWKBrightness Delta;
        BgrTriple In, Out;
    };
    const Case cases[] = {
        {255, {0, 128, 255}, {255, 255, 255}},
        {-255, {0, 128, 255}, {0, 0, 0}},
        {20, {0, 240, 100}, {20, 255, 120}},
        {-20, {10, 240, 100}, {0, 220, 80}},
    };
    // Delta is added to blue, green and red and each result is held to 0..255: 240 + 20 gives 255
    // and 10 - 20 gives 0, while the fourth byte keeps 0x33.
    for (const Case& c : cases) {
        auto b = Make(1, 1, pf32bit);
        Put(b.get(), 0, 0, c.In, 0x33);
        VWKBMPBrightness(b.get(), Rect(0, 0, 1, 1), b.get(), Point(0, 0), c.Delta);
        EXPECT_EQ(Get(b.get(), 0, 0), c.Out) << c.Delta;
        EXPECT_EQ(Fourth(b.get(), 0, 0), 0x33);
    }

    // A 4 x 4 area at (2, 2) of a 3 x 3 destination: only (2, 2) lies inside.
    auto src = Make(4, 4);
    Number(src.get());
    auto dst = Make(3, 3);
    Number(dst.get());
    // Only source (0, 0) lands inside the destination, at (2, 2); its id 0 plus 1 gives 1.
    VWKBMPBrightness(src.get(), Rect(0, 0, 4, 4), dst.get(), Point(2, 2), 1);
    EXPECT_EQ(Id(dst.get(), 2, 2), 1);
    EXPECT_EQ(Id(dst.get(), 1, 1), 11) << "untouched";
}

TEST(Vwkbmp, BrightnessLeavesTheExceptedColour)
{
    auto b = Make(3, 1);
    Put(b.get(), 0, 0, {0x30, 0x20, 0x10}); // RGB(0x10, 0x20, 0x30)
    Put(b.get(), 1, 0, {0x30, 0x20, 0x11}); // one channel differs
    Put(b.get(), 2, 0, {0x00, 0x00, 0xFF});
    // RGB(0x10, 0x20, 0x30) is stored as blue 0x30, green 0x20, red 0x10, so only pixel 0 matches
    // exactly; pixel 1 gets 16 added to each channel, and pixel 2's red stays at 255.
    VWKBmpBrightnessEC(b.get(), Rect(0, 0, 3, 1), b.get(), Point(0, 0), 16, TColor(RGB(0x10, 0x20, 0x30)));
    EXPECT_EQ(Get(b.get(), 0, 0), (BgrTriple{0x30, 0x20, 0x10}));
    EXPECT_EQ(Get(b.get(), 1, 0), (BgrTriple{0x40, 0x30, 0x21}));
    EXPECT_EQ(Get(b.get(), 2, 0), (BgrTriple{0x10, 0x10, 0xFF}));

    // A system colour is resolved first: the window colour is white.
    auto w = Make(1, 1);
    Put(w.get(), 0, 0, {255, 255, 255});
    // Without the exception, -16 would have turned the white pixel to 239.
    VWKBmpBrightnessEC(w.get(), Rect(0, 0, 1, 1), w.get(), Point(0, 0), -16, clWindow);
    EXPECT_EQ(Get(w.get(), 0, 0), (BgrTriple{255, 255, 255}));
}

TEST(Vwkbmp, AlphaBlendTable)
{
    struct Case {
        float Alpha;
        int S1, S2, Out;
    };
    // The result is S2 + Alpha * (S1 - S2), rounded half to even: 100 + 0.5 * 3 = 101.5 gives 102,
    // and 100 + 0.5 * 1 = 100.5 gives 100.
    const Case cases[] = {
        {1.0f, 200, 10, 200},  {0.0f, 200, 10, 10},
        {0.5f, 200, 100, 150}, {0.5f, 101, 100, 100}, // 0.5 rounds to even 0
        {0.5f, 103, 100, 102},                        // 1.5 rounds to 2
        {0.25f, 0, 255, 191},                         // 255 + round(-63.75)
    };
    for (const Case& c : cases) {
        auto s1 = Make(1, 1), s2 = Make(3, 3), t = Make(2, 2);
        Put(s1.get(), 0, 0, {c.S1, c.S1, c.S1});
        Put(s2.get(), 2, 1, {c.S2, c.S2, c.S2});
        // The arguments are first source, second source, area of the first, point in the second,
        // target, alpha and point in the target; the pixels are placed at (0, 0), (2, 1) and (1,
        // 1) to match.
        VWKBMPAlphaBlend(s1.get(), s2.get(), Rect(0, 0, 1, 1), Point(2, 1), t.get(), c.Alpha, Point(1, 1));
        EXPECT_EQ(Id(t.get(), 1, 1), c.Out) << c.Alpha << " " << c.S1 << " " << c.S2;
    }
}

TEST(Vwkbmp, AlphaBlendRefusesOtherFormatsBeforeChangingAnything)
{
    struct Case {
        TPixelFormat F1, F2, Ft;
        const char* Message;
    };
    // The formats are checked in the order first source, second source, target, and the first
    // failure names its bitmap; a 32-bit second source is accepted, so the third row fails only at
    // the target.
    const Case cases[] = {
        {pf8bit, pf8bit, pf8bit, "Wrong PixelFormat in Source 1 bitmap!"},
        {pf24bit, pf1bit, pf8bit, "Wrong PixelFormat in Source 2 bitmap!"},
        {pf24bit, pf32bit, pf8bit, "Wrong PixelFormat in Target bitmap!"},
    };
    for (const Case& c : cases) {
        auto s1 = Make(1, 1, c.F1), s2 = Make(1, 1, c.F2), t = Make(1, 1, c.Ft);
        try {
            VWKBMPAlphaBlend(s1.get(), s2.get(), Rect(0, 0, 1, 1), Point(0, 0), t.get(), 0.5f, Point(0, 0));
            ADD_FAILURE() << "no exception";
        } catch (const EVWKWrongPixelFormat& e) {
            EXPECT_EQ(e.Message, c.Message);
        }
        // Unlike Invert, which took the source's format, a refused blend leaves the target's
        // format as it was.
        EXPECT_EQ(t->PixelFormat(), c.Ft);
    }
}

TEST(Vwkbmp, RoutinesStayInsideTheirBitmaps)
{
    // Areas and points that reach past every edge: only the pixels that
    // exist on both sides are touched, and nothing raises.
    auto src = Make(3, 3);
    Number(src.get());
    auto dst = Make(3, 3);
    const TRect far = Rect(-2, -2, 6, 6);
    VWKBMPInvert(src.get(), far, dst.get(), Point(-1, 4));
    VWKBMPGrayScale(src.get(), far, dst.get(), Point(-5, -5));
    VWKBMPFlipVertical(src.get(), far, dst.get(), Point(1, -3));
    VWKBMPFlipHorizonzal(src.get(), far, dst.get(), Point(-3, 1));
    VWKBMPBrightness(src.get(), far, dst.get(), Point(-1, -1), 5);
    VWKBmpBrightnessEC(src.get(), far, dst.get(), Point(2, 2), 5, clBlack);
    // The same bitmap serves as second source and as target here.
    VWKBMPAlphaBlend(src.get(), dst.get(), far, Point(-4, 7), dst.get(), 0.5f, Point(1, -1));

    // Invert of the area (1, 1)..(3, 3) at (0, 0): the pixel from (1, 1) lands
    // at (0, 0), and the columns past the source's edge are left out.
    auto d2 = Make(3, 3);
    Number(d2.get());
    // Source pixels (1, 1)..(2, 2) exist, so destination (0, 0)..(1, 1) change.
    VWKBMPInvert(src.get(), Rect(1, 1, 5, 5), d2.get(), Point(0, 0));
    EXPECT_EQ(Id(d2.get(), 0, 0), 255 - 11);
    EXPECT_EQ(Id(d2.get(), 1, 1), 255 - 22);
    EXPECT_EQ(Id(d2.get(), 2, 2), 22) << "its source (3, 3) does not exist";
}

TEST(Vwkbmp, RegionOfThePixelsThatDifferFromTheKey)
{
    const BgrTriple key{0, 0, 255}; // red
    auto all = Make(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            Put(all.get(), x, y, key);
    // If every pixel matches the key, the result is nullptr rather than an empty region.
    EXPECT_EQ(VWKBmpCreateRgn(all.get(), clRed), nullptr);

    auto none = Make(4, 3, pf32bit);
    // No pixel of this bitmap matches red, so the region is a single rectangle of the bitmap's
    // full size.
    HRGN whole = VWKBmpCreateRgn(none.get(), clRed);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->Box(), Rect(0, 0, 4, 3));
    EXPECT_EQ(whole->Kind(), SIMPLEREGION);
    DeleteObject(whole);

    // Row 0: key, x, x, key -> run 1..3; row 1: x, key, key, x -> 0..1 and
    // 3..4 (the last run ends at the width); row 2 all key.
    auto mixed = Make(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            Put(mixed.get(), x, y, key);
    Put(mixed.get(), 1, 0, {1, 1, 1});
    Put(mixed.get(), 2, 0, {1, 1, 1});
    Put(mixed.get(), 0, 1, {1, 1, 1});
    Put(mixed.get(), 3, 1, {1, 1, 1});
    // Each run of non-key pixels becomes a rectangle one pixel high, in row order and left to
    // right within a row.
    HRGN rgn = VWKBmpCreateRgn(mixed.get(), clRed);
    ASSERT_NE(rgn, nullptr);
    EXPECT_EQ(rgn->Rects(), (std::vector<TRect>{Rect(1, 0, 3, 1), Rect(0, 1, 1, 2), Rect(3, 1, 4, 2)}));
    DeleteObject(rgn);

    // Other formats: the region covers the pixels of the colour.
    auto indexed = Make(3, 1, pf8bit);
    indexed->Canvas()->SetPixel(0, 0, clBlack);
    indexed->Canvas()->SetPixel(1, 0, clRed);
    indexed->Canvas()->SetPixel(2, 0, clBlack);
    // Only (1, 0) is red, so the region is the one pixel Rect(1, 0, 2, 1); for 24- and 32-bit
    // bitmaps the same call would have left that pixel out.
    HRGN red = VWKBmpCreateRgn(indexed.get(), clRed);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->Rects(), (std::vector<TRect>{Rect(1, 0, 2, 1)}));
    DeleteObject(red);
}
