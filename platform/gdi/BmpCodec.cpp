/*
 * Decodes Windows bitmap files into a TBitmap and encodes them back. The in-memory ReadBmp reads
 * the file header and one of the accepted info headers through a bounds-checked little-endian
 * Reader. It rejects bad sizes, depths and compression combinations, loads the colour table, then
 * fills a zero-initialised pixel buffer in bottom-up row order, either through DecodeRle or by
 * copying or converting uncompressed rows with Component. The stream overload buffers the file's
 * bytes and hands them to it, rewinding the stream if decoding throws. WriteBmp emits a 40-byte
 * info header, 5-6-5 masks when needed, the full palette for indexed formats and the bitmap's rows
 * as they are.
 */
#include "platform/gdi/BmpCodec.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/GraphicsErrors.h"
#include "platform/rtl/ScopeGuards.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// Checked right after the header is read: each side at most kMaxSide pixels, and width times
// height at most kMaxPixels (128 Mi).
constexpr int kMaxSide = 32768;
constexpr long long kMaxPixels = 128LL * 1024 * 1024;
// Each two-byte code of run-length data gives at most 255 pixels their
// value. A file that declares far more pixels than its codes can give
// would cost a whole bitmap for a few bytes; pictures up to the allowance
// may still leave most pixels to the end-of-line and end-of-bitmap codes.
constexpr std::uint64_t kRlePixelsPerCode = 255;
// Example: with SizeImage 100 there are 50 codes describing at most 12750 pixels, so the allowance
// decides. A 256 by 256 picture (65536 pixels) passes; 257 by 256 is rejected.
constexpr std::uint64_t kRleAllowance = 64 * 1024;

// Every rejection in this file goes through here, so all bad input surfaces as the same
// EInvalidGraphic.
[[noreturn]] void Invalid()
{
    throw EInvalidGraphic(gdtext::SInvalidBitmap);
}

// Little-endian reads that throw through Invalid when a field would run past Size; Data is
// borrowed, not owned.
struct Reader {
    const std::uint8_t* Data;
    std::size_t Size;
    std::uint32_t U32(std::size_t at) const
    {
        if (at + 4 > Size)
            Invalid();
        return std::uint32_t(Data[at]) | (std::uint32_t(Data[at + 1]) << 8) | (std::uint32_t(Data[at + 2]) << 16) |
               (std::uint32_t(Data[at + 3]) << 24);
    }
    std::int32_t I32(std::size_t at) const { return std::int32_t(U32(at)); }
    std::uint16_t U16(std::size_t at) const
    {
        if (at + 2 > Size)
            Invalid();
        return std::uint16_t(Data[at] | (Data[at + 1] << 8));
    }
};

// Core marks the 12-byte core header, whose width and height are unsigned 16-bit and whose colour
// entries are 3 bytes. TopDown records a negative stored height, with Height then holding its
// magnitude.
struct Header {
    std::uint32_t HeaderSize = 0;
    int Width = 0, Height = 0;
    bool TopDown = false;
    int Bits = 0;
    std::uint32_t Compression = 0;
    std::uint32_t SizeImage = 0;
    std::uint32_t ColorsUsed = 0;
    std::uint32_t Masks[3] = {0, 0, 0};
    bool Core = false;
};

enum : std::uint32_t { BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3 };

// Component of a pixel under a bit mask, scaled to 0..255. A mask may
// cover all 32 bits; its lowest set bit and the run of ones from there
// give the component's place and width.
inline std::uint32_t Component(std::uint32_t v, std::uint32_t mask)
{
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const int width = std::countr_one(mask >> shift);
    // A full 32-bit mask would make 1u << 32 undefined, hence the explicit all-ones value.
    const std::uint32_t max = width >= 32 ? 0xFFFFFFFFu : ((1u << width) - 1u);
    const std::uint32_t c = ((v & mask) >> shift) & max;
    // Rounded to nearest. For the 5-6-5 green mask 0x07E0, shift is 5, width 6 and max 63, so a
    // field of 32 gives (32 * 255 + 31) / 63 = 130, and 63 gives 255.
    return std::uint32_t((std::uint64_t(c) * 255 + max / 2) / max);
}

// Decodes run-length data into 8- or 4-bit bottom-up rows; data running out
// before the end-of-bitmap code is an error.
void DecodeRle(const std::uint8_t* src, std::size_t n, int width, int height, bool four, std::vector<std::uint8_t>& out,
               int stride)
{
    int x = 0, y = 0; // y counts rows from the bottom, as stored
    // Writes one pixel at (x, y) and advances x; pixels pushed outside the picture by a run or
    // delta are dropped rather than rejected. In 4-bit mode even x goes to the high nibble and odd
    // x to the low one.
    auto put = [&](std::uint8_t v) {
        if (x >= 0 && x < width && y >= 0 && y < height) {
            std::uint8_t* row = out.data() + size_t(y) * size_t(stride);
            if (four) {
                if (x & 1)
                    row[x >> 1] = std::uint8_t((row[x >> 1] & 0xF0) | (v & 0x0F));
                else
                    row[x >> 1] = std::uint8_t((row[x >> 1] & 0x0F) | (v << 4));
            } else {
                row[x] = v;
            }
        }
        ++x;
    };
    std::size_t i = 0;
    while (true) {
        if (i + 2 > n)
            Invalid();
        std::uint8_t count = src[i], value = src[i + 1];
        i += 2;
        // Encoded run: count copies of value. In 4-bit mode the two nibbles alternate, so count 5
        // with value 0x12 gives 1, 2, 1, 2, 1.
        if (count > 0) {
            for (int k = 0; k < count; ++k)
                put(four ? std::uint8_t((k & 1) ? (value & 0x0F) : (value >> 4)) : value);
            continue;
        }
        switch (value) {
        case 0: // end of line
            x = 0;
            ++y;
            break;
        case 1: // end of bitmap
            return;
        // Delta: the next two bytes are unsigned offsets added to x and y, so they can only
        // increase them.
        case 2: // delta
            if (i + 2 > n)
                Invalid();
            x += src[i];
            y += src[i + 1];
            i += 2;
            break;
        // Absolute run: value pixels stored literally, padded to an even byte count. In 4-bit mode
        // 5 pixels take 3 bytes, padded to 4.
        default: { // absolute run
            const int count2 = value;
            const std::size_t bytes = four ? std::size_t((count2 + 1) / 2) : std::size_t(count2);
            const std::size_t padded = (bytes + 1) & ~std::size_t(1);
            if (i + bytes > n)
                Invalid();
            for (int k = 0; k < count2; ++k)
                put(four ? std::uint8_t((k & 1) ? (src[i + size_t(k / 2)] & 0x0F) : (src[i + size_t(k / 2)] >> 4))
                         : src[i + size_t(k)]);
            // If the pad byte is missing, i stops at n, and the next pass turns the absent end
            // code into an error instead of reading past the data.
            i += std::min(padded, n - i);
            break;
        }
        }
        // Once codes carry y past the last row, decoding ends without the end-of-bitmap code. y
        // equal to height is still allowed, so one end-of-line after the top row is accepted.
        if (y > height)
            return;
    }
}

} // namespace

void ReadBmp(const std::uint8_t* data, std::size_t size, TBitmap& bitmap)
{
    Reader r{data, size};
    // A 14-byte file header and a 12-byte core header, the shortest accepted, must both be present
    // before any field is read.
    if (size < 14 + 12 || data[0] != 'B' || data[1] != 'M')
        Invalid();
    // bfOffBits, the declared start of the pixel data; zero keeps the position right after the
    // colour table.
    const std::uint32_t offBits = r.U32(10);
    Header h;
    h.HeaderSize = r.U32(14);
    const std::size_t hdr = 14;
    if (h.HeaderSize == 12) {
        h.Core = true;
        h.Width = r.U16(hdr + 4);
        h.Height = r.U16(hdr + 6);
        if (r.U16(hdr + 8) != 1)
            Invalid();
        h.Bits = r.U16(hdr + 10);
    } else if (h.HeaderSize == 40 || h.HeaderSize == 52 || h.HeaderSize == 56 || h.HeaderSize == 108 ||
               h.HeaderSize == 124) {
        h.Width = r.I32(hdr + 4);
        std::int32_t hh = r.I32(hdr + 8);
        // The magnitude of this value does not fit in an int after negation.
        if (hh == INT32_MIN)
            Invalid();
        h.TopDown = hh < 0;
        h.Height = hh < 0 ? -hh : hh;
        if (r.U16(hdr + 12) != 1)
            Invalid();
        h.Bits = r.U16(hdr + 14);
        h.Compression = r.U32(hdr + 16);
        h.SizeImage = r.U32(hdr + 20);
        h.ColorsUsed = r.U32(hdr + 32);
    } else {
        Invalid();
    }
    // A negative width from the info header is caught here too. The product is taken in long long,
    // so 32768 by 32768 cannot overflow before the comparison.
    if (h.Width <= 0 || h.Height <= 0 || h.Width > kMaxSide || h.Height > kMaxSide ||
        (long long)h.Width * h.Height > kMaxPixels)
        Invalid();
    if (h.Bits != 1 && h.Bits != 4 && h.Bits != 8 && h.Bits != 16 && h.Bits != 24 && h.Bits != 32)
        Invalid();
    // Run-length data is accepted only at its own depth and only bottom-up, and bit fields only at
    // 16 or 32 bits; any other compression value is rejected.
    switch (h.Compression) {
    case BI_RGB: break;
    case BI_RLE8:
        if (h.Bits != 8 || h.TopDown)
            Invalid();
        break;
    case BI_RLE4:
        if (h.Bits != 4 || h.TopDown)
            Invalid();
        break;
    case BI_BITFIELDS:
        if (h.Bits != 16 && h.Bits != 32)
            Invalid();
        break;
    default: Invalid();
    }
    if (h.Compression == BI_RLE8 || h.Compression == BI_RLE4) {
        // Each two-byte code gives at most 255 pixels, so SizeImage / 2 codes bound the number of
        // pixels the data can describe.
        const std::uint64_t describable = std::uint64_t(h.SizeImage / 2) * kRlePixelsPerCode;
        if (std::uint64_t(h.Width) * std::uint64_t(h.Height) > std::max(describable, kRleAllowance))
            Invalid();
    }

    std::size_t pos = hdr + h.HeaderSize;
    if (h.Compression == BI_BITFIELDS) {
        // The masks sit directly after the 40-byte part. For the longer versions they are inside
        // the header; after a 40-byte header they form a separate 12-byte block that pos must
        // skip.
        std::size_t maskAt = hdr + 40;
        if (h.HeaderSize == 40)
            pos += 12; // the masks follow the short header
        for (int i = 0; i < 3; ++i)
            h.Masks[i] = r.U32(maskAt + size_t(4 * i));
        if (h.Masks[0] == 0 || h.Masks[1] == 0 || h.Masks[2] == 0)
            Invalid();
    }

    // Colour table.
    std::vector<COLORREF> palette;
    const std::size_t entry = h.Core ? 3 : 4;
    std::size_t colors = h.ColorsUsed;
    // A ColorsUsed of zero means the full 2^Bits table, e.g. 256 entries at 8 bits. Above 8 bits a
    // declared table is skipped but not kept, and any count above 256 is rejected.
    if (h.Bits <= 8) {
        if (colors == 0)
            colors = std::size_t(1) << h.Bits;
        if (colors > 256)
            Invalid();
    } else if (colors > 256) {
        Invalid();
    }
    if (pos + colors * entry > size)
        Invalid();
    if (h.Bits <= 8) {
        for (std::size_t i = 0; i < colors; ++i) {
            const std::uint8_t* e = data + pos + i * entry;
            // Entries are stored blue, green, red; the fourth byte of 4-byte entries is ignored.
            palette.push_back(RGB(e[2], e[1], e[0]));
        }
    }
    pos += colors * entry;

    // A nonzero bfOffBits may skip a gap after the table, but it cannot point back into the table
    // or past the file.
    if (offBits != 0) {
        if (offBits < pos || offBits > size)
            Invalid();
        pos = offBits;
    }

    const int srcStride = DibStride(h.Width, h.Bits);
    TPixelFormat format;
    int dstBits;
    // Indexed depths keep their depth. 16-bit data stays 16-bit when it is plain, 5-5-5 or 5-6-5,
    // and is otherwise widened to 24 bits; 32-bit data always becomes pf32bit.
    switch (h.Bits) {
    case 1:
        format = pf1bit;
        dstBits = 1;
        break;
    case 4:
        format = pf4bit;
        dstBits = 4;
        break;
    case 8:
        format = pf8bit;
        dstBits = 8;
        break;
    case 16:
        if (h.Compression == BI_RGB || (h.Masks[0] == 0x7C00 && h.Masks[1] == 0x03E0 && h.Masks[2] == 0x001F)) {
            format = pf15bit;
            dstBits = 16;
        } else if (h.Masks[0] == 0xF800 && h.Masks[1] == 0x07E0 && h.Masks[2] == 0x001F) {
            format = pf16bit;
            dstBits = 16;
        } else {
            format = pf24bit;
            dstBits = 24;
        }
        break;
    case 24:
        format = pf24bit;
        dstBits = 24;
        break;
    default:
        format = pf32bit;
        dstBits = 32;
        break;
    }
    const int dstStride = DibStride(h.Width, dstBits);
    // Zero-filled, so pixels that run-length codes never reach come out as palette index 0.
    std::vector<std::uint8_t> bits(std::size_t(dstStride) * std::size_t(h.Height), 0);
    std::size_t end;

    if (h.Compression == BI_RLE8 || h.Compression == BI_RLE4) {
        if (h.SizeImage == 0 || pos + h.SizeImage > size)
            Invalid();
        DecodeRle(data + pos, h.SizeImage, h.Width, h.Height, h.Compression == BI_RLE4, bits, dstStride);
        end = pos + h.SizeImage;
    } else {
        const std::size_t need = std::size_t(srcStride) * std::size_t(h.Height);
        if (pos + need > size)
            Invalid();
        // Rows are copied as they are when the source and destination depths match, or at 32 bits
        // when the data is plain or the masks are the standard 8-8-8 ones. Every other case is
        // converted pixel by pixel.
        const bool standard32 =
            h.Compression == BI_RGB || (h.Masks[0] == 0xFF0000 && h.Masks[1] == 0xFF00 && h.Masks[2] == 0xFF);
        const bool direct = h.Bits != 32 ? dstBits == h.Bits : standard32;
        for (int row = 0; row < h.Height; ++row) {
            // Stored row index counted from the bottom.
            const int stored = h.TopDown ? h.Height - 1 - row : row;
            // Output row 0 is always the bottom row; for a top-down file the last stored row is
            // taken first.
            const std::uint8_t* s = data + pos + std::size_t(stored) * std::size_t(srcStride);
            std::uint8_t* d = bits.data() + std::size_t(row) * std::size_t(dstStride);
            if (direct) {
                std::memcpy(d, s, std::size_t(std::min(srcStride, dstStride)));
                continue;
            }
            for (int x = 0; x < h.Width; ++x) {
                std::uint32_t v = h.Bits == 16
                                      ? std::uint32_t(s[2 * x] | (s[2 * x + 1] << 8))
                                      : std::uint32_t(s[4 * x]) | (std::uint32_t(s[4 * x + 1]) << 8) |
                                            (std::uint32_t(s[4 * x + 2]) << 16) | (std::uint32_t(s[4 * x + 3]) << 24);
                // Components go in blue, green, red order. With a 32-bit destination, the fourth
                // byte of each pixel stays zero from the initial fill.
                const int px = dstBits / 8;
                d[px * x] = std::uint8_t(Component(v, h.Masks[2]));
                d[px * x + 1] = std::uint8_t(Component(v, h.Masks[1]));
                d[px * x + 2] = std::uint8_t(Component(v, h.Masks[0]));
            }
        }
        end = pos + need;
    }
    (void)end;
    // The bitmap is touched only here, after every check, so a rejected file leaves it as it was.
    bitmap.SetDib(h.Width, h.Height, format, std::move(palette), std::move(bits));
}

void ReadBmp(TStream* stream, TBitmap& bitmap)
{
    const std::int64_t start = stream->Position();
    const std::int64_t avail = stream->Size() - start;
    if (avail < 14 + 12)
        Invalid();
    // The 14-byte file header plus the info header's size field; avail of at least 26 bytes
    // guarantees these bytes exist.
    std::uint8_t fh[18];
    stream->ReadBuffer(fh, sizeof fh);
    Reader r{fh, sizeof fh};
    if (fh[0] != 'B' || fh[1] != 'M')
        Invalid();
    // How much of the stream belongs to the file: bfSize when it is
    // plausible, otherwise whatever follows (the parser checks each part).
    std::int64_t total = r.U32(2);
    // Example: a bfSize of 0, or one larger than avail, falls back to avail, so the parser still
    // sees every byte that follows.
    if (total < 14 + 12 || total > avail)
        total = avail;
    std::vector<std::uint8_t> buf(static_cast<std::size_t>(total));
    // The header bytes already read go back at the front, so the buffer holds the file starting at
    // "BM".
    std::memcpy(buf.data(), fh, sizeof fh);
    stream->ReadBuffer(buf.data() + sizeof fh, total - std::int64_t(sizeof fh));
    // A picture that fails to decode leaves the stream where it found it.
    TScopeExit rewind([&] { stream->SetPosition(start); });
    ReadBmp(buf.data(), buf.size(), bitmap);
    // On success the rewind is cancelled, leaving the stream total bytes past its start.
    rewind.Dismiss();
}

void WriteBmp(TStream* stream, TBitmap& bitmap)
{
    // A device-format bitmap is converted to 24 bits on a copy, which is then written by this same
    // function.
    if (bitmap.PixelFormat() == pfDevice) {
        TBitmap copy;
        copy.Assign(&bitmap);
        copy.SetPixelFormat(pf24bit);
        WriteBmp(stream, copy);
        return;
    }
    const int bpp = BitsPerPixel(bitmap.PixelFormat());
    // Only 5-6-5 pixels carry bit fields. pf15bit is written as plain 16-bit data, which ReadBmp
    // maps back to pf15bit.
    const bool fields = bitmap.PixelFormat() == pf16bit;
    const std::vector<std::uint8_t>& bits = bitmap.DibBits();
    const std::uint32_t palBytes = bpp <= 8 ? (4u << bpp) : 0u;
    const std::uint32_t maskBytes = fields ? 12u : 0u;
    // Pixel data starts after the file header, info header, palette and masks; at 8 bits that is
    // 14 + 40 + 1024 = 1078.
    const std::uint32_t off = 14 + 40 + palBytes + maskBytes;
    const std::uint32_t total = off + std::uint32_t(bits.size());

    stream->WriteU8('B');
    stream->WriteU8('M');
    stream->WriteU32(total);
    stream->WriteU32(0);
    stream->WriteU32(off);
    stream->WriteU32(40);
    stream->WriteI32(bitmap.Width());
    // A positive height declares bottom-up rows, the order ReadBmp passes to SetDib.
    stream->WriteI32(bitmap.Height());
    stream->WriteU16(1);
    stream->WriteU16(std::uint16_t(bpp));
    stream->WriteU32(fields ? BI_BITFIELDS : BI_RGB);
    stream->WriteU32(std::uint32_t(bits.size()));
    stream->WriteU32(0);
    stream->WriteU32(0);
    stream->WriteU32(0);
    stream->WriteU32(0);
    if (fields) {
        stream->WriteU32(0xF800);
        stream->WriteU32(0x07E0);
        stream->WriteU32(0x001F);
    }
    if (bpp <= 8) {
        const auto& pal = bitmap.Palette();
        for (std::size_t i = 0; i < (std::size_t(1) << bpp); ++i) {
            // Palette entries beyond the bitmap's own are written as black, so the table always
            // has 2^bpp entries.
            COLORREF c = i < pal.size() ? pal[i] : 0;
            std::uint8_t q[4] = {std::uint8_t(GetBValue(c)), std::uint8_t(GetGValue(c)), std::uint8_t(GetRValue(c)), 0};
            stream->WriteBuffer(q, 4);
        }
    }
    if (!bits.empty())
        stream->WriteBuffer(bits.data(), std::int64_t(bits.size()));
}

} // namespace platform
