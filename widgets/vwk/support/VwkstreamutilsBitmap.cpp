/*
 * Turns a bitmap into the bytes of a stored property and back. VWKBmpSaveDIBStream builds an
 * uncompressed bitmap file image with a chosen bit count. stWriteBitmap puts either that image or
 * the bitmap's own stream form into a memory stream and hands it to the block writers of
 * Vwkstreamutils. stReadBitmap reads such a block into a memory stream and then loads the bitmap
 * from it. The reader must get the same Compressed flag as the writer, since the two block layouts
 * differ.
 */
#include "widgets/vwk/support/VwkstreamutilsBitmap.h"

#include "platform/gdi/GraphicsErrors.h"
#include "widgets/vwk/support/Vwkstreamutils.h"

namespace widgets {

using namespace platform;

namespace {

// The colour count wins over the bitmap's depth, but a monochrome bitmap always gets 1 bit. Depths
// 15, 16 and 32 come back as 24.
int BitCountFor(const TBitmap& bitmap, int colors)
{
    int bits = 0;
    if (bitmap.Monochrome() || colors == 2)
        bits = 1;
    else if (colors == 16)
        bits = 4;
    else if (colors == 256)
        bits = 8;
    else
        bits = BitsPerPixel(bitmap.PixelFormat());
    return bits == 16 || bits == 32 || bits == 15 ? 24 : bits;
}

// Any bit count other than 1, 4 or 8 gets 24-bit pixels.
TPixelFormat FormatFor(int bits)
{
    switch (bits) {
    case 1: return pf1bit;
    case 4: return pf4bit;
    case 8: return pf8bit;
    default: return pf24bit;
    }
}

} // namespace

void VWKBmpSaveDIBStream(TStream* Stream, TBitmap* Bitmap, int Colors)
{
    if (!Bitmap || Bitmap->Empty())
        throw Exception(AnsiString(gdtext::SInvalidBitmap));
    const int bits = BitCountFor(*Bitmap, Colors);
    TBitmap dib;
    dib.Assign(Bitmap);
    dib.SetPixelFormat(FormatFor(bits));

    const int width = dib.Width();
    const int height = dib.Height();
    const std::uint32_t imageSize = std::uint32_t(height) * std::uint32_t(DibStride(width, bits));
    // Only 1, 4 and 8 bits carry a colour table. With 8 bits that is 256 four-byte entries, so the
    // rows start at 14 + 40 + 1024 = 1078.
    const std::uint32_t tableEntries = bits <= 8 ? (1u << bits) : 0;
    const std::uint32_t offset = 14 + 40 + 4 * tableEntries;

    Stream->WriteBytes("BM");
    Stream->WriteU32(offset + imageSize);
    Stream->WriteU16(0);
    Stream->WriteU16(0);
    Stream->WriteU32(offset);

    Stream->WriteU32(40);
    Stream->WriteI32(width);
    Stream->WriteI32(height);
    Stream->WriteU16(1);
    Stream->WriteU16(std::uint16_t(bits));
    Stream->WriteU32(0); // no compression
    Stream->WriteU32(imageSize);
    // The resolution and colour-count fields of the info header stay zero.
    for (int i = 0; i < 4; ++i)
        Stream->WriteU32(0);

    const std::vector<COLORREF>& palette = dib.Palette();
    for (std::uint32_t i = 0; i < tableEntries; ++i) {
        // Table entries past the end of the palette are written black. Each entry is stored blue,
        // green, red, then a zero byte.
        const COLORREF c = i < palette.size() ? palette[i] : 0;
        const std::uint8_t quad[4] = {std::uint8_t(GetBValue(c)), std::uint8_t(GetGValue(c)),
                                      std::uint8_t(GetRValue(c)), 0};
        Stream->WriteBuffer(quad, 4);
    }
    const std::vector<std::uint8_t>& rows = dib.DibBits();
    Stream->WriteBuffer(rows.data(), std::int64_t(imageSize));
    // Rewinds the target so a caller can read the image from its start straight away.
    Stream->SetPosition(0);
}

void stWriteBitmap(TStream* Stream, TBitmap* Bitmap, bool Compressed, int Colors)
{
    TMemoryStream image;
    if (Colors == -1)
        Bitmap->SaveToStream(&image);
    else
        VWKBmpSaveDIBStream(&image, Bitmap, Colors);
    // Rewinds after SaveToStream, so the whole image, from its first byte, goes into the block.
    image.SetPosition(0);
    if (Compressed)
        SaveCompressedStream(&image, Stream, image.Size());
    else
        stWriteBlock(Stream, &image);
}

void stReadBitmap(TStream* Stream, TBitmap* Bitmap, bool Compressed)
{
    TMemoryStream image;
    if (Compressed)
        LoadCompressedStream(Stream, &image);
    else
        stReadBlock(Stream, &image);
    // The block readers leave the memory stream at its end, and LoadFromStream must start at the
    // image's first byte.
    image.SetPosition(0);
    Bitmap->LoadFromStream(&image);
}

} // namespace widgets
