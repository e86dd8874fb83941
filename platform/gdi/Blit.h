#pragma once
// Block transfers between device contexts with ternary raster operations
// (pattern = the destination's brush, source, destination).
//
// Monochrome rules, as in the Windows API: a monochrome source copied to a
// colour destination paints its white (1) pixels in the destination's
// background colour and its black (0) pixels in the destination's text
// colour; a colour source copied to a monochrome destination gives white
// where the source pixel equals the source's background colour and black
// elsewhere.

#include "platform/gdi/Dc.h"

#include <cstdint>

namespace platform {

// Raster operation codes.
enum : std::uint32_t {
    SRCCOPY = 0x00CC0020,
    SRCPAINT = 0x00EE0086,
    SRCAND = 0x008800C6,
    SRCINVERT = 0x00660046,
    SRCERASE = 0x00440328,
    NOTSRCCOPY = 0x00330008,
    NOTSRCERASE = 0x001100A6,
    MERGECOPY = 0x00C000CA,
    MERGEPAINT = 0x00BB0226,
    PATCOPY = 0x00F00021,
    PATPAINT = 0x00FB0A09,
    PATINVERT = 0x005A0049,
    DSTINVERT = 0x00550009,
    BLACKNESS = 0x00000042,
    WHITENESS = 0x00FF0062,
    // Where the source is white keep the destination, elsewhere paint the
    // pattern: P xor (S and (D xor P)).
    ROP_PSDPXAX = 0x00B8074A,
    // Where the source is white paint the pattern, elsewhere keep the
    // destination: D xor (S and (P xor D)).
    ROP_DSPDXAX = 0x00E20746,
    // Destination and pattern (pattern fills of textures).
    ROP_DPA = 0x00A000C9,
};

bool PatBlt(HDC dc, int x, int y, int w, int h, std::uint32_t rop);
bool BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, std::uint32_t rop);
// Negative widths or heights mirror. Every stretch mode draws as
// COLORONCOLOR (nearest pixel).
bool StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, std::uint32_t rop);
// Copies the source without the pixels of colour key.
bool TransparentBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, COLORREF key);

} // namespace platform
