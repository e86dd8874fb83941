#pragma once
// The enumerations of fills, tile modes, directions and saved pixel formats
// that the fills, shapes, regions and image lists share.

#include <cstdint>

namespace widgets {

enum class TVWKFillStyle : std::uint8_t { sfNone, sfBrushBitmap, sfBrush, sfBitmap, sfBitmapList, sfGradient };
using enum TVWKFillStyle;

enum class TVWKTileMode : std::uint8_t { tmNone, tmCenter, tmStretch, tmTile };
using enum TVWKTileMode;

// 2..236 step colours.
using TVWKColorCount = std::uint8_t;
constexpr int kVWKMinColorCount = 2;
constexpr int kVWKMaxColorCount = 236;

enum class TVWKDirection : std::uint8_t { tdRight, tdDown, tdLeft, tdUp };
using enum TVWKDirection;

enum class TVWKSavePixelFormat : std::uint8_t { spfDefault, spfMono, spf4bit, spf8bit, spf16bit };
using enum TVWKSavePixelFormat;

// The colour count a bitmap is stored with: -1 (the bitmap's own stream
// form), 2, 16, 256, 65536.
int VWKPixelFormatColors(TVWKSavePixelFormat Format);
// Bits 4-7 of an item's flag byte: 0x10 monochrome, 0x20 4 bits, 0x40 8
// bits, 0x80 16 bits; 0 for the default. Reading takes the lowest bit set.
std::uint8_t VWKPixelFormatFlag(TVWKSavePixelFormat Format);
TVWKSavePixelFormat VWKPixelFormatFromFlag(std::uint8_t Flag);

// Names the values for the form streams (once is enough, more is harmless).
void VWKDefinePictureEnums();

} // namespace widgets
