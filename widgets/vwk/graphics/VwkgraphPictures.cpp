/*
 * Converts saved pixel formats to colour counts and to flag bits and back, and registers the value
 * names of the picture enumerations for the form streams.
 */
#include "widgets/vwk/graphics/VwkgraphPictures.h"

#include "platform/rtti/TypeInfo.h"

namespace widgets {

using platform::DefineEnum;

int VWKPixelFormatColors(TVWKSavePixelFormat Format)
{
    switch (Format) {
    case spfMono: return 2;
    case spf4bit: return 16;
    case spf8bit: return 256;
    case spf16bit: return 65536;
    case spfDefault: break;
    }
    return -1;
}

std::uint8_t VWKPixelFormatFlag(TVWKSavePixelFormat Format)
{
    // Format n (1..4) maps to 0x10 shifted left by n-1: spf8bit is 3, giving 0x40.
    return Format == spfDefault ? 0 : std::uint8_t(0x10 << (int(Format) - 1));
}

TVWKSavePixelFormat VWKPixelFormatFromFlag(std::uint8_t Flag)
{
    // Bits are tested from 0x10 upward, so 0x50 yields spfMono; no bit of 0x10..0x80 set yields
    // spfDefault.
    for (int i = 1; i <= 4; ++i)
        if (Flag & (0x10 << (i - 1)))
            return TVWKSavePixelFormat(i);
    return spfDefault;
}

void VWKDefinePictureEnums()
{
    // The static initializer runs the registration only on the first call.
    static const bool done = [] {
        DefineEnum<TVWKFillStyle>("TVWKFillStyle",
                                  {"sfNone", "sfBrushBitmap", "sfBrush", "sfBitmap", "sfBitmapList", "sfGradient"});
        DefineEnum<TVWKTileMode>("TVWKTileMode", {"tmNone", "tmCenter", "tmStretch", "tmTile"});
        DefineEnum<TVWKDirection>("TVWKDirection", {"tdRight", "tdDown", "tdLeft", "tdUp"});
        DefineEnum<TVWKSavePixelFormat>("TVWKSavePixelFormat",
                                        {"spfDefault", "spfMono", "spf4bit", "spf8bit", "spf16bit"});
        return true;
    }();
    (void)done;
}

} // namespace widgets
