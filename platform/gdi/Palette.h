#pragma once
// Logical palettes. The surfaces are true colour, so selecting and
// realizing a palette changes no pixel; the calls exist for the code that
// makes them, and palette-relative colours (0x02 in the high byte) draw as
// their RGB value.

#include "platform/gdi/Color.h"
#include "platform/gdi/Dc.h"

#include <cstdint>
#include <vector>

namespace platform {

enum : std::uint8_t { PC_RESERVED = 1, PC_EXPLICIT = 2, PC_NOCOLLAPSE = 4 };

struct PALETTEENTRY {
    std::uint8_t peRed = 0;
    std::uint8_t peGreen = 0;
    std::uint8_t peBlue = 0;
    std::uint8_t peFlags = 0;
};

struct TLogPalette {
    int palVersion = 0x300;
    std::vector<PALETTEENTRY> Entries;
};

using HPALETTE = TLogPalette*;

// Null for a palette without entries. The caller frees it with DeleteObject.
HPALETTE CreatePalette(const TLogPalette& lp);
bool DeleteObject(HPALETTE pal);
int GetPaletteEntries(HPALETTE pal, int start, int count, PALETTEENTRY* out);
// Returns the previously selected palette (null at first).
HPALETTE SelectPalette(HDC dc, HPALETTE pal, bool forceBackground);
// The number of entries mapped into the system palette: none.
unsigned RealizePalette(HDC dc);
constexpr COLORREF PALETTERGB(int r, int g, int b)
{
    return 0x02000000u | RGB(r, g, b);
}

} // namespace platform
