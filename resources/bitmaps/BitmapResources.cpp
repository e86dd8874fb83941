/*
 * Bitmap resources looked up by name in a small table whose entries each point to a painter
 * function. VWKBitmapFromArt is the shared builder: it turns rows of palette letters into a 4-bit
 * DIB, two pixels a byte, and hands the bits, size and default palette to the bitmap.
 */
#include "resources/bitmaps/BitmapResources.h"

#include "platform/rtl/SysUtils.h"

#include <cstring>
#include <vector>

namespace widgets {

using namespace platform;

namespace {

// Letter -> index of the standard 16-colour palette.
int PaletteIndex(char c)
{
    switch (c) {
    case 'k': return 0;  // black
    case 'm': return 1;  // maroon
    case 'G': return 2;  // green
    case '.': return 3;  // olive: the background of the glyphs
    case 'n': return 4;  // navy
    case 'p': return 5;  // purple
    case 't': return 6;  // teal
    case 's': return 7;  // silver
    case 'g': return 8;  // grey
    case 'r': return 9;  // red
    case 'l': return 10; // lime
    case 'y': return 11; // yellow
    case 'b': return 12; // blue
    case 'f': return 13; // fuchsia
    case 'c': return 14; // aqua
    case 'w': return 15; // white
    // Any other character becomes 3, the same as '.', so stray letters turn into background.
    default: return 3;
    }
}

struct Resource {
    const char* Name;
    void (*Paint)(TBitmap*);
};

// Searched in order with SameText; the first matching name wins.
const Resource kResources[] = {
    {"VWKBMPGLYPH", VWKPaintGlyphStrip},
    {"CHECKBOX", VskPaintCheckBoxStrip},
    {"TTFONT", VskPaintTrueTypeFont},
    {"DEVICEFONT", VskPaintDeviceFont},
};

} // namespace

bool VWKLoadBitmapResource(TBitmap* Bitmap, const AnsiString& Name)
{
    if (!Bitmap)
        return false;
    for (const Resource& r : kResources)
        if (SameText(Name, r.Name)) {
            r.Paint(Bitmap);
            return true;
        }
    return false;
}

void VWKBitmapFromArt(TBitmap* Bitmap, const char* const* Rows, int RowCount)
{
    // The width comes from the first row alone; shorter rows are padded with '.' and longer ones
    // cut at that width. With RowCount 0 the bitmap is 0 wide and has no bits.
    const int w = RowCount > 0 ? int(std::strlen(Rows[0])) : 0;
    // Each row takes stride bytes, as DibStride gives for this width at 4 bits.
    const int stride = DibStride(w, 4);
    std::vector<std::uint8_t> bits(std::size_t(stride) * std::size_t(RowCount), 0);
    for (int y = 0; y < RowCount; ++y) {
        // DIB rows run bottom-up.
        std::uint8_t* row = bits.data() + std::size_t(RowCount - 1 - y) * std::size_t(stride);
        const std::size_t len = std::strlen(Rows[y]);
        for (int x = 0; x < w; ++x) {
            const int index = PaletteIndex(std::size_t(x) < len ? Rows[y][x] : '.');
            // The buffer starts zeroed, so OR places each nibble; even x takes the high nibble,
            // e.g. x = 0 'r' (9) and x = 1 'w' (15) make the byte 0x9F.
            row[x / 2] |= std::uint8_t(x % 2 == 0 ? index << 4 : index);
        }
    }
    // The bits are moved into the bitmap, so the local buffer is empty afterwards.
    Bitmap->SetDib(w, RowCount, pf4bit, DefaultPalette(pf4bit), std::move(bits));
}

} // namespace widgets
