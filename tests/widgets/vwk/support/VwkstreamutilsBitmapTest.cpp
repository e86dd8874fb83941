/*
 * Tests saving bitmaps as device-independent images and as stream blocks. Paint builds a 3 by 2,
 * 24-bit image; Header builds the 54-byte file and info headers the saved bytes must begin with,
 * for a given data offset, image size and bit depth. The first test compares whole files for each
 * color count. The second writes blocks with stWriteBitmap, reads them back with stReadBitmap, and
 * checks that a bad block throws and leaves the target bitmap as it was.
 */
#include "widgets/vwk/support/VwkstreamutilsBitmap.h"

#include "platform/gdi/GraphicsErrors.h"
#include "widgets/vwk/support/Vwkstreamutils.h"

#include <gtest/gtest.h>

using namespace widgets;
using namespace platform;

namespace {

// Writes the low 16 bits least significant byte first, as the bitmap headers store them.
AnsiString VwkstreamutilsBitmapLe16(unsigned v)
{
    return AnsiString{char(v & 0xFF), char((v >> 8) & 0xFF)};
}
AnsiString VwkstreamutilsBitmapLe32(std::uint32_t v)
{
    return VwkstreamutilsBitmapLe16(v & 0xFFFF) + VwkstreamutilsBitmapLe16(v >> 16);
}

// 3 x 2, 24 bits: top row red, white, black; bottom row blue, green, grey.
void Paint(TBitmap& b)
{
    b.SetPixelFormat(pf24bit);
    b.SetSize(3, 2);
    // Pixels are stored blue, green, red, so {0, 0, 255} is red and {128, 128, 128} is grey.
    const std::uint8_t top[9] = {0, 0, 255, 255, 255, 255, 0, 0, 0};
    const std::uint8_t bottom[9] = {255, 0, 0, 0, 255, 0, 128, 128, 128};
    std::copy(top, top + 9, b.ScanLine(0));
    std::copy(bottom, bottom + 9, b.ScanLine(1));
}

// The file size field is offset + image; the 40 is the size of the info header and 3 and 2 are the
// image's width and height.
AnsiString Header(std::uint32_t offset, std::uint32_t image, int bits)
{
    return "BM" + VwkstreamutilsBitmapLe32(offset + image) + VwkstreamutilsBitmapLe32(0) +
           VwkstreamutilsBitmapLe32(offset) + VwkstreamutilsBitmapLe32(40) + VwkstreamutilsBitmapLe32(3) +
           VwkstreamutilsBitmapLe32(2) + VwkstreamutilsBitmapLe16(1) + VwkstreamutilsBitmapLe16(unsigned(bits)) +
           VwkstreamutilsBitmapLe32(0) + VwkstreamutilsBitmapLe32(image) + VwkstreamutilsBitmapLe32(0) +
           VwkstreamutilsBitmapLe32(0) + VwkstreamutilsBitmapLe32(0) + VwkstreamutilsBitmapLe32(0);
}

} // namespace

TEST(VwkstreamutilsBitmap, FileImagesAreByteExact)
{
    TBitmap b;
    Paint(b);
    TMemoryStream m;
    // The old content is written and then cut to nothing, so any leftover bytes or a write at the
    // old position would show in the result.
    m.WriteBytes("old content that is longer than nothing");
    m.SetSize(0);
    VWKBmpSaveDIBStream(&m, &b, 0);
    // The save leaves the stream positioned at its start.
    EXPECT_EQ(m.Position(), 0);
    // Rows bottom-up, each padded to 12 bytes.
    const AnsiString rows = AnsiString("\xFF\x00\x00\x00\xFF\x00\x80\x80\x80\x00\x00\x00", 12) +
                            AnsiString("\x00\x00\xFF\xFF\xFF\xFF\x00\x00\x00\x00\x00\x00", 12);
    EXPECT_EQ(m.DataString(), Header(54, 24, 24) + rows);

    // One bit: a two-entry table, then rows of 4 bytes.
    TMemoryStream mono;
    // Two colors give one bit per pixel: 3 bits rounded up to a 4-byte row, 8 bytes for two rows,
    // and a two-entry table of 4 bytes each, so the data starts at 54 + 8 = 62.
    VWKBmpSaveDIBStream(&mono, &b, 2);
    const AnsiString bytes = mono.DataString();
    EXPECT_EQ(bytes.substr(0, 54), Header(62, 8, 1));
    EXPECT_EQ(bytes.substr(54, 8), AnsiString("\x00\x00\x00\x00\xFF\xFF\xFF\x00", 8));
    EXPECT_EQ(bytes.size(), 62u + 8);

    struct Depth {
        int colors;
        int bits;
        std::uint32_t table;
        std::uint32_t image;
    };
    // 16 colors give 4 bits, 2 bytes per row padded to 4, and a 64-byte table; 256 give 8 bits, 3
    // bytes padded to 4, and a 1024-byte table; 65536 and 0 give 24 bits and no table.
    for (const Depth d : {Depth{16, 4, 16, 8}, Depth{256, 8, 256, 8}, Depth{65536, 24, 0, 24}, Depth{0, 24, 0, 24}}) {
        TMemoryStream s;
        VWKBmpSaveDIBStream(&s, &b, d.colors);
        EXPECT_EQ(s.DataString().substr(0, 54), Header(54 + 4 * d.table, d.image, d.bits)) << d.colors;
        EXPECT_EQ(s.Size(), std::int64_t(54 + 4 * d.table + d.image)) << d.colors;
        TBitmap back;
        // Loading the saved bytes back checks that another reader accepts them, not only that they
        // match the expected bytes.
        back.LoadFromStream(&s);
        EXPECT_EQ(back.Width(), 3);
        EXPECT_EQ(back.Height(), 2);
    }

    TBitmap wide;
    Paint(wide);
    // A 32-bit image is saved as 24 bits, byte for byte the same as the 24-bit file above.
    wide.SetPixelFormat(pf32bit);
    TMemoryStream s32;
    VWKBmpSaveDIBStream(&s32, &wide, 0);
    EXPECT_EQ(s32.DataString(), Header(54, 24, 24) + rows);

    TBitmap empty;
    TMemoryStream none;
    try {
        // An image with no pixels cannot be saved; the error's message is checked, and reaching
        // ADD_FAILURE means nothing was thrown.
        VWKBmpSaveDIBStream(&none, &empty, 0);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "Image bitmap incorrecte");
    }
}

TEST(VwkstreamutilsBitmap, BlocksRoundTripAndBadBlocksChangeNothing)
{
    TBitmap b;
    Paint(b);
    for (bool compressed : {false, true}) {
        for (int colors : {-1, 0, 256}) {
            TMemoryStream m;
            stWriteBitmap(&m, &b, compressed, colors);
            // Bytes written after the block must still be readable after it, so the reader has to
            // stop at the block's end.
            m.WriteBytes("next");
            m.SetPosition(0);
            TBitmap back;
            stReadBitmap(&m, &back, compressed);
            EXPECT_EQ(back.Width(), 3) << compressed << colors;
            EXPECT_EQ(m.ReadBytes(4), "next") << compressed << colors;
            // Pixel values are checked only for colors -1 and 0.
            if (colors != 256) {
                EXPECT_EQ(back.ScanLine(1)[6], 128);
                EXPECT_EQ(back.ScanLine(0)[2], 255);
            }
        }
    }
    TMemoryStream plain;
    stWriteBitmap(&plain, &b, false, 0);
    // A plain block starts with its length, 78 = 54 header bytes + 24 image bytes, followed by the
    // bitmap file itself.
    EXPECT_EQ(plain.DataString().substr(0, 6), VwkstreamutilsBitmapLe32(78) + "BM");

    TBitmap kept;
    Paint(kept);
    TStringStream notBitmap(VwkstreamutilsBitmapLe32(4) + "JUNK");
    EXPECT_ANY_THROW(stReadBitmap(&notBitmap, &kept, false));
    // The length claims far more bytes than the stream holds; the read must fail with EReadError
    // and not try to allocate or load that much.
    TStringStream hostile(VwkstreamutilsBitmapLe32(0x7FFFFFFF) + "BM");
    EXPECT_THROW(stReadBitmap(&hostile, &kept, false), EReadError);
    // Both failed reads left the bitmap painted as before.
    EXPECT_EQ(kept.Width(), 3);
    EXPECT_EQ(kept.ScanLine(1)[6], 128);
}
