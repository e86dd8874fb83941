// The library's own bitmap resources: sizes, formats, transparent corner,
// and the built-in glyph picked out of the strip.
#include "resources/bitmaps/BitmapResources.h"
#include "testkit/gui/Bitmaps.h"
#include "widgets/vwk/graphics/VWKButtonBase.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;

namespace {

// The bitmaps' background colour, found in the bottom-left pixel and used as their transparent
// colour.
constexpr TColor kOlive = 0x008080;

} // namespace

TEST(VWKBitmapResources, SizesFormatsAndTransparentCorner)
{
    struct Row {
        const char* Name;
        int Width, Height;
        TPixelFormat Format;
    };
    // Each row gives a resource name with the size and pixel format it must load with. A
    // lower-case name is listed too.
    const Row rows[] = {
        {"VWKBMPGLYPH", 104, 14, pf4bit},
        {"CHECKBOX", 1008, 18, pf8bit},
        {"TTFONT", 13, 13, pf4bit},
        {"devicefont", 13, 13, pf4bit},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        TBitmap b;
        ASSERT_TRUE(VWKLoadBitmapResource(&b, r.Name));
        EXPECT_EQ(b.Width(), r.Width);
        EXPECT_EQ(b.Height(), r.Height);
        EXPECT_EQ(b.PixelFormat(), r.Format);
        // The bottom-left pixel must be olive. The transparent colour is compared on its low 24
        // bits only.
        EXPECT_EQ(b.Canvas()->Pixel(0, r.Height - 1), kOlive);
        EXPECT_EQ(b.TransparentColor() & 0xFFFFFF, kOlive);
    }
    TBitmap b;
    // A name with no resource fails and leaves the bitmap empty.
    EXPECT_FALSE(VWKLoadBitmapResource(&b, "NOSUCH"));
    EXPECT_TRUE(b.Empty());
}

TEST(VWKBitmapResources, EveryCheckBoxCellHoldsADistinctBox)
{
    TBitmap strip;
    ASSERT_TRUE(VWKLoadBitmapResource(&strip, "CHECKBOX"));
    std::vector<std::vector<TColor>> cells;
    // The 1008-pixel strip holds 56 cells of 18x18: 14 looks with 4 states each. Cell look*4+s is
    // compared with s^1 and s^2; for s=2 these are states 3 and 0.
    for (int i = 0; i < 56; ++i)
        cells.push_back(testkit::PixelsOf(strip, Bounds(18 * i, 0, 18, 18)));
    for (int look = 0; look < 14; ++look)
        for (int s = 0; s < 4; ++s) {
            SCOPED_TRACE(look * 4 + s);
            // Checked differs from unchecked, disabled from enabled.
            EXPECT_NE(cells[look * 4 + s], cells[look * 4 + (s ^ 1)]);
            EXPECT_NE(cells[look * 4 + s], cells[look * 4 + (s ^ 2)]);
        }
}

TEST(VWKBitmapResources, GlyphKindTakesItsCellOfTheStrip)
{
    TBitmap strip;
    VWKLoadBitmapResource(&strip, "VWKBMPGLYPH");
    // Kind k takes the 13x14 cell at x = 13*(k-1), so the 104-pixel strip holds 8 cells.
    for (int kind = int(gkEllipsis); kind <= int(gkFont); ++kind) {
        SCOPED_TRACE(kind);
        TBitmap glyph;
        VWKGetGlyphKind(&glyph, TVWKGlyphKind(kind));
        EXPECT_EQ(glyph.Width(), 13);
        EXPECT_EQ(glyph.Height(), 14);
        const auto cell = testkit::PixelsOf(strip, Bounds(13 * (kind - 1), 0, 13, 14));
        EXPECT_EQ(testkit::PixelsOf(glyph, Bounds(0, 0, 13, 14)), cell);
        // Each glyph draws something on its olive ground.
        EXPECT_NE(std::count(cell.begin(), cell.end(), kOlive), long(cell.size()));
    }
    // A null target must be ignored.
    VWKGetGlyphKind(nullptr, gkFile); // nothing, no crash
}
