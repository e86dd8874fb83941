// Bitmaps: the row layout ScanLine hands out for each pixel format, the
// canvas and the rows staying in step, format conversions, masks and the
// transparent colour, and BMP files written and read back.

#include "GdiTestUtil.h"

#include "platform/gdi/BmpCodec.h"
#include "platform/gdi/GraphicsErrors.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace platform;
using namespace gditest;

namespace {

TEST(BitmapRows, LayoutOfEachFormat)
{
    struct Case {
        TPixelFormat F;
        int Stride; // for width 5
    };
    for (Case c : {Case{pf1bit, 4}, Case{pf4bit, 4}, Case{pf8bit, 8}, Case{pf15bit, 12}, Case{pf16bit, 12},
                   Case{pf24bit, 16}, Case{pf32bit, 20}}) {
        TBitmap b;
        b.SetPixelFormat(c.F);
        b.SetSize(5, 3);
        EXPECT_EQ(b.RowBytes(), c.Stride);
        // Bottom-up memory: the next row lies one stride lower.
        EXPECT_EQ(b.ScanLine(0) - b.ScanLine(1), c.Stride) << int(c.F);
        EXPECT_THROW(b.ScanLine(3), EInvalidGraphicOperation);
        EXPECT_THROW(b.ScanLine(-1), EInvalidGraphicOperation);
    }
}

TEST(BitmapRows, CanvasAndRowsSeeTheSamePixels)
{
    TBitmap b;
    MakeWhite(b, 3, 2, pf24bit);
    b.Canvas()->SetPixel(1, 1, TColor(RGB(10, 20, 30)));
    std::uint8_t* row = b.ScanLine(1);
    EXPECT_EQ(row[3], 30); // blue, green, red
    EXPECT_EQ(row[4], 20);
    EXPECT_EQ(row[5], 10);
    row[0] = 0;
    row[1] = 0;
    row[2] = 255; // red at (0, 1)
    EXPECT_EQ(Px(b, 0, 1), RGB(255, 0, 0));

    TBitmap c;
    MakeWhite(c, 2, 1, pf32bit);
    std::uint8_t* p = c.ScanLine(0);
    p[3] = 0x5A; // the fourth byte belongs to the caller
    c.Canvas()->SetPixel(0, 0, clBlue);
    p = c.ScanLine(0);
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[2], 0);
    EXPECT_EQ(p[3], 0x5A);
}

TEST(BitmapRows, IndexedFormatsKeepPaletteIndices)
{
    TBitmap b;
    MakeWhite(b, 9, 1, pf1bit);
    b.Canvas()->SetPixel(0, 0, clBlack);
    b.Canvas()->SetPixel(8, 0, clBlack);
    std::uint8_t* r = b.ScanLine(0);
    EXPECT_EQ(r[0], 0x7F); // the left pixel is the high bit
    EXPECT_EQ(r[1] & 0x80, 0);

    TBitmap f;
    MakeWhite(f, 2, 1, pf4bit);
    f.Canvas()->SetPixel(0, 0, clRed); // index 9 of the standard colours
    EXPECT_EQ(f.ScanLine(0)[0], 0x9F);

    TBitmap e;
    MakeWhite(e, 1, 1, pf8bit);
    e.ScanLine(0)[0] = 12; // blue in the standard colours
    EXPECT_EQ(Px(e, 0, 0), RGB(0, 0, 255));
    std::vector<COLORREF> pal(256, 0);
    pal[12] = RGB(1, 2, 3);
    e.SetPalette(pal);
    EXPECT_EQ(Px(e, 0, 0), RGB(1, 2, 3));
}

TEST(BitmapFormats, ConversionKeepsWhatTheFormatCanHold)
{
    TBitmap b;
    MakeWhite(b, 2, 1, pf24bit);
    b.Canvas()->SetPixel(0, 0, TColor(RGB(250, 5, 5)));
    b.SetPixelFormat(pf4bit);
    EXPECT_EQ(Px(b, 0, 0), RGB(255, 0, 0)); // nearest of the sixteen
    b.SetPixelFormat(pf24bit);
    EXPECT_EQ(Px(b, 0, 0), RGB(255, 0, 0));
    b.Canvas()->SetPixel(0, 0, TColor(RGB(0x12, 0x34, 0x56)));
    b.SetPixelFormat(pf16bit);
    EXPECT_EQ(Px(b, 0, 0), RGB(0x10, 0x34, 0x52));
    EXPECT_THROW(b.SetPixelFormat(pfCustom), EInvalidGraphic);
}

TEST(BitmapFormats, MonochromeUsesTheBrushColourAsBackground)
{
    TBitmap b;
    MakeWhite(b, 3, 1);
    b.Canvas()->SetPixel(0, 0, clBlack);
    b.Canvas()->SetPixel(1, 0, clRed);
    b.Canvas()->Brush()->SetColor(clBlack);
    b.SetMonochrome(true);
    EXPECT_TRUE(b.Monochrome());
    EXPECT_EQ(b.PixelFormat(), pf1bit);
    EXPECT_EQ(Picture(b), ".##\n"); // black pixels white, the others black
    // Drawing on a monochrome bitmap keeps black and white.
    b.Canvas()->SetPixel(1, 0, TColor(RGB(200, 200, 200)));
    EXPECT_EQ(Px(b, 1, 0), 0xFFFFFFu);
}

TEST(BitmapTransparency, AutomaticAndFixedColour)
{
    TBitmap b;
    EXPECT_EQ(b.TransparentColor(), clDefault);
    MakeWhite(b, 2, 2);
    b.Canvas()->SetPixel(0, 1, clRed);
    EXPECT_EQ(b.TransparentMode(), tmAuto);
    EXPECT_EQ(b.TransparentColor(), TColor(0x02000000 | RGB(255, 0, 0)));
    b.SetTransparentColor(clLime);
    EXPECT_EQ(b.TransparentMode(), tmFixed);
    EXPECT_EQ(b.TransparentColor(), clLime);
    b.SetTransparentMode(tmAuto);
    EXPECT_EQ(b.TransparentColor(), TColor(0x02000000 | RGB(255, 0, 0)));

    TBitmap* m = b.MaskHandle();
    EXPECT_TRUE(m->Monochrome());
    EXPECT_EQ(Picture(*m), "##\n.#\n"); // the red corner is the transparent one
}

TEST(BitmapSize, ResizeKeepsTheTopLeftAndFillsWithTheBrush)
{
    TBitmap b;
    MakeWhite(b, 2, 2);
    b.Canvas()->SetPixel(0, 0, clBlack);
    b.Canvas()->Brush()->SetColor(clRed);
    b.SetSize(3, 3);
    EXPECT_EQ(Px(b, 0, 0), 0u);
    EXPECT_EQ(Px(b, 1, 1), 0xFFFFFFu);
    EXPECT_EQ(Px(b, 2, 2), RGB(255, 0, 0));
    EXPECT_THROW(b.SetSize(100000, 100000), EInvalidGraphicOperation);
    EXPECT_EQ(b.Width(), 3);
}

// A picture with every kind of pixel a format can hold, written and read
// back: same size, format and pixels.
TEST(BmpFiles, RoundTripEachFormat)
{
    for (TPixelFormat f : {pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfDevice}) {
        TBitmap b;
        MakeWhite(b, 7, 5, f);
        const TColor colours[] = {clBlack, clRed, clLime, clBlue, clYellow, clGray, clWhite};
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                b.Canvas()->SetPixel(x, y, colours[(x + y) % 7]);
        TMemoryStream s;
        b.SaveToStream(&s);
        s.SetPosition(0);
        TBitmap c;
        c.LoadFromStream(&s);
        EXPECT_EQ(s.Position(), s.Size());
        EXPECT_EQ(c.Width(), 7);
        EXPECT_EQ(c.Height(), 5);
        EXPECT_EQ(c.PixelFormat(), f == pfDevice ? pf24bit : f);
        EXPECT_EQ(Picture(c), Picture(b)) << int(f);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                ASSERT_EQ(Px(c, x, y), Px(b, x, y)) << int(f) << " at " << x << "," << y;
    }
}

TEST(BmpFiles, FormDataCarriesItsSize)
{
    TBitmap b;
    MakeWhite(b, 3, 3, pf8bit);
    TMemoryStream s;
    b.WriteData(&s);
    s.WriteU8(0x77); // what follows in the form stream
    s.SetPosition(0);
    TBitmap c;
    c.ReadData(&s);
    EXPECT_EQ(c.Width(), 3);
    EXPECT_EQ(s.ReadU8(), 0x77);
}

// Builds a bottom-up 24-bit file of w x h and lets the caller damage it.
std::vector<std::uint8_t> Bmp24(int w, int h)
{
    TBitmap b;
    MakeWhite(b, w, h);
    TMemoryStream s;
    b.SaveToStream(&s);
    return s.Bytes();
}

void Put32(std::vector<std::uint8_t>& d, size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        d[at + size_t(i)] = std::uint8_t(v >> (8 * i));
}

TEST(BmpFiles, CorruptFilesRaiseAndLeaveTheBitmapAsItWas)
{
    struct Damage {
        const char* Name;
        void (*Apply)(std::vector<std::uint8_t>&);
    };
    const Damage cases[] = {
        {"empty", [](auto& d) { d.clear(); }},
        {"not BM", [](auto& d) { d[0] = 'X'; }},
        {"header cut", [](auto& d) { d.resize(30); }},
        {"pixels cut", [](auto& d) { d.resize(d.size() - 5); }},
        {"unknown header size", [](auto& d) { Put32(d, 14, 41); }},
        {"zero width", [](auto& d) { Put32(d, 18, 0); }},
        {"huge width", [](auto& d) { Put32(d, 18, 0x7FFFFFFF); }},
        {"huge height", [](auto& d) { Put32(d, 22, 0x80000001); }},
        {"bad bit count", [](auto& d) { d[28] = 7; }},
        {"two planes", [](auto& d) { d[26] = 2; }},
        {"unknown compression", [](auto& d) { Put32(d, 30, 9); }},
        {"rle on 24 bits", [](auto& d) { Put32(d, 30, 1); }},
        {"offset beyond the end", [](auto& d) { Put32(d, 10, 0x10000000); }},
        {"offset inside the header", [](auto& d) { Put32(d, 10, 20); }},
        {"palette too long", [](auto& d) { Put32(d, 46, 100000); }},
    };
    for (const Damage& c : cases) {
        auto data = Bmp24(4, 3);
        c.Apply(data);
        TBitmap b;
        MakeWhite(b, 2, 2);
        b.Canvas()->SetPixel(0, 0, clRed);
        TMemoryStream s;
        if (!data.empty())
            s.WriteBuffer(data.data(), std::int64_t(data.size()));
        s.SetPosition(0);
        EXPECT_THROW(b.LoadFromStream(&s), EInvalidGraphic) << c.Name;
        EXPECT_EQ(b.Width(), 2) << c.Name;
        EXPECT_EQ(Px(b, 0, 0), RGB(255, 0, 0)) << c.Name;
    }
}

// A run-length encoded 8-bit file: runs, an absolute run, end of line,
// delta and end of bitmap; and the same data cut short.
TEST(BmpFiles, RunLengthEncoded)
{
    std::vector<std::uint8_t> rle = {
        3, 1,             // row 0 (bottom): three pixels of index 1
        0, 3, 2, 2, 2, 0, // absolute run of three, padded
        0, 0,             // end of line
        0, 2, 1, 0,       // delta: one right, same row
        1, 2,             // one pixel of index 2 at x 1, row 1
        0, 1,             // end of bitmap
    };
    std::vector<std::uint8_t> d(14 + 40 + 4 * 4, 0);
    d[0] = 'B';
    d[1] = 'M';
    Put32(d, 10, std::uint32_t(d.size()));
    Put32(d, 14, 40);
    Put32(d, 18, 6);
    Put32(d, 22, 2);
    d[26] = 1;
    d[28] = 8;
    Put32(d, 30, 1);
    Put32(d, 34, std::uint32_t(rle.size()));
    Put32(d, 46, 4);
    const std::uint8_t pal[16] = {255, 255, 255, 0, 0, 0, 255, 0, 0, 255, 0, 0, 0, 0, 0, 0};
    std::memcpy(d.data() + 54, pal, 16);
    d.insert(d.end(), rle.begin(), rle.end());
    Put32(d, 2, std::uint32_t(d.size()));

    TBitmap b;
    ReadBmp(d.data(), d.size(), b);
    EXPECT_EQ(b.PixelFormat(), pf8bit);
    EXPECT_EQ(Picture(b), ".o....\n" // row 1 (top)
                          "oooooo\n");
    EXPECT_EQ(Px(b, 0, 1), RGB(255, 0, 0));
    EXPECT_EQ(Px(b, 1, 0), RGB(0, 255, 0));

    auto cut = d;
    cut.resize(cut.size() - 2); // no end-of-bitmap code
    Put32(cut, 34, std::uint32_t(rle.size()) - 2);
    EXPECT_THROW(ReadBmp(cut.data(), cut.size(), b), EInvalidGraphic);
}

} // namespace
