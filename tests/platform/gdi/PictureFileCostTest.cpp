// Picture files that once cost far more than their size (a hang, gigabytes
// from a few bytes, seconds of decoding): each one is read or refused in a
// child process within a fraction of a second and a bounded amount of
// memory, and a refused file leaves the bitmap or the picture as it was.
// The files are in data/gdi/ so that the fuzz corpora can start from them.

#include "GdiTestUtil.h"
#include "testkit/BoundedRun.h"

#include "platform/gdi/BmpCodec.h"
#include "platform/gdi/GraphicsErrors.h"
#include "platform/gdi/Jpeg.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

using namespace platform;
using namespace gditest;

namespace {

constexpr double kSecondsAllowed = 0.5; // processor time
constexpr long kMemoryAllowedKb = 64 * 1024;

std::vector<std::uint8_t> DataFile(const std::string& name)
{
    std::ifstream in(std::string(VELTRIX_TEST_DATA) + "/gdi/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Dimensions(TBitmap& b)
{
    return std::to_string(b.Width()) + "x" + std::to_string(b.Height());
}

// What reading the file gave: "read WxH" (drawn once, as a viewer would)
// or "refused: " and the error's text.
template <class Read>
std::string Outcome(const std::vector<std::uint8_t>& data, Read read)
{
    TBitmap b;
    try {
        read(data, b);
    } catch (const EInvalidGraphic& e) {
        return std::string("refused: ") + e.what();
    }
    (void)b.ToImage();
    return "read " + Dimensions(b);
}

void ReadBmpFile(const std::vector<std::uint8_t>& d, TBitmap& b)
{
    ReadBmp(d.data(), d.size(), b);
}

void ReadJpegFile(const std::vector<std::uint8_t>& d, TBitmap& b)
{
    DecodeJpeg(d.data(), d.size(), b);
}

template <class Read>
void ExpectCheap(const std::string& name, const std::vector<std::uint8_t>& data, const std::string& expected, Read read)
{
    SCOPED_TRACE(name);
    ASSERT_FALSE(data.empty());
    const testkit::TBoundedRun run = testkit::RunBounded([&] { return Outcome(data, read); });
    ASSERT_TRUE(run.Finished) << run.Outcome;
    EXPECT_EQ(run.Outcome.substr(0, expected.size()), expected) << run.Outcome;
    EXPECT_LT(run.Seconds, kSecondsAllowed);
    EXPECT_LT(run.PeakKb, kMemoryAllowedKb);
}

// A frame header's height and width set to other values.
std::vector<std::uint8_t> WithFrameSize(std::vector<std::uint8_t> d, int w, int h)
{
    for (std::size_t i = 2; i + 9 < d.size(); ++i)
        if (d[i] == 0xFF && (d[i + 1] == 0xC0 || d[i + 1] == 0xC2)) {
            d[i + 5] = std::uint8_t(h >> 8);
            d[i + 6] = std::uint8_t(h);
            d[i + 7] = std::uint8_t(w >> 8);
            d[i + 8] = std::uint8_t(w);
            break;
        }
    return d;
}

TEST(PictureFileCostRealTime, HostileBitmapsAreReadOrRefusedCheaply)
{
    struct Case {
        const char* File;
        const char* Expected;
    };
    const Case cases[] = {
        // A bit-field mask of all ones: the component loop ran past 32 bits.
        {"bitfields-mask-all-ones.bmp", "read 4x2"},
        // Run-length files declaring tens of megapixels in a few codes.
        {"rle4-63-megapixels-in-7-bytes.bmp", "refused: Image bitmap incorrecte"},
        {"rle8-64-megapixels-by-deltas.bmp", "refused: Image bitmap incorrecte"},
    };
    for (const Case& c : cases) {
        const auto data = DataFile(c.File);
        ExpectCheap(c.File, data, c.Expected, ReadBmpFile);
        if (std::string(c.Expected).starts_with("refused")) {
            TBitmap b;
            MakeWhite(b, 3, 2, pf8bit);
            const std::string before = Picture(b);
            TMemoryStream s;
            s.WriteBuffer(data.data(), std::int64_t(data.size()));
            s.SetPosition(0);
            EXPECT_THROW(b.LoadFromStream(&s), EInvalidGraphic) << c.File;
            EXPECT_EQ(Dimensions(b), "3x2") << c.File;
            EXPECT_TRUE(Picture(b) == before) << c.File;
        }
    }
}

TEST(PictureFileCostRealTime, BitFieldMasksOfAnyWidth)
{
    // 32-bit pixels 0x80FF00FF under masks of every width up to all 32
    // bits: a full component gives 255, half of a wide one about 128. Read
    // in a child process: a wide mask once hung the reader.
    struct Case {
        std::uint32_t Mask;
        const char* Red;
    };
    const Case cases[] = {{0xFFFFFFFFu, "128"}, {0xFF000000u, "128"}, {0x00FF0000u, "255"},
                          {0x0000FF00u, "0"},   {0x80000000u, "255"}, {0x000000FFu, "255"}};
    for (const Case& c : cases) {
        const auto d = BmpFile({.Bits = 32, .Compression = 3}, Le32({c.Mask, c.Mask, c.Mask}), Le32({0x80FF00FFu}));
        const testkit::TBoundedRun run = testkit::RunBounded([&] {
            TBitmap b;
            ReadBmp(d.data(), d.size(), b);
            return std::to_string(GetRValue(Px(b, 0, 0)));
        });
        EXPECT_TRUE(run.Finished) << std::hex << c.Mask;
        EXPECT_EQ(run.Outcome, c.Red) << std::hex << c.Mask;
    }
}

TEST(PictureFileCostRealTime, HostileJpegsAreRefusedCheaply)
{
    struct Case {
        const char* File;
    };
    const Case cases[] = {
        // Frames beyond the size limit, one of them progressive: starting
        // the decoder would have allocated gigabytes of coefficients.
        {"progressive-frame-beyond-limit.jpg"},
        {"baseline-frame-beyond-limit.jpg"},
        // Frames within the limit (8000 x 8000) whose files are far too
        // short to hold them.
        {"progressive-8000-square-from-small-file.jpg"},
        {"baseline-8000-square-from-small-file.jpg"},
    };
    TBitmap sample;
    MakeWhite(sample, 8, 8);
    const auto good = EncodeJpeg(sample, 90, false);
    for (const Case& c : cases) {
        const auto data = DataFile(c.File);
        ExpectCheap(c.File, data, "refused: ", ReadJpegFile);
        TJPEGImage j;
        TMemoryStream s;
        s.WriteBuffer(good.data(), std::int64_t(good.size()));
        s.SetPosition(0);
        j.LoadFromStream(&s);
        TMemoryStream bad;
        bad.WriteBuffer(data.data(), std::int64_t(data.size()));
        bad.SetPosition(0);
        EXPECT_THROW(j.LoadFromStream(&bad), EInvalidGraphic) << c.File;
        EXPECT_EQ(Dimensions(*j.Bitmap()), "8x8") << c.File;
    }
}

TEST(PictureFileCostRealTime, ABrokenOffJpegStopsWhereItsDataEnds)
{
    // 64 rows of noise that the frame header claims are 8000: the file is
    // long enough for the claim, but its data ends after the first rows.
    // Decoding stops there instead of filling 32 megapixels.
    TBitmap noise;
    noise.SetPixelFormat(pf24bit);
    noise.SetSize(4000, 64);
    std::vector<std::uint8_t> bits(noise.DibBits().size());
    std::mt19937 rng(3);
    for (auto& v : bits)
        v = std::uint8_t(rng());
    noise.SetDib(4000, 64, pf24bit, {}, std::move(bits));
    const auto whole = EncodeJpeg(noise, 90, true);
    ASSERT_GT(whole.size(), 500000u / 8u); // enough bytes for 500,000 blocks
    ExpectCheap("broken off", WithFrameSize(whole, 4000, 8000), "refused: Erreur JPEG", ReadJpegFile);
    // The file as it was made is read.
    ExpectCheap("whole", whole, "read 4000x64", ReadJpegFile);
}

TEST(PictureFileCostRealTime, ProgressiveAndBaselinePicturesStillDecode)
{
    // The small files the oversized fixtures were made from, with their
    // own frame size back: a sane progressive and baseline picture.
    for (const char* file :
         {"progressive-8000-square-from-small-file.jpg", "baseline-8000-square-from-small-file.jpg"}) {
        const auto data = WithFrameSize(DataFile(file), 16, 16);
        TBitmap b;
        DecodeJpeg(data.data(), data.size(), b);
        EXPECT_EQ(Dimensions(b), "16x16") << file;
    }
}

} // namespace
