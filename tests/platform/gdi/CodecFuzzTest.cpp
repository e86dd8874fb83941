// Damaged picture files by the thousand: every mutation of valid BMP and
// JPEG files either loads or raises EInvalidGraphic; nothing else happens.

#include "GdiTestUtil.h"

#include "platform/gdi/BmpCodec.h"
#include "platform/gdi/GraphicsErrors.h"
#include "platform/gdi/Jpeg.h"

#include <gtest/gtest.h>

#include <random>

using namespace platform;
using namespace gditest;

namespace {

// Applies one to four random edits to a copy of the data. Each edit overwrites a byte, flips one
// bit, cuts the data off at a point, or sets up to four bytes from a point to 0x00 or 0xFF. A cut
// at 0 empties the data and ends the edits.
std::vector<std::uint8_t> Mutate(std::vector<std::uint8_t> d, std::mt19937& rng)
{
    const int edits = 1 + int(rng() % 4);
    for (int e = 0; e < edits && !d.empty(); ++e) {
        const size_t at = rng() % d.size();
        switch (rng() % 4) {
        case 0: d[at] = std::uint8_t(rng()); break;
        case 1: d[at] ^= std::uint8_t(1u << (rng() % 8)); break;
        // Cutting at `at` keeps only bytes before it, so later edits pick positions in the shorter
        // data.
        case 2: d.resize(at); break;
        default: // a header field set to an extreme
            for (size_t i = at; i < std::min(d.size(), at + 4); ++i)
                d[i] = (rng() & 1) ? 0xFF : 0x00;
            break;
        }
    }
    return d;
}

template <class Load>
void Survives(const std::vector<std::uint8_t>& good, int rounds, unsigned seed, Load load)
{
    // A fixed seed makes every run produce the same mutations, so a failure repeats. Any exception
    // other than EInvalidGraphic escapes the loop and fails the test.
    std::mt19937 rng(seed);
    int loaded = 0, refused = 0;
    for (int i = 0; i < rounds; ++i) {
        auto d = Mutate(good, rng);
        try {
            load(d);
            ++loaded;
        } catch (const EInvalidGraphic&) {
            ++refused;
        }
    }
    EXPECT_EQ(loaded + refused, rounds);
    // At least one mutation must be refused, so a run where every damaged file loads also fails.
    EXPECT_GT(refused, 0);
}

TEST(CodecFuzz, BmpFilesOfEveryFormat)
{
    for (TPixelFormat f : {pf1bit, pf4bit, pf8bit, pf16bit, pf24bit, pf32bit}) {
        TBitmap b;
        MakeWhite(b, 9, 5, f);
        b.Canvas()->Pen()->SetColor(clRed);
        b.Canvas()->MoveTo(0, 0);
        b.Canvas()->LineTo(9, 5);
        TMemoryStream s;
        b.SaveToStream(&s);
        // Each pixel format gets its own seed and so its own set of mutations.
        Survives(s.Bytes(), 1500, unsigned(f) + 11, [](const std::vector<std::uint8_t>& d) {
            TBitmap out;
            ReadBmp(d.data(), d.size(), out);
            (void)Picture(out);
        });
    }
}

TEST(CodecFuzz, RunLengthFiles)
{
    // 8-bit run-length file: runs, absolute runs, deltas, end codes.
    std::vector<std::uint8_t> rle = {4, 1, 0, 3, 2, 1, 2, 0, 0, 0, 0, 2, 1, 1, 2, 3, 0, 1};
    // Run-length data for a 6 x 3, 8-bit image with four colours, its table given as 16 zero
    // bytes.
    const auto d = BmpFile({.Width = 6, .Height = 3, .Bits = 8, .Compression = 1, .ColorsUsed = 4},
                           std::vector<std::uint8_t>(16, 0), rle);
    Survives(d, 3000, 5, [](const std::vector<std::uint8_t>& data) {
        TBitmap out;
        ReadBmp(data.data(), data.size(), out);
    });
}

TEST(CodecFuzz, JpegFiles)
{
    TBitmap b;
    MakeWhite(b, 24, 16);
    b.Canvas()->Brush()->SetColor(clNavy);
    b.Canvas()->Ellipse(2, 2, 20, 14);
    const auto good = EncodeJpeg(b, 80, false);
    Survives(good, 600, 9, [](const std::vector<std::uint8_t>& d) {
        TBitmap out;
        DecodeJpeg(d.data(), d.size(), out);
    });
}

} // namespace
